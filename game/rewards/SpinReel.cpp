/*
 * Builds the reel as one rigid body carrying the prize tiles, keeps the pointer and display spot
 * as separate objects so they stay put while the reel slides, and wires them into the spin
 * component it returns.
 */
#include "game/rewards/SpinReel.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/content/SpinTiles.h"
#include "game/rewards/resetDailySpin.h"

#include <string>

namespace dr::game {

resetDailySpin& buildSpinReel(Engine& engine, Vec3 at) {
  SceneObject& reel = engine.createObject("spinReel");
  reel.transform().setPosition(at);
  RigidBody& body = reel.add<RigidBody>();
  body.setUseGravity(false);
  body.setMass(1.0f);
  body.setFrozen(Freeze::PositionY | Freeze::PositionZ | Freeze::Rotation);
  SceneObject& parent = engine.createObject("parent", &reel);
  for (int i = 0; i < kReelTiles; ++i) {
    const SpinTile& t = kSpinTiles[i % kSpinTiles.size()];
    SceneObject& tile = engine.createObject(t.name, &parent);
    tile.transform().setLocalPosition({kTileSpacing * static_cast<float>(i), 0.0f, 0.0f});
    tile.add<BoxCollider>(Vec3{kTileWidth, 0.5f, 0.2f});
    // The prize amount is stored as this child's name. resetDailySpin::stopped takes it from the
    // tile's first child, so no other child may come before it.
    engine.createObject(std::to_string(t.amount), &tile);
  }
  SceneObject& pointer = engine.createObject("spinPointer");
  pointer.transform().setPosition(at + Vec3{0.0f, 0.0f, -0.5f});
  // The display spot: straight above the pointer, a dozen flight steps away.
  SceneObject& display = engine.createObject("spinDisplay");
  display.transform().setPosition(at + Vec3{0.0f, 12.0f, -0.5f});
  resetDailySpin& spin = reel.add<resetDailySpin>();
  spin.pointer = &pointer;
  spin.target = &display;
  spin.rewardSound = &reel.add<SoundEmitter>();
  spin.rewardSound->setClip("coin");
  // The strip repeats after one pass through the tile table, so a jump by this length shows the
  // same tiles; six tiles would give 7.2 m.
  spin.wrapLength = kTileSpacing * static_cast<float>(kSpinTiles.size());
  return spin;
}

} // namespace dr::game

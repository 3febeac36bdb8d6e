/*
 * Turns one entry of a hurdle set into scene objects: a root placed on the road and, under it, the
 * collider bodies that the bike meets and their looks. buildHurdlePiece picks a helper by the
 * piece's kind, and the helpers share body() and looks() so that colliders stand on the ground in
 * the same way. Ramps and missile strikes return early; the other kinds get hideit on their root
 * as the last step. The race objects in StrikeRefs are passed on as plain pointers to gangsters
 * and missile strikes, so they must exist before the pieces are built.
 */
#include "game/scenes/HurdlePieces.h"

#include "game/scenes/AttackerBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TriangleMeshCollider.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/RenderAssets.h"
#include "game/content/TrackVisuals.h"
#include "game/core/PhysicsLayers.h"
#include "game/scenes/RoadItemsBuilder.h"
#include "game/track/MissileFire.h"
#include "game/track/barrierFlew.h"
#include "game/track/flash.h"
#include "game/track/hideit.h"
#include "game/track/hurdleflew.h"
#include "game/track/position_ramp.h"

#include <string>

namespace dr::game {

namespace {

using hurdles::Piece;

// Joins without a separator: "flyoverRamp" and 7 give "flyoverRamp7". Names stay unique as long as
// the caller does not use a serial twice.
std::string numbered(std::string_view name, int serial) { return std::string(name) + std::to_string(serial); }

SceneObject& pieceRoot(Engine& engine, SceneObject& parent, const std::string& name, Vec3 at) {
  SceneObject& root = engine.createObject(name, &parent);
  root.transform().setPosition(at);
  return root;
}

// The part the bike meets: a box `size` standing on the ground, solid unless `trigger`.
SceneObject& body(Engine& engine, SceneObject& root, const std::string& name, const char* tag, int layer,
                  Vec3 size, bool trigger = false) {
  SceneObject& b = engine.createObject(name, &root);
  b.setTag(tag);
  b.setLayer(layer);
  auto& box = b.add<BoxCollider>(size);
  // A box is centred on its middle, so it is lifted by half its height to stand on the root's
  // ground: a drum 0.9 high gets its centre at 0.45 and spans 0 to 0.9.
  box.setCenter({0.0f, size.y * 0.5f, 0.0f});
  box.setTrigger(trigger);
  return b;
}

// The object is created even when nothing is drawn and just its parts are left out, so child
// positions such as the mine's crater at 0 stay the same either way.
SceneObject& looks(Engine& engine, SceneObject& parent, const char* name,
                   const std::vector<VisualPart>& parts, Vec3 at = Vec3(0.0f)) {
  SceneObject& o = engine.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  addVisualPartsIfDrawn(o, parts);
  return o;
}

void shadow(Engine& engine, SceneObject& o, float radius) {
  if (isDrawn(engine)) o.add<BlobShadowCaster>().radius = radius;
}

// Two warning lamps that blink, on `parent` at the given local points (looks only: not made when the
// game does not draw).
void hazardLamps(Engine& engine, SceneObject& parent, Vec3 left, Vec3 right) {
  // Returns before flash is added, so that component and its lamp pointers exist just where the
  // lamps do.
  if (!isDrawn(engine)) return;
  flash& lights = parent.add<flash>();
  lights.leftIndicator = &looks(engine, parent, "leftIndicator", barrierLampModel(), left);
  lights.rightIndicator = &looks(engine, parent, "rightIndicator", barrierLampModel(), right);
}

void barrier(Engine& engine, SceneObject& root) {
  // The name the bike's contact rule knows: its collider goes off once hit.
  SceneObject& b = body(engine, root, "barrier hurdle", "barrel", layers::PushedBack, {1.6f, 1.0f, 0.4f});
  addVisualPartsIfDrawn(b, barrierModel());
  // The lamps stand on the box's top edge at y = 1.0, each 0.1 in from its ends, which lie at x =
  // -0.8 and 0.8.
  hazardLamps(engine, b, {-0.7f, 1.0f, 0.0f}, {0.7f, 1.0f, 0.0f});
  b.add<barrierFlew>();
}

// Shared by drums, road blocks and crates, which differ in name, tag, size and looks alone. The
// barrier is built apart because it carries lamps and barrierFlew in place of hurdleflew.
void knockedFlying(Engine& engine, SceneObject& root, const std::string& name, const char* tag, Vec3 size,
                   const std::vector<VisualPart>& parts) {
  SceneObject& b = body(engine, root, name, tag, layers::PushedBack, size);
  addVisualPartsIfDrawn(b, parts);
  b.add<hurdleflew>();
}

// Child 0 the crater (shown once it went off), child 1 the mine itself.
void mine(Engine& engine, SceneObject& root, bool small) {
  // Must stay ahead of the body: the order of creation makes the crater child 0 and the mine child
  // 1.
  looks(engine, root, "crater", mineCraterModel(small)).setActive(false);
  const Vec3 size = small ? Vec3{0.6f, 0.7f, 0.6f} : Vec3{0.8f, 0.8f, 0.8f};
  SceneObject& b = body(engine, root, small ? "smallMineBody" : "mineBody", small ? "smallMine" : "Mine",
                        layers::PushedBack, size);
  addVisualPartsIfDrawn(b, mineModel(small));
}

void gangster(Engine& engine, SceneObject& root, const StrikeRefs& refs) {
  SceneObject& g = engine.createObject("Gangster", &root);
  g.setTag("Gangster");
  g.setLayer(layers::Ahead); // the bike's forward ray looks for gangsters on this layer
  auto& capsule = g.add<CapsuleCollider>(0.3f, 1.8f);
  // Half of the 1.8 height, so that the capsule's foot rests on the ground.
  capsule.setCenter({0.0f, 0.9f, 0.0f});
  makeGangster(engine, root, g, refs.heavyRider, refs.harleyRider);
  shadow(engine, g, 0.5f);
}

void missileStrikes(Engine& engine, SceneObject& root, const StrikeRefs& refs) {
  MissileFire& fire = root.add<MissileFire>();
  for (int i = 1; i <= 2; ++i) {
    SceneObject& m =
        body(engine, root, "missile" + std::to_string(i), "rocket", layers::PushedBack, {0.8f, 1.6f, 0.8f});
    addVisualPartsIfDrawn(m, missileStrikeModel());
    addFallingBomb(engine, m);
    // Both missiles start switched off at the root's own place; MissileFire holds their pointers
    // and works them from there.
    m.setActive(false);
    (i == 1 ? fire.missile1 : fire.missile2) = &m;
  }
  // Copied as they are, including the nulls that StrikeRefs starts with, so the caller fills in
  // the struct before building a set.
  fire.car = refs.pacer;
  fire.levelClearTransform = refs.finish;
  fire.heavyBike = refs.heavyRider;
  fire.harleyBike = refs.harleyRider;
  fire.levelID = refs.levelID;
}

} // namespace

SceneObject& buildFlyoverRamp(Engine& engine, SceneObject& parent, Vec3 at, int serial) {
  SceneObject& ramp = pieceRoot(engine, parent, numbered("flyoverRamp", serial), at);
  // The entrance sits at the ramp's foot, on its centre line.
  SceneObject& entrance =
      body(engine, ramp, "rampStart", "rampStart", layers::Ahead, {2.0f * kRampHalfWidth, 1.0f, 0.6f}, true);
  // The box is 0.6 deep, so a centre at z = -0.3 makes it span -0.6 to 0 and end exactly where the
  // deck begins.
  entrance.transform().setLocalPosition({0.0f, 0.0f, -0.3f});
  entrance.add<position_ramp>();

  SceneObject& deck = engine.createObject("rampDeck", &ramp);
  deck.setLayer(layers::Ahead);
  const float w = kRampHalfWidth;
  // Corners 0 and 1 are the foot edge, 2 and 3 the top edge, 1.5 higher and 4.1 further on: a
  // slope of about 20 degrees.
  std::vector<Vec3> v = {
      {-w, 0.0f, 0.0f}, {w, 0.0f, 0.0f}, {w, kRampRise, kRampRun}, {-w, kRampRise, kRampRun}};
  // The two triangles share the diagonal from corner 0 to corner 2 and wind the same way round, so
  // both normals point up. Swapping two indices in one of them would turn that half of the deck
  // over.
  deck.add<TriangleMeshCollider>(std::move(v), std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
  addVisualPartsIfDrawn(deck, flyoverRampModel(kRampRun, kRampRise, 2.0f * w));
  return ramp;
}

SceneObject& buildHurdlePiece(Engine& engine, SceneObject& parent, const hurdles::HurdlePiece& piece, float z,
                              int serial, const StrikeRefs& strikes) {
  const Vec3 at{piece.x, 0.0f, z};
  // Has to come before pieceRoot: the ramp's builder makes its own root, and a second, empty one
  // would be left behind. It also means that a ramp gets no hideit.
  if (piece.kind == Piece::Ramp) return buildFlyoverRamp(engine, parent, at, serial);
  SceneObject& root = pieceRoot(engine, parent, numbered(hurdles::pieceName(piece.kind), serial), at);
  switch (piece.kind) {
  case Piece::Barrier:
    barrier(engine, root);
    break;
  case Piece::Barrel:
    // Drums carry the same "barrel" tag as the barrier, while road blocks and crates share
    // "newLevelHurdle"; within each pair it is the body's name that differs.
    knockedFlying(engine, root, "barrelBody", "barrel", {0.6f, 0.9f, 0.6f}, barrelModel());
    break;
  case Piece::Hurdle:
    knockedFlying(engine, root, "roadBlockBody", "newLevelHurdle", {1.3f, 0.9f, 0.5f}, roadBlockModel());
    break;
  case Piece::Crates:
    knockedFlying(engine, root, "cratesBody", "newLevelHurdle", {1.4f, 1.2f, 0.8f}, cratesModel());
    break;
  case Piece::Mine:
  case Piece::SmallMine:
    mine(engine, root, piece.kind == Piece::SmallMine);
    break;
  case Piece::LaneCar:
  case Piece::TargetCar:
    buildTrafficCar(engine, root, serial, piece.kind == Piece::TargetCar);
    break;
  case Piece::Gangster:
    gangster(engine, root, strikes);
    break;
  case Piece::Missiles:
    missileStrikes(engine, root, strikes);
    return root; // the strikes move themselves; nothing to hide behind the bike
  case Piece::Ramp:
    break;
  }
  // Once passed, a piece goes: less for the rider's eye to track, less for the frame to run.
  root.add<hideit>();
  return root;
}

} // namespace dr::game

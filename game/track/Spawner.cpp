/*
 * Spawns a prefab copy near itself when both the interval and the "Enemy" count allow it. onStart
 * begins the interval, so the first copy also waits TimeSpawn seconds.
 */
#include "game/track/Spawner.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace dr::game {

void Spawner::inspect(Inspector& in) {
  DR_FIELD(in, objectToSpawn);
  DR_FIELD(in, ObjectCount);
  DR_FIELD(in, TimeSpawn);
  DR_FIELD(in, Radiun);
  DR_FIELD(in, spawned);
}

void Spawner::onStart() {
  if (MeshRenderer* looks = object().get<MeshRenderer>()) looks->setEnabled(false);
  lastSpawn = engine().time().gameTime();
}

void Spawner::onFrame() {
  if (objectToSpawn.empty()) return;
  const double now = engine().time().gameTime();
  // The cheap test first: counting "Enemy" objects walks the scene.
  if (now - lastSpawn < TimeSpawn) return;
  // At the limit lastSpawn stays put, so the count is repeated each frame and a copy follows as
  // soon as there is room.
  if (static_cast<int>(engine().findAllWithTag("Enemy").size()) >= ObjectCount) return;
  Random& random = engine().cosmeticRandom();
  const float rx = static_cast<float>(random.range(-Radiun, Radiun));
  const float rz = static_cast<float>(random.range(-Radiun, Radiun));
  const float scale = random.range(kMinScale, kMaxScale);
  if (SceneObject* copy = engine().instantiate(objectToSpawn, transform().position() + Vec3(rx, kHeight, rz),
                                               identityRotation())) {
    copy->transform().setLocalScale(Vec3(scale));
    ++spawned;
  }
  // The interval restarts even when instantiate returns null, so a failed spawn is not retried
  // every frame.
  lastSpawn = now;
}

} // namespace dr::game

/*
 * Finds the object by name, accepts it only with a rewardedVideo on it, and otherwise creates one
 * that outlives scene loads.
 */
#include "game/rewards/InappObject.h"

#include "engine/core/Engine.h"
#include "game/rewards/rewardedVideo.h"

namespace dr::game {

SceneObject& inappObject(Engine& engine) {
  if (SceneObject* kept = engine.find("inapp"))
    if (kept->get<rewardedVideo>()) return *kept;
  SceneObject& made = engine.createObject("inapp");
  made.add<rewardedVideo>();
  engine.keepAcrossLoads(made);
  return made;
}

} // namespace dr::game

#pragma once
// The bike the road's things measure themselves against: `cached`, or else the object tagged
// "Player" (looked up again while there is none: on a level with an intro the bike is switched off
// until the intro's bike lands, and a switched-off object cannot be found by its tag).

#include "engine/core/Engine.h"

#include <string>

namespace dr::game {

inline SceneObject* roadPlayer(Engine& engine, SceneObject*& cached) {
  if (!cached) cached = engine.findWithTag("Player");
  return cached;
}

// Plays `clip` once on the bike's own sound (`bike` is its root), unless the sound is off.
void playOnBike(Engine& engine, SceneObject* bike, const std::string& clip);

} // namespace dr::game

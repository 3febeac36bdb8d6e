#pragma once
// Builders of the things that stand on the road: the pieces of the hurdle sets (barriers, drums,
// road blocks, crates, mines, cars, flyover ramps, gangsters, target cars, missile strikes) and the
// crossing traffic of the crossroads. Each piece is a root (what the shuffles move) with the body
// the bike meets under it, tagged and layered as the bike's and the rivals' rules read them; the
// looks are made only when the game draws.
//
// Lane cars and target cars are roots named "laneCar…"/"targetCar…" built by buildTrafficCar
// (RoadItemsBuilder.h): the driving body as child 0, its collider under it, the wreck as child 1.
// Gangsters are roots "gangster…" with the
// "Gangster" body; missile strikes are "missile1"/"missile2" under "missileStrikes".

#include "game/content/HurdleSets.h"

#include "engine/core/Math.h"

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

class RiderController;

// What a missile-strike piece needs from the race scene.
struct StrikeRefs {
  SceneObject* pacer = nullptr;  // the bike
  SceneObject* finish = nullptr; // the finish marker
  RiderController* heavyRider = nullptr;
  RiderController* harleyRider = nullptr;
  int levelID = 2; // 2 the heavy-bike rider's flags, 3 the Harley rider's
};

// A piece of a hurdle set under `parent`, at (piece.x, 0, z).
SceneObject& buildHurdlePiece(Engine& engine, SceneObject& parent, const hurdles::HurdlePiece& piece, float z,
                              int serial, const StrikeRefs& strikes);

// A flyover ramp with its foot at `at`: its entrance ("rampStart", position_ramp) and its deck.
SceneObject& buildFlyoverRamp(Engine& engine, SceneObject& parent, Vec3 at, int serial);

// The ramp's deck: rise over run along +z, across ±kRampHalfWidth.
inline constexpr float kRampRun = 4.1f;
inline constexpr float kRampRise = 1.5f;
inline constexpr float kRampHalfWidth = 0.45f;

} // namespace dr::game

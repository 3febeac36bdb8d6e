#pragma once
// Builders of what rides the road with the player: the supply pickups (components, trigger and
// looks on the pickup places hurdleManagement lays out, plus the missile pickup of the car-hunt
// levels), the coin groups, the magnet, the lane-traffic and target cars, and the crossing traffic
// of the crossroads with the marks it brakes at. Looks and the things that only animate them are
// made only when the game draws.

#include "engine/core/Math.h"
#include "game/content/TrackPatches.h"

namespace dr {
class Engine;
class SceneObject;
class UiImage;
} // namespace dr

namespace dr::game {

class CameraViews;
class LevelController;

// A supply pickup's trigger, component and looks on `pickup` (its kind is in its name).
void dressPickup(Engine& engine, SceneObject& pickup);
// Points every supply pickup in the scene at the race's gauges and camera.
void wirePickups(Engine& engine, UiImage* timerFG, UiImage* boostFG, CameraViews* camera);
// A group of coins laid along the road from `z` on, under `group` (placed at x, 0, z).
void buildCoinGroup(Engine& engine, SceneObject& group, Vec3 at, SceneObject* checkpoint);
// The magnet on the road at `at`, under `parent`.
SceneObject& buildMagnet(Engine& engine, SceneObject& parent, Vec3 at);
// What the bike carries for the pickups and the crossings: the coin point ("CoinLocation"), the
// magnet's glow, the level's spark bursts (set on `level`) and the crossing detector.
void buildRiderEffects(Engine& engine, SceneObject& bike, LevelController& level);

// A lane-traffic car on `root` (a lane car, or with `target` a car-hunt car): root turned to face
// back up the road with startMove, child 0 the driving body, child 1 the wreck.
void buildTrafficCar(Engine& engine, SceneObject& root, int serial, bool target);

// The crossing traffic waiting at one crossroads, under `parent` at local z `z`: the group that
// crosses (with its partner from the far side when `partner` is set) and the marks it brakes at.
SceneObject& buildCrossing(Engine& engine, SceneObject& parent, const patches::CrossingCar& car, float z,
                           int serial, bool partner);

} // namespace dr::game

#pragma once
// What a rocket or missile does to the traffic and obstacles it flies into (physics layer 14):
// it bursts there. A traffic car (the TrafficCar component on its root, the nearest ancestor of the
// touched body that has one) is wrecked once: its wreck (child 1 of the root) shows and the intact
// car goes.
// Hurdles and drums on that layer carry no car component and only see the blast; nothing that
// is missing is ever reached.

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace dr {
class Engine;
class SceneObject;
struct RaycastHit;
} // namespace dr

namespace dr::game {

inline constexpr const char* kRocketBlastPrefab = "rocketBlast";

// The first traffic or obstacle collider on the stretch a projectile flies this frame.
std::optional<RaycastHit> trafficAhead(Engine& engine, Vec3 from, Vec3 direction, float distance);
// Wrecks the car `touched` belongs to if it is one and still whole; true when it did.
bool wreckTrafficCar(SceneObject& touched);
// A blast at `at` (the "rocketBlast" prefab, when there is one) and the car wrecked.
void blastTraffic(Engine& engine, SceneObject& touched, Vec3 at);

} // namespace dr::game

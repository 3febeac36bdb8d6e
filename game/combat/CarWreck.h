#pragma once
// A car-hunt car as the player's shots and missile see it: its root carries the traffic car's
// component (hit counter, destroyed flag) with the intact car below it and the wreck as child 1.
// Until a car carries that component its root is the topmost of its run of ancestors tagged
// "newLevelHurdle", and a shown wreck is what marks it destroyed.

namespace dr {
class SceneObject;
}

namespace dr::game {

class TrafficCar;

struct CarParts {
  SceneObject* root = nullptr;   // null: not a car
  SceneObject* intact = nullptr; // the child of the root holding what was touched
  SceneObject* wreck = nullptr;  // child 1 of the root
  TrafficCar* car = nullptr;     // null while the car has no traffic component
  bool wrecked() const;
};

// The car that `touched` (a collider's object, or the car itself) belongs to.
CarParts carOf(SceneObject* touched);

// Shows the wreck, hides the intact car, marks it destroyed and takes one off the target count
// (never below 0). False, and nothing changes, for a car already destroyed.
bool wreckCar(const CarParts& car);

} // namespace dr::game

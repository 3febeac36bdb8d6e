/*
 * carOf finds a car's root and parts from whatever object was touched, and wreckCar uses that
 * result to swap the intact look for the wreck. The wrecked check comes before the count, so a
 * second hit on the same car takes nothing off.
 */
#include "game/combat/CarWreck.h"

#include "engine/core/SceneObject.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

namespace dr::game {

namespace {
constexpr const char* kCarTag = "newLevelHurdle";

SceneObject* childAt(SceneObject* o, std::size_t i) {
  const auto& children = o->transform().children();
  return i < children.size() ? &children[i]->object() : nullptr;
}
} // namespace

bool CarParts::wrecked() const {
  if (car) return car->carWrecked();
  return wreck && wreck->activeSelf();
}

CarParts carOf(SceneObject* touched) {
  CarParts p;
  if (!touched) return p;
  if (TrafficCar* car = touched->getInParent<TrafficCar>()) {
    p.car = car;
    for (SceneObject* o = touched; o; o = o->parent())
      if (o->get<TrafficCar>()) {
        p.root = o;
        break;
      }
  } else if (touched->hasTag(kCarTag)) {
    p.root = touched;
    while (p.root->parent() && p.root->parent()->hasTag(kCarTag)) p.root = p.root->parent();
  }
  if (!p.root) return p;
  p.wreck = childAt(p.root, 1);
  // A default for when the root itself was touched; the loop below replaces it with the branch
  // that holds the touched object.
  p.intact = childAt(p.root, 0);
  for (SceneObject* o = touched; o && o != p.root; o = o->parent())
    if (o->parent() == p.root) p.intact = o;
  return p;
}

bool wreckCar(const CarParts& car) {
  if (!car.root || car.wrecked()) return false;
  if (shared::weaponAI::noOfCarsHit > 0) --shared::weaponAI::noOfCarsHit;
  if (car.car) car.car->setCarWrecked();
  if (car.wreck) car.wreck->setActive(true);
  // Touching the wreck's branch makes intact and wreck the same object, which must stay shown.
  if (car.intact && car.intact != car.wreck) car.intact->setActive(false);
  return true;
}

} // namespace dr::game

#pragma once
// The brake of a crossing car: a trigger at the car's nose that meets the crossroads' marks on
// its way across. A "carSound" mark plays the brake screech on the bike once and shows the smoke
// (with `twoCars`, a second smoke under the car's first child); a "carStopper" mark halts the
// crossing car before the road (`findTarget.carBrake`) when the player is still behind it, and
// lets it go 5 s later (`setValue`). The "oppositeCarSound" / "oppositeCarStopper" marks do the same
// for the partner car. Nothing stops once the rider has crashed or the level is clear.
// The rider is the bike's active rig, read through RiderLookup.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace dr::game {

class isMove;

class carStop : public Component {
public:
  static constexpr float kReleaseSeconds = 5.0f;

  DR_COMPONENT_NAME(carStop)
  void inspect(Inspector& in) override;

  isMove* script = nullptr; // the group's; found on the parents when unset
  std::string brakeSound = "brakeScreech";
  SceneObject* smoke = nullptr;
  SceneObject* player = nullptr; // the bike; the object tagged "Player" when unset
  int levelID = 1;               // 1 the heavy-bike rider, 0 the Harley rider
  bool playerCrashed = false;
  bool levelClear = false;
  bool shouldStop = true;
  bool twoCars = false;
  bool playAudioOnce = true;
  bool stopOnce = true;
  int brakes = 0; // screeches played, for the dump
  // The crossroads' marks it may meet. The crossing car is moved by hand, not by the physics, so
  // it finds its way into them itself each frame, as a trigger contact would.
  std::vector<SceneObject*> marks;

  void setValue();

protected:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void enter(const std::string& markName);
  void meetMarks();
  std::vector<bool> inside_;
  void brake(bool onlyOnce);
  void stop(bool partner);
  void carAudio(bool play);
  SceneObject* rider() const;
};

} // namespace dr::game

#pragma once
// Sideways steering of the player's bike, on the bike's root next to heavyBikeTurns. Tilt (or the
// keyboard's horizontal axis on a desktop) and the two steering buttons move `parentPlayer`
// between x = 1.15 and x = 4.5 by a per-frame step of sensitivity × bike speed; a rival riding
// alongside refuses the move or bounces the bike off. It also parks the two close rivals 200
// behind the player when the player crashes (back after 5 s) or a boost ends (back after 1.5 s).
// The sensitivity is stored under "tiltSpeed" (0.0055 when missing) and set by the slider `sal`.
// Class-level fields: in shared::tiltControl (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr {
class UiSlider;
}

namespace dr::game {

class heavyBikeTurnControls;
class turnLevelcontrols;
class RightLeftBtnControls;
class RivalRacer;

class tiltControl : public Component, public shared::tiltControl {
public:
  // Lateral limits of the bike, engine units.
  static constexpr float kMinX = 1.15f;
  static constexpr float kMaxX = 4.5f;
  static constexpr float kTiltDeadBand = 0.06f; // |tilt| must exceed this
  static constexpr float kDefaultTiltSpeed = 0.0055f;
  // A rival is alongside when −2 < bike.z − rival.z < 7.5.
  static constexpr float kAlongsideBehind = -2.0f;
  static constexpr float kAlongsideAhead = 7.5f;
  static constexpr float kLeanDegrees = 20.0f;
  static constexpr float kParkBehind = 200.0f;
  static constexpr float kReturnAhead = 20.0f;
  static constexpr float kCrashReturnSeconds = 5.0f;
  static constexpr float kBoostReturnSeconds = 1.5f;

  DR_COMPONENT_NAME(tiltControl)
  void inspect(Inspector& in) override;

  // --- Set up by the scene ---
  Transform* parentPlayer = nullptr; // moved sideways
  SceneObject* tallguy = nullptr;
  SceneObject* fatguy = nullptr;
  Transform* leftBike = nullptr; // the close rivals; their roots are used
  Transform* rightBike = nullptr;
  RivalRacer* leftbikeScript = nullptr; // the rivals' racer AI
  RivalRacer* rightbikeScript = nullptr;
  std::string full = "healthFull"; // texture of a full rival health bar
  RightLeftBtnControls* rightLeftControl = nullptr;
  UiSlider* sal = nullptr;

  // --- Run-time ---
  float z_position = 0.0f; // the x the bike holds between steps, in [1.15, 4.5]
  float tiltSpeed = kDefaultTiltSpeed;
  SceneObject* player = nullptr; // the active rig
  int levelID = 1;               // 1 heavy-bike rig, 0 Harley rig
  heavyBikeTurnControls* heavyBikeScript = nullptr;
  turnLevelcontrols* harleyBikescript = nullptr;
  bool playerdead = false;
  bool crash = false;
  bool setOnce = false; // a boost was seen

  // --- Operations ---
  void changeSliderFtn();
  // One sideways step for button or keyboard input.
  void LeftBtnControlFunc();
  void RightBtnControlFunc();
  // One sideways step for accelerometer input.
  void LeftTouchControlFunc();
  void RightTouchControlFunc();
  // Brings the parked rivals back beside the player.
  void resetFollowing();

protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

private:
  bool alongside(const Transform* rival) const;
  float dx(const Transform* rival) const;
  void leanLeft();
  void leanRight();
  void stepLeft(float k);
  void stepRight(float k);
  // A step while short of the edge, else snapped onto it.
  void stepLeftWithin(float k);
  void stepRightWithin(float k);
  void setX(float v);
  float targetX() const;
  void parkRivals(float leftX, float rightX);
  void straighten();
  RightLeftBtnControls* buttons();
};

} // namespace dr::game

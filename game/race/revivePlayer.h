#pragma once
// Brings a dead rider back, on the player's bike. The revive button spends a helmet and restarts at
// once; with no helmet left it holds the revival countdown (`stopTimer`), pauses all audio and shows
// the helmet offer, whose close button ends the race. A revival puts the bike 20 units further on,
// brings the rivals back 200 (then, after 2.5 s, 100) units behind it, and restarts the bike and the
// rider. Revival and restart act only while the race state is "Revival", so a double press never
// spends two helmets and nothing revives after game over. The scene supplies the references.
// Class-level fields: in shared::revivePlayer (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

namespace dr {
class UiImage;
}

namespace dr::game {

class endlessmodeGraphics;
class heliMissileShoot;
class Rocketshoot;

class revivePlayer : public Component, public shared::revivePlayer {
public:
  // The one on the player's bike (found by the "Player" tag), else the first in the scene.
  static revivePlayer* find(Engine& engine);

  static constexpr float kForwardOnRevival = 20.0f; // units
  static constexpr float kRivalsBehind = 200.0f;
  static constexpr float kRivalsFollowBehind = 100.0f;
  static constexpr float kStartFollowSeconds = 2.5f;
  static constexpr float kLeftRivalX = 0.95f;
  static constexpr float kRightRivalX = 4.7f;

  DR_COMPONENT_NAME(revivePlayer)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  endlessmodeGraphics* gameOverMode = nullptr;
  SceneObject* leftBike = nullptr;  // the rival on the left
  SceneObject* rightBike = nullptr; // the rival on the right
  SceneObject* MainCamera = nullptr;
  SceneObject* cameraview = nullptr; // the camera target while racing
  SceneObject* AnimationCamera = nullptr;
  UiImage* imageRefill = nullptr;                // the countdown ring; its parent is the countdown display
  SceneObject* bundlePanel = nullptr;            // the helmet offer
  heliMissileShoot* heliMissileScript = nullptr; // the helicopter's launcher; found when unset
  Rocketshoot* jeepControls = nullptr;           // the jeep's launcher; found when unset

  SceneObject* player = nullptr; // the rider object, from the bike at start
  int revivals = 0;              // restarts done, for scripts

  void revival();
  void reStartPlayer();
  void closeBundleFtn();
  void startFollow();

protected:
  void onStart() override;

private:
  void showCountdown(bool on);
  void reviveAttackers();
  void setAudioPaused(bool paused);
};

} // namespace dr::game

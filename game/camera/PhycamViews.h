#pragma once
// The race camera's view director, on the main camera next to camFollow. It switches the chase
// camera between numbered views (`counter`: 1 and 2 racing, 11 and 12 the rival-down shot, 15, 19
// and 20 the finish, which lock the camera; 9 marks slow motion), runs slow motion (one "timers"
// item: game time at 0.2 for 2 s of game time, the screen tinted blue), tints the screen orange
// during a boost, shows the health bar with the view, and opens the timer offer when slow motion is
// asked for with no timer left (which pauses the game). Side views render to textures when the
// renderer offers targets. One per race scene, published as `instance`. The scene supplies the
// references.
// Class-level fields: in shared::PhycamViews (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "engine/render/RenderIds.h"
#include "engine/ui/TextStyle.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

namespace dr {
class SceneCamera;
class UiImage;
} // namespace dr

namespace dr::game {

class camFollow;
class heavyBikeTurns;

class PhycamViews : public Component, public shared::PhycamViews, public CameraViews {
public:
  static inline PhycamViews* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    shared::PhycamViews::describeClass(c);
    c.onReset([] { instance = nullptr; });
  }

  static constexpr float kSlowScale = 0.2f;
  static constexpr float kSlowStep = 0.004f;
  static constexpr float kSlowSeconds = 2.0f; // game time
  static constexpr float kRivalDownSeconds = 0.5f;
  static constexpr float kRacingPitch = 20.3678f;
  static constexpr int kSideViewSize = 256; // pixels of each side-view texture

  DR_COMPONENT_NAME(PhycamViews)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* timeSlowPanel = nullptr; // the timer offer
  SceneObject* timerBG = nullptr;       // the slow-motion button with its gauge
  UiImage* timerFG = nullptr;           // the gauge
  SceneObject* parentBike = nullptr;    // the bike
  SceneObject* player = nullptr;        // the bike's root
  SceneObject* camTarget = nullptr;
  SceneObject* finishTarget = nullptr; // what the finish views circle: the rider, not the chase point
  SceneObject* healthBar = nullptr;
  SceneObject* leftbike = nullptr; // the rivals beside the player
  SceneObject* rightbike = nullptr;
  SceneObject* tiltPanel = nullptr;
  SceneObject* heavyPanel = nullptr;
  SceneObject* harleyPanel = nullptr;
  SceneCamera* leftViewCamera = nullptr; // the side views; they draw into textures when they can
  SceneCamera* rightViewCamera = nullptr;

  // --- State ---
  camFollow* script = nullptr;
  SceneObject* childPlayer = nullptr; // the rider object
  SceneObject* leftCam = nullptr;     // the rider's side-view screens
  SceneObject* rightCam = nullptr;
  int levelID = 1; // 1 heavy bike, 0 Harley
  heavyBikeTurns* heavyBikeScript = nullptr;
  bool crash = false;
  bool isdead = false;
  bool levelClear = false; // copied from the rider; a finish view keeps it set
  bool boostOn = false;
  bool isSlowed = false;
  bool deathThroughFire = false;
  int randomCameras = 0;
  float cameraSwitchTime = 6.0f;
  int level = 0;
  TextStyle labelStyle;
  Vec4 currentBlendColor{0.0f};
  Vec4 blueColor{0.29f, 0.5f, 0.99f, 0.2f};
  Vec4 orangeColor{0.88f, 0.51f, 0.05f, 0.3f};
  RenderTargetId leftCamView{}; // side-view textures (none when headless)
  RenderTargetId rightCamView{};
  bool finishLocked = false; // a finish view was taken

  // --- Operations ---
  void changeCamView() override;
  void startCameras();
  void SlowMotion();
  void adjustCam();
  void closeTimerBundle();
  void oppoCrashCam() override;
  void changeBack();
  void showCockpitView();

protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onAfterFrame() override;
  void onGui() override;

private:
  void slowDown();
  Routine cam11View();
  bool soundOn() const;
  void setListenerVolume(float volume);
  void showHealthBar(bool on);
  void switchTo(int view);
  bool bikeInFlight() const;
  bool bikeJumping() const;
  bool rivalsDown() const;
  void makeSideViews();
};

} // namespace dr::game

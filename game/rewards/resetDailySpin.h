#pragma once
// The daily spin wheel on the reel of the spin panel: a physics body sliding along x under a fixed
// pointer. One ticket launches it with one of eight preset impulses; it is braked step by step, and
// when it stops the tile the pointer's ray meets is the prize: credited, it flies to the display
// spot (`target`), a firework goes off, a message types itself letter by letter, the tile flies
// back and the reel is reset for the next spin.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace dr {
class RigidBody;
class SoundEmitter;
class UiText;
} // namespace dr

namespace dr::game {

class MainMenuScript;

class resetDailySpin : public Component {
public:
  struct Preset {
    float force;        // N, towards -x
    float velocity;     // m/s along x
    float dragWaitTime; // s between brake steps
  };
  static constexpr Preset kPresets[8] = {{50, -20, 0.25f}, {90, -40, 0.1f}, {30, -20, 0.3f}, {75, -50, 0.35f},
                                         {85, -50, 0.2f},  {50, -5, 0.4f},  {75, -50, 0.4f}, {75, -22, 0.3f}};
  static constexpr float kDragStep = 0.025f;   // added to the reel's drag per brake step
  static constexpr float kStopSpeed = 0.05f;   // m/s
  static constexpr float kSwipePixels = 30.0f; // a longer horizontal swipe spins
  static constexpr float kTypeInterval = 0.05f;
  static constexpr float kShowSeconds = 2.5f;
  static constexpr float kResetDelay = 0.5f;
  static constexpr float kUnlockDelay = 1.0f;
  static constexpr float kFlyStep = 1.0f;          // m per step, out and back
  static constexpr float kFlyOutInterval = 0.025f; // s between steps out
  static constexpr float kFlyBackInterval = 0.05f; // s between steps back
  static constexpr float kArrived = 0.5f;          // m from the spot counts as there

  DR_COMPONENT_NAME(resetDailySpin)
  void inspect(Inspector& in) override;

  MainMenuScript* mainmenu = nullptr;
  UiText* bonusText = nullptr;
  SceneObject* ticketImage = nullptr;
  SceneObject* firework = nullptr;
  SoundEmitter* rewardSound = nullptr; // played once when the prize is found
  SceneObject* pointer = nullptr;      // the prize is found by a ray from it along +z
  SceneObject* target = nullptr;       // the display spot the prize tile flies to
  SceneObject* prizeTile = nullptr;    // the tile on its flight, while it flies or shows
  Vec3 startingPosOfChild{0.0f};       // where it stood when the reel stopped
  bool moveTowardTarget = false;
  bool moveTowardOriginal = false;
  Vec3 restPosition{0.0f}; // where the reel stands between spins
  float wrapLength = 0.0f; // m: the tiles repeat after this; a spinning reel jumps back by it
  float force = 0.0f;
  float velocity = 0.0f;
  float dragWaitTime = 0.0f;
  float swipeValue = 1.0f;
  bool start = false;
  int amountOfBonus = 0;
  std::string bonusWonText;
  std::string textAdded;
  Vec2 fp{0.0f}; // first and last position of the current touch, pixels
  Vec2 lp{0.0f};

  void startSpinner();
  // A finished horizontal swipe from `fpx` to `lpx` (pixels).
  void swipe(float fpx, float lpx);
  void giveBonus(const std::string& name, const std::string& childName);
  void resetParent();
  void giveBonusbool();

protected:
  void onCreate() override;
  void onFrame() override;

private:
  RigidBody* body() const;
  void readSwipe();
  void stopped();
  Routine slowDown();
  Routine rescaleReward(SceneObject* tile, std::string message);
  Routine TypeText();
  Routine originalPos(SceneObject* tile);
  // Moves `tile` at most kFlyStep towards `to`; true once it is within kArrived.
  static bool stepTowards(SceneObject& tile, Vec3 to);
  std::vector<std::pair<SceneObject*, Vec3>> childs; // every tile and its local position on creation
};

} // namespace dr::game

/*
 * Turns the state of bike and rider into the race display and drives the timed goals. onStart
 * resolves the rider object and the level. Each frame then copies the crash counter and the jump,
 * death and clear flags, works out distance and speed, and passes that speed on to the goal timer.
 * The texts are written by a separate repeating call, which shows whatever the last frame stored.
 */
#include "game/race/playerHealthBar.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/camera/PhycamViews.h"
#include "game/content/LevelTable.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/core/UIObjectHandling.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/PlayerTriggerControler.h"
#include "game/race/endlessmodeGraphics.h"

#include <cmath>

namespace dr::game {

namespace {

// runTimedGoal stops at the first row whose level matches, so a second row for the same level
// would have no effect.
struct TimedGoal {
  int level;
  float minSpeed; // km/h the rider must hold; < 0: none
  float seconds;  // the goal
};

// Level 5 is survival: it has no speed to hold, only a race to stay alive in.
constexpr TimedGoal kTimedGoals[] = {{2, 100.0f, 20.0f}, {5, -1.0f, 60.0f}, {17, 120.0f, 40.0f}};

} // namespace

int playerHealthBar::healthForCounter(int counter) {
  if (counter <= 0) return 3;
  if (counter == 1) return 2;
  if (counter == 2) return 1;
  return 0;
}

void playerHealthBar::inspect(Inspector& in) {
  DR_FIELD(in, counter);
  DR_FIELD(in, tempHealth);
  DR_FIELD(in, playerDeath);
  DR_FIELD(in, levelClear);
  DR_FIELD(in, gameOver);
  DR_FIELD(in, bikeNo);
  DR_FIELD(in, levelClearLoc);
  DR_FIELD(in, distance);
  DR_FIELD(in, distanceRemained);
  DR_FIELD(in, ramp);
  DR_FIELD(in, jump);
  DR_FIELD(in, speed);
  DR_OPERATION(in, UpdateDistance);
}

void playerHealthBar::onStart() {
  ramp = jump = false;
  // Looked up while `target` is still the object the scene supplied; the next line may replace it
  // by the rider object.
  heavyBikeTurnsScript = bikeOf(target);
  if (SceneObject* rider = activeRiderOf(target)) target = rider;
  // 4 lies outside the 0 to 3 of healthForCounter, so the first comparison in onFrame differs and
  // writes the slider.
  tempHealth = 4;
  const SettingsStore* store = engine().services().store;
  level = store ? selectedLevel(*store) : 1;
  levelClearLoc = levels::finishZ(level);
  if (levelClearTransform) levelClearTransform->transform().setPosition({kFinishX, kFinishY, levelClearLoc});
  bikeNo = shared::bikeSelection::bikeCount == 2 ? 0 : 1;
  callRepeating("UpdateDistance", 1.0f, 0.1f, [this] { UpdateDistance(); });
}

void playerHealthBar::onFrame() {
  gameOver = shared::endlessmodeGraphics::gameMode.name();
  if (heavyBikeTurnsScript) {
    counter = heavyBikeTurnsScript->counter;
    ramp = heavyBikeTurnsScript->flyoverStart;
    jump = heavyBikeTurnsScript->isJumping;
  }
  levelClear = riderLevelClear(bikeNo);
  playerDeath = riderIsDead(bikeNo);
  // Returns before the steps below, so no goal time is added once the level is clear.
  if (levelClear) {
    object().setActive(false);
    return;
  }

  // Death overrides the counter: a rider who dies at counter 1 shows 0, not 2.
  const int health = playerDeath ? 0 : healthForCounter(counter);
  if (health != tempHealth) {
    tempHealth = health;
    if (healthSlider) healthSlider->setValue(static_cast<float>(health));
  }
  if (healthSlider) {
    SceneObject& bar = healthSlider->object();
    // A jump or ramp hides the bar even while racing, and the next Idle frame without either shows
    // it again. In other states, such as Revival, it keeps its last visibility.
    if (gameOver == gameModeName(GameMode::GameOver) || jump || ramp)
      bar.setActive(false);
    else if (gameOver == gameModeName(GameMode::Idle))
      bar.setActive(true);
  }

  const float z = target ? target->transform().position().z : levels::kTrackStartZ;
  distance = static_cast<int>(std::nearbyint(levelClearLoc - z));
  Remainingdistance = static_cast<float>(distance);

  const RigidBody* body = rootBody(target);
  // Uses the length of the whole velocity vector, so vertical movement counts too. 14 units/s show
  // as 105 km/h.
  speed = body ? static_cast<int>(std::nearbyint(glm::length(body->velocity()) * kSpeedFactor)) : 0;

  runTimedGoal();

  if (progressLine) {
    const bool hidden =
        ramp || counter == 3 || shared::PhycamViews::counter == 11 || shared::PhycamViews::counter == 12;
    progressLine->setActive(!hidden);
  }
}

// The total adds up only over frames that meet the goal's condition and is not cleared in between:
// on level 2, 12 s at speed, a slow stretch and 8 s more make the 20. The speed compared is the
// rounded one, so 99.6 km/h passes as 100.
void playerHealthBar::runTimedGoal() {
  for (const TimedGoal& goal : kTimedGoals) {
    if (goal.level != level) continue;
    ConstAndVarClass* flags = ConstAndVarClass::find(engine());
    if (!flags) return;
    const bool running = goal.minSpeed < 0.0f
                             ? shared::endlessmodeGraphics::gameMode == GameMode::Idle && !playerDeath
                             : static_cast<float>(speed) >= goal.minSpeed;
    if (!running) return;
    // Tested before this frame's time is added, so completion comes one qualifying frame after the
    // total is reached. The total stays there, so the call repeats on qualifying frames until
    // level clear ends onFrame early.
    if (flags->timeCounter >= goal.seconds) {
      if (PlayerTriggerControler* trigger = PlayerTriggerControler::find(engine()))
        trigger->LevelCompleteFunc();
      return;
    }
    flags->timeCounter += engine().time().delta();
    if (UIObjectHandling* ui = UIObjectHandling::find(engine()); ui && ui->timeCounterTxt)
      ui->timeCounterTxt->setText(std::to_string(std::lrint(flags->timeCounter)));
    return;
  }
}

// The distance is not clamped: 3 units past the finish it reads "-3 m".
void playerHealthBar::UpdateDistance() {
  distanceRemained = std::to_string(distance) + " m";
  if (distanceText) distanceText->setText(distanceRemained);
  if (speedText) speedText->setText(std::to_string(speed) + "Km/h");
}

} // namespace dr::game

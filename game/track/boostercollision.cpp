/*
 * Handles a road pickup from placement to reward, and the timed boost. onFrame moves a passed
 * pickup ahead, while a trigger contact leads to collect, which moves it, disarms it and then
 * rewards by name. Lanes and camera views both draw from the gameplay random stream, so the number
 * and order of draws affect a seeded race. Stock lives in the settings store, and gauge shares
 * depend on the shared startedValue values.
 */
#include "game/track/boostercollision.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "game/content/LevelTable.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/RiderController.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"
#include "game/track/LevelController.h"
#include "game/track/ParticleBurst.h"
#include "game/track/RoadPlayer.h"

namespace dr::game {

namespace {

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

void addFill(UiImage* gauge, float amount) {
  if (gauge) gauge->setFillAmount(gauge->fillAmount() + amount);
}

} // namespace

// Tests run from top to bottom and the first match wins; a name that does not match within a level
// group falls through to the next. On level 18 "ammo" gives 400 and "life" 350, while an unmatched
// name on an unlisted level gives 2000. The search is case-sensitive.
float boostercollision::distanceFor(const std::string& name, int level) {
  if (level == 18 || level == 26) {
    if (contains(name, "ammo")) return 400.0f;
    if (contains(name, "life")) return 350.0f;
  }
  if (levels::isShieldLevel(level)) {
    if (contains(name, "shield")) return 350.0f;
    if (contains(name, "life")) return 400.0f;
  }
  if (levels::isCarHuntLevel(level) && contains(name, "missile")) return 350.0f;
  if (level == 10 || level == 13) {
    if (contains(name, "Clock")) return 350.0f;
    if (contains(name, "life")) return 400.0f;
  }
  return kDefaultDistance;
}

void boostercollision::inspect(Inspector& in) {
  DR_FIELD(in, distance);
  DR_FIELD(in, levelID);
  DR_FIELD(in, heliLevels);
  DR_FIELD(in, once);
  DR_FIELD(in, updatedValue);
  DR_FIELD(in, collections);
  DR_OPERATION(in, startBoost);
  DR_OPERATION(in, boostOff);
  DR_OPERATION(in, boostCollection);
}

bool boostercollision::has(const char* part) const { return contains(object().name(), part); }

void boostercollision::onStart() {
  xAxisLanes = kPickupLanes;
  // Without a store levelID keeps its preset value, and the missile check, heliLevels and distance
  // below all follow from it.
  if (const SettingsStore* store = engine().services().store) levelID = selectedLevel(*store);
  roadPlayer(engine(), player);
  if (has("missile")) {
    if (levels::isCarHuntLevel(levelID)) {
      const Vec3 p = transform().position();
      transform().setPosition({kMissileX, p.y, kMissileZ});
    } else {
      object().setActive(false);
    }
  }
  heliLevels = levels::isHeliLevel(levelID);
  distance = distanceFor(object().name(), levelID);
}

void boostercollision::onFrame() {
  // The lookup is repeated until the bike is found, and nothing moves before then.
  if (!roadPlayer(engine(), player)) return;
  // With the bike at z 100, a pickup at z 99 has just reached the limit and moves to 99 +
  // distance.
  if (transform().position().z - player->transform().position().z <= kPassedBehind) moveAhead();
}

void boostercollision::moveAhead() {
  const Vec3 p = transform().position();
  // Only x and z change. The new z counts from the pickup's own position, not the bike's.
  transform().setPosition({drawPickupLane(engine().gameplayRandom()), p.y, p.z + distance});
}

void boostercollision::onTriggerEnter(const Contact& contact) {
  // While once is false, contacts are ignored, so a single ride through the trigger cannot pay out
  // twice.
  if (!contact.otherObject || contact.otherObject->tag() != "Player" || !once) return;
  collect();
}

void boostercollision::collect() {
  // The lane is drawn before any camera view. Swapping the two would give different results from
  // the same seed.
  moveAhead();
  once = false;
  callAfter("reset", kRearmSeconds, [this] { reset(); });
  ++collections;
  playSound();

  LevelController* level = LevelController::find(engine());
  // Takes a pointer to a LevelController member, so each branch names its effect and the check for
  // a missing level stays in one place.
  const auto particles = [level](SceneObject* LevelController::*which) {
    if (level) playBurst(level->*which);
  };
  if (has("Clock")) {
    // This equals 1 / (startedValue + 1): with a startedValue of 3 the gauge gains 0.25.
    updatedValue = (100.0f / (shared::PhycamViews::startedValue + 1.0f)) / 100.0f;
    addFill(timerFG, updatedValue);
    addStock(keys::timers, 1);
    cameraShuffle();
  }
  if (has("missile")) {
    addStock(keys::missile, 2);
    cameraShuffle();
    particles(&LevelController::bulletsParticles);
  }
  if (has("ammo")) {
    addStock(keys::ammos, 4);
    cameraShuffle();
    particles(&LevelController::bulletsParticles);
  }
  // The tests above are independent of each other, but from here on only the first matching name
  // is handled.
  if (has("shield")) {
    cameraShuffle();
    particles(&LevelController::shieldParticles);
    addStock(keys::shields, 1);
  } else if (has("boost pickup")) {
    // Only the race scene keeps a boost gauge.
    if (engine().sceneName() != "desert") return;
    // Outside the race scene the early return skips the stock and camera too, though the pickup
    // has already moved, counted and sounded.
    addStock(keys::boosts, 1);
    cameraShuffle();
    updatedValue = (100.0f / (shared::weaponAI::startedValue + 1.0f)) / 100.0f;
    addFill(boostFG, updatedValue);
  } else if (has("life pickup")) {
    addStock(keys::helmets, 1);
    particles(&LevelController::lifeParticles);
    cameraShuffle();
  }
}

void boostercollision::addStock(const char* key, int amount) {
  SettingsStore* store = engine().services().store;
  if (!store) return;
  // Reads the stored amount afresh and saves at once, so the new stock does not wait for the end
  // of the race.
  store->setInt(key, store->getInt(key) + amount);
  store->save();
}

void boostercollision::cameraShuffle() {
  // The bound 3 is exclusive, giving view 1 or 2. Helicopter levels make no draw at all. The
  // counter must be set before changeCamView is called.
  shared::PhycamViews::counter = heliLevels ? 2 : engine().gameplayRandom().range(1, 3);
  if (!mainCamera) mainCamera = engine().findComponent<CameraViews>();
  if (mainCamera) mainCamera->changeCamView();
}

void boostercollision::playSound() { playOnBike(engine(), player, audioSound); }

void boostercollision::startBoost() {
  LevelController* level = LevelController::find(engine());
  RiderController* rider = nullptr;
  if (level) {
    // A bikeCount of 2 selects fatGuy, and any other value selects heavyPlayer. The boost flag is
    // set even when no rider is found.
    if (shared::bikeSelection::bikeCount == 2)
      rider = level->fatGuy;
    else
      rider = level->heavyPlayer;
  }
  if (rider) rider->stuntbool = true;
  shared::heavyBikeTurns::boostbool = true;
  callAfter("boostOff", kBoostSeconds, [this] { boostOff(); });
}

// Also stops the one-shot audio, so the boost sound does not outlast the flag.
void boostercollision::boostOff() {
  shared::heavyBikeTurns::boostbool = false;
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) sounds->OneShotAudioStop();
}

void boostercollision::boostCollection() {
  const SettingsStore* store = engine().services().store;
  // Refreshes startedValue from the saved stock before sizing the share: 4 boosts give 0.2, and no
  // stock or no store gives 1.
  shared::weaponAI::startedValue = store ? static_cast<float>(store->getInt(keys::boosts)) : 0.0f;
  updatedValue = (100.0f / (shared::weaponAI::startedValue + 1.0f)) / 100.0f;
  addFill(boostFG, updatedValue);
}

RoadItemStatus boostercollision::roadStatus() const {
  RoadItemStatus s;
  s.kind = "pickup";
  s.what = object().name();
  // The state follows once, so a pickup reads as "collected" only until reset arms it again.
  s.state = once ? "armed" : "collected";
  s.collectable = once;
  s.halfWidth = 0.5f;
  s.halfLength = 0.5f;
  return s;
}

} // namespace dr::game

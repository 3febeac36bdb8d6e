/*
 * Decides the outcome of a race at the finish line. Both the distance test in onFrame and the
 * trigger lead to finishCheck, and playOnce lets just the first of them through. A met goal runs
 * AnimationChangeATLC, whose delayed levelclear changes the game mode and tells RaceControl; a
 * missed one is passed on through the riders' shared timeover flags. onStart has to resolve the
 * player before onFrame can measure anything.
 */
#include "game/track/desertTrack.h"
#include "game/core/RacePorts.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/LevelTable.h"
#include "game/core/GameMode.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

namespace {

constexpr int kFinishViews[] = {15, 20, 19};

} // namespace

desertTrack* desertTrack::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<desertTrack>();
  return instance;
}

void desertTrack::inspect(Inspector& in) {
  DR_FIELD(in, levelNo);
  DR_FIELD(in, distance);
  DR_FIELD(in, playOnce);
  DR_FIELD(in, goalMet);
  DR_OPERATION(in, AnimationChangeATLC);
  DR_OPERATION(in, gameOver);
}

void desertTrack::onCreate() {
  // The first one created stays published; a later one does not displace it.
  if (!instance) instance = this;
}

void desertTrack::onDestroy() {
  // Destroying a second instance must not clear the pointer to the published one.
  if (instance == this) instance = nullptr;
}

void desertTrack::onStart() {
  // In a race the bike is the "Player"; a finish line tried on its own measures its own tree.
  SceneObject* racer = levelClearMode ? engine().findWithTag("Player") : nullptr;
  // The root of the tree is used, so the distance does not depend on which part of the bike
  // carries the tag.
  player = racer ? &racer->transform().root().object() : &transform().root().object();
  childPlayer = activeRiderOf(player);
  instance = instance ? instance : this;
  const SettingsStore* store = engine().services().store;
  levelNo = store ? selectedLevel(*store) : 1;
}

void desertTrack::onFrame() {
  if (!levelClearObject || !player) return;
  distance = levelClearObject->transform().position().z - player->transform().position().z;
  // With the marker at z 500 the check runs once the bike reaches 501, where distance is −1.
  if (distance <= kPastFinish && playOnce) finishCheck();
}

void desertTrack::onTriggerEnter(const Contact& contact) {
  if (contact.otherObject && contact.otherObject->tag().find("Finish") != std::string::npos && playOnce)
    finishCheck();
}

bool desertTrack::goalMetAtFinish() const {
  // noOfCarsHit is read as a countdown here: zero or less means no target car is left.
  if (levels::isCarHuntLevel(levelNo)) return shared::weaponAI::noOfCarsHit <= 0;
  // The jeep's health when it has one; a jeep without it counts as destroyed once gone from the road.
  if (levelNo == 9) {
    if (const JeepTarget* target = jeep ? jeep->get<JeepTarget>() : nullptr) return target->jeepHealth() <= 0;
    return !jeep || !jeep->activeInHierarchy();
  }
  return true;
}

void desertTrack::finishCheck() {
  if (!playOnce) return;
  goalMet = goalMetAtFinish();
  if (goalMet) {
    AnimationChangeATLC();
  } else {
    // Both rider classes are told, so this code need not know which one is riding.
    shared::heavyBikeTurnControls::timeover = true;
    shared::turnLevelcontrols::timeover = true;
  }
  playOnce = false;
}

void desertTrack::AnimationChangeATLC() {
  shared::heavyBikeTurnControls::levelClear = true;
  shared::turnLevelcontrols::levelClear = true;
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) sounds->StopMusicGPFunc();

  const std::string clip = levels::finishAnimation(levelNo, shared::bikeSelection::bikeCount);
  // An empty clip name or a missing rider skips just the animation; the camera change and the
  // timer below still go ahead.
  if (!clip.empty() && childPlayer)
    if (ClipPlayer* clips = childPlayer->getInChildren<ClipPlayer>(true)) clips->play(clip);

  // The index must be 0, 1 or 2, so this relies on range leaving out its upper bound.
  shared::PhycamViews::counter = kFinishViews[engine().gameplayRandom().range(0, 3)];
  if (mainCamera) mainCamera->changeCamView();
  // Running the celebration again restarts the wait instead of completing the level twice.
  cancelCall("levelclear");
  callAfter("levelclear", kLevelClearSeconds, [this] { levelclear(); });
}

void desertTrack::levelclear() {
  shared::endlessmodeGraphics::gameMode.to(GameMode::LevelComplete, engine().log());
  // Without a scene reference the race control is searched for; if there is none, only the game
  // mode changes.
  if (RaceControl* race = levelClearMode ? levelClearMode : engine().findComponent<RaceControl>())
    race->levelCompleteFtn();
}

void desertTrack::gameOver() {
  shared::endlessmodeGraphics::gameMode.to(GameMode::GameOver, engine().log());
  if (RaceControl* race = levelClearMode ? levelClearMode : engine().findComponent<RaceControl>())
    race->gameOverFtn();
}

} // namespace dr::game

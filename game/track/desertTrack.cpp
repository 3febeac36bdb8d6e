#include "game/track/desertTrack.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/camera/PhycamViews.h"
#include "game/combat/weaponAI.h"
#include "game/content/LevelTable.h"
#include "game/core/GameModes.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/menu/bikeSelection.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/turnLevelcontrols.h"
#include "game/race/RiderLookup.h"
#include "game/race/endlessmodeGraphics.h"

namespace dr::game {

namespace {

constexpr int kFinishViews[] = {15, 20, 19};

} // namespace

desertTrack* desertTrack::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<desertTrack>();
  return instance;
}

void desertTrack::inspect(Inspector& in) {
  in.field("levelNo", &levelNo);
  in.field("distance", &distance);
  in.field("playOnce", &playOnce);
  in.field("goalMet", &goalMet);
  in.operation("AnimationChangeATLC", [this](const std::string&) { AnimationChangeATLC(); });
  in.operation("gameOver", [this](const std::string&) { gameOver(); });
}

void desertTrack::onCreate() {
  if (!instance) instance = this;
}

void desertTrack::onDestroy() {
  if (instance == this) instance = nullptr;
}

void desertTrack::onStart() {
  SceneObject* racer =
      levelClearMode ? (levelClearMode->bike ? levelClearMode->bike : levelClearMode->player) : nullptr;
  player = racer ? &racer->transform().root().object() : &transform().root().object();
  childPlayer = activeRiderOf(player);
  instance = instance ? instance : this;
  const SettingsStore* store = engine().services().store;
  levelNo = store ? selectedLevel(*store) : 1;
}

void desertTrack::onFrame() {
  if (!levelClearObject || !player) return;
  distance = levelClearObject->transform().position().z - player->transform().position().z;
  if (distance <= kPastFinish && playOnce) finishCheck();
}

void desertTrack::onTriggerEnter(const Contact& contact) {
  if (contact.otherObject && contact.otherObject->tag().find("Finish") != std::string::npos && playOnce)
    finishCheck();
}

bool desertTrack::goalMetAtFinish() const {
  if (levels::isCarHuntLevel(levelNo)) return weaponAI::noOfCarsHit <= 0;
  // The jeep's health comes with the jeep; a jeep that is gone from the road counts as destroyed.
  if (levelNo == 9) return !jeep || !jeep->activeInHierarchy();
  return true;
}

void desertTrack::finishCheck() {
  if (!playOnce) return;
  goalMet = goalMetAtFinish();
  if (goalMet) {
    AnimationChangeATLC();
  } else {
    heavyBikeTurnControls::timeover = true;
    turnLevelcontrols::timeover = true;
  }
  playOnce = false;
}

void desertTrack::AnimationChangeATLC() {
  heavyBikeTurnControls::levelClear = true;
  turnLevelcontrols::levelClear = true;
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) sounds->StopMusicGPFunc();

  const std::string clip = levels::finishAnimation(levelNo, bikeSelection::bikeCount);
  if (!clip.empty() && childPlayer)
    if (ClipPlayer* clips = childPlayer->getInChildren<ClipPlayer>(true)) clips->play(clip);

  PhycamViews::counter = kFinishViews[engine().gameplayRandom().range(0, 3)];
  if (mainCamera) mainCamera->changeCamView();
  cancelCall("levelclear");
  callAfter("levelclear", kLevelClearSeconds, [this] { levelclear(); });
}

void desertTrack::levelclear() {
  endlessmodeGraphics::gameMode = GameMode::LevelComplete;
  if (endlessmodeGraphics* race = levelClearMode ? levelClearMode : endlessmodeGraphics::instance)
    race->levelCompleteFtn();
}

void desertTrack::gameOver() {
  endlessmodeGraphics::gameMode = GameMode::GameOver;
  if (endlessmodeGraphics* race = levelClearMode ? levelClearMode : endlessmodeGraphics::instance)
    race->gameOverFtn();
}

} // namespace dr::game

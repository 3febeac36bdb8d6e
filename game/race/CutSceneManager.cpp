/*
 * Runs the level intro as a sequence of phases. onCreate places the entry's set-piece and the
 * dummy bike and sets "entry"; release() hands the dummy to physics and sets "released";
 * finishIntro() sets "landed" and starts the level and hurdle set-up. Each later stage checks
 * whether it may run, so repeated calls change nothing once the race flags object has recorded the
 * end.
 */
#include "game/race/CutSceneManager.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/content/IntroEntries.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/race/RayCastHitDummyBikes.h"
#include "game/track/LevelController.h"
#include "game/track/hurdleManagement.h"

namespace dr::game {

namespace {
constexpr float kReleaseAcceleration = 400.0f; // m/s², for one physics step
}

CutSceneManager* CutSceneManager::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<CutSceneManager>();
  return instance;
}

void CutSceneManager::inspect(Inspector& in) {
  DR_FIELD(in, levelNo);
  DR_FIELD(in, entry);
  DR_FIELD(in, phase);
  DR_OPERATION(in, release);
  DR_OPERATION(in, finishIntro);
  DR_OPERATION(in, skipIntro);
}

bool CutSceneManager::playsIntro(int level) const { return intros::entryFor(level) >= 0; }

SceneObject* CutSceneManager::dummy() const {
  // A `bikeCount` of 2 picks the second dummy, and every other value the first, so the index stays
  // inside the array.
  const int bike = shared::bikeSelection::bikeCount == 2 ? 1 : 0;
  return dummyBothBikes[static_cast<std::size_t>(bike)];
}

void CutSceneManager::onCreate() {
  if (instance && instance != this) {
    engine().destroy(object());
    return;
  }
  instance = this;
  if (const SettingsStore* store = engine().services().store) levelNo = selectedLevel(*store);
  // Everything is hidden before the entry is chosen, so a level without one shows no dummy or
  // set-piece.
  for (SceneObject* d : dummyBothBikes)
    if (d) d->setActive(false);
  for (SceneObject* piece : totalEntriesObj)
    if (piece) piece->setActive(false);
  entry = intros::entryFor(levelNo);
  if (entry < 0) return;
  const auto e = static_cast<std::size_t>(entry);

  SceneObject* bike = dummy();
  SceneObject* anchor = vehiclePosEntryWise[e];
  if (totalEntriesObj[e]) totalEntriesObj[e]->setActive(true);
  if (cutSceneCameras[e]) cutSceneCameras[e]->setActive(true);
  if (bike && anchor) {
    // The second bike may have its own starting place, but it is still parented to the first
    // bike's anchor, since that is the one that rides.
    SceneObject* place = shared::bikeSelection::bikeCount == 2 && vehiclePosEntryWiseBike2[e]
                             ? vehiclePosEntryWiseBike2[e]
                             : anchor;
    bike->setActive(true);
    bike->transform().setPosition(place->transform().position());
    bike->transform().setRotation(place->transform().rotation());
    bike->transform().setParent(&anchor->transform(), true);
    // While kinematic, the body follows its anchor and ignores gravity and forces until release().
    if (RigidBody* body = bike->get<RigidBody>()) body->setKinematic(true);
    if (ClipPlayer* clips = bike->get<ClipPlayer>()) clips->play("idle");
  }
  if (totalEntriesObj[e])
    if (ClipPlayer* ride = totalEntriesObj[e]->get<ClipPlayer>()) ride->play(intros::entryClipName(entry));
  phase = "entry";
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine()))
    sounds->PlayMusicFunc(entry, intros::kIntroMusicVolume);
}

void CutSceneManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void CutSceneManager::release() {
  // Lets the release happen once: an end event that arrives after a skip finds another phase and
  // stops here.
  if (entry < 0 || phase != "entry") return;
  const auto e = static_cast<std::size_t>(entry);
  phase = "released";
  SceneObject* bike = dummy();
  if (bike) {
    // Detached before physics takes over, so the anchor no longer carries the bike along.
    bike->transform().setParent(nullptr, true);
    if (RigidBody* body = bike->get<RigidBody>()) {
      body->setKinematic(false);
      // Pitch and roll are locked to keep the bike upright in flight; yaw stays free.
      body->setFrozen(Freeze::RotationX | Freeze::RotationZ);
      body->applyForce(bike->transform().forward() * kReleaseAcceleration, ForceKind::Acceleration);
    }
    if (ClipPlayer* clips = bike->get<ClipPlayer>()) clips->play("race");
    if (RayCastHitDummyBikes* landing = bike->get<RayCastHitDummyBikes>()) landing->setEnabled(true);
  }
  if (cameraLookTarget) cameraLookTarget->setActive(true);
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) {
    sounds->StopMusicFunc();
    sounds->OneShotAudioFunc(sounds->bikeSound, 1.0f);
  }
  if (cutSceneCameras[e]) cutSceneCameras[e]->setActive(false);
  SceneObject* piece = totalEntriesObj[e];
  // The set-piece stays visible for the entry's own delay, and the pointer is captured now for the
  // later call.
  callAfter("hideEntry", intros::hideDelay(entry), [piece] {
    if (piece) piece->setActive(false);
  });
}

void CutSceneManager::finishIntro() {
  // Without an entry the level set-up has already run at creation.
  if (entry < 0) return;
  ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (flags && flags->cutSceneFinish) return;
  // Set before the set-up calls, so a second landing report returns above.
  if (flags) flags->cutSceneFinish = true;
  phase = "landed";
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) sounds->OneShotAudioStop();
  if (LevelController* level = LevelController::find(engine())) level->FuncAfterCutScene();
  if (cameraLookTarget) cameraLookTarget->setActive(false);
  if (hurdleManagement* hurdles = hurdleManagement::find(engine())) hurdles->FuncAfterCutScene();
  if (SceneObject* bike = dummy()) bike->setActive(false);
}

void CutSceneManager::skipIntro() {
  // Also works after the release: this call then does nothing and the intro just ends.
  release();
  finishIntro();
}

void CutSceneManager::onAppPause(bool paused) {
  if (!paused) AdShowInterstitial::returnedToForeground(engine());
}

} // namespace dr::game

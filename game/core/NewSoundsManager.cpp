/*
 * Runs the race scene's music, one-shot effects and engine loops through emitters the scene
 * supplies, any of which may be null. Music and effects act when called, while the engine loops
 * are re-evaluated after each frame: the player's speed is measured, the bike choice picks one
 * loop, and followEngine starts, retunes or stops each. The `bikeSoundsStopped` flag overrides
 * that choice.
 */
#include "game/core/NewSoundsManager.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"

#include <algorithm>
#include <cstdlib>

namespace dr::game {

NewSoundsManager* NewSoundsManager::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<NewSoundsManager>();
  return instance;
}

void NewSoundsManager::inspect(Inspector& in) {
  DR_FIELD(in, checkPointSound);
  DR_FIELD(in, victorySound1);
  DR_FIELD(in, victorySound2);
  DR_FIELD(in, victorySound3);
  DR_FIELD(in, bikeSoundsStopped);
  DR_FIELD(in, bikeSpeed);
  DR_OPERATION(in, PlayMusicGPFunc);
  DR_OPERATION(in, StopMusicGPFunc);
  in.operation("AssignMusicGPFunc",
               [this](const std::string& a) { AssignMusicGPFunc(std::atoi(a.c_str())); });
  DR_OPERATION(in, StopMusicFunc);
  DR_OPERATION(in, OneShotAudioStop);
}

void NewSoundsManager::onCreate() {
  if (instance && instance != this) {
    // The duplicate is only disabled, so its object and any other components on it remain.
    setEnabled(false);
    return;
  }
  instance = this;
  // The two music channels answer to the music volume; everything else is an effect.
  for (SoundEmitter* music : {genericSourceForLoop, generalSourceForGP})
    if (music) music->source().setGroup(SoundGroup::Music);
}

void NewSoundsManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool NewSoundsManager::musicOff() const {
  const SettingsStore* store = engine().services().store;
  return store && store->getInt(keys::MusicOff) != 0;
}

void NewSoundsManager::AssignMusicGPFunc(int clipNo) {
  if (!generalSourceForGP || clipNo < 0 || clipNo >= static_cast<int>(gpClips.size())) return;
  generalSourceForGP->setClip(gpClips[static_cast<std::size_t>(clipNo)]);
}

void NewSoundsManager::PlayMusicGPFunc() {
  // MusicOff is read only at the moment of starting; changing it later does not stop music already
  // playing.
  if (generalSourceForGP && !musicOff()) generalSourceForGP->source().play();
}

void NewSoundsManager::StopMusicGPFunc() {
  if (generalSourceForGP) generalSourceForGP->source().stop();
}

void NewSoundsManager::PlayMusicFunc(int clipNo, float volume) {
  if (musicOff() || !genericSourceForLoop) return;
  // A bad index returns before anything changes, so music already playing continues.
  if (clipNo < 0 || clipNo >= static_cast<int>(entriesClip.size())) return;
  genericSourceForLoop->setClip(entriesClip[static_cast<std::size_t>(clipNo)]);
  genericSourceForLoop->source().setVolume(volume);
  genericSourceForLoop->source().play();
}

void NewSoundsManager::StopMusicFunc() {
  if (genericSourceForLoop) genericSourceForLoop->source().stop();
}

void NewSoundsManager::OneShotAudioFunc(const std::string& clip, float volume) {
  if (genericSource) genericSource->playOneShot(clip, volume);
}

void NewSoundsManager::OneShotAudioStop() {
  if (genericSource) genericSource->source().stop();
}

void NewSoundsManager::StopBikeSounds() {
  // Stopping the sources alone would not last, since the next onAfterFrame() would start the
  // chosen loop again.
  bikeSoundsStopped = true;
  if (heavyBikeSound) heavyBikeSound->source().stop();
  if (harleyBikeSound) harleyBikeSound->source().stop();
}

float NewSoundsManager::speedShare(float speed) {
  // Negative speed counts as 0. At 6 units/s the share is 0.7 + 0.3 * 6 / 12 = 0.85; the cap of
  // 1.3 is reached at 24.
  return std::min(kIdleShare + (1.0f - kIdleShare) * std::max(speed, 0.0f) / kCruiseSpeed, kTopShare);
}

// After the frame, so the loop hears what the rider decided in it.
void NewSoundsManager::onAfterFrame() {
  // Cleared first so that a missing player or body gives the idle pitch instead of the last speed
  // heard.
  bikeSpeed = 0.0f;
  if (const SceneObject* bike = engine().findWithTag("Player"))
    if (const RigidBody* body = bike->get<RigidBody>()) bikeSpeed = glm::length(body->velocity());
  const bool harley = shared::bikeSelection::bikeCount == 2;
  // Both loops are visited each frame, so a change of bike silences the old one.
  followEngine(heavyBikeSound, heavyRaceSound, !harley);
  followEngine(harleyBikeSound, harleyRaceSound, harley);
}

void NewSoundsManager::followEngine(SoundEmitter* loop, SceneObject* raceSound, bool chosen) {
  if (!loop) return;
  AudioSource& out = loop->source();
  SoundEmitter* cue = raceSound ? raceSound->get<SoundEmitter>() : nullptr;
  const SettingsStore* store = engine().services().store;
  const bool soundOff = store && store->getInt(keys::SoundOff) != 0;
  // `cue` is tested before `raceSound` is used: a null switch leaves `cue` null, which ends the
  // chain before the dereference.
  const bool on = chosen && !bikeSoundsStopped && !soundOff && cue && raceSound->activeInHierarchy() &&
                  cue->source().enabled();
  if (!on) {
    if (out.isPlaying() || out.isPaused()) out.stop();
    return;
  }
  // A rider pitch of 1.2 at 6 units/s gives 1.2 * 0.85 = 1.02.
  out.setPitch(cue->source().pitch() * speedShare(bikeSpeed));
  // A paused loop is left alone, so this per-frame call cannot undo a pause made elsewhere.
  if (!out.isPlaying() && !out.isPaused()) out.play();
}

} // namespace dr::game

/*
 * Turns the end event of an entry animation into the intro's release, through a handler that
 * onCreate puts on the object's own clip player.
 */
#include "game/race/AnimationEnd.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/IntroEntries.h"
#include "game/core/ProfileRules.h"
#include "game/race/CutSceneManager.h"

namespace dr::game {

void AnimationEnd::inspect(Inspector& in) {
  DR_FIELD(in, levelNo);
  DR_OPERATION(in, AnimationEndEvent);
}

void AnimationEnd::onCreate() {
  if (const SettingsStore* store = engine().services().store) levelNo = selectedLevel(*store);
  if (ClipPlayer* clips = object().get<ClipPlayer>())
    clips->onEvent = [this](const std::string& event) {
      if (event == intros::kEndEvent) AnimationEndEvent();
    };
}

void AnimationEnd::AnimationEndEvent() {
  // A repeated event is harmless: release() acts only while the phase is "entry".
  if (CutSceneManager* intro = CutSceneManager::find(engine())) intro->release();
}

} // namespace dr::game

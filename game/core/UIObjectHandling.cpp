/*
 * Fits the race HUD to the selected level. onStart reads the level once from the store, and that
 * number decides which HUD objects show and, later, which notice showNotice picks. The create and
 * destroy hooks keep the shared pointer that find falls back from.
 */
#include "game/core/UIObjectHandling.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiText.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"

namespace dr::game {

UIObjectHandling* UIObjectHandling::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<UIObjectHandling>();
  return instance;
}

void UIObjectHandling::inspect(Inspector& in) {
  DR_FIELD(in, level);
  DR_OPERATION(in, ShowInfoDlgFunc);
}

void UIObjectHandling::onCreate() {
  if (!instance) instance = this;
}

void UIObjectHandling::onDestroy() {
  // Only the published object clears the pointer, so destroying another one leaves it intact.
  if (instance == this) instance = nullptr;
}

void UIObjectHandling::onStart() {
  const SettingsStore* store = engine().services().store;
  level = store ? selectedLevel(*store) : 1;
  if (levelTxt) levelTxt->setText(std::to_string(level));
  if (wheelingBtn) wheelingBtn->setActive(levels::hasWheelingButton(level));
  if (timeCounterImg) timeCounterImg->setActive(levels::hasGoalTimer(level));
  if (carHitCounterImg) carHitCounterImg->setActive(levels::isCarHuntLevel(level));
}

void UIObjectHandling::ShowInfoDlgFunc() { startRoutine(showNotice()); }

Routine UIObjectHandling::showNotice() {
  const int index = level - 1;
  // Level 30 gives index 29; before onStart, level 0 gives -1 and no notice shows.
  if (index < 0 || index >= static_cast<int>(levelWiseNotify.size())) co_return;
  SceneObject* notice = levelWiseNotify[static_cast<std::size_t>(index)];
  if (!notice) co_return;
  co_await WaitRealSeconds{kNoticeDelay};
  notice->setActive(true);
  co_await WaitRealSeconds{kNoticeSeconds};
  notice->setActive(false);
}

} // namespace dr::game

/*
 * Runs the level map from stored flags, which decide the markers, locks and pulse. onCreate seeds
 * the store, each onEnable rebuilds the map through LevelLockCheckFunc, and a choice then goes
 * through LevelSelectFunc, which stores the level and fills in its texts. A rewarded video reaches
 * that same function from its callback, with the lock lifted. PlayClicked stores the level once
 * more and starts the load after a delay. Levels count from 1, pages from 0.
 */
#include "game/menu/levelScript.h"
#include "game/menu/SceneLoader.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFocusScope.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTyping.h"
#include "game/ads/AdMediation.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/menu/MarkerPulse.h"
#include "game/menu/MenuAudio.h"
#include "game/menu/Shown.h"

namespace dr::game {

namespace {

// Level 1 is index 0. A level of 0 or past the end gives null, which show() skips, so the lists
// may differ in length.
SceneObject* at(const std::vector<SceneObject*>& list, int level) {
  return level >= 1 && level <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(level - 1)]
                                                              : nullptr;
}

// The fallback is static because a reference is returned, and it has to outlive the call.
const std::string& textAt(const std::vector<std::string>& list, int level) {
  static const std::string kNone;
  return level >= 1 && level <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(level - 1)]
                                                              : kNone;
}

} // namespace

void levelScript::inspect(Inspector& in) {
  DR_FIELD(in, levelNumber);
  DR_FIELD(in, levelGPNo);
  DR_FIELD(in, unlockedLevel);
  DR_FIELD(in, levelWithVideo);
  DR_FIELD(in, playClickBool);
  DR_FIELD(in, levelNam);
  in.operation("levelSelection", [this](const std::string& n) { levelSelection(std::stoi(n)); });
  in.operation("LevelWithVideoFtn", [this](const std::string& n) { LevelWithVideoFtn(std::stoi(n)); });
  DR_OPERATION(in, NextLevelGPBtn);
  DR_OPERATION(in, PrevLevelGPBtn);
  DR_OPERATION(in, PlayClicked);
  DR_OPERATION(in, BuyMissileLauncher);
  DR_OPERATION(in, LetsGo);
  DR_OPERATION(in, StopTypingSound);
  DR_OPERATION(in, LevelLockCheckFunc);
}

// Without a store every level counts as locked.
bool levelScript::levelOpen(int level) const {
  const SettingsStore* s = engine().services().store;
  return s && isFlagSet(*s, levelUnlockedKey(level));
}

// The pulse sits on the level button, which is reached as the parent of the level's marker.
MarkerPulse* levelScript::pulseOf(int level) const {
  const SceneObject* marker = at(levelUnlockedImg, level);
  const SceneObject* button = marker ? marker->parent() : nullptr;
  return button ? button->get<MarkerPulse>() : nullptr;
}

void levelScript::showAt(std::vector<SceneObject*>& list, int level, bool on) { show(at(list, level), on); }

void levelScript::pulse(int level, bool on) {
  if (MarkerPulse* p = pulseOf(level)) p->pulsing = on;
}

// A locked level's button sits under its overlay: the overlay takes the press, the button none.
void levelScript::setLocked(int level, bool locked) {
  showAt(levelLockBtns, level, locked);
  const SceneObject* marker = at(levelUnlockedImg, level);
  if (UiButton* b = marker && marker->parent() ? marker->parent()->get<UiButton>() : nullptr)
    b->setInteractable(!locked);
}

// --- Creation and each showing of the map ---

void levelScript::onCreate() {
  instance = this;
  if (SettingsStore* s = engine().services().store) {
    seedLevelMap(*s);
    s->save();
  }
  levelGPNo = 0;
}

void levelScript::onStart() { playClickBool = false; }

void levelScript::onDestroy() {
  *alive_ = false;
  if (instance == this) instance = nullptr;
}

void levelScript::onEnable() {
  SettingsStore* s = engine().services().store;
  if (s) {
    // Showing the map ends an earlier video choice, before a new one can be made.
    setFlag(*s, keys::LevelWithVideo, false);
    s->save();
  }
  levelNumber = s ? s->getInt(keys::levels) : 1;
  if (levelNumber == 0) levelNumber = 1;
  // The button stays hidden until LevelSelectFunc shows it for a chosen level.
  show(playBtn, false);
  LevelLockCheckFunc();
}

// With levels 1 to 3 open, this leaves unlockedLevel at 3, markers on 1 and 2, and the pulse on 3.
// Level 1 does not set unlockedLevel, so 0 after the loop means nothing past it is open.
void levelScript::LevelLockCheckFunc() {
  levelGPNo = 0;
  unlockedLevel = 0;
  const int count = static_cast<int>(levelUnlockedImg.size());
  for (int n = 1; n <= count; ++n) {
    showAt(levelUnlockedImg, n, false);
    pulse(n, false);
    const bool open = levelOpen(n);
    if (open && n > 1) {
      unlockedLevel = n;
      // Level n - 1 had its marker hidden on the previous pass, so showing it now lasts. Counting
      // downwards, its own pass would hide it again.
      showAt(levelUnlockedImg, n - 1, true);
    }
    // Locked again on every showing, so a level opened by a video is open for that one choice.
    setLocked(n, !open);
  }
  const int next = unlockedLevel == 0 ? 1 : unlockedLevel;
  pulse(next, true);
  for (SceneObject* page : levelGroups) show(page, false);
  if (!levelGroups.empty()) show(levelGroups.front(), true);
  if (focusScope)
    if (const SceneObject* marker = at(levelUnlockedImg, next); marker && marker->parent())
      focusScope->firstButton = marker->parent()->name();
}

// --- Choosing ---

void levelScript::levelSelection(int level) {
  levelNumber = level;
  LevelSelectFunc(level, false);
  if (SettingsStore* s = engine().services().store) {
    // levelOpen reads the stored flag, which the video path here leaves alone, so a level opened
    // by video and then pressed on the map still counts as a video level.
    setFlag(*s, keys::LevelWithVideo, !levelOpen(level));
    s->save();
  }
}

void levelScript::LevelSelectFunc(int level, bool withVideo) {
  if (SettingsStore* s = engine().services().store) {
    s->setInt(keys::levels, level);
    s->save();
  }
  if (levelNameText) levelNameText->setText(textAt(levelNames, level));
  if (levelDistText) levelDistText->setText(textAt(levelDistance, level));
  if (levelObjText) {
    UiTyping* typing = levelObjText->object().get<UiTyping>();
    // Ends a typing still under way from the last choice before the text is cleared and typed
    // anew.
    if (typing) typing->kill();
    levelObjText->setText("");
    if (typingSound && !soundOff(engine())) typingSound->source().play();
    if (typing) {
      // The callback copies the emitter pointer, so it does not go through this component when the
      // typing ends.
      SoundEmitter* sound = typingSound;
      typing->type(textAt(levelObjs, level), kTypingSeconds, [sound] {
        if (sound) sound->source().stop();
      });
    } else {
      levelObjText->setText(textAt(levelObjs, level));
    }
  }
  show(playBtn, true);
  const int count = static_cast<int>(levelUnlockedImg.size());
  // Resets every level first; the lines after the loop then single out the chosen one. With levels
  // 1 to 3 open and 2 chosen, markers stay on 1 and 3 and the pulse moves to 2.
  for (int n = 1; n <= count; ++n) {
    pulse(n, false);
    if (levelOpen(n)) showAt(levelUnlockedImg, n, true);
  }
  pulse(level, true);
  showAt(levelUnlockedImg, level, false);
  // Only the overlay and the button change. The stored open flag does not, so the next
  // LevelLockCheckFunc locks the level again.
  if (withVideo) setLocked(level, false);
}

void levelScript::LevelWithVideoFtn(int levelNo) {
  if (!AdMediation::rewardedAvailable(engine())) {
    if (UiSystem* ui = engine().services().ui) ui->showToast("Connection Error", kToastSeconds);
    return;
  }
  levelWithVideo = levelNo;
  // The answer may come after this component is gone. An expired pointer means it was freed, and a
  // false value means onDestroy has run; both are tested before a member is touched.
  std::weak_ptr<bool> alive = alive_;
  AdMediation::showRewarded(engine(), [this, alive](bool completed, const std::string&) {
    if (!completed || alive.expired() || !*alive.lock()) return;
    levelNumber = levelWithVideo;
    LevelSelectFunc(levelWithVideo, true);
    if (SettingsStore* s = engine().services().store) {
      setFlag(*s, keys::LevelWithVideo, true);
      s->save();
    }
  });
}

// --- Pages ---

void levelScript::onFrame() {
  // The signed count matters: with no pages the next arrow's test is 0 < -1, which is false, where
  // an unsigned size would wrap round and show it.
  const int pages = static_cast<int>(levelGroups.size());
  show(prevLevelBtnGp, levelGPNo > 0);
  show(nextLevelBtnGp, levelGPNo < pages - 1);
}

void levelScript::NextLevelGPBtn() {
  // Stops at the last page, so the index stays inside levelGroups; an empty list returns here too.
  if (levelGPNo >= static_cast<int>(levelGroups.size()) - 1) return;
  show(levelGroups[static_cast<std::size_t>(levelGPNo)], false);
  ++levelGPNo;
  show(levelGroups[static_cast<std::size_t>(levelGPNo)], true);
}

void levelScript::PrevLevelGPBtn() {
  if (levelGPNo <= 0) return;
  show(levelGroups[static_cast<std::size_t>(levelGPNo)], false);
  --levelGPNo;
  show(levelGroups[static_cast<std::size_t>(levelGPNo)], true);
}

// --- Play and the launcher ---

void levelScript::PlayClicked() {
  // Presses during the delay or the load do nothing, so the load is scheduled once.
  if (playClickBool) return;
  playClickBool = true;
  if (SettingsStore* s = engine().services().store) {
    s->setInt(keys::leaderBoardScore, 0);
    // BuyMissileLauncher can get here with no level chosen on this showing; levelNumber then still
    // holds the one onEnable read.
    s->setInt(keys::levels, levelNumber);
    s->save();
  }
  show(LevelLoading, true);
  callAfter("startLvl", kStartDelay, [this] { startLvl(); });
}

void levelScript::startLvl() {
  // A loading panel with its own loader takes the race in behind the tap instead.
  if (LevelLoading && LevelLoading->get<SceneLoader>()) return;
  asyncvar = engine().loadSceneInBackground(levelNam);
  if (asyncvar) asyncvar->allowActivation = true;
}

void levelScript::BuyMissileLauncher() {
  SettingsStore* s = engine().services().store;
  if (!s) return;
  if (isFlagSet(*s, keys::missilePurchased)) {
    // Owned already: choosing it costs nothing.
    s->setInt(keys::pistolSelect, 2);
    s->save();
  } else if (s->getInt(keys::cash) > kLauncherPrice - 1) {
    // Needs at least 70000, since 69999 > 69999 fails; 75000 leaves 5000. One save covers the
    // choice, the ownership and the payment.
    s->setInt(keys::pistolSelect, 2);
    setFlag(*s, keys::missilePurchased, true);
    s->setInt(keys::cash, s->getInt(keys::cash) - kLauncherPrice);
    s->save();
  } else {
    // Too little cash: nothing is stored and the race does not start.
    return;
  }
  // On into the race with it, behind the loading panel.
  PlayClicked();
}

void levelScript::LetsGo() { show(LevelLoading, true); }

void levelScript::StopTypingSound() {
  if (typingSound) typingSound->source().stop();
}

} // namespace dr::game

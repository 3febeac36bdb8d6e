#pragma once
// The level map of "bikeSelectLevel 2": thirty level buttons on pages, their lock overlays and
// open-level markers, the pulse on the level to play, the chosen level's name, distance and objective
// (typed in over a second), the page arrows, a locked level opened for one play by a rewarded video,
// the missile launcher for 70000, and Play, which loads "desert" once behind the loading panel. Sits
// on the map panel: every time the panel shows, the map is rebuilt from the stored flags. Published
// as `instance`. The scene supplies the references and the level texts.
//
// A level chosen normally on the map leaves "LevelWithVideo" saying whether that level is open only
// by a video ("true" exactly when its open flag is not set), so a video level never blocks the next
// unlock once another level is chosen.

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace dr {
class SceneLoad;
class SoundEmitter;
class UiButton;
class UiFocusScope;
class UiText;
class UiTyping;
} // namespace dr

namespace dr::game {

class MarkerPulse;

class levelScript : public Component {
public:
  static inline levelScript* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  static constexpr int kLauncherPrice = 70000;
  static constexpr float kTypingSeconds = 1.0f;
  static constexpr float kStartDelay = 0.3f;   // game seconds from Play to the load
  static constexpr float kToastSeconds = 2.0f; // "Connection Error"

  DR_COMPONENT_NAME(levelScript)
  void inspect(Inspector& in) override;

  // --- Scene references (index = level − 1) ---
  std::vector<std::string> levelNames;
  std::vector<std::string> levelDistance;
  std::vector<std::string> levelObjs;
  UiText* levelNameText = nullptr;
  UiText* levelDistText = nullptr;
  UiText* levelObjText = nullptr; // carries a UiTyping
  std::vector<SceneObject*> levelLockBtns;
  std::vector<SceneObject*> levelUnlockedImg; // each marker's parent is its level button
  std::vector<SceneObject*> levelGroups;      // pages
  SceneObject* nextLevelBtnGp = nullptr;
  SceneObject* prevLevelBtnGp = nullptr;
  SceneObject* playBtn = nullptr;
  SceneObject* LevelLoading = nullptr;
  SoundEmitter* typingSound = nullptr;
  UiFocusScope* focusScope = nullptr; // the map's: its focus starts on the level to play

  // --- State ---
  int levelNumber = 1;
  int levelGPNo = 0;
  int unlockedLevel = 0;
  int levelWithVideo = 0;
  bool playClickBool = false;
  std::string levelNam = "desert";
  std::shared_ptr<SceneLoad> asyncvar;

  // --- Operations ---
  void levelSelection(int level);
  void LevelSelectFunc(int level, bool withVideo);
  void LevelWithVideoFtn(int levelNo);
  void NextLevelGPBtn();
  void PrevLevelGPBtn();
  void PlayClicked();
  void BuyMissileLauncher();
  void LetsGo();
  void StopTypingSound();
  void LevelLockCheckFunc();
  void startLvl();

  bool levelOpen(int level) const;
  MarkerPulse* pulseOf(int level) const;

protected:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

private:
  void pulse(int level, bool on);
  void setLocked(int level, bool locked);
  static void showAt(std::vector<SceneObject*>& list, int level, bool on);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // a late video answer finds us gone
};

} // namespace dr::game

#pragma once
// The level-specific race UI: the level number, the one-wheel button on its levels, the goal timer
// on the timed levels, the target-car counter on the car-hunt levels, and the level notice shown
// 1 s (real time) after the race UI appears, for 3.5 s. Holds the HUD objects others reach through
// it (the goal timer, the victory panel, the warning image). One per race scene, published as
// `instance`. The scene supplies the references.

#include "engine/core/Component.h"

#include <vector>

namespace dr {
class UiText;
}

namespace dr::game {

class UIObjectHandling : public Component {
public:
  static inline UIObjectHandling* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset.
  static UIObjectHandling* find(Engine& engine);

  static constexpr float kNoticeDelay = 1.0f;   // real seconds
  static constexpr float kNoticeSeconds = 3.5f; // real seconds

  DR_COMPONENT_NAME(UIObjectHandling)
  void inspect(Inspector& in) override;

  SceneObject* tiltBtn = nullptr;
  SceneObject* touchBtn = nullptr;
  SceneObject* rightLeftControl = nullptr;
  SceneObject* timeCounterImg = nullptr; // the goal timer
  UiText* timeCounterTxt = nullptr;
  SceneObject* wheelingBtn = nullptr;
  SceneObject* carHitCounterImg = nullptr;
  SceneObject* victoryPanel = nullptr;
  SceneObject* warningImg = nullptr;
  UiText* levelTxt = nullptr;
  std::vector<SceneObject*> levelWiseNotify; // thirty notices, index = level − 1
  int level = 0;

  void ShowInfoDlgFunc();

protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;

private:
  Routine showNotice();
};

} // namespace dr::game

#pragma once
// The interstitial placement: with an interstitial available, a notice panel for 0.8 s of real
// time (also while the game is paused), then the interstitial, then, when asked, the medium
// rectangle; without one, only the medium rectangle (when asked). Published as `instance` by the
// first one created; the scene supplies the notice panels. A notice cut short by a scene change
// (the loading screen's) goes on over the next scene's instance for the time it has left.

#include "engine/core/Component.h"

namespace dr::game {

class AdShowInterstitial : public Component {
public:
  static inline AdShowInterstitial* instance = nullptr;
  // A running notice: when it ends (engine real time, -1 for none) and whether the medium
  // rectangle follows. Kept for the process, so that a scene change does not lose the placement.
  static inline double noticeEndsAt = -1.0;
  static inline bool noticeMrec = false;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] {
      instance = nullptr;
      noticeEndsAt = -1.0;
      noticeMrec = false;
    });
  }

  static constexpr float kNoticeSeconds = 0.8f;  // real time before an interstitial
  static constexpr float kAppOpenSeconds = 1.5f; // real time the app-open notice stays

  DR_COMPONENT_NAME(AdShowInterstitial)
  void inspect(Inspector& in) override;

  SceneObject* adShowPanel = nullptr;     // notice before an interstitial
  SceneObject* adShowPanelopen = nullptr; // notice around an app-open ad
  int requests = 0;                       // placements asked for, for scripts

  void Show_Interstitial(bool mrec);
  void Show_Appopen();

  // Asks `instance` for the placement, or, with none in the scene, the same placement without the
  // notice panel, so that a placement is never silently dropped.
  static void request(Engine& engine, bool mrec);
  // Back in the foreground (the menus, the garage, the level intro): the app-open placement, unless
  // a full-screen ad showed a moment ago (`rewardonce`) or the splash has just handed over.
  static void returnedToForeground(Engine& engine);

protected:
  void onCreate() override;
  void onDestroy() override;

private:
  Routine noticeThenInterstitial();
  void finishNotice();
  Routine appOpenNotice();
};

} // namespace dr::game

/*
 * Runs the notice before an interstitial as a routine, with its end time and follow-up kept in
 * static fields. Show_Interstitial() starts the wait and finishNotice() ends it; if the scene
 * changes in between, the next published instance picks the wait up in onCreate(). The app-open
 * path keeps no such state, so its notice is not resumed. request() also works without an
 * instance, but then shows the ad at once.
 */
#include "game/ads/AdShowInterstitial.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"
#include "game/ads/AdMediation.h"
#include "game/ads/SideBannerAds.h"

namespace dr::game {

namespace {

void showMediumRectangle(Engine& engine) { SideBannerAds::showMediumRectangle(engine); }

} // namespace

void AdShowInterstitial::inspect(Inspector& in) {
  DR_FIELD(in, requests);
  in.operation("Show_Interstitial", [this](const std::string& arg) { Show_Interstitial(arg == "true"); });
  DR_OPERATION(in, Show_Appopen);
}

void AdShowInterstitial::onCreate() {
  // The first instance stays published; a later one neither replaces it nor resumes a notice.
  if (!instance) instance = this;
  // A notice the last scene left running (the race's loading screen) ends over this scene.
  if (noticeEndsAt >= 0.0 && instance == this) {
    if (adShowPanel) adShowPanel->setActive(true);
    if (!startRoutine(noticeThenInterstitial())) finishNotice();
  }
}

void AdShowInterstitial::onDestroy() {
  // Only the published instance clears the pointer, so destroying another leaves it valid.
  if (instance == this) instance = nullptr;
}

void AdShowInterstitial::Show_Interstitial(bool mrec) {
  ++requests;
  AdService* ads = engine().services().ads;
  if (ads && ads->isInterstitialAvailable()) {
    if (adShowPanel) adShowPanel->setActive(true);
    // The notice waits in real time, and outlives this scene; a routine needs an active object,
    // else the interstitial shows at once.
    noticeEndsAt = engine().time().realTime() + kNoticeSeconds;
    noticeMrec = mrec;
    if (!startRoutine(noticeThenInterstitial())) finishNotice();
    return;
  }
  if (mrec) showMediumRectangle(engine());
}

Routine AdShowInterstitial::noticeThenInterstitial() {
  // Only the rest is waited for: a notice of 0.8 s resumed after 0.5 s runs 0.3 s more, and one
  // already overdue ends at once.
  const double left = noticeEndsAt - engine().time().realTime();
  if (left > 0.0) co_await WaitRealSeconds{static_cast<float>(left)};
  finishNotice();
}

void AdShowInterstitial::finishNotice() {
  const bool mrec = noticeMrec;
  // Marks the notice as over, so that the next scene's onCreate() does not show the placement
  // again.
  noticeEndsAt = -1.0;
  if (adShowPanel) adShowPanel->setActive(false);
  if (AdService* ads = engine().services().ads) ads->showInterstitial();
  AdMediation::fullScreenShown(engine(), AdMediation::kAfterInterstitial);
  if (mrec) showMediumRectangle(engine());
}

void AdShowInterstitial::Show_Appopen() {
  AdService* ads = engine().services().ads;
  if (!ads || !ads->isAppOpenAvailable()) return;
  if (adShowPanelopen) adShowPanelopen->setActive(true);
  ads->showAppOpenIfAvailable();
  // The routine is what hides the panel later; if it cannot start, the panel must be hidden here
  // or it would stay up.
  if (!startRoutine(appOpenNotice()) && adShowPanelopen) adShowPanelopen->setActive(false);
}

Routine AdShowInterstitial::appOpenNotice() {
  co_await WaitRealSeconds{kAppOpenSeconds};
  if (adShowPanelopen) adShowPanelopen->setActive(false);
}

void AdShowInterstitial::returnedToForeground(Engine&) {
  if (AdMediation::rewardonce || shared::splash::splashInter) return;
  if (instance) instance->Show_Appopen();
}

void AdShowInterstitial::request(Engine& engine, bool mrec) {
  // The instance handles the whole placement, including the rectangle, so nothing below may run as
  // well.
  if (instance) return instance->Show_Interstitial(mrec);
  AdService* ads = engine.services().ads;
  if (ads && ads->isInterstitialAvailable()) {
    ads->showInterstitial();
    AdMediation::fullScreenShown(engine, AdMediation::kAfterInterstitial);
  }
  if (mrec) showMediumRectangle(engine);
}

} // namespace dr::game

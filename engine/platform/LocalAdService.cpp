/*
 * Simulates an ad service on a clock that moves only in advance(). Loads and review requests store
 * a due time; advance() settles those that are due, runs the callbacks they caused, and then ends
 * a rewarded video whose time is up. Full-screen items form a queue whose front is the one on
 * screen. Fills, failures and creatives draw from one seeded generator, so adding, removing or
 * reordering a draw changes everything that follows.
 */
#include "engine/platform/LocalAdService.h"

#include "engine/platform/UrlOpener.h"

#include <vector>

namespace dr {

namespace {

// Comparisons on the service's clock allow this much rounding slack (frames add up in doubles).
constexpr double kSlack = 1e-5; // seconds come as floats

} // namespace

LocalAdService::LocalAdService(AdConfig config, std::uint32_t seed)
    : config_(std::move(config)), random_(seed) {}

// Dropping 8 of the 32 random bits leaves 24, and 16777216 is 2 to the 24th, so the result stays
// below 1. A fill of 1 thus always succeeds and a fill of 0 never does.
double LocalAdService::draw() { return static_cast<double>(random_() >> 8) / 16777216.0; }

void LocalAdService::configure(const AdConfig& config) {
  config_ = config;
  if (config_.enabled) return;
  // Full-screen items already queued are kept, so their callbacks still run when they close.
  // Pending views and review requests also stay, and advance() answers them with a failure if ads
  // are still off by then.
  for (Stock* s : {&interstitial_, &rewarded_, &appOpen_, &banner_.stock}) *s = Stock{};
  banner_.shown = banner_.wanted = false;
  for (auto& [id, view] : views_) view.shown = false;
  if (initialised_) // nothing fills while off, but the loads keep trying so that "on" brings ads back
    for (Stock* s : {&interstitial_, &rewarded_, &appOpen_}) startLoad(*s);
}

void LocalAdService::initialise() {
  log_.note("initialise");
  // A repeated call is logged but must not restart the loads, which would push back their due
  // times.
  if (initialised_) return;
  initialised_ = true;
  for (Stock* s : {&interstitial_, &rewarded_, &appOpen_}) startLoad(*s);
}

void LocalAdService::startLoad(Stock& stock) {
  stock.ready = false;
  stock.loading = true;
  stock.dueAt = now_ + config_.loadSeconds;
}

bool LocalAdService::finishLoad(Stock& stock) {
  if (!stock.loading || now_ + kSlack < stock.dueAt) return false;
  // A miss leaves `loading` set and only moves dueAt, so the load repeats until it fills. With ads
  // off, the draw is skipped and uses up no random number.
  if (config_.enabled && draw() < config_.fill) {
    stock.loading = false;
    stock.ready = true;
    stock.creative = creative();
    return true;
  }
  stock.dueAt = now_ + config_.retrySeconds;
  return false;
}

void LocalAdService::push(FullScreen f) {
  fullScreens_.push_back(std::move(f));
  // Only an item that is alone starts its time here. closeFront stamps the others as they reach
  // the front, so no countdown runs while its ad waits.
  if (fullScreens_.size() == 1) fullScreens_.front().shownAt = now_;
}

bool LocalAdService::waiting(AdScreen::FullScreen kind) const {
  for (const FullScreen& f : fullScreens_)
    if (f.kind == kind) return true;
  return false;
}

void LocalAdService::showInterstitial() {
  log_.note("interstitial");
  // One interstitial at a time: pressing pause again and again does not pile them up.
  if (!interstitial_.ready || waiting(AdScreen::FullScreen::Interstitial)) return;
  push({AdScreen::FullScreen::Interstitial, interstitial_.creative, config_.countdownSeconds});
  startLoad(interstitial_);
}

void LocalAdService::showRewarded(std::function<void(bool, const std::string&)> done) {
  log_.note("rewarded");
  // Without stock, `done` runs before this call returns. There is no waiting() check as for the
  // other kinds: a second video may queue behind the first, with its own callback.
  if (!rewarded_.ready) {
    if (done) done(false, kAdvertiser);
    return;
  }
  FullScreen f{AdScreen::FullScreen::Rewarded, rewarded_.creative, config_.videoSeconds};
  f.videoDone = std::move(done);
  push(std::move(f));
  startLoad(rewarded_);
}

void LocalAdService::showAppOpenIfAvailable() {
  log_.note("appOpen");
  if (!appOpen_.ready || waiting(AdScreen::FullScreen::AppOpen)) return;
  push({AdScreen::FullScreen::AppOpen, appOpen_.creative, config_.countdownSeconds});
  startLoad(appOpen_);
}

void LocalAdService::showBanner(BannerPosition position, const std::string&) {
  log_.note("banner");
  if (!config_.enabled) return;
  banner_.wanted = true;
  banner_.position = position;
  // Showing does not spend the banner's stock, so the same creative comes back after hideBanner.
  // While a load runs, `wanted` is enough: advance() shows the banner when it fills.
  if (banner_.stock.ready) {
    banner_.shown = true;
  } else if (!banner_.stock.loading) {
    startLoad(banner_.stock);
  }
}

void LocalAdService::hideBanner() {
  log_.note("hideBanner");
  banner_.wanted = banner_.shown = false;
}

BannerViewId LocalAdService::createBannerView(const std::string& unitId, BannerSize size,
                                              BannerPlacement placement) {
  const BannerViewId id = nextView_++;
  View v;
  v.unit = unitId;
  v.size = size;
  v.placement = placement;
  views_[id] = std::move(v);
  return id;
}

void LocalAdService::loadBannerView(BannerViewId id, BannerViewHandlers handlers) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  log_.note("bannerLoad");
  // Loading again replaces the handlers and restarts the wait, so a load still pending never
  // reports to the old ones.
  it->second.handlers = std::move(handlers);
  it->second.loading = true;
  it->second.dueAt = now_ + config_.loadSeconds;
}

void LocalAdService::showView(View& view) {
  if (!config_.enabled) return;
  view.shown = true;
  if (view.size == BannerSize::MediumRectangle) log_.note("mrec");
}

void LocalAdService::showBannerView(BannerViewId id) {
  if (auto it = views_.find(id); it != views_.end()) showView(it->second);
}

void LocalAdService::hideBannerView(BannerViewId id) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  it->second.shown = false;
  if (it->second.size == BannerSize::MediumRectangle) log_.note("hideMrec");
}

void LocalAdService::destroyBannerView(BannerViewId id) { views_.erase(id); }

// The first matching tier wins. An unknown unit gets 0, which draw() is never below, so it does
// not fail while ads are on.
float LocalAdService::failureOf(const std::string& unit) const {
  if (unit == config_.highUnit) return config_.highFailure;
  if (unit == config_.mediumUnit) return config_.mediumFailure;
  if (unit == config_.lowUnit) return config_.lowFailure;
  return 0.0f;
}

void LocalAdService::requestReviewFlow(std::function<void(bool)> done) {
  log_.note("review");
  reviews_.push_back({now_ + config_.loadSeconds, std::move(done)});
}

void LocalAdService::launchReviewFlow(std::function<void()> done) {
  log_.note("reviewLaunch");
  FullScreen f{AdScreen::FullScreen::Review};
  f.reviewDone = std::move(done);
  push(std::move(f));
}

// Either answer closes the dialog the same way, and reviewDone is not told which it was.
void LocalAdService::answerReview(bool rate) {
  if (fullScreens_.empty() || fullScreens_.front().kind != AdScreen::FullScreen::Review) return;
  if (rate && opener_ && !storePage_.empty()) opener_->open(storePage_);
  closeFront(false);
}

// The queue must not be empty. The item is taken out and its successor stamped before the
// callbacks run, so a callback may queue or close full-screen items itself.
void LocalAdService::closeFront(bool completed) {
  FullScreen f = std::move(fullScreens_.front());
  fullScreens_.pop_front();
  if (!fullScreens_.empty()) fullScreens_.front().shownAt = now_;
  if (f.videoDone) f.videoDone(completed, kAdvertiser);
  if (f.reviewDone) f.reviewDone();
}

void LocalAdService::closeFullScreen() {
  if (fullScreens_.empty()) return;
  const FullScreen& f = fullScreens_.front();
  if (f.kind == AdScreen::FullScreen::Review) return answerReview(false);
  const bool counting =
      f.kind == AdScreen::FullScreen::Interstitial || f.kind == AdScreen::FullScreen::AppOpen;
  // An ad shown at 10 with 5 seconds can be closed from 14.99999 on. A rewarded video skips this
  // test, but closing it early reports false.
  if (counting && now_ + kSlack < f.shownAt + f.seconds) return; // the countdown still runs
  closeFront(false);
}

void LocalAdService::finishVideo() {
  if (!fullScreens_.empty() && fullScreens_.front().kind == AdScreen::FullScreen::Rewarded) closeFront(true);
}

void LocalAdService::advance(double seconds) {
  now_ += seconds;
  for (Stock* s : {&interstitial_, &rewarded_, &appOpen_}) finishLoad(*s);
  // finishLoad stands first so that a hidden banner's load still completes; with the operands
  // swapped it would not.
  if (finishLoad(banner_.stock) && banner_.wanted) banner_.shown = true;

  // Callbacks run after the state is settled: a handler may load, show or destroy views.
  std::vector<std::function<void()>> due;
  for (auto& [id, view] : views_) {
    if (!view.loading || now_ + kSlack < view.dueAt) continue;
    view.loading = false;
    if (!config_.enabled || draw() < failureOf(view.unit)) {
      // The handler is copied because a callback that runs earlier may destroy this view.
      auto failed = view.handlers.failed;
      const std::string response = "house ads: unit " + view.unit;
      const std::string error = config_.enabled ? "No fill." : "Ads are off.";
      if (failed) due.push_back([failed, error, response] { failed(error, response); });
    } else {
      view.creative = creative();
      showView(view);
      if (auto loaded = view.handlers.loaded) due.push_back(loaded);
    }
  }
  for (auto it = reviews_.begin(); it != reviews_.end();) {
    if (now_ + kSlack < it->dueAt) {
      ++it;
      continue;
    }
    auto done = std::move(it->done);
    // What counts is whether ads are on when the answer is due, not when it was asked for.
    const bool ok = config_.enabled;
    it = reviews_.erase(it);
    if (done) due.push_back([done, ok] { done(ok); });
  }
  for (auto& call : due) call();

  // Looked up after the callbacks, since they may have changed the front. At most one video ends
  // per call: the next is stamped with the current time, so a long step does not eat into it.
  if (!fullScreens_.empty()) {
    const FullScreen& f = fullScreens_.front();
    if (f.kind == AdScreen::FullScreen::Rewarded && now_ + kSlack >= f.shownAt + f.seconds) closeFront(true);
  }
}

AdScreen LocalAdService::screen() const {
  AdScreen s;
  if (!fullScreens_.empty()) {
    const FullScreen& f = fullScreens_.front();
    s.fullScreen = f.kind;
    s.creative = f.creative;
    s.seconds = f.seconds;
    const double left = f.shownAt + f.seconds - now_;
    s.secondsLeft = left > 0.0 ? static_cast<float>(left) : 0.0f;
    // Mirrors the rule in closeFullScreen, slack included; change both together.
    s.closable = f.kind == AdScreen::FullScreen::Rewarded || f.kind == AdScreen::FullScreen::Review ||
                 s.secondsLeft <= kSlack;
  }
  s.bannerShown = banner_.shown;
  s.bannerPosition = banner_.position;
  s.bannerCreative = banner_.stock.creative;
  // The map is ordered by id, so the oldest view still shown is the one reported.
  for (const auto& [id, view] : views_) {
    if (!view.shown) continue;
    s.viewShown = id;
    s.viewSize = view.size;
    s.viewPlacement = view.placement;
    s.viewCreative = view.creative;
    break;
  }
  return s;
}

} // namespace dr

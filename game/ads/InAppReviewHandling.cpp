#include "game/ads/InAppReviewHandling.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"

namespace dr::game {

void InAppReviewHandling::inspect(Inspector& in) {
  DR_FIELD(in, requests);
  DR_FIELD(in, reviewInfo);
  DR_FIELD(in, completed);
  DR_OPERATION(in, RateUsMan);
}

void InAppReviewHandling::onCreate() {
  if (!instance) instance = this;
}

void InAppReviewHandling::onDestroy() {
  *alive_ = false;
  if (instance == this) instance = nullptr;
}

void InAppReviewHandling::RateUsMan() {
  AdService* ads = engine().services().ads;
  if (!ads) return;
  ++requests;
  // The store may answer after this component is gone (a scene change): the flow still ends, but
  // nothing here is touched then.
  std::weak_ptr<bool> alive = alive_;
  auto here = [alive] { return !alive.expired() && *alive.lock(); };
  ads->requestReviewFlow([this, ads, here](bool ok) {
    if (!ok || !here()) return;
    reviewInfo = true;
    ads->launchReviewFlow([this, here] {
      if (!here()) return;
      reviewInfo = false;
      ++completed;
    });
  });
}

} // namespace dr::game

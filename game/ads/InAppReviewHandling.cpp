#include "game/ads/InAppReviewHandling.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"

#include <memory>

namespace dr::game {

void InAppReviewHandling::inspect(Inspector& in) {
  DR_FIELD(in, requests);
  DR_FIELD(in, completed);
  DR_OPERATION(in, RateUsMan);
}

void InAppReviewHandling::onCreate() {
  if (!instance) instance = this;
}

void InAppReviewHandling::onDestroy() {
  if (instance == this) instance = nullptr;
}

void InAppReviewHandling::RateUsMan() {
  AdService* ads = engine().services().ads;
  if (!ads) return;
  ++requests;
  // The service may answer after this component is gone (a scene change): never touch it then.
  std::weak_ptr<bool> alive = alive_;
  ads->requestReview([this, alive](bool ok) {
    if (ok && !alive.expired()) ++completed;
  });
}

} // namespace dr::game

#pragma once
// The store's review prompt: request a review flow, and when it is granted launch it with the
// review information the request gave; then forget that information. An error ends silently, and
// whether a dialog appears is the store's decision (on the desktop: a small in-game dialog whose
// "rate" opens the game's store page). Published as `instance` by the first one.

#include "engine/core/Component.h"

#include <memory>

namespace dr::game {

class InAppReviewHandling : public Component {
public:
  static inline InAppReviewHandling* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }

  DR_COMPONENT_NAME(InAppReviewHandling)
  void inspect(Inspector& in) override;

  void RateUsMan();

  int requests = 0;        // review flows asked for
  bool reviewInfo = false; // the store granted a flow and it has not finished yet
  int completed = 0;       // flows launched and finished

protected:
  void onCreate() override;
  void onDestroy() override;

private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // lets a late answer see we are gone
};

} // namespace dr::game

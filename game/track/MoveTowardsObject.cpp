/*
 * Flies its object to a target and adds the bonus seconds on arrival. onStart finds the target and
 * aligns the anchors; onFrame then moves by speed times frame time, in UI placements when both
 * ends have a UiRect and in world positions otherwise.
 */
#include "game/track/MoveTowardsObject.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/UIObjectHandling.h"

#include <cmath>

namespace dr::game {

void MoveTowardsObject::inspect(Inspector& in) {
  DR_FIELD(in, speed);
  DR_FIELD(in, arrived);
}

void MoveTowardsObject::onStart() {
  if (!target)
    if (UIObjectHandling* ui = UIObjectHandling::find(engine())) target = ui->timeCounterImg;
  // Measured from the same anchor as the timer, so the two positions compare.
  UiRect* own = object().get<UiRect>();
  UiRect* goal = target ? target->get<UiRect>() : nullptr;
  if (own && goal) {
    own->placement().anchorMin = goal->placement().anchorMin;
    own->placement().anchorMax = goal->placement().anchorMax;
  }
}

void MoveTowardsObject::onFrame() {
  if (!target || arrived) return;
  const float step = speed * engine().time().delta();
  float left = 0.0f;
  UiRect* own = object().get<UiRect>();
  UiRect* goal = target->get<UiRect>();
  if (own && goal) {
    Vec2& at = own->placement().position;
    const Vec2 to = goal->placement().position;
    const Vec2 d = to - at;
    const float length = glm::length(d);
    // At speed 100 a 0.016 s frame moves 1.6; anything closer than that snaps onto the goal, which
    // also keeps a length of 0 out of the division.
    at = length <= step ? to : at + d * (step / length);
    left = glm::length(to - at);
  } else {
    const Vec3 to = target->transform().position();
    transform().setPosition(moveTowards(transform().position(), to, step));
    left = glm::length(to - transform().position());
  }
  if (left > kArrived) return;
  // Set before the bonus, so a further frame before the object is gone does not add it twice.
  arrived = true;
  if (ConstAndVarClass* flags = ConstAndVarClass::find(engine())) {
    flags->timeCounter += kBonusSeconds;
    if (UIObjectHandling* ui = UIObjectHandling::find(engine()); ui && ui->timeCounterTxt)
      ui->timeCounterTxt->setText(std::to_string(std::lrint(flags->timeCounter)));
  }
  engine().destroy(object());
}

} // namespace dr::game

#pragma once
// The daily ticket: one ticket per full day since the last payment, paid when the menu opens (a new
// profile's first visit pays one) and again whenever the next day comes due while the menu stays
// open. No panel.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace dr::game {

class dailyBonus : public Component {
public:
  DR_COMPONENT_NAME(dailyBonus)
  void inspect(Inspector& in) override;

  int NoOfReward = 0; // tickets paid by the last grant
  DateTime nextDay{}; // when the next ticket is due

protected:
  void onCreate() override;

private:
  // Pays one ticket per whole day in `hours`; saves what it writes.
  void grant(double hours);
  Routine countDown();
};

} // namespace dr::game

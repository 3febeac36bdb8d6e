#pragma once
// The machine's wall clock in its local time zone, to the second.

#include "engine/platform/Clock.h"

namespace dr {

class SystemClock final : public Clock {
public:
  DateTime now() const override;
};

} // namespace dr

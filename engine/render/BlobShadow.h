#pragma once
// A soft dark disc lying on the ground under an object, instead of a real shadow.

#include "engine/core/Math.h"

namespace dr {

struct BlobShadow {
  Vec3 position{0.0f};   // centre on the ground (y is the ground height)
  float radius = 1.0f;   // units
  float darkness = 0.5f; // 0 invisible .. 1 black at the centre
};

} // namespace dr

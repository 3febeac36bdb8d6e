#pragma once
// The warm colours the default look is made of: sunlit orange faces, dark brown outlines, cream knobs.
// Elements start with these; scenes override them per element.

#include "engine/core/Math.h"

namespace dr::palette {

inline const Vec4 kSunOrange{0.97f, 0.56f, 0.13f, 1.0f};
inline const Vec4 kDesertRed{0.84f, 0.26f, 0.12f, 1.0f};
inline const Vec4 kSand{0.99f, 0.85f, 0.55f, 1.0f};
inline const Vec4 kCream{1.0f, 0.96f, 0.86f, 1.0f};
inline const Vec4 kDarkBrown{0.22f, 0.10f, 0.03f, 1.0f};
inline const Vec4 kPanelBrown{0.16f, 0.09f, 0.05f, 0.86f};
inline const Vec4 kShadow{0.0f, 0.0f, 0.0f, 0.45f};
inline const Vec4 kTrack{0.12f, 0.07f, 0.04f, 0.9f};
inline const Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace dr::palette

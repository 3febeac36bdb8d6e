#pragma once
// The colours of the game's panels, beyond the engine's warm defaults: the race HUD, the race's
// panels and the menus' windows share them (linear RGBA).

#include "engine/core/Math.h"

namespace dr::game::panelColours {

inline const Vec4 kPlate{0.10f, 0.05f, 0.02f, 0.72f};  // a HUD plate over the road
inline const Vec4 kWindow{0.17f, 0.09f, 0.04f, 0.97f}; // a panel's window
inline const Vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.4f};   // the dimmed screen behind a modal panel
inline const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline const Vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};   // titles and numbers that matter
inline const Vec4 kGreen{0.35f, 0.80f, 0.25f, 1.0f}; // go on: resume, revive, next
inline const Vec4 kBlue{0.29f, 0.55f, 0.99f, 1.0f};
inline const Vec4 kRed{0.90f, 0.22f, 0.12f, 1.0f};

} // namespace dr::game::panelColours

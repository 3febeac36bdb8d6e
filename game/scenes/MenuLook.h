#pragma once
// The look the menu scenes share with the race HUD: dark warm plates, bold sand and gold text, bevelled
// buttons, and pop-up windows over a dimmed backdrop. Each pop-up is a focus scope, so keyboard and
// gamepad focus stays inside it while it is open. Sizes in reference pixels of a 1280×720 canvas.

#include "engine/ui/UiFactory.h"

#include <string>

namespace dr::game::look {

inline const Vec4 kPlate{0.10f, 0.05f, 0.02f, 0.78f};
inline const Vec4 kWindow{0.17f, 0.09f, 0.04f, 0.97f};
inline const Vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.45f};
inline const Vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
inline const Vec4 kGreen{0.35f, 0.80f, 0.25f, 1.0f};
inline const Vec4 kBlue{0.29f, 0.55f, 0.99f, 1.0f};
inline const Vec4 kRed{0.90f, 0.22f, 0.12f, 1.0f};
inline const Vec4 kGrey{0.45f, 0.42f, 0.40f, 1.0f};
inline const Vec4 kLockShade{0.05f, 0.03f, 0.02f, 0.72f};

UiPanel& plate(SceneObject& parent, const std::string& name, const UiPlacement& at, Vec4 colour = kPlate);
UiText& text(SceneObject& parent, const std::string& name, const UiPlacement& at, const std::string& words,
             float size, Vec4 colour = palette::kWhite);
UiButton& button(SceneObject& parent, const std::string& name, const UiPlacement& at,
                 const std::string& label, Vec4 colour = palette::kSunOrange, float labelSize = 34.0f);
// A button that shows what is still to come: drawn greyed, takes no input.
UiButton& comingButton(SceneObject& parent, const std::string& name, const UiPlacement& at,
                       const std::string& label, float labelSize = 30.0f);

// A hidden pop-up named `name`: a dimmed backdrop over the canvas with a window "frame" of `size`
// (offset from the centre) holding a title; `first` is focused when it opens and `back` is what the
// back key presses. Returns the backdrop; add the content to windowOf() of it.
SceneObject& popup(SceneObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                   const std::string& first, const std::string& back, Vec2 offset = {0, 0});
SceneObject& windowOf(SceneObject& popup);

// The scene's ad placements: "AdsManager" with the interstitial and medium-rectangle components, and
// their notice panels on a canvas of their own above the menus.
void adPlacements(Engine& engine);

} // namespace dr::game::look

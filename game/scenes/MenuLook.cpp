/*
 * Wraps UiFactory so that menu widgets get one shared look: each helper creates the widget, sets
 * its colour and returns it for further changes. The pop-up helper stacks a framed window on a
 * full-canvas backdrop, and content goes into that window through a lookup by name. The last
 * function sets up the ad objects and gives the interstitial component pointers to two hidden
 * notice panels.
 */
#include "game/scenes/MenuLook.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiFocusScope.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdsStartup.h"

namespace dr::game::look {

UiPanel& plate(SceneObject& parent, const std::string& name, const UiPlacement& at, Vec4 colour) {
  UiPanel& p = UiFactory::panel(parent, name, at);
  p.setColour(colour);
  return p;
}

UiText& text(SceneObject& parent, const std::string& name, const UiPlacement& at, const std::string& words,
             float size, Vec4 colour) {
  UiText& t = UiFactory::text(parent, name, at, words, size);
  t.setColour(colour);
  return t;
}

UiButton& button(SceneObject& parent, const std::string& name, const UiPlacement& at,
                 const std::string& label, Vec4 colour, float labelSize) {
  UiButton& b = UiFactory::button(parent, name, at, label, labelSize);
  b.face().colour = colour;
  return b;
}

UiButton& comingButton(SceneObject& parent, const std::string& name, const UiPlacement& at,
                       const std::string& label, float labelSize) {
  UiButton& b = button(parent, name, at, label, kGrey, labelSize);
  // Grey alone would still leave the button pressable, so input is switched off as well.
  b.setInteractable(false);
  return b;
}

SceneObject& popup(SceneObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                   const std::string& first, const std::string& back, Vec2 offset) {
  UiPanel& backdrop = UiFactory::panel(canvas, name, UiPlacement::stretch());
  backdrop.setColour(kBackdrop);
  // With square corners and no border or shadow, the stretched panel reads as an even dimming and
  // not as a window.
  backdrop.look().cornerRadius = 0.0f;
  backdrop.look().borderWidth = 0.0f;
  backdrop.look().shadow = false;
  // Focus targets are passed by name because the caller adds the buttons only after this function
  // returns.
  backdrop.object().add<UiFocusScope>(first, back);
  UiPanel& frame = plate(backdrop.object(), "frame", UiPlacement::at(anchor::kCentre, offset, size), kWindow);
  // An empty title creates no text object. Otherwise the title is 60 narrower than the window: a
  // width of 600 gives 540, leaving 30 on each side.
  if (!title.empty())
    text(frame.object(), name + "Title", UiPlacement::at(anchor::kTopCentre, {0, 22}, {size.x - 60, 60}),
         title, 44, kGold);
  backdrop.object().setActive(false);
  return backdrop.object();
}

// Depends on the child name "frame" set in popup(). The result is dereferenced unchecked, so pass
// only what popup() returned.
SceneObject& windowOf(SceneObject& popup) { return *popup.child("frame"); }

void adPlacements(Engine& engine) {
  SceneObject& o = engine.createObject("AdsManager");
  AdShowInterstitial& ads = o.add<AdShowInterstitial>();
  o.add<AdsStartup>();
  AdOverlay::build(engine);
  Canvas& notices = UiFactory::canvas(engine, "adsUI", 10);
  for (const char* name : {"adShowPanel", "adShowPanelopen"}) {
    UiPanel& p = UiFactory::panel(notices.object(), name, UiPlacement::stretch());
    p.setColour({0, 0, 0, 0.8f});
    // These notices hold only text, so the scope names no button to focus or to press for back.
    p.object().add<UiFocusScope>();
    text(p.object(), std::string(name) + "Text", UiPlacement::at(anchor::kCentre, {0, 0}, {700, 80}),
         "AN AD IS ON ITS WAY", 48, kGold);
    p.object().setActive(false);
    (std::string(name) == "adShowPanel" ? ads.adShowPanel : ads.adShowPanelopen) = &p.object();
  }
}

} // namespace dr::game::look

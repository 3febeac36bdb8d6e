#pragma once
// The UI's part in every frame, and the one place scripts and the app talk to the UI.
//
// Constructing a UiSystem wires it into the engine (addSystem, Services::ui); destroying it unwires
// it, and it must go before the engine does. Each frame, before the components run, it lays out the
// enabled canvases for the window size and routes the pointer events queued since the last frame;
// components then draw their immediate-mode part through painter() in onGui(); after the frame the
// app's drawer (engine/backends) turns the layout and the painter's record into draw lists.
//
// Window size is in the units of pointer positions (window coordinates, which on a high-DPI screen
// are fewer than the drawable's pixels), 1280×720 until set.
//
// Scripted input acts at once, by object name (or "root/child" path), without a renderer, and only on
// what a player could use: the element must be on screen (see UiElement), enabled and interactable.
// A refusal says why. Scripts are not stopped by panels drawn over the element.
//
// Keyboard and gamepad focus (see UiFocus): when the frame begins, after the pointers, the keys of
// the engine's Input (Services::input) move and press the focus; after the frame the focus ring is
// painted into the immediate-mode record, on top of everything.

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/ui/GuiPainter.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiActionResult.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class Canvas;
class Engine;
class SceneObject;

class UiSystem : public EngineSystem {
public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  Engine& engine() const { return engine_; }

  // --- Window ---
  // Sizes that are not positive and finite are refused (logged); the old size stays.
  bool setWindowSize(Vec2 size);
  Vec2 windowSize() const { return windowSize_; }
  // The player's UI scale: every canvas's scale is multiplied by it (kMinUiScale..kMaxUiScale; other
  // values are clamped, NaN is refused). Anchors still follow the window's edges.
  static constexpr float kMinUiScale = 0.75f;
  static constexpr float kMaxUiScale = 1.25f;
  void setUiScale(float scale);
  float uiScale() const { return uiScale_; }

  // --- Pointers: window pixels, origin at the BOTTOM left; routed when the next frame begins ---
  // `pointer` tells fingers apart; the mouse is pointer 0 (it alone hovers).
  void pointerDown(int pointer, Vec2 position) {
    router_.queue({PointerEvent::Phase::Down, pointer, position});
    pointerWentDown_ = true;
  }
  void pointerMove(int pointer, Vec2 position) {
    router_.queue({PointerEvent::Phase::Move, pointer, position});
  }
  void pointerUp(int pointer, Vec2 position) { router_.queue({PointerEvent::Phase::Up, pointer, position}); }
  // The pointer is lost (window lost focus, touch cancelled): holds end without a click.
  void pointerCancel(int pointer) { router_.queue({PointerEvent::Phase::Cancel, pointer, {}}); }
  // The mouse left the window: nothing is hovered.
  void pointerLeave() { router_.queue({PointerEvent::Phase::Leave, 0, {}}); }
  // Routes the queued events now instead of at the next frame.
  void routePointers();

  // --- Scripted input ---
  // A whole tap on a button (press, release and click listeners) or a toggle (flips), or a click on
  // an immediate-mode invisible button declared last frame (reported by the next frame's pass).
  UiActionResult click(std::string_view name);
  // Holds a button down (press listeners) until release(name); holding twice is refused.
  UiActionResult press(std::string_view name);
  // Lets go of a button held by press(name), as a finger lifted over it: release listeners, then click
  // listeners if it still takes input.
  UiActionResult release(std::string_view name);
  // One keyboard or gamepad navigation input, as if its key went down now.
  bool navigate(UiNavigation input);
  // Sets a slider (clamped to its range; change listeners run when it changed).
  UiActionResult setSlider(std::string_view name, float value);
  UiActionResult setToggle(std::string_view name, bool on);

  // --- Queries ---
  // The UI object with this name or path (one carrying a UI element or a canvas), preferring one on
  // screen; null when there is none.
  SceneObject* findElement(std::string_view name) const;
  // On screen: active, under enabled canvases. False for an unknown name.
  bool isVisible(std::string_view name) const;
  // The object's text, or else that of the first text below it (a button's label).
  std::optional<std::string> textOf(std::string_view name) const;
  std::optional<float> fillOf(std::string_view name) const;
  std::optional<float> sliderValueOf(std::string_view name) const;
  std::optional<bool> toggleOf(std::string_view name) const;
  // The rectangle in window pixels (top-left origin) of an element that is laid out now.
  std::optional<ScreenRect> rectOf(std::string_view name);
  // What a pointer at `position` (bottom-left origin) would land on: the answering control's object,
  // or the blocking element's; null when it would reach the world.
  SceneObject* elementAt(Vec2 position);
  // One line per laid-out element with a UI part, back to front: "path kind x,y wxh [text]".
  std::string describe();

  // A short message at the bottom of the screen for `seconds` of real time, over everything; a new
  // one replaces it. toast() is the message showing now, "" when none.
  void showToast(std::string text, float seconds);
  std::string toast() const;

  // Keyboard and gamepad focus: the focused button, its scope, whether the ring shows, and whether
  // the back key pressed a scope's back button this frame.
  const UiFocus& focus() const { return focus_; }
  // Hides the ring, so the next navigation input only shows it again (a prompt waiting for any key
  // keeps Enter and the arrows from pressing or moving as well).
  void hideFocusRing() { focus_.hideRing(); }

  // The layout for the current hierarchy and window size (rebuilt on every call).
  const UiLayout& layout();
  GuiPainter& painter() { return painter_; }
  const GuiPainter& painter() const { return painter_; }

  // --- EngineSystem ---
  void beginFrame() override;
  void endFrame() override;
  void sceneUnloading() override;
  void objectDestroyed(SceneObject& object) override;

  // --- Canvas use ---
  void canvasEnabled(Canvas& canvas);
  void canvasDisabled(Canvas& canvas);

private:
  template <class T> T* control(std::string_view name, std::string_view what, UiActionResult& why) const;
  void navigateByKeys();
  void paintFocusRing();
  void paintToast();
  std::vector<SceneObject*> named(std::string_view name) const;

  Engine& engine_;
  Vec2 windowSize_{1280.0f, 720.0f};
  float uiScale_ = 1.0f;
  std::vector<Canvas*> canvases_;
  std::uint64_t nextSerial_ = 1;
  UiLayout layout_;
  GuiPainter painter_;
  PointerRouter router_;
  std::vector<SceneObject*> scriptHeld_; // buttons held by press()
  UiFocus focus_;
  bool pointerWentDown_ = false; // since the last frame began: the focus ring hides
  std::string toast_;
  double toastUntil_ = 0.0; // real time
};

} // namespace dr

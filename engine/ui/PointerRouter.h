#pragma once
// Takes pointer events (a mouse, or touches by id) and turns them into presses, releases, clicks and
// drags on the laid-out UI and the immediate-mode buttons. Positions arrive in window pixels with the
// origin at the BOTTOM left, the input layer's convention, and are flipped here.
//
// Each pointer belongs to what it went down on until it goes up or is cancelled: a button (held), a
// slider (dragged), a toggle (flipped on release over it), an invisible button (clicked on release over
// it), or nothing (it fell on a blocking panel or on the world). Immediate-mode buttons sit on top of
// every canvas. Owned by the UiSystem.

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

#include <functional>
#include <string>
#include <vector>

namespace dr {

class GuiPainter;
class SceneObject;
class UiLayout;

struct PointerEvent {
  enum class Phase { Down, Move, Up, Cancel, Leave };
  Phase phase = Phase::Down;
  int pointer = 0;
  Vec2 position{0.0f}; // window pixels, origin bottom-left
};

class PointerRouter {
public:
  // Rebuilds the layout it is handed before each event, since a listener may change the UI.
  using Relayout = std::function<const UiLayout&()>;

  void queue(const PointerEvent& e) { queued_.push_back(e); }
  bool hasQueued() const { return !queued_.empty(); }
  // Routes every queued event in order, then refreshes hover looks.
  void dispatch(const Relayout& relayout, GuiPainter& painter, float windowHeight);

  // The object whose control the mouse (pointer 0, not pressed) hovers, or null.
  SceneObject* hovered() const { return hovered_; }
  // Whether `pointer` currently belongs to something.
  bool captured(int pointer) const;

  // An object is going away: forget it (no listeners run).
  void forget(const SceneObject& object);
  // Ends every hold and drag (release listeners run, no clicks), drops the queue.
  void releaseAll();

private:
  struct Capture {
    int pointer = 0;
    SceneObject* object = nullptr; // the control's object; null for the rest
    std::string guiButton;         // an immediate-mode button's name
    ScreenRect guiRect;
  };

  void down(const UiLayout& layout, GuiPainter& painter, int pointer, Vec2 p);
  void move(const UiLayout& layout, int pointer, Vec2 p);
  void up(const UiLayout& layout, GuiPainter& painter, int pointer, Vec2 p, bool cancelled);
  void refreshHover(const UiLayout& layout);
  Capture* find(int pointer);
  void erase(int pointer);

  std::vector<PointerEvent> queued_;
  std::vector<Capture> captures_;
  bool mousePresent_ = false;
  Vec2 mouse_{0.0f}; // top-left origin
  SceneObject* hovered_ = nullptr;
};

} // namespace dr

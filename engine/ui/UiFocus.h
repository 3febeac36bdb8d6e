#pragma once
// Keyboard and gamepad focus: which button of the topmost focus scope (see UiFocusScope) the ring is
// on, and what the navigation inputs do to it. Owned by the UiSystem, which feeds it the keys of each
// frame (arrows / D-pad move, Tab and Shift+Tab step, Enter / Space / gamepad A press, Escape /
// gamepad B is the back key) and paints the ring.
//
// The ring shows only once a navigation input has been used, and hides again when a pointer goes
// down, so a mouse player never sees it; the first input that shows it does nothing else, so a
// player always sees what Enter will press before pressing it. The back key presses the scope's back
// button whether or not the ring shows.
//
// Arrows move to the nearest usable button whose centre lies that way (distance along the way plus
// twice the distance across it), and stay put at an edge; Tab and Shift+Tab step through the
// buttons in drawing order and wrap. When a scope comes up the focus goes to its first button, or,
// for a scope that held it before (the menu under a closed pop-up), back to where it was; when the
// focused button stops taking input it moves to the nearest one left in the scope.

#include "engine/ui/ScreenRect.h"

#include <unordered_map>
#include <vector>

namespace dr {

class SceneObject;
class UiLayout;
struct UiLayoutEntry;

enum class UiNavigation { Up, Down, Left, Right, Next, Previous, Press, Back };

class UiFocus {
public:
  // Acts on one input against `layout` (rebuilt by the caller after anything a press changed).
  // False when it did nothing: no scope on screen, nothing that way, no back button.
  bool navigate(const UiLayout& layout, UiNavigation input);
  // Brings scope and focus up to date with `layout`.
  void refresh(const UiLayout& layout);

  // The focused button's object, or null; valid as of the last refresh or navigation.
  SceneObject* focused() const { return focused_; }
  // The scope object holding the focus, or null.
  SceneObject* scope() const { return scope_; }
  bool ringShown() const { return ringShown_ && focused_; }
  // The ring is to show wherever the focus lands (before the next refresh has found it).
  bool ringWanted() const { return ringShown_; }
  void hideRing() { ringShown_ = false; }

  // Whether the back key pressed a scope's back button this frame (the game then leaves it alone).
  bool backTaken() const { return backTaken_; }
  void beginFrame() { backTaken_ = false; }

  // An object is going away, or every object is (a scene load); the ring stays shown across a scene
  // load, so a keyboard or gamepad player sees the focus in the next scene at once.
  void forget(const SceneObject& object);
  void clear();

private:
  const UiLayoutEntry* topScope(const UiLayout& layout) const;
  std::vector<const UiLayoutEntry*> candidates(const UiLayout& layout, const UiLayoutEntry& scope) const;
  const UiLayoutEntry* firstOf(const std::vector<const UiLayoutEntry*>& buttons,
                               const UiLayoutEntry& scope) const;
  void focus(const UiLayoutEntry* entry);

  SceneObject* scope_ = nullptr;
  SceneObject* focused_ = nullptr;
  ScreenRect lastRect_; // where the focused button was, to find the nearest when it goes
  bool ringShown_ = false;
  bool backTaken_ = false;
  std::unordered_map<const SceneObject*, SceneObject*> lastInScope_; // scope -> its last focused button
};

} // namespace dr

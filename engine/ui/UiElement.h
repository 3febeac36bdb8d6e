#pragma once
// The base of everything a canvas shows: panels, texts, images, buttons, sliders and toggles.
//
// A graphic (panel, text, image) is drawn while it is enabled on an active object; a control (button,
// slider, toggle) is drawn while its object is active, and takes input only while it is also enabled
// and interactable, so switching a control off freezes it without making it vanish. Either way the
// object must sit under a canvas whose Canvas components (this object's and every ancestor's) are
// enabled.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <optional>

namespace dr {

class Canvas;

enum class UiKind { Panel, Text, Image, Button, Slider, Toggle };

class UiElement : public Component {
public:
  ~UiElement() override { *alive_ = false; }
  virtual UiKind kind() const = 0;
  bool isControl() const {
    return kind() == UiKind::Button || kind() == UiKind::Slider || kind() == UiKind::Toggle;
  }

  // On screen: object active, at least one canvas above (or on) it and none of them disabled.
  // Says nothing about being covered by something drawn later.
  bool onScreen() const;
  // Drawn this frame (onScreen, and for graphics also enabled).
  bool drawn() const;
  // The nearest canvas on this object or above it; null when there is none.
  Canvas* canvas() const;

  // Whether a pointer landing on this element stops here (true) or reaches what lies below. Texts
  // let pointers through by default, everything else catches them.
  bool catchesPointer() const { return catchesPointer_.value_or(kind() != UiKind::Text); }
  void setCatchesPointer(bool on) { catchesPointer_ = on; }

protected:
  // Listeners may destroy this element (a button that loads a scene). Take a Presence before calling
  // them and stop as soon as here() turns false; it never touches a freed element.
  class Presence {
  public:
    Presence(std::shared_ptr<bool> alive, const SceneObject* object)
        : alive_(std::move(alive)), object_(object) {}
    bool here() const { return *alive_ && !object_->destroyed(); }

  private:
    std::shared_ptr<bool> alive_;
    const SceneObject* object_;
  };
  Presence presence() const { return Presence(alive_, &object()); }

private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<bool> catchesPointer_;
};

} // namespace dr

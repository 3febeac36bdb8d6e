#pragma once
// The state of the two on-screen steering buttons: held or not. One per race scene, published as
// `instance` on creation; a second one destroys its own object. The buttons' press and release
// are bound to RightButtonPressed / LeftButtonPressed by the scene. On a keyboard the arrows and
// A / D press and release them too.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Component.h"

namespace dr::game {

class RightLeftBtnControls : public Component {
public:
  static inline RightLeftBtnControls* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when none registered; null when there is none.
  static RightLeftBtnControls* Instance(Engine& engine);

  DR_COMPONENT_NAME(RightLeftBtnControls)
  void inspect(Inspector& in) override;

  bool rightClick = false; // held
  bool leftClick = false;  // held

  // Press (true) and release (false) of the buttons.
  void RightButtonPressed(bool buttonState);
  void LeftButtonPressed(bool buttonState);

protected:
  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;
};

} // namespace dr::game

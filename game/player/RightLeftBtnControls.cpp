/*
 * Merges two sources of steering, the scene's buttons and the keyboard, into one pair of held
 * flags. Both go through the same two setters, so the latest press or release wins.
 */
#include "game/player/RightLeftBtnControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/GameActions.h"

namespace dr::game {

RightLeftBtnControls* RightLeftBtnControls::Instance(Engine& engine) {
  if (instance) return instance;
  return engine.findComponent<RightLeftBtnControls>();
}

void RightLeftBtnControls::inspect(Inspector& in) {
  DR_FIELD(in, rightClick);
  DR_FIELD(in, leftClick);
  // Any argument other than "false", even an empty one, counts as a press.
  in.operation("RightButtonPressed", [this](const std::string& a) { RightButtonPressed(a != "false"); });
  in.operation("LeftButtonPressed", [this](const std::string& a) { LeftButtonPressed(a != "false"); });
}

void RightLeftBtnControls::RightButtonPressed(bool buttonState) { rightClick = buttonState; }
void RightLeftBtnControls::LeftButtonPressed(bool buttonState) { leftClick = buttonState; }

void RightLeftBtnControls::onFrame() {
  const Input* input = engine().services().input;
  // Without input the flags keep their last state.
  if (!input) return;
  // Edges only, so that a key and the mouse on the button do not fight over a held state.
  if (input->actionWentDown(actions::steerLeft)) LeftButtonPressed(true);
  if (input->actionWentUp(actions::steerLeft)) LeftButtonPressed(false);
  if (input->actionWentDown(actions::steerRight)) RightButtonPressed(true);
  if (input->actionWentUp(actions::steerRight)) RightButtonPressed(false);
}

void RightLeftBtnControls::onCreate() {
  // A duplicate leaves before registering, so the first instance stays published.
  if (instance && instance != this) {
    engine().destroy(object());
    return;
  }
  instance = this;
}

void RightLeftBtnControls::onDestroy() {
  // The test keeps a destroyed duplicate from clearing the registered instance.
  if (instance == this) instance = nullptr;
}

} // namespace dr::game

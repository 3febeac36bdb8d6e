#include "game/player/RightLeftBtnControls.h"

#include "engine/core/Engine.h"

namespace dr::game {

RightLeftBtnControls* RightLeftBtnControls::Instance(Engine& engine) {
  if (instance) return instance;
  return engine.findComponent<RightLeftBtnControls>();
}

void RightLeftBtnControls::inspect(Inspector& in) {
  in.field("rightClick", &rightClick);
  in.field("leftClick", &leftClick);
  in.operation("RightButtonPressed", [this](const std::string& a) { RightButtonPressed(a != "false"); });
  in.operation("LeftButtonPressed", [this](const std::string& a) { LeftButtonPressed(a != "false"); });
}

void RightLeftBtnControls::RightButtonPressed(bool buttonState) { rightClick = buttonState; }
void RightLeftBtnControls::LeftButtonPressed(bool buttonState) { leftClick = buttonState; }

void RightLeftBtnControls::onCreate() {
  if (instance && instance != this) {
    engine().destroy(object());
    return;
  }
  instance = this;
}

void RightLeftBtnControls::onDestroy() {
  if (instance == this) instance = nullptr;
}

} // namespace dr::game

#pragma once
// Types a text into the UiText on the same object, letter by letter (UTF-8 characters, not bytes),
// over a duration of game time, then calls back once. A new text cancels the one being typed (its
// callback is dropped); kill() stops where it is.

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace dr {

class UiTyping : public Component {
public:
  std::string_view className() const override { return "UiTyping"; }
  void inspect(Inspector& in) override;

  void type(std::string text, float seconds, std::function<void()> done = {});
  void kill();
  bool typing() const { return typing_; }
  const std::string& target() const { return target_; }

protected:
  void onFrame() override;

private:
  void show(std::size_t characters);

  std::string target_;
  std::size_t characters_ = 0; // in target_
  float seconds_ = 1.0f;
  double elapsed_ = 0.0;
  bool typing_ = false;
  std::function<void()> done_;
};

} // namespace dr

/*
 * Reveals a text by cutting the target anew each frame. type() stores the target and its character
 * count and empties the display; onFrame() turns elapsed game time into a share of that count, and
 * show() converts it to bytes so that no UTF-8 character is split.
 */
#include "engine/ui/UiTyping.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

// The bytes of the first `n` characters.
std::size_t prefixBytes(const std::string& s, std::size_t n) {
  // For "aéb" (4 bytes) and n = 2, the third character starts at index 3, so 3 bytes are kept.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (continuation(s[i])) continue;
    if (seen == n) return i;
    ++seen;
  }
  return s.size();
}

} // namespace

void UiTyping::inspect(Inspector& in) {
  in.field("typing", &typing_);
  in.field("target", &target_);
}

void UiTyping::type(std::string text, float seconds, std::function<void()> done) {
  target_ = std::move(text);
  characters_ = characterCount(target_);
  seconds_ = seconds;
  elapsed_ = 0.0;
  done_ = std::move(done);
  typing_ = true;
  show(0);
  // Without a duration, the whole text shows and the callback runs before type() returns.
  if (seconds_ <= 0.0f) onFrame();
}

void UiTyping::kill() {
  typing_ = false;
  done_ = nullptr;
}

void UiTyping::show(std::size_t characters) {
  if (UiText* t = object().get<UiText>()) t->setText(target_.substr(0, prefixBytes(target_, characters)));
}

void UiTyping::onFrame() {
  if (!typing_) return;
  elapsed_ += engine().time().delta();
  // Frames of 1/60 s add up to a hair under a whole second; a microsecond short counts as done.
  const double share = seconds_ > 0.0f && elapsed_ < seconds_ - 1e-6 ? elapsed_ / seconds_ : 1.0;
  show(static_cast<std::size_t>(std::floor(share * static_cast<double>(characters_))));
  if (share < 1.0) return;
  typing_ = false;
  // Moved out before the call, so that a callback which starts the next text keeps its own done_.
  const std::function<void()> done = std::move(done_);
  done_ = nullptr;
  if (done) done();
}

} // namespace dr

/*
 * Records immediate-mode calls as commands and matches queued clicks to buttons by name. A click
 * outlives beginFrame, is taken by the first invisibleButton call with its name, and is otherwise
 * dropped by endFrame.
 */
#include "engine/ui/GuiPainter.h"

namespace dr {

void GuiPainter::label(const ScreenRect& rect, std::string text, const TextStyle& style) {
  GuiCommand c;
  c.kind = GuiCommand::Kind::Label;
  c.rect = rect;
  c.text = std::move(text);
  c.style = style;
  commands_.push_back(std::move(c));
}

void GuiPainter::texture(const ScreenRect& rect, std::uint64_t texture, Vec4 tint) {
  GuiCommand c;
  c.kind = GuiCommand::Kind::Texture;
  c.rect = rect;
  c.texture = texture;
  c.tint = tint;
  commands_.push_back(std::move(c));
}

bool GuiPainter::invisibleButton(const ScreenRect& rect, std::string name) {
  // Looked up before the name is moved into the command. Erasing the entry means a second button
  // of the same name in that frame gets false.
  const auto pending = pendingClicks_.find(name);
  const bool clicked = pending != pendingClicks_.end();
  if (clicked) pendingClicks_.erase(pending);
  GuiCommand c;
  c.kind = GuiCommand::Kind::InvisibleButton;
  c.rect = rect;
  c.text = std::move(name);
  commands_.push_back(std::move(c));
  return clicked;
}

std::vector<std::string> GuiPainter::labelTexts() const {
  std::vector<std::string> out;
  for (const GuiCommand& c : commands_)
    if (c.kind == GuiCommand::Kind::Label) out.push_back(c.text);
  return out;
}

const GuiCommand* GuiPainter::buttonAt(Vec2 point) const {
  // Searched backwards, because later commands lie on top.
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
    if (it->kind == GuiCommand::Kind::InvisibleButton && it->rect.contains(point)) return &*it;
  return nullptr;
}

bool GuiPainter::declares(std::string_view name) const {
  for (const GuiCommand& c : commands_)
    if (c.kind == GuiCommand::Kind::InvisibleButton && c.text == name) return true;
  return false;
}

// Pending clicks are left alone: they were queued against the old record and are claimed while the
// new one is built.
void GuiPainter::beginFrame(Vec2 screenSize) {
  screenSize_ = screenSize;
  commands_.clear();
}

void GuiPainter::clear() {
  commands_.clear();
  pendingClicks_.clear();
}

} // namespace dr

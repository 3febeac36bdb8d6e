#pragma once
// A sprite as the menus use one: what an image shows in one of its states (a toggle's on and off
// faces, a selected tab's footer). Here a sprite is a colour and, optionally, the caption written into
// the first text below the image. The scene supplies the sprites.

#include "engine/core/Math.h"

#include <string>

namespace dr {
class UiImage;
}

namespace dr::game {

struct UiSprite {
  std::string name;
  Vec4 colour{1.0f};
  std::string caption; // "" leaves the caption as it is
};

// Puts `sprite` on `image` (null: nothing happens).
void showSprite(UiImage* image, const UiSprite& sprite);

} // namespace dr::game

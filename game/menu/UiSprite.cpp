/*
 * Puts a sprite's colour on an image first, then its caption, so a sprite with an empty caption
 * still recolours.
 */
#include "game/menu/UiSprite.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace dr::game {

void showSprite(UiImage* image, const UiSprite& sprite) {
  if (!image) return;
  image->setColour(sprite.colour);
  if (sprite.caption.empty()) return;
  if (UiText* t = image->object().getInChildren<UiText>(true)) t->setText(sprite.caption);
}

} // namespace dr::game

/*
 * Hands the inspector pointers to position and size; anchors and pivot are not offered.
 */
#include "engine/ui/UiRect.h"

namespace dr {

void UiRect::inspect(Inspector& in) {
  in.field("positionX", &placement_.position.x);
  in.field("positionY", &placement_.position.y);
  in.field("width", &placement_.size.x);
  in.field("height", &placement_.size.y);
}

} // namespace dr

/*
 * Lists the text's fields for the inspector and guards setSize(), where a NaN or infinite size
 * keeps the old one.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace dr {

void UiText::inspect(Inspector& in) {
  in.field("text", &text_);
  in.field("fontSize", &style_.size);
}

void UiText::setSize(float referencePixels) {
  style_.size = std::isfinite(referencePixels) ? std::max(1.0f, referencePixels) : style_.size;
}

} // namespace dr

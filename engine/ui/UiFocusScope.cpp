/*
 * Exposes a focus scope's two button names to the inspector.
 */
#include "engine/ui/UiFocusScope.h"

namespace dr {

void UiFocusScope::inspect(Inspector& in) {
  in.field("firstButton", &firstButton);
  in.field("backButton", &backButton);
}

} // namespace dr

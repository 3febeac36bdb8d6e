#pragma once
// Starts the advertising mediation layer when its scene starts. Every scene carries one, so that a
// run that starts in any scene has its ads; starting twice is harmless.

#include "engine/core/Component.h"

namespace dr::game {

class AdsStartup : public Component {
public:
  DR_COMPONENT_NAME(AdsStartup)

protected:
  void onCreate() override;
};

} // namespace dr::game

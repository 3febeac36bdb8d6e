#pragma once
// The crackle of a fire: at start its sound source is paused and switched off when "SoundOff" is
// 1; otherwise it plays whenever its object is active, starting now.

#include "engine/core/Component.h"

namespace dr::game {

class fireSound : public Component {
public:
  DR_COMPONENT_NAME(fireSound)

protected:
  void onStart() override;
};

} // namespace dr::game

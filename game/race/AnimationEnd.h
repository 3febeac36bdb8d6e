#pragma once
// On an entry set-piece: takes the end event of the entry animation from the set-piece's clip
// player and has the level intro release the dummy bike.

#include "engine/core/Component.h"

namespace dr::game {

class AnimationEnd : public Component {
public:
  DR_COMPONENT_NAME(AnimationEnd)
  void inspect(Inspector& in) override;

  int levelNo = 1;

  void AnimationEndEvent();

protected:
  void onCreate() override;
};

} // namespace dr::game

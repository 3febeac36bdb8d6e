#pragma once
// The intro's landing detector, on each dummy bike; enabled when the dummy is released. Every
// frame until the intro has finished it looks straight down (`height`: 0.05 on levels 7, 21 and
// 27, else 0.5) and, the first time it finds a collider tagged "Road", ends the intro
// (CutSceneManager.finishIntro).

#include "engine/core/Component.h"

namespace dr::game {

class RayCastHitDummyBikes : public Component {
public:
  DR_COMPONENT_NAME(RayCastHitDummyBikes)
  void inspect(Inspector& in) override;

  float height = 0.5f; // metres

protected:
  void onFrame() override;
};

} // namespace dr::game

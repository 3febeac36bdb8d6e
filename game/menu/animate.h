#pragma once
// A showcase rider: punches, rides on one wheel and kicks, each clip followed by a second's rest, over
// and over; keeps its root level (no roll); a rider named with "menu" swaps its shadows while "stunt2"
// plays; touching a trigger named with "respawn" puts its parent back where the rider started.
// `flip` mirrors it. The scene supplies the clip player and the two shadows.

#include "engine/core/Component.h"

#include <string>

namespace dr {
class ClipPlayer;
}

namespace dr::game {

class animate : public Component {
public:
  static constexpr float kRest = 1.0f; // game seconds after each clip

  DR_COMPONENT_NAME(animate)
  void inspect(Inspector& in) override;

  ClipPlayer* anim = nullptr;
  SceneObject* realShadow = nullptr;
  SceneObject* shadow = nullptr;
  bool flip = false;
  std::string punch = "punch";
  std::string onewheeling = "oneWheeling";
  std::string kick = "kick";
  Vec3 startPosition{0.0f};
  std::string playing; // the clip of the loop now

protected:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(const Contact& contact) override;

private:
  Routine loop();
  SceneObject& root() const;
};

} // namespace dr::game

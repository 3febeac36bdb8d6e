#pragma once
// The smoke a missile or rocket leaves behind: a ring of puffs, one dropped every `interval`
// seconds at the object's tail, each growing and thinning out over `life` seconds where it was
// dropped. Only made when the game draws; the puffs go with the trail. Units: engine units,
// game seconds.

#include "engine/core/Component.h"

#include <vector>

namespace dr {
class MeshRenderer;
}

namespace dr::game {

class SmokeTrail : public Component {
public:
  DR_COMPONENT_NAME(SmokeTrail)

  float interval = 0.04f;
  float life = 0.6f;
  float puffSize = 0.16f;
  Vec3 tail{0.0f, 0.0f, -0.4f}; // local point the puffs leave from

protected:
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

private:
  struct Puff {
    SceneObject* object = nullptr;
    MeshRenderer* renderer = nullptr;
    float age = 0.0f;
  };
  std::vector<Puff> puffs_;
  std::size_t next_ = 0;
  float sinceDrop_ = 0.0f;
};

} // namespace dr::game

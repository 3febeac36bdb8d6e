#pragma once
// Shakes its object (normally a camera) about where it stood when the shake began. Enabling the
// component starts a shake of `amount` engine units lasting `duration` seconds of game time;
// the offset shrinks to nothing over the shake, then the object is put back and the component
// disables itself. Disabling it early also puts the object back. While game time stands still
// the shake holds. Offsets come from the engine's cosmetic random stream, so a shake never
// changes a race.

#include "engine/core/Component.h"

namespace dr {

class CameraShake : public Component {
public:
  std::string_view className() const override { return "CameraShake"; }
  // amount, duration, remaining
  void inspect(Inspector& in) override;

  float amount = 0.7f;   // largest offset, engine units
  float duration = 0.5f; // seconds of game time

  // Shakes for `seconds` at most `units` away: the same as setting both and enabling.
  void shake(float units, float seconds);
  bool shaking() const { return remaining_ > 0.0f; }

protected:
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

private:
  Vec3 rest_{0.0f};
  float remaining_ = 0.0f;
  float length_ = 0.0f;
};

} // namespace dr

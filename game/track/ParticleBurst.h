#pragma once
// A one-off burst of sparks on an effect object (the level's pickup and coin particles): `play`
// shows the object and swells its children from nothing to full size over `seconds` of game time,
// then hides it again. Counts its bursts for the dump.

#include "engine/core/Component.h"

#include <vector>

namespace dr::game {

class ParticleBurst : public Component {
public:
  DR_COMPONENT_NAME(ParticleBurst)
  void inspect(Inspector& in) override;

  float seconds = 0.6f;
  int plays = 0;     // bursts so far
  float age = -1.0f; // seconds into the running burst; negative when none runs

  void play();

protected:
  void onCreate() override;
  void onFrame() override;

private:
  std::vector<Vec3> sizes_; // the children's full sizes
};

// Plays the burst on `effect`, if there is one.
void playBurst(SceneObject* effect);

} // namespace dr::game

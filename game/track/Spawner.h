#pragma once
// Drops copies of a prefab around itself from time to time: its own renderer is hidden at start;
// every frame, when `objectToSpawn` is set, fewer than `ObjectCount` objects tagged "Enemy" exist
// and `TimeSpawn` seconds (game time) have passed since the last one, it makes a copy at its own
// position + (rx, 20, rz), rx and rz whole numbers from −`Radiun` … `Radiun` − 1, scaled uniformly
// by a number from 5 … 20. Its draws come from the cosmetic random stream (what it drops is
// scenery), so a race is the same with or without it.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class Spawner : public Component {
public:
  static constexpr float kHeight = 20.0f;
  static constexpr float kMinScale = 5.0f;
  static constexpr float kMaxScale = 20.0f;

  DR_COMPONENT_NAME(Spawner)
  void inspect(Inspector& in) override;

  std::string objectToSpawn; // prefab name
  int ObjectCount = 1;
  float TimeSpawn = 20.0f; // seconds
  int Radiun = 10;         // units
  double lastSpawn = 0.0;  // game time of the last copy (or of the start)
  int spawned = 0;

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game

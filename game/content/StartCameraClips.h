#pragma once
// The three start camera moves of a race ("cam3start1", "cam17start1", "cam10start1"), each 5.95 s,
// played on the start camera from the pose it is placed at. Poses are local to the bike: the moves
// swing from beside the bike up and behind it, where the race camera takes over.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace dr::game::startcams {

inline constexpr float kLength = 5.95f;

struct StartPose {
  Vec3 position;
  Vec3 euler; // degrees
};

// The pose and clip name for start camera 1, 2 or 3 (other numbers read as 1).
StartPose pose(int counter);
std::string clipName(int counter);
std::shared_ptr<const AnimationClip> clip(int counter);

} // namespace dr::game::startcams

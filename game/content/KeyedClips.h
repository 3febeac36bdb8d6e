#pragma once
// How the procedural clips are keyed: each move of a part is three keys, at the start, half-way and
// the end of the clip, linearly blended.

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace dr::game {

struct ClipMove {
  const char* path; // below the animated root; "" is the root
  Channel channel;
  Vec3 a, b, c; // at 0, ½ and the end
};

std::shared_ptr<AnimationClip> keyedClip(std::string_view name, float length, WrapMode wrap,
                                         const std::vector<ClipMove>& moves);

} // namespace dr::game

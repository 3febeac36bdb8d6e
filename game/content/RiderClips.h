#pragma once
// The rider rigs' animation clips, as one table of names, lengths and wrap modes, and the keyframes
// that make each visible on the rig built by RiderRigs. Lengths are seconds at speed 1; the rider
// controllers time their follow-up calls by them.

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace dr {
class ClipPlayer;
}

namespace dr::game {

struct RiderClipSpec {
  std::string_view name;
  float length;
  WrapMode wrap;
};

// Every clip of the heavy-bike rig, then the Harley's where it differs.
const std::vector<RiderClipSpec>& heavyRiderClips();
const std::vector<RiderClipSpec>& harleyRiderClips();
// The length from the table, 0 for a name it does not hold.
float riderClipLength(bool harley, std::string_view name);

// One step of the desert stunt cycle: the clip played for the old `stuntCount`, and when it ends.
struct DesertStunt {
  std::string_view clip;
  float seconds;
};
const DesertStunt& desertStuntFor(int oldStuntCount);

// Adds the rig's clips, keyframed on its children ("biker-v3", "biker-v3/Bone01/rightArm", ...).
void addRiderClips(ClipPlayer& player, bool harley);

} // namespace dr::game

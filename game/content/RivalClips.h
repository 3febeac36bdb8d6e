#pragma once
// The rival rider's animation clips, as one table of names, lengths and wrap modes, and the
// keyframes that make each visible on the model built from RivalLooks ("riderBody", "kickLeg" and
// the model itself). Lengths are seconds at speed 1; the wobble and the knock-out are timed by them.

#include "engine/anim/AnimationClip.h"

#include <string_view>
#include <vector>

namespace dr {
class ClipPlayer;
}

namespace dr::game {

struct RivalClipSpec {
  std::string_view name;
  float length;
  WrapMode wrap;
};

// "idle", "race", "death", "punch", "attack", "unstable", "survive".
const std::vector<RivalClipSpec>& rivalClips();
// The level-19 swings of the armed model: "batLeft", "batRight".
const std::vector<RivalClipSpec>& rivalSwingClips();
// The length from either table, 0 for a name neither holds.
float rivalClipLength(std::string_view name);

void addRivalClips(ClipPlayer& player);
void addRivalSwingClips(ClipPlayer& player);

} // namespace dr::game

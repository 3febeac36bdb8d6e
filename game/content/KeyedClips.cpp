/*
 * Expands three-pose moves into a new animation clip.
 */
#include "game/content/KeyedClips.h"

#include <string>

namespace dr::game {

std::shared_ptr<AnimationClip> keyedClip(std::string_view name, float length, WrapMode wrap,
                                         const std::vector<ClipMove>& moves) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::string(name);
  clip->length = length;
  clip->wrap = wrap;
  for (const ClipMove& m : moves) {
    clip->key(m.path, m.channel, 0.0f, m.a);
    // A clip of 2 seconds gets keys at 0, 1 and 2; if it loops, c must equal a to avoid a jump.
    clip->key(m.path, m.channel, 0.5f * length, m.b);
    clip->key(m.path, m.channel, length, m.c);
  }
  return clip;
}

} // namespace dr::game

/*
 * Builds the two showcase clips and hands them to the given player. Both start and end at zero
 * rotation on the bike's root (the empty path), so the bike comes back to its rest pose.
 */
#include "game/content/ShowcaseClips.h"

#include "engine/anim/ClipPlayer.h"

#include <memory>

namespace dr::game {

void addShowcaseBikeClips(ClipPlayer& player) {
  auto accelerate = std::make_shared<AnimationClip>();
  accelerate->name = "accelerate";
  accelerate->length = kAccelerateSeconds;
  // The pitch peaks at -14 degrees after 0.4 s, eases to -10 by 1.4 s, then settles.
  accelerate->key("", Channel::Rotation, 0.0f, {0, 0, 0})
      .key("", Channel::Rotation, 0.4f, {-14, 0, 0})
      .key("", Channel::Rotation, 1.4f, {-10, 0, 0})
      .key("", Channel::Rotation, kAccelerateSeconds, {0, 0, 0});
  player.addClip(std::move(accelerate));

  auto drift = std::make_shared<AnimationClip>();
  drift->name = "drift";
  drift->length = kDriftSeconds;
  drift->key("", Channel::Rotation, 0.0f, {0, 0, 0})
      .key("", Channel::Rotation, 0.6f, {0, 32, 0})
      .key("", Channel::Rotation, 1.1f, {0, 28, 0})
      .key("", Channel::Rotation, kDriftSeconds, {0, 0, 0});
  player.addClip(std::move(drift));
}

} // namespace dr::game

/*
 * Builds keyframe tracks and reads values from them: key() inserts in time order, and sample()
 * depends on that order for its binary search.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace dr {

Vec3 AnimationTrack::sample(float time) const {
  if (keys.empty()) return Vec3{0.0f};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave time strictly between the first and last key, so next and prev both
  // exist. Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const TransformKey& k) { return t < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  const float t = span > 0.0f ? (time - prev->time) / span : 1.0f;
  return prev->value + (next->value - prev->value) * t;
}

AnimationClip& AnimationClip::key(const std::string& path, Channel channel, float time, Vec3 value) {
  auto it = std::find_if(tracks.begin(), tracks.end(),
                         [&](const AnimationTrack& t) { return t.path == path && t.channel == channel; });
  if (it == tracks.end()) {
    tracks.push_back({path, channel, {}});
    it = tracks.end() - 1;
  }
  // A key at a time already present goes after the older one.
  auto pos = std::upper_bound(it->keys.begin(), it->keys.end(), time,
                              [](float t, const TransformKey& k) { return t < k.time; });
  it->keys.insert(pos, {time, value});
  return *this;
}

} // namespace dr

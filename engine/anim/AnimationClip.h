#pragma once
// A named, keyframed animation of an object tree: for some descendants (by path from the animated
// root, "" for the root itself) the local position, local rotation (Euler degrees) and local scale
// over time. Keys are linearly interpolated; outside the keys the nearest key holds. Lengths and
// key times in seconds. Events are named markers the player reports when it passes them.

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace dr {

enum class WrapMode { Once, Loop, ClampForever };

struct TransformKey {
  float time = 0.0f;
  Vec3 value{0.0f};
};

enum class Channel { Position, Rotation, Scale };

struct AnimationTrack {
  std::string path; // target below the animated root; "" is the root
  Channel channel = Channel::Rotation;
  std::vector<TransformKey> keys; // sorted by time

  Vec3 sample(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f; // seconds at speed 1
  WrapMode wrap = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  // Adds a key to the track for (path, channel), creating the track; keys may come in any order.
  AnimationClip& key(const std::string& path, Channel channel, float time, Vec3 value);
};

} // namespace dr

/*
 * Plays named clips on an object tree. Each frame advance() moves the clocks of the playing clips,
 * reports the events they passed and calls pose(), which resets the driven channels to their rest
 * values and then writes the sampled tracks layer by layer. The rest values and track targets are
 * collected the first time a track is posed, so what a channel holds at that moment is what it
 * later returns to.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace dr {

void ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  ClipState s;
  s.wrap = clip->wrap;
  s.clip = std::move(clip);
  const std::string name = s.clip->name;
  // The cache is keyed by track address, and a new clip could land on the address of a freed one
  // and inherit its targets.
  trackTargets_.clear(); // a replaced clip's tracks are gone
  states_[name] = std::move(s);
}

ClipState* ClipPlayer::state(const std::string& name) {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

bool ClipPlayer::play(const std::string& name) {
  ClipState* s = state(name);
  if (!s) return false;
  // One clip plays per layer. An unknown name has already returned, so it stops nothing.
  for (auto& [other, st] : states_)
    if (st.layer == s->layer) st.playing = false;
  s->time = 0.0f;
  s->playing = true;
  pose();
  return true;
}

// Nothing moves here; the next pose() brings the channels back to rest.
void ClipPlayer::stop(const std::string& name) {
  if (ClipState* s = state(name)) {
    s->playing = false;
    s->time = 0.0f;
  }
}

void ClipPlayer::stopAll() {
  for (auto& [name, s] : states_) {
    s.playing = false;
    s.time = 0.0f;
  }
}

bool ClipPlayer::isPlaying(const std::string& name) const {
  auto it = states_.find(name);
  return it != states_.end() && it->second.playing;
}

bool ClipPlayer::isPlayingAny() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& kv) { return kv.second.playing; });
}

float ClipPlayer::length(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? 0.0f : it->second.clip->length;
}

void ClipPlayer::onStart() {
  if (!playOnStart.empty()) play(playOnStart);
}

void ClipPlayer::onFrame() { advance(engine().time().delta()); }

void ClipPlayer::advance(float seconds) {
  for (auto& [name, s] : states_) {
    if (!s.playing) continue;
    const float length = std::max(s.clip->length, 1e-6f);
    const float before = s.time;
    s.time += seconds * s.speed;
    // Taken before the time is folded back, so events on both sides of the seam are reported. With
    // length 1, going from 0.9 to 1.1 reports events at 0.95 and at 0.05.
    const bool wrapped = s.time >= length && s.wrap == WrapMode::Loop;
    if (onEvent)
      for (const AnimationEvent& e : s.clip->events)
        if ((e.time > before && e.time <= s.time) || (wrapped && e.time <= s.time - length)) onEvent(e.name);
    if (s.time >= length) {
      if (s.wrap == WrapMode::Loop)
        s.time = std::fmod(s.time, length);
      else if (s.wrap == WrapMode::ClampForever)
        s.time = length;
      else {
        s.time = length; // pose the last frame once, then let go
        s.playing = false;
      }
    }
  }
  // Runs even when nothing plays, since that is what returns the channels to rest after a clip
  // ends.
  pose();
}

Transform* ClipPlayer::target(const std::string& path) {
  if (path.empty()) return &transform();
  return transform().find(path);
}

static Vec3 read(const Transform& t, Channel c) {
  switch (c) {
  case Channel::Position:
    return t.localPosition();
  case Channel::Rotation:
    return t.localEulerAngles();
  case Channel::Scale:
    return t.localScale();
  }
  return Vec3{0.0f};
}

static void write(Transform& t, Channel c, Vec3 v) {
  switch (c) {
  case Channel::Position:
    t.setLocalPosition(v);
    break;
  case Channel::Rotation:
    t.setLocalEulerAngles(v);
    break;
  case Channel::Scale:
    t.setLocalScale(v);
    break;
  }
}

void ClipPlayer::pose() {
  // Rest first, so that channels no clip drives any more return to it.
  for (auto& [key, r] : rest_) write(*r.target, r.channel, r.value);
  // Besides playing clips this takes a one-shot that has just reached its end, so its last frame
  // shows once. The test for time above zero keeps out a zero-length clip that is not running.
  std::vector<const ClipState*> playing;
  for (const auto& [name, s] : states_)
    if (s.playing || (s.time >= s.clip->length && s.wrap == WrapMode::Once && s.time > 0.0f))
      playing.push_back(&s);
  // Higher layers write last and replace what lower ones wrote to the same channel; values are not
  // mixed.
  std::stable_sort(playing.begin(), playing.end(),
                   [](const ClipState* a, const ClipState* b) { return a->layer < b->layer; });
  for (const ClipState* s : playing) {
    for (const AnimationTrack& track : s->clip->tracks) {
      // The first pose of a track finds its target and keeps the channel's rest value; later
      // frames pose it without looking anything up by name.
      auto it = trackTargets_.find(&track);
      if (it == trackTargets_.end()) {
        Transform* t = target(track.path);
        if (!t) continue; // not there (yet): looked for again next time
        // try_emplace keeps the first value, so a second clip on the same channel cannot replace
        // the rest with a posed one.
        rest_.try_emplace({track.path, track.channel}, RestValue{t, track.channel, read(*t, track.channel)});
        it = trackTargets_.emplace(&track, t).first;
      }
      write(*it->second, track.channel, track.sample(s->time));
    }
  }
  // A finished one-shot has posed its last frame; from now on it is at rest.
  for (auto& [name, s] : states_)
    if (!s.playing && s.time >= s.clip->length && s.wrap == WrapMode::Once) s.time = 0.0f;
}

} // namespace dr

#pragma once
// Plays animation clips by name on the object it sits on and its descendants. Each clip has a
// state: speed, layer, wrap mode, time and whether it plays. Playing a clip stops the other clips
// of its layer; clips of higher layers override lower ones on the channels they animate. Every
// frame the animated channels start from the rest pose (the pose before any clip touched them),
// so a stopped clip lets go of the rig. Time runs in game time (stops at time scale 0).

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dr {

struct ClipState {
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  int layer = 0;
  WrapMode wrap = WrapMode::Once;
  float time = 0.0f; // seconds into the clip
  bool playing = false;
};

class ClipPlayer : public Component {
public:
  std::string_view className() const override { return "ClipPlayer"; }

  // Adds (or replaces) a clip; its state starts with the clip's wrap mode.
  void addClip(std::shared_ptr<const AnimationClip> clip);
  bool hasClip(const std::string& name) const { return states_.count(name) != 0; }
  // nullptr for an unknown clip.
  ClipState* state(const std::string& name);

  // Starts from the beginning; false for an unknown clip.
  bool play(const std::string& name);
  void stop(const std::string& name);
  void stopAll();
  bool isPlaying(const std::string& name) const;
  bool isPlayingAny() const;
  // Seconds at speed 1; 0 for an unknown clip.
  float length(const std::string& name) const;

  // Called with the event's name when a playing clip passes it.
  std::function<void(const std::string& event)> onEvent;
  // Clip played automatically when the component starts, if set.
  std::string playOnStart;

  // Advances every playing clip by `seconds` and poses the rig (the frame callback does this).
  void advance(float seconds);

protected:
  void onStart() override;
  void onFrame() override;

private:
  // The value a channel had before any clip drove it; only driven channels are restored, so
  // game code stays free to move the others.
  struct RestValue {
    Transform* target;
    Channel channel;
    Vec3 value;
  };
  Transform* target(const std::string& path);
  void pose();

  std::map<std::string, ClipState> states_;
  std::map<std::pair<std::string, Channel>, RestValue> rest_;
  // Each track's target, found by its path the first time the track poses.
  std::map<const AnimationTrack*, Transform*> trackTargets_;
};

} // namespace dr

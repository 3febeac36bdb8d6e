#pragma once
// A component that records every callback it receives, for lifecycle tests.

#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace dr::test {

class Probe : public Component {
public:
  explicit Probe(std::vector<std::string>* log, std::string id = "p") : log_(log), id_(std::move(id)) {}
  std::string_view className() const override { return "Probe"; }
  int frames = 0;
  int physicsSteps = 0;
  Probe* peer = nullptr; // set by a builder after add(); onCreate must see it

protected:
  void note(const std::string& what) {
    if (log_) log_->push_back(id_ + "." + what);
  }
  void onCreate() override { note(peer ? "create+peer" : "create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onStart() override { note("start"); }
  void onFrame() override {
    ++frames;
    note("frame");
  }
  void onPhysicsStep() override {
    ++physicsSteps;
    note("physics");
  }
  void onAfterFrame() override { note("after"); }
  void onGui() override { note("gui"); }
  void onAppPause(bool p) override { note(p ? "pause" : "resume"); }
  void onDestroy() override { note("destroy"); }

private:
  std::vector<std::string>* log_;
  std::string id_;
};

} // namespace dr::test

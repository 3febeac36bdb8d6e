#pragma once
// One assembled game: the profile, the clock, the engine with every subsystem the build has, the
// game's classes, scenes and prefabs. The window, the headless loop and the scenario runner all
// drive a GameSession; only the backends differ.

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/OfflineAdService.h"
#include "engine/platform/SettingsStore.h"

#include <memory>
#include <string>

namespace dr {
class FixedClock;
}

namespace dr::app {

struct SessionOptions {
  std::string profile = ":memory:"; // a path, ":memory:", or "" for the default location
  std::uint32_t seed = 1;
  bool fixedClock = false; // scripts set "now" themselves
};

class GameSession {
public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Engine& engine() { return *engine_; }
  SettingsStore& store() { return *store_; }
  ClassRegistry& classes() { return classes_; }
  const Clock& clock() const { return *clock_; }
  OfflineAdService& ads() { return ads_; }
  // The settable clock when the session was made with fixedClock, else nullptr.
  FixedClock* fixedClock() { return fixedClock_; }

  void seed(std::uint32_t seed) { engine_->seed(seed); }
  void runFrame() { engine_->runFrame(); }

private:
  std::unique_ptr<Clock> clock_;
  FixedClock* fixedClock_ = nullptr;
  std::unique_ptr<SettingsStore> store_;
  OfflineAdService ads_;
  ClassRegistry classes_;
  std::unique_ptr<Engine> engine_;
};

} // namespace dr::app

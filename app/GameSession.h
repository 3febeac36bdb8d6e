#pragma once
// One assembled game: the profile, the clock, the engine with every subsystem the build has, the
// game's classes, scenes and prefabs. The window, the headless loop and the scenario runner all
// drive a GameSession; only the backends differ.

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalAdService.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dr {
class ExitSaver;
class FixedClock;
} // namespace dr

namespace dr::app {

class Autopilot;
class SettingsKeeper;

struct SessionOptions {
  std::string profile = ":memory:";  // a path, ":memory:", or "" for the default location
  std::string settings = ":memory:"; // the settings file: a path, ":memory:", or "" for the default
  std::uint32_t seed = 1;
  bool fixedClock = false; // scripts set "now" themselves
  std::string ads;         // the house ads' settings over the settings file's (AdConfig text)
};

// Headless sessions drive input from scripts and record what sound would play; a windowed app
// feeds the same Input from SDL and swaps in a real audio output.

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
  LocalAdService& ads() { return ads_; }
  // Links open here from now on (not owned); until then they are only recorded in openedLinks().
  void setUrlOpener(UrlOpener& opener);
  const std::vector<std::string>& openedLinks() const { return recordedLinks_.opened; }
  // The settable clock when the session was made with fixedClock, else nullptr.
  FixedClock* fixedClock() { return fixedClock_; }

  Input& input() { return input_; }
  ClipLibrary& clips() { return clips_; }
  RecordingAudioOutput& recordedAudio() { return recordedAudio_; }
  // Sound goes here instead of the recording (a real device); not owned.
  void setAudioOutput(AudioOutput& output);

  UiSystem& ui() { return *ui_; }
  PhysicsWorld& physics() { return *physics_; }
  RenderAssets& renderAssets() { return assets_; }
  // Draws through `renderer` from now on (not owned); call before the first scene is built so
  // that its meshes are made. Headless sessions never call it and build no visuals.
  void attachRenderer(Renderer& renderer);
  RenderSystem* renderSystem() { return renderSystem_.get(); }
  // The window's frame times (not owned), for the state dump; headless sessions have none.
  void attachFrameStats(const FrameStats& stats) { frameStats_ = &stats; }
  const FrameStats* frameStats() const { return frameStats_; }

  // The computer player; off until enabled. It drives through the same queued input.
  Autopilot& autopilot() { return *autopilot_; }
  // The player's settings, read when the session starts and applied to everything it has.
  SettingsKeeper& settings() { return *settings_; }

  void seed(std::uint32_t seed) {
    engine_->seed(seed);
    ads_.seed(seed);
  }

  // Leaving the game, however it ends: writes the state dump when `dumpPath` is set, then saves
  // the profile through `saver` (and settings not written yet). Returns the process exit code: 0,
  // or 128 + N after signal N, when both went well; 1 (and a line on stderr) when the dump or the
  // profile could not be written.
  int leave(ExitSaver& saver, const std::string& dumpPath);

  // Scripted input is applied at the start of the next frame, after the last frame's edges are
  // cleared, so a tap is seen in exactly one frame.
  void queueInput(std::function<void(ScriptedInput&)> action) { pendingInput_.push_back(std::move(action)); }
  // One headless frame: the frame hook, the autopilot's and the script's input, the engine, then the
  // sound clock.
  void runFrame();
  // Runs at the start of every runFrame() (a window keeping the picture's size).
  void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
  }
  // A live game's frame in two halves: begin the input frame (last frame's edges cleared, the
  // autopilot's and queued input applied), let the device feed the Input, then run the frame.
  void beginInputFrame();
  void runLiveFrame();

private:
  std::unique_ptr<Clock> clock_;
  FixedClock* fixedClock_ = nullptr;
  std::unique_ptr<SettingsStore> store_;
  LocalAdService ads_;
  RecordingUrlOpener recordedLinks_;
  DesktopAppBridge apps_;
  Input input_;
  ScriptedInput scripted_{input_};
  std::vector<std::function<void(ScriptedInput&)>> pendingInput_;
  std::function<void()> frameHook_;
  ClipLibrary clips_;
  RecordingAudioOutput recordedAudio_;
  AudioOutput* audio_ = &recordedAudio_;
  ClassRegistry classes_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<PhysicsWorld> physics_;
  RenderAssets assets_;
  std::unique_ptr<RenderSystem> renderSystem_;
  const FrameStats* frameStats_ = nullptr;
  std::unique_ptr<Autopilot> autopilot_;
  std::unique_ptr<SettingsKeeper> settings_;
};

} // namespace dr::app

/*
 * Wires the profile store, clock, engine, physics, UI, autopilot and settings into one game, steps
 * it frame by frame and shuts it down. The engine reaches its services through raw pointers to
 * this object's members, so they are set before any scene loads and the destructor drops the
 * engine first. Each frame applies input, runs the engine, then advances ads and sound by the same
 * fixed step.
 */
#include "app/GameSession.h"

#include "app/Autopilot.h"
#include "app/scenario/StateDump.h"
#include "app/settings/SettingsFile.h"
#include "app/settings/SettingsKeeper.h"
#include "engine/platform/ExitSaver.h"

#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemClock.h"
#include "game/ads/StoreLink.h"
#include "game/content/GameSounds.h"
#include "game/core/GameActions.h"
#include "game/core/ProfileRules.h"
#include "game/scenes/GameClasses.h"
#include "game/scenes/GameScenes.h"

#include <cstdio>

namespace dr::app {

GameSession::GameSession(const SessionOptions& options) {
  if (options.fixedClock) {
    auto fixed = std::make_unique<FixedClock>();
    // Keep the typed pointer before the move: clock_ exposes only the Clock interface, and scripts
    // need to set the time.
    fixedClock_ = fixed.get();
    clock_ = std::move(fixed);
  } else {
    clock_ = std::make_unique<SystemClock>();
  }
  const std::string path = options.profile.empty() ? SettingsStore::defaultProfilePath() : options.profile;
  store_ = std::make_unique<SettingsStore>(path, *clock_);
  game::declareProfileRanges(*store_);

  // Class-level fields live for the process; a new session starts them afresh.
  game::registerGameClasses(classes_);
  classes_.resetAll();

  engine_ = std::make_unique<Engine>();
  // The engine and the ads (below) get the same seed, so a run's random choices in both follow
  // from the one number.
  engine_->seed(options.seed);
  engine_->services().store = store_.get();
  engine_->services().clock = clock_.get();
  engine_->services().ads = &ads_;
  engine_->services().urls = &recordedLinks_;
  engine_->services().apps = &apps_;
  ads_.seed(options.seed);
  engine_->services().input = &input_;
  game::actions::declareGameActions(input_);
  engine_->services().audio = audio_;
  game::registerGameSounds(clips_);
  engine_->services().clips = &clips_;
  engine_->services().renderAssets = &assets_;
  physics_ = std::make_unique<PhysicsWorld>();
  engine_->addSystem(*physics_);
  engine_->services().physics = physics_.get();
  ui_ = std::make_unique<UiSystem>(*engine_);
  game::registerGameScenes(*engine_);
  autopilot_ = std::make_unique<Autopilot>(*this);
  const std::string settingsPath = options.settings.empty() ? SettingsFile::defaultPath() : options.settings;
  settings_ = std::make_unique<SettingsKeeper>(settingsPath, input_, engine_->log(), *clock_);
  settings_->attachAudio(audio_);
  settings_->attachUi(ui_.get());
  settings_->load();
  engine_->services().settings = settings_.get();
  // A copy, so the text from the command line overrides the file's values for this session without
  // changing the stored settings.
  AdConfig adConfig = settings_->settings().ads;
  if (auto bad = applyAdText(options.ads, adConfig)) engine_->log().warning("ads: " + *bad);
  ads_.configure(adConfig);
  ads_.setStorePage(&recordedLinks_, game::StoreLink::pageFor(game::StoreLink::kGamePackage));
  if (!store_->openReport().empty()) {
    std::fprintf(stderr, "dustriders: %s\n", store_->openReport().c_str());
    engine_->log().warning(store_->openReport());
  }
}

void GameSession::setUrlOpener(UrlOpener& opener) {
  engine_->services().urls = &opener;
  // The ads hold their own link to the opener, so it has to be replaced here as well as in the
  // services.
  ads_.setStorePage(&opener, game::StoreLink::pageFor(game::StoreLink::kGamePackage));
}

void GameSession::setAudioOutput(AudioOutput& output) {
  audio_ = &output;
  engine_->services().audio = audio_;
  settings_->attachAudio(audio_);
}

void GameSession::attachRenderer(Renderer& renderer) {
  // Assigned in place: services().renderAssets already points at assets_, so the engine sees the
  // renderer-backed assets without being told.
  assets_ = RenderAssets(&renderer);
  engine_->services().renderer = &renderer;
  renderSystem_ = std::make_unique<RenderSystem>(*engine_, renderer);
  engine_->addSystem(*renderSystem_);
  settings_->attachRenderSystem(renderSystem_.get());
}

void GameSession::beginInputFrame() {
  // The autopilot goes first because it may queue a punch or kick, which the loop below then
  // applies in this same frame.
  if (autopilot_->enabled) autopilot_->beforeFrame();
  scripted_.beginFrame(Time::kFrameSeconds);
  std::vector<std::function<void(ScriptedInput&)>> pending;
  // Swapped out before running, so an action that queues more input adds it to the next frame's
  // list instead of changing the vector being walked.
  pending.swap(pendingInput_);
  for (auto& action : pending) action(scripted_);
}

void GameSession::runLiveFrame() {
  engine_->runFrame();
  ads_.advance(Time::kFrameSeconds);
  audio_->advance(Time::kFrameSeconds);
}

void GameSession::runFrame() {
  if (frameHook_) frameHook_();
  beginInputFrame();
  runLiveFrame();
}

int GameSession::leave(ExitSaver& saver, const std::string& dumpPath) {
  // A failed dump still saves: the player's progress matters more than the record of it.
  const bool dumped = dumpPath.empty() || writeStateDump(*this, dumpPath);
  // Settings are written before the profile, and neither depends on whether the dump worked.
  settings_->saveIfChanged();
  const bool saved = saver.finish(*store_);
  if (!saved)
    std::fprintf(stderr, "dustriders: could not save the profile: %s\n", store_->lastError().c_str());
  if (!dumped || !saved) return 1;
  // The shell's convention for a process ended by a signal: 0 without one, 143 (128 + 15) after
  // SIGTERM.
  return saver.signalNumber() ? 128 + saver.signalNumber() : 0;
}

// The order matters: settings let go of the UI and render system, systems leave the engine while
// it still exists, the UI goes before the engine it was built on, and physics outlives the
// engine's objects. The store, clock and input are destroyed after this body, as members.
GameSession::~GameSession() {
  // The systems unhook from the engine; then objects go before the services they point at.
  settings_->attachUi(nullptr);
  settings_->attachRenderSystem(nullptr);
  if (renderSystem_) engine_->removeSystem(*renderSystem_);
  ui_.reset();
  engine_->removeSystem(*physics_);
  engine_.reset();
  physics_.reset();
}

} // namespace dr::app

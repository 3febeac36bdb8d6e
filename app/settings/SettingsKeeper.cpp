/*
 * Keeps one UserSettings value as the truth and pushes it to whatever is attached: in full on load
 * or attach, and partly by difference on a change. Sound, UI and renderer are pointers that may be
 * null and are tested before use, while the display pointer falls back to the built-in headless
 * one. Bindings live as names in the settings and as codes in the action map: applyBindings()
 * turns names into codes, keepBindings() codes into names. The unsaved_ flag ties changes to the
 * file: change() and rememberWindowSize() raise it, and a successful write lowers it.
 */
#include "app/settings/SettingsKeeper.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DamagedFileMover.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>
#include <filesystem>

namespace dr::app {

namespace {

// A name that fromName does not know is skipped, so the result keeps the order but can be shorter
// than the input, or empty.
template <class T> std::vector<T> parsed(const std::vector<std::string>& names, auto fromName) {
  std::vector<T> out;
  for (const std::string& n : names)
    if (auto v = fromName(n)) out.push_back(*v);
  return out;
}

} // namespace

SettingsKeeper::SettingsKeeper(std::string path, Input& input, Log& log, const Clock& clock)
    : path_(std::move(path)), input_(input), log_(log), clock_(clock) {
  // Gives settings() usable values before load() runs; nothing is applied to the input yet.
  settings_ = SettingsFile::defaults(input_.actions());
}

void SettingsKeeper::report(const std::string& line) {
  const std::string name = std::filesystem::path(path_).filename().string();
  std::fprintf(stderr, "dustriders: %s: %s\n", name.c_str(), line.c_str());
  log_.warning(name + ": " + line);
}

void SettingsKeeper::load() {
  SettingsRead read = inMemory() ? SettingsRead{SettingsFile::defaults(input_.actions()), {}, false, false}
                                 : SettingsFile::read(path_, input_.actions());
  problems_ = read.problems;
  for (const std::string& p : problems_) report(p);
  // A later save replaces the file at path_ whole, so an unreadable one is moved away first.
  // Either outcome is only reported, and loading goes on.
  if (read.unreadable) {
    std::string error;
    if (auto moved = moveDamagedFileAside(path_, clock_.now(), error))
      report("set aside as " + moved->newPath);
    else
      report("could not be set aside: " + error);
  }
  // Assigned directly rather than through change(), so loading does not raise unsaved_ or write
  // the file.
  settings_ = read.settings;
  applyBindings();
  input_.setTiltInverted(settings_.invertTilt);
  applyAudio();
  if (ui_) ui_->setUiScale(settings_.uiScale);
  if (render_) render_->setDrawDistance(settings_.drawDistance);
  // Attaching the current display again pushes every display setting to it.
  attachDisplay(display_);
}

void SettingsKeeper::attachAudio(AudioOutput* audio) {
  audio_ = audio;
  applyAudio();
}

void SettingsKeeper::attachUi(UiSystem* ui) {
  ui_ = ui;
  if (ui_) ui_->setUiScale(settings_.uiScale);
}

void SettingsKeeper::attachRenderSystem(RenderSystem* render) {
  render_ = render;
  if (render_) render_->setDrawDistance(settings_.drawDistance);
}

void SettingsKeeper::attachDisplay(DisplaySettings* display) {
  display_ = display ? display : &headless_;
  display_->applyWindow(settings_.windowWidth, settings_.windowHeight, settings_.fullscreen);
  display_->applyVsync(settings_.vsync);
  display_->applyFrameCap(settings_.frameCap);
  display_->applyRenderScale(settings_.autoRenderScale, settings_.renderScale);
}

void SettingsKeeper::applyBindings() {
  for (const Action& a : input_.actions().actions()) {
    // Starting from the defaults keeps them for an action the settings do not list. Keys and
    // buttons are replaced separately: an entry in keys alone leaves the default buttons, and an
    // empty list leaves that half unbound.
    ActionBinding b = a.defaults;
    if (auto k = settings_.keys.find(a.name); k != settings_.keys.end())
      b.keys = parsed<Key>(k->second, [](const std::string& n) { return keyFromName(n); });
    if (auto p = settings_.buttons.find(a.name); p != settings_.buttons.end())
      b.buttons = parsed<PadButton>(p->second, [](const std::string& n) { return padButtonFromName(n); });
    input_.actions().bind(a.name, std::move(b));
  }
}

void SettingsKeeper::applyAudio() {
  if (!audio_) return;
  audio_->setGroupVolume(SoundGroup::Effects, settings_.effectsVolume);
  audio_->setGroupVolume(SoundGroup::Music, settings_.musicVolume);
}

void SettingsKeeper::change(const UserSettings& next) {
  const UserSettings before = settings_;
  // Stored before anything is applied, because applyBindings() and applyAudio() read settings_,
  // not next.
  settings_ = next;
  // Only what changed: moving a slider must not resize a window the player has dragged.
  if (next.windowWidth != before.windowWidth || next.windowHeight != before.windowHeight ||
      next.fullscreen != before.fullscreen)
    display_->applyWindow(next.windowWidth, next.windowHeight, next.fullscreen);
  if (next.vsync != before.vsync) display_->applyVsync(next.vsync);
  if (next.frameCap != before.frameCap) display_->applyFrameCap(next.frameCap);
  if (next.autoRenderScale != before.autoRenderScale || next.renderScale != before.renderScale)
    display_->applyRenderScale(next.autoRenderScale, next.renderScale);
  if (next.keys != before.keys || next.buttons != before.buttons) applyBindings();
  input_.setTiltInverted(next.invertTilt);
  applyAudio();
  if (ui_) ui_->setUiScale(next.uiScale);
  if (render_) render_->setDrawDistance(next.drawDistance);
  // An equal value does not raise the flag but does not clear it either, so the save below still
  // writes a remembered window size or retries an earlier failed write.
  if (!(next == before)) unsaved_ = true;
  saveIfChanged();
}

// Takes the bindings now live in the action map into the settings. It edits a copy, so change()
// can see the difference and save it.
void SettingsKeeper::keepBindings() {
  UserSettings next = settings_;
  for (const Action& a : input_.actions().actions()) {
    // The lookup creates a missing entry, so afterwards each action is listed explicitly, even one
    // still on its defaults.
    std::vector<std::string>& keys = next.keys[a.name];
    keys.clear();
    for (Key k : a.binding.keys) keys.push_back(keyName(k));
    std::vector<std::string>& buttons = next.buttons[a.name];
    buttons.clear();
    for (PadButton b : a.binding.buttons) buttons.push_back(padButtonName(b));
  }
  change(next);
}

void SettingsKeeper::rememberWindowSize(int width, int height) {
  // A fullscreen size is ignored, which preserves the windowed size to return to.
  if (settings_.fullscreen || (width == settings_.windowWidth && height == settings_.windowHeight)) return;
  settings_.windowWidth = width;
  settings_.windowHeight = height;
  unsaved_ = true;
}

bool SettingsKeeper::saveIfChanged() {
  if (!unsaved_ || inMemory()) return true;
  std::string error;
  if (!SettingsFile::write(path_, settings_, error)) {
    report(error);
    return false;
  }
  // Reached only after a successful write; after a failure the flag stays up and the next call
  // tries again.
  unsaved_ = false;
  return true;
}

} // namespace dr::app

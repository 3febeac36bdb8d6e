#pragma once
// The player's settings in a running game. load() reads the settings file (one logged line per bad
// entry; a file that is not JSON is moved aside), then every setting is applied to what is attached:
// the input's action map and tilt, the sound's effects and music volumes, the UI scale, the draw
// distance and the display. change() applies what differs at once and writes the file; nothing is
// written until something changes. With the path ":memory:" no file is read or written.

#include "app/settings/DisplaySettings.h"
#include "app/settings/SettingsFile.h"
#include "engine/platform/UserSettings.h"

#include <string>
#include <vector>

namespace dr {
class AudioOutput;
class Clock;
class Input;
class Log;
class RenderSystem;
class UiSystem;
} // namespace dr

namespace dr::app {

class SettingsKeeper final : public SettingsService {
public:
  SettingsKeeper(std::string path, Input& input, Log& log, const Clock& clock);

  void load();
  // What the settings apply to; attaching one applies the settings to it at once. Null detaches.
  void attachAudio(AudioOutput* audio);
  void attachUi(UiSystem* ui);
  void attachRenderSystem(RenderSystem* render);
  // The display (not owned); the headless one until another is attached.
  void attachDisplay(DisplaySettings* display);

  const UserSettings& settings() const override { return settings_; }
  void change(const UserSettings& next) override;
  void keepBindings() override;
  // The player resized the window: remembered, written with the next save.
  void rememberWindowSize(int width, int height);
  // Writes the file when something is not written yet. False (with a logged line) on failure.
  bool saveIfChanged();

  const std::string& path() const { return path_; }
  bool inMemory() const { return path_ == ":memory:"; }
  // What the last load found wrong, one line per bad entry.
  const std::vector<std::string>& problems() const { return problems_; }
  const DisplaySettings& display() const { return *display_; }

private:
  void applyBindings();
  void applyAudio();
  void report(const std::string& line);

  std::string path_;
  Input& input_;
  Log& log_;
  const Clock& clock_;
  UserSettings settings_;
  std::vector<std::string> problems_;
  AudioOutput* audio_ = nullptr;
  UiSystem* ui_ = nullptr;
  RenderSystem* render_ = nullptr;
  HeadlessDisplay headless_;
  DisplaySettings* display_ = &headless_;
  bool unsaved_ = false;
};

} // namespace dr::app

#pragma once
// The settings panel: three pages (display, sound, controls) over a dimmed backdrop, every change
// applied at once through the engine's SettingsService and kept there.
//   display   window size, fullscreen, vsync, frame cap, render scale, motion blur (the race
//             camera's and the boost's), draw distance, UI scale
//   sound     effects and music volumes (the game's sound and music switches stay where they are)
//   controls  invert tilt; a key and a controller button for every action: pressing one of its
//             buttons waits for the next key (or controller button) and binds it; reset to defaults
// While it is open the actions are off, so keys reach the prompt and not the race; Back closes it
// (unless a prompt is waiting: then Escape is the key being bound). The component sits on the
// panel's backdrop; showing or hiding that object opens or closes the panel.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace dr {
class UiButton;
class UiSlider;
class UiText;
class UiToggle;
struct UserSettings;
} // namespace dr

namespace dr::game {

class SettingsPanel : public Component {
public:
  DR_COMPONENT_NAME(SettingsPanel)
  void inspect(Inspector& in) override;

  enum Page { Display, Sound, Controls };

  void open();
  void close();
  void showPage(int page);
  // Waits for the next key (or, `controller`, button) to bind to `action`; asking again cancels.
  void listenFor(const std::string& action, bool controller);
  void resetControls();
  // Every control shows the settings as they are.
  void refresh();

  // --- Built by addSettingsPanel ---
  std::vector<SceneObject*> pages;
  std::vector<UiButton*> tabs;
  UiButton* windowSizeBtn = nullptr;
  UiToggle* fullscreenToggle = nullptr;
  UiToggle* vsyncToggle = nullptr;
  UiButton* frameCapBtn = nullptr;
  UiButton* renderScaleBtn = nullptr;
  UiToggle* motionBlurToggle = nullptr;
  UiSlider* drawDistanceSlider = nullptr;
  UiText* drawDistanceText = nullptr;
  UiButton* uiScaleBtn = nullptr;
  UiSlider* effectsVolumeSlider = nullptr;
  UiText* effectsVolumeText = nullptr;
  UiSlider* musicVolumeSlider = nullptr;
  UiText* musicVolumeText = nullptr;
  UiToggle* invertTiltToggle = nullptr;
  struct BindingRow {
    std::string action;
    UiButton* key = nullptr;
    UiButton* pad = nullptr;
  };
  std::vector<BindingRow> bindings;

  // --- State ---
  int page = Display;
  std::string listening; // the action waiting for a key or button ("" when none)
  bool listeningPad = false;

  // Edits the settings as they are and hands them to the service, which applies and keeps them.
  void change(const std::function<void(UserSettings&)>& edit);

protected:
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

private:
  void bindHeard();
};

// Builds the settings panel, hidden, as the last child of `canvasRoot` (so above what is there),
// ready to open from a menu: settingsBtn->whenClicked([&panel] { panel.open(); }).
SettingsPanel& addSettingsPanel(SceneObject& canvasRoot);

} // namespace dr::game

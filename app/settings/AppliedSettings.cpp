/*
 * Builds one JSON object from the live display, audio, renderer, UI and input, so it shows what
 * took effect and not just what was asked for. The keeper's stored settings fill in where no live
 * value is read.
 */
#include "app/settings/AppliedSettings.h"

#include "app/GameSession.h"
#include "app/settings/SettingsKeeper.h"

namespace dr::app {

nlohmann::json appliedSettings(GameSession& session) {
  const SettingsKeeper& keeper = session.settings();
  const DisplayState display = keeper.display().state();
  const AudioOutput* audio = session.engine().services().audio;
  const RenderSystem* render = session.renderSystem();
  nlohmann::json j;
  j["file"] = keeper.path();
  j["windowWidth"] = display.width;
  j["windowHeight"] = display.height;
  j["fullscreen"] = display.fullscreen;
  j["vsync"] = display.vsync;
  j["frameCap"] = display.frameCap;
  j["renderScale"] =
      display.autoRenderScale ? nlohmann::json("auto") : nlohmann::json(keeper.settings().renderScale);
  j["rendererScale"] = display.renderScale;
  j["motionBlur"] = keeper.settings().motionBlur;
  j["drawDistance"] = render ? render->drawDistance() : keeper.settings().drawDistance;
  // Volumes read as 0 without an audio output, whatever the stored settings say.
  j["effectsVolume"] = audio ? audio->groupVolume(SoundGroup::Effects) : 0.0f;
  j["musicVolume"] = audio ? audio->groupVolume(SoundGroup::Music) : 0.0f;
  j["uiScale"] = session.ui().uiScale();
  j["invertTilt"] = session.input().tiltInverted();
  // These references survive later insertions because nlohmann::json keeps objects in a std::map.
  // With ordered_json, which uses a vector, adding "gamepad" could leave `keys` dangling.
  nlohmann::json& keys = j["keys"] = nlohmann::json::object();
  nlohmann::json& pad = j["gamepad"] = nlohmann::json::object();
  for (const Action& a : session.input().actions().actions()) {
    nlohmann::json& k = keys[a.name] = nlohmann::json::array();
    for (Key key : a.binding.keys) k.push_back(keyName(key));
    nlohmann::json& b = pad[a.name] = nlohmann::json::array();
    for (PadButton button : a.binding.buttons) b.push_back(padButtonName(button));
  }
  return j;
}

} // namespace dr::app

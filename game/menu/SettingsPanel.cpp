/*
 * Builds the settings panel in code and runs it. addSettingsPanel() lays out the display, sound
 * and controls pages and wires each control to the panel. A setting's control passes an edit to
 * change(), which hands the settings service a full changed copy; a binding button opens a prompt
 * through listenFor(), and onFrame then polls the input until bindHeard() has bound something.
 * Both paths end in refresh(), which writes the current settings and bindings back into the
 * controls. Game actions are suspended while the panel is on.
 */
#include "game/menu/SettingsPanel.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/UserSettings.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFocusScope.h"
#include "engine/ui/UiSystem.h"
#include "game/content/PanelColours.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace dr::game {

namespace {

using namespace panelColours;
const Vec4 kTabIdle{0.45f, 0.30f, 0.18f, 1.0f};
const Vec4 kListening = kGreen;

constexpr Vec2 kFrame{940.0f, 560.0f};
constexpr float kTop = 170.0f; // first row
constexpr float kRow = 58.0f;  // row pitch
constexpr float kColumn = 450.0f;

constexpr std::array<std::pair<int, int>, 5> kWindowSizes{
    {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {1024, 576}}};
constexpr std::array<int, 4> kFrameCaps{30, 60, 120, 0};
constexpr std::array<float, 7> kRenderScales{0.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}; // 0: automatic
constexpr std::array<float, 5> kUiScales{0.75f, 0.9f, 1.0f, 1.1f, 1.25f};

// The entry after the one matching `now`; the first when none does.
template <class T, std::size_t N, class Same> T nextOf(const std::array<T, N>& cycle, Same same) {
  // The test is the caller's, so floats can be matched with a tolerance. Frame cap 120 gives 0, 0
  // wraps round to 30, and an unlisted 75 also gives 30.
  for (std::size_t i = 0; i < N; ++i)
    if (same(cycle[i])) return cycle[(i + 1) % N];
  return cycle[0];
}

// Rounded and not cut off: a slider at 0.666 reads 67%.
std::string percent(float f) { return std::to_string(static_cast<int>(std::lround(f * 100.0f))) + "%"; }

// "DpadLeft" -> "DPAD LEFT", "Left" -> "LEFT".
std::string shownName(const char* name) {
  std::string out;
  for (const char* c = name; *c; ++c) {
    // A space goes in only where a capital follows a small letter, so F11 stays whole. The first
    // character is left out because c[-1] would lie before the string, and the casts are there
    // because isupper and islower are undefined for negative char values.
    if (c != name && std::isupper(static_cast<unsigned char>(*c)) &&
        std::islower(static_cast<unsigned char>(c[-1])))
      out += ' ';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  }
  return out;
}

template <class T, class Name> std::string joined(const std::vector<T>& items, Name name) {
  if (items.empty()) return "-";
  std::string s;
  for (const T& i : items) s += (s.empty() ? "" : " / ") + shownName(name(i));
  return s;
}

void setLabel(UiButton* b, const std::string& text) {
  if (!b) return;
  if (SceneObject* l = b->object().child("label"))
    if (auto* t = l->get<UiText>()) t->setText(text);
}

// Keys a prompt never takes: the mouse buttons that work the panel, and the window's own keys.
bool bindable(Key k) { return k != Key::MouseLeft && k != Key::MouseRight && k != Key::F11 && k != Key::F12; }

UiPlacement cell(int column, int row, float x, float width, float height = 46.0f) {
  // Column 1, row 2 with x 210 lands at 40 + 450 + 210 = 700 across and 170 + 2 * 58 = 286 down.
  return UiPlacement::at(anchor::kTopLeft, {40.0f + column * kColumn + x, kTop + row * kRow},
                         {width, height});
}

// The controls page is a tighter table: one row per action and the tilt switch.
// The actions fill two columns of six rows (name, key, controller button), so the race's weapon and
// consumable actions fit beside the steering ones.
constexpr int kBindingRows = 6;
constexpr float kBindingColumn = 450.0f;
UiPlacement bindingCell(int row, float x, float width) {
  // Integer division picks the column and the remainder the row: cell 7 is column 1, row 1, so its
  // y is 160 + 50 = 210.
  const float column = static_cast<float>(row / kBindingRows) * kBindingColumn;
  return UiPlacement::at(anchor::kTopLeft, {40.0f + column + x, kTop - 10.0f + (row % kBindingRows) * 50.0f},
                         {width, 44.0f});
}

UiText& label(SceneObject& page, const char* name, const std::string& text, int column, int row) {
  UiText& t = UiFactory::text(page, name, cell(column, row, 0.0f, 200.0f), text, 26.0f);
  t.setAlign(TextAlign::MiddleLeft);
  t.setColour(palette::kSand);
  t.style().shrinkToFit = true;
  return t;
}

UiButton& valueButton(SceneObject& page, const char* name, int column, int row, float x = 210.0f,
                      float width = 200.0f) {
  UiButton& b = UiFactory::button(page, name, cell(column, row, x, width), "-", 24.0f);
  b.face().cornerRadius = 12.0f;
  b.face().depth = 4.0f;
  return b;
}

UiToggle& onOff(SceneObject& page, const char* name, int column, int row) {
  return UiFactory::toggle(page, name, cell(column, row, 210.0f, 46.0f), "");
}

// A slider with its value written right of it; returns the slider and sets `value`.
UiSlider& slider(SceneObject& page, const std::string& name, int column, int row, float lo, float hi,
                 UiText*& value) {
  // Starts at `lo`; refresh() sets the stored value and fills the empty text beside it.
  UiSlider& s =
      UiFactory::slider(page, name + "Slider", cell(column, row, 210.0f, 140.0f, 34.0f), lo, hi, lo);
  value = &UiFactory::text(page, name + "Value", cell(column, row, 360.0f, 70.0f), "", 24.0f);
  value->setAlign(TextAlign::MiddleRight);
  return s;
}

SceneObject& page(SceneObject& frame, const char* name) {
  UiPanel& p = UiFactory::panel(frame, name, UiPlacement::stretch());
  p.setColour(Vec4(0.0f));
  p.look().borderWidth = 0.0f;
  p.look().shadow = false;
  // The page stretches over the whole frame, tabs and Back button included, so it must leave the
  // pointer to them.
  p.setCatchesPointer(false);
  return p.object();
}

} // namespace

void SettingsPanel::inspect(Inspector& in) {
  DR_FIELD(in, page);
  DR_FIELD(in, listening);
  DR_FIELD(in, listeningPad);
  DR_OPERATION(in, open);
  DR_OPERATION(in, close);
  DR_OPERATION(in, resetControls);
}

void SettingsPanel::open() {
  object().setActive(true);
  // close() keeps `page`, so the panel opens again on the page it was left on.
  showPage(page);
}

void SettingsPanel::close() {
  listening.clear();
  object().setActive(false);
}

void SettingsPanel::onEnable() {
  // Suspending here and resuming in onDisable ties the pair to the active state, so the game gets
  // its actions back whether close() or something else switches the panel off.
  if (Input* input = engine().services().input) input->suspendActions();
  refresh();
}

void SettingsPanel::onDisable() {
  listening.clear();
  if (Input* input = engine().services().input) input->resumeActions();
}

void SettingsPanel::showPage(int which) {
  // `which` indexes both `pages` and `tabs`, so the two must have the same length and order: 0
  // display, 1 sound, 2 controls.
  page = which;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i]->setActive(static_cast<int>(i) == page);
    tabs[i]->face().colour = static_cast<int>(i) == page ? palette::kSunOrange : kTabIdle;
  }
  // A prompt must not outlive its page, or onFrame would keep waiting for a key for a row that is
  // out of sight.
  listening.clear();
  refresh();
}

void SettingsPanel::change(const std::function<void(UserSettings&)>& edit) {
  if (SettingsService* service = engine().services().settings) {
    // The edit works on a copy, and the service receives the whole of it in one call, so an edit
    // may set several fields together, as the window size does.
    UserSettings next = service->settings();
    edit(next);
    service->change(next);
  }
  // Read back from the service, so the controls show what it holds now; without a service the edit
  // is dropped and they show the defaults.
  refresh();
}

void SettingsPanel::listenFor(const std::string& action, bool controller) {
  // A second click on the button that is waiting cancels its prompt. The key and controller
  // buttons of one action count as different, so a click on the other moves the prompt there.
  const bool same = listening == action && listeningPad == controller;
  listening = same ? std::string() : action;
  listeningPad = controller;
  refresh();
}

void SettingsPanel::resetControls() {
  listening.clear();
  Input* input = engine().services().input;
  if (!input) return;
  input->actions().resetAll();
  // The reset is made on the input's actions, so the service is told to keep the bindings only
  // afterwards; any earlier it would find the old ones.
  if (SettingsService* service = engine().services().settings) service->keepBindings();
  refresh();
}

void SettingsPanel::bindHeard() {
  Input* input = engine().services().input;
  if (!input) return;
  // Set only when the input accepts the binding; a refused key or button leaves the prompt
  // waiting.
  bool bound = false;
  if (listeningPad) {
    if (auto b = input->firstPadButtonWentDown()) bound = input->actions().bindButton(listening, *b);
  } else {
    // Keys are tried in the order of their numbers and the first accepted one ends the search, so
    // two keys pressed in the same frame bind just one.
    for (int k = 0; k < kKeyCount && !bound; ++k) {
      const auto key = static_cast<Key>(k);
      if (bindable(key) && input->keyWentDown(key)) bound = input->actions().bindKey(listening, key);
    }
  }
  if (!bound) return;
  listening.clear();
  if (SettingsService* service = engine().services().settings) service->keepBindings();
  refresh();
}

void SettingsPanel::onFrame() {
  Input* input = engine().services().input;
  if (!input) return;
  if (!listening.empty()) {
    // The key being bound is not a navigation input too, whichever runs first this frame.
    UiSystem* ui = engine().services().ui;
    if (ui) ui->hideFocusRing();
    bindHeard();
    if (ui) ui->hideFocusRing();
    return;
  }
  // Out of reach while a prompt waits. The return above also covers the frame in which a key is
  // bound, so Escape, once bound, does not close the panel with the same press.
  if (input->backPressed()) close();
}

void SettingsPanel::refresh() {
  const SettingsService* service = engine().services().settings;
  const UserSettings s = service ? service->settings() : UserSettings{};
  setLabel(windowSizeBtn, std::to_string(s.windowWidth) + " x " + std::to_string(s.windowHeight));
  // The `false` keeps the toggles and sliders below from reporting a change, which would run
  // change() and lead back here.
  if (fullscreenToggle) fullscreenToggle->setOn(s.fullscreen, false);
  if (vsyncToggle) vsyncToggle->setOn(s.vsync, false);
  setLabel(frameCapBtn, s.frameCap == 0 ? "NONE" : std::to_string(s.frameCap) + " FPS");
  setLabel(renderScaleBtn, s.autoRenderScale ? "AUTO" : percent(s.renderScale));
  if (motionBlurToggle) motionBlurToggle->setOn(s.motionBlur, false);
  if (drawDistanceSlider) drawDistanceSlider->setValue(s.drawDistance, false);
  if (drawDistanceText) drawDistanceText->setText(percent(s.drawDistance));
  setLabel(uiScaleBtn, percent(s.uiScale));
  if (effectsVolumeSlider) effectsVolumeSlider->setValue(s.effectsVolume, false);
  if (effectsVolumeText) effectsVolumeText->setText(percent(s.effectsVolume));
  if (musicVolumeSlider) musicVolumeSlider->setValue(s.musicVolume, false);
  if (musicVolumeText) musicVolumeText->setText(percent(s.musicVolume));
  if (invertTiltToggle) invertTiltToggle->setOn(s.invertTilt, false);
  const Input* input = engine().services().input;
  for (const BindingRow& row : bindings) {
    const Action* a = input ? input->actions().find(row.action) : nullptr;
    const bool keyWaits = listening == row.action && !listeningPad;
    const bool padWaits = listening == row.action && listeningPad;
    setLabel(row.key, keyWaits ? "PRESS A KEY" : a ? joined(a->binding.keys, keyName) : "-");
    setLabel(row.pad, padWaits ? "PRESS A BUTTON"
                      : a      ? "PAD " + joined(a->binding.buttons, padButtonName)
                               : "-");
    if (row.key) row.key->face().colour = keyWaits ? kListening : palette::kSunOrange;
    if (row.pad) row.pad->face().colour = padWaits ? kListening : palette::kSunOrange;
  }
}

// The click and change handlers hold the panel by reference, so the controls must not outlive it;
// both sit under the same root object.
SettingsPanel& addSettingsPanel(SceneObject& canvasRoot) {
  Engine& engine = canvasRoot.engine();
  engine.beginBuild();
  UiPanel& backdrop = UiFactory::panel(canvasRoot, "settingsPanel", UiPlacement::stretch());
  backdrop.setColour(kDim);
  backdrop.look().cornerRadius = 0.0f;
  backdrop.look().borderWidth = 0.0f;
  backdrop.look().shadow = false;
  SceneObject& root = backdrop.object();
  SettingsPanel& p = root.add<SettingsPanel>();
  // The keyboard and gamepad move in the panel alone; its own Back handling stays (a prompt may be
  // waiting for Escape as the key to bind).
  root.add<UiFocusScope>("displayTab");
  UiPanel& window = UiFactory::panel(root, "settingsFrame", UiPlacement::at(anchor::kCentre, {0, 0}, kFrame));
  window.setColour(kWindow);
  SceneObject& frame = window.object();
  UiFactory::text(frame, "settingsTitle", UiPlacement::at(anchor::kTopCentre, {0, 18}, {600, 64}), "SETTINGS",
                  52)
      .setColour(kGold);

  const char* tabNames[] = {"displayTab", "soundTab", "controlsTab"};
  const char* tabLabels[] = {"DISPLAY", "SOUND", "CONTROLS"};
  for (int i = 0; i < 3; ++i) {
    UiButton& tab = UiFactory::button(frame, tabNames[i],
                                      UiPlacement::at(anchor::kTopCentre, {(i - 1) * 230.0f, 92}, {210, 56}),
                                      tabLabels[i], 28);
    tab.whenClicked([&p, i] { p.showPage(i); });
    p.tabs.push_back(&tab);
  }

  // Display: two columns of label and control.
  SceneObject& display = page(frame, "displayPage");
  label(display, "windowSizeLabel", "WINDOW", 0, 0);
  p.windowSizeBtn = &valueButton(display, "windowSizeBtn", 0, 0);
  p.windowSizeBtn->whenClicked([&p] {
    p.change([](UserSettings& s) {
      const auto [w, h] = nextOf(kWindowSizes, [&s](std::pair<int, int> v) {
        return v.first == s.windowWidth && v.second == s.windowHeight;
      });
      s.windowWidth = w;
      s.windowHeight = h;
      // Choosing a window size also ends fullscreen, and refresh() then turns the toggle off.
      s.fullscreen = false;
    });
  });
  label(display, "fullscreenLabel", "FULLSCREEN", 1, 0);
  p.fullscreenToggle = &onOff(display, "fullscreenToggle", 1, 0);
  p.fullscreenToggle->whenChanged([&p](bool on) { p.change([on](UserSettings& s) { s.fullscreen = on; }); });
  label(display, "vsyncLabel", "VSYNC", 0, 1);
  p.vsyncToggle = &onOff(display, "vsyncToggle", 0, 1);
  p.vsyncToggle->whenChanged([&p](bool on) { p.change([on](UserSettings& s) { s.vsync = on; }); });
  label(display, "frameCapLabel", "FRAME CAP", 1, 1);
  p.frameCapBtn = &valueButton(display, "frameCapBtn", 1, 1);
  p.frameCapBtn->whenClicked([&p] {
    p.change(
        [](UserSettings& s) { s.frameCap = nextOf(kFrameCaps, [&s](int v) { return v == s.frameCap; }); });
  });
  label(display, "renderScaleLabel", "RENDER SCALE", 0, 2);
  p.renderScaleBtn = &valueButton(display, "renderScaleBtn", 0, 2);
  p.renderScaleBtn->whenClicked([&p] {
    p.change([](UserSettings& s) {
      // Automatic is matched by its flag, because `renderScale` still holds the last fixed value.
      // From automatic a click gives 1.0, and from 0.5 it comes round to automatic.
      const float next = nextOf(kRenderScales, [&s](float v) {
        return s.autoRenderScale ? v == 0.0f : v != 0.0f && std::fabs(v - s.renderScale) < 0.01f;
      });
      s.autoRenderScale = next == 0.0f;
      // 0 is only the list's mark for automatic and must not reach `renderScale`, which keeps its
      // old value.
      if (next != 0.0f) s.renderScale = next;
    });
  });
  label(display, "motionBlurLabel", "MOTION BLUR", 1, 2);
  p.motionBlurToggle = &onOff(display, "motionBlurToggle", 1, 2);
  p.motionBlurToggle->whenChanged([&p](bool on) { p.change([on](UserSettings& s) { s.motionBlur = on; }); });
  label(display, "drawDistanceLabel", "DRAW DISTANCE", 0, 3);
  p.drawDistanceSlider = &slider(display, "drawDistance", 0, 3, 0.5f, 1.5f, p.drawDistanceText);
  p.drawDistanceSlider->whenChanged(
      [&p](float v) { p.change([v](UserSettings& s) { s.drawDistance = v; }); });
  label(display, "uiScaleLabel", "UI SCALE", 1, 3);
  p.uiScaleBtn = &valueButton(display, "uiScaleBtn", 1, 3);
  p.uiScaleBtn->whenClicked([&p] {
    p.change([](UserSettings& s) {
      // The tolerance allows for rounding in a stored float and stays far below the smallest step,
      // 0.1, so it cannot match two entries.
      s.uiScale = nextOf(kUiScales, [&s](float v) { return std::fabs(v - s.uiScale) < 0.01f; });
    });
  });

  // Sound: the two volumes, under the game's own sound and music switches.
  SceneObject& sound = page(frame, "soundPage");
  label(sound, "effectsVolumeLabel", "EFFECTS", 0, 0);
  p.effectsVolumeSlider = &slider(sound, "effectsVolume", 0, 0, 0.0f, 1.0f, p.effectsVolumeText);
  p.effectsVolumeSlider->whenChanged(
      [&p](float v) { p.change([v](UserSettings& s) { s.effectsVolume = v; }); });
  label(sound, "musicVolumeLabel", "MUSIC", 0, 1);
  p.musicVolumeSlider = &slider(sound, "musicVolume", 0, 1, 0.0f, 1.0f, p.musicVolumeText);
  p.musicVolumeSlider->whenChanged([&p](float v) { p.change([v](UserSettings& s) { s.musicVolume = v; }); });

  // Controls: one row per action, its keys and its controller buttons.
  SceneObject& controls = page(frame, "controlsPage");
  const Input* input = engine.services().input;
  int row = 0;
  // The conditional makes a vector of its own that lives until the loop ends; without an input it
  // is empty, and the tilt switch is the only row laid out.
  for (const Action& a : input ? input->actions().actions() : std::vector<Action>{}) {
    // Copied, because the click handlers below use the name long after the loop's list is gone.
    const std::string action = a.name;
    UiText& name =
        UiFactory::text(controls, action + "Label", bindingCell(row, 0.0f, 140.0f), a.label, 22.0f);
    name.setAlign(TextAlign::MiddleLeft);
    name.setColour(palette::kSand);
    name.style().shrinkToFit = true;
    SettingsPanel::BindingRow r{action};
    r.key = &UiFactory::button(controls, action + "KeyBtn", bindingCell(row, 145.0f, 125.0f), "-", 20.0f);
    r.pad = &UiFactory::button(controls, action + "PadBtn", bindingCell(row, 275.0f, 155.0f), "-", 20.0f);
    for (UiButton* b : {r.key, r.pad}) {
      b->face().cornerRadius = 12.0f;
      b->face().depth = 4.0f;
      if (SceneObject* l = b->object().child("label"))
        if (auto* t = l->get<UiText>()) t->style().shrinkToFit = true;
    }
    r.key->whenClicked([&p, action] { p.listenFor(action, false); });
    r.pad->whenClicked([&p, action] { p.listenFor(action, true); });
    p.bindings.push_back(r);
    ++row;
  }
  // `row` now counts the actions, so the switch takes the next cell. Two columns of six hold
  // twelve cells, this one included; a thirteenth would start at 40 + 900 = 940, the width of the
  // frame.
  UiText& invert =
      UiFactory::text(controls, "invertTiltLabel", bindingCell(row, 0.0f, 140.0f), "INVERT TILT", 22.0f);
  invert.setAlign(TextAlign::MiddleLeft);
  invert.setColour(palette::kSand);
  p.invertTiltToggle = &UiFactory::toggle(controls, "invertTiltToggle", bindingCell(row, 145.0f, 44.0f), "");
  p.invertTiltToggle->whenChanged([&p](bool on) { p.change([on](UserSettings& s) { s.invertTilt = on; }); });
  UiButton& reset =
      UiFactory::button(controls, "resetControlsBtn",
                        UiPlacement::at(anchor::kBottomLeft, {40, -24}, {300, 64}), "RESET CONTROLS", 26);
  reset.face().colour = palette::kDesertRed;
  reset.whenClicked([&p] { p.resetControls(); });

  UiButton& back = UiFactory::button(
      frame, "settingsBackBtn", UiPlacement::at(anchor::kBottomRight, {-40, -24}, {220, 64}), "BACK", 32);
  back.face().colour = kListening;
  back.whenClicked([&p] { p.close(); });

  p.pages = {&display, &sound, &controls};
  // Switched off before the build ends, so the panel comes back closed and waits for open().
  root.setActive(false);
  engine.endBuild();
  return p;
}

} // namespace dr::game

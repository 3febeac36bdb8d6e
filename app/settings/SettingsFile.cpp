/*
 * Reads and writes the user's settings as JSON. Reading starts from the defaults and lays each
 * valid member over them; a refused one keeps its default and adds a line to the problems, so one
 * bad value doesn't cost the others. A single table of entries drives the parsing, the writing and
 * the wording of defaults, while key and controller bindings are handled beside it because they
 * depend on the ActionMap. Writing goes through a temporary file that is renamed over the target.
 */
#include "app/settings/SettingsFile.h"

#include "engine/platform/XdgDirectory.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace dr::app {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

constexpr float kMinRenderScale = 0.5f;
constexpr float kMaxRenderScale = 1.0f;
constexpr int kMinWidth = 640, kMaxWidth = 7680;
constexpr int kMinHeight = 360, kMaxHeight = 4320;

std::string shown(const json& v) { return v.dump(); }

// A stream prints 0.5 as "0.5", where std::to_string would give "0.500000". The text is used in
// problem lines and in what readAds passes to applyAdText.
std::string numberText(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Each reader returns why the value is refused, or nothing when it took it.
using Why = std::optional<std::string>;

// Accepts 1280 and 1280.0 but not 1280.5. `out` is written only on success.
Why readInt(const json& v, int lo, int hi, int& out) {
  if (!v.is_number() || !std::isfinite(v.get<double>()) || std::floor(v.get<double>()) != v.get<double>())
    return shown(v) + " is not a whole number";
  const double d = v.get<double>();
  // The range is checked on the double, before the cast, because casting a number too large for
  // int would be undefined.
  if (d < lo || d > hi) return shown(v) + " is outside " + std::to_string(lo) + " .. " + std::to_string(hi);
  out = static_cast<int>(d);
  return std::nullopt;
}

Why readFloat(const json& v, float lo, float hi, float& out) {
  if (!v.is_number() || !std::isfinite(v.get<double>())) return shown(v) + " is not a number";
  const auto f = v.get<float>();
  if (f < lo || f > hi) return shown(v) + " is outside " + numberText(lo) + " .. " + numberText(hi);
  out = f;
  return std::nullopt;
}

// Takes only JSON true and false; 0, 1 and "true" are refused.
Why readBool(const json& v, bool& out) {
  if (!v.is_boolean()) return shown(v) + " is not true or false";
  out = v.get<bool>();
  return std::nullopt;
}

// "ads": { "on": true, "fill": 1, "high": 0, "medium": 0, "low": 0, "video": 6, "countdown": 5,
//          "load": 1, "retry": 5, "units": { "high": "...", "medium": "...", "low": "..." } }
// Each number as the --ads option takes it; missing members keep their defaults.
Why readAds(const json& v, UserSettings& s) {
  if (!v.is_object()) return shown(v) + " is not a table";
  // Changes go to a copy that is stored only at the end, so one bad member leaves the whole ads
  // configuration as it was.
  AdConfig next = s.ads;
  for (const auto& [name, value] : v.items()) {
    if (name == "on") {
      if (!value.is_boolean()) return "\"on\": " + shown(value) + " is not true or false";
      next.enabled = value.get<bool>();
    } else if (name == "units") {
      if (!value.is_object()) return "\"units\": " + shown(value) + " is not a table";
      for (const auto& [tier, unit] : value.items()) {
        // Picks the member the identifier is written to; null marks an unknown tier.
        std::string* field = tier == "high"     ? &next.highUnit
                             : tier == "medium" ? &next.mediumUnit
                             : tier == "low"    ? &next.lowUnit
                                                : nullptr;
        if (!field) return "\"units\": \"" + tier + "\" is not high, medium or low";
        if (!unit.is_string() || unit.get<std::string>().empty())
          return "\"units\".\"" + tier + "\": " + shown(unit) + " is not an ad unit identifier";
        *field = unit.get<std::string>();
      }
    } else {
      if (!value.is_number()) return "\"" + name + "\": " + shown(value) + " is not a number";
      // The number is turned back into option text, such as "fill=1", so applyAdText judges the
      // name and the value by the same rules as for the option. Unknown names with a number end up
      // there as well.
      if (auto bad = applyAdText(name + "=" + numberText(value.get<float>()), next)) return *bad;
    }
  }
  s.ads = next;
  return std::nullopt;
}

// The member names must stay the ones readAds accepts, or a written file could not be read back.
json writeAds(const UserSettings& s) {
  const AdConfig& a = s.ads;
  return json{{"on", a.enabled},
              {"fill", a.fill},
              {"high", a.highFailure},
              {"medium", a.mediumFailure},
              {"low", a.lowFailure},
              {"video", a.videoSeconds},
              {"countdown", a.countdownSeconds},
              {"load", a.loadSeconds},
              {"retry", a.retrySeconds},
              {"units", {{"high", a.highUnit}, {"medium", a.mediumUnit}, {"low", a.lowUnit}}}};
}

// One top-level setting. `read` returns the reason for a refusal or nothing, and `write` must
// produce a form that `read` takes.
struct Entry {
  const char* name;
  std::function<Why(const json&, UserSettings&)> read;
  std::function<json(const UserSettings&)> write;
  std::function<std::string(const UserSettings&)> fallback; // the default, as the problem line names it
};

const std::vector<Entry>& entries() {
  // Built once, on the first call. Its order is also the order in which SettingsFile::text writes
  // the settings.
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t;
    // The helper holds `t` by reference because it runs only while the table is built. The inner
    // lambdas stay in the table, so they copy the member pointer and the limits.
    const auto intEntry = [&t](const char* name, int UserSettings::*field, int lo, int hi) {
      t.push_back({name, [=](const json& v, UserSettings& s) { return readInt(v, lo, hi, s.*field); },
                   [=](const UserSettings& s) { return json(s.*field); },
                   [=](const UserSettings& s) { return std::to_string(s.*field); }});
    };
    const auto floatEntry = [&t](const char* name, float UserSettings::*field, float lo, float hi) {
      t.push_back({name, [=](const json& v, UserSettings& s) { return readFloat(v, lo, hi, s.*field); },
                   [=](const UserSettings& s) { return json(s.*field); },
                   [=](const UserSettings& s) { return numberText(s.*field); }});
    };
    const auto boolEntry = [&t](const char* name, bool UserSettings::*field) {
      t.push_back({name, [=](const json& v, UserSettings& s) { return readBool(v, s.*field); },
                   [=](const UserSettings& s) { return json(s.*field); },
                   [=](const UserSettings& s) { return std::string(s.*field ? "true" : "false"); }});
    };
    intEntry("windowWidth", &UserSettings::windowWidth, kMinWidth, kMaxWidth);
    intEntry("windowHeight", &UserSettings::windowHeight, kMinHeight, kMaxHeight);
    boolEntry("fullscreen", &UserSettings::fullscreen);
    boolEntry("vsync", &UserSettings::vsync);
    t.push_back({"frameCap",
                 [](const json& v, UserSettings& s) -> Why {
                   // The file says "none" where the settings hold 0; a plain 0 in the file is
                   // refused below.
                   if (v == "none") {
                     s.frameCap = 0;
                     return std::nullopt;
                   }
                   // The integer test refuses 60.0, although readInt would take such a number for
                   // the window size.
                   if (v.is_number_integer() && (v == 30 || v == 60 || v == 120)) {
                     s.frameCap = v.get<int>();
                     return std::nullopt;
                   }
                   return shown(v) + " is not 30, 60, 120 or \"none\"";
                 },
                 [](const UserSettings& s) { return s.frameCap == 0 ? json("none") : json(s.frameCap); },
                 [](const UserSettings& s) {
                   return s.frameCap == 0 ? std::string("\"none\"") : std::to_string(s.frameCap);
                 }});
    t.push_back({"renderScale",
                 [](const json& v, UserSettings& s) -> Why {
                   // Only the flag changes, so the fixed scale stays in the settings while
                   // automatic scaling is on.
                   if (v == "auto") {
                     s.autoRenderScale = true;
                     return std::nullopt;
                   }
                   // Read into a local first, so a refused value changes neither the flag nor the
                   // scale. 0.75 passes and gives a fixed scale of 0.75 with automatic scaling
                   // off.
                   float scale = s.renderScale;
                   if (Why why = readFloat(v, kMinRenderScale, kMaxRenderScale, scale))
                     return *why + " (nor \"auto\")";
                   s.autoRenderScale = false;
                   s.renderScale = scale;
                   return std::nullopt;
                 },
                 [](const UserSettings& s) { return s.autoRenderScale ? json("auto") : json(s.renderScale); },
                 [](const UserSettings& s) {
                   return s.autoRenderScale ? std::string("\"auto\"") : numberText(s.renderScale);
                 }});
    boolEntry("motionBlur", &UserSettings::motionBlur);
    floatEntry("drawDistance", &UserSettings::drawDistance, RenderSystem::kMinDrawDistance,
               RenderSystem::kMaxDrawDistance);
    floatEntry("effectsVolume", &UserSettings::effectsVolume, 0.0f, 1.0f);
    floatEntry("musicVolume", &UserSettings::musicVolume, 0.0f, 1.0f);
    floatEntry("uiScale", &UserSettings::uiScale, UiSystem::kMinUiScale, UiSystem::kMaxUiScale);
    boolEntry("invertTilt", &UserSettings::invertTilt);
    // The whole table is one entry, so a problem in it names the complete default table as the
    // fallback.
    t.push_back({"ads", readAds, writeAds, [](const UserSettings& s) { return writeAds(s).dump(); }});
    return t;
  }();
  return table;
}

Names keyNames(const std::vector<Key>& keys) {
  Names n;
  for (Key k : keys) n.push_back(keyName(k));
  return n;
}

Names buttonNames(const std::vector<PadButton>& buttons) {
  Names n;
  for (PadButton b : buttons) n.push_back(padButtonName(b));
  return n;
}

// Joins names for a problem line; an action with no default binding reads as "nothing".
std::string listed(const Names& names) {
  if (names.empty()) return "nothing";
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// One binding table ("keys" or "gamepad"): every action it names must be known, every name valid.
void readBindings(const json& table, const char* section, const ActionMap& actions,
                  std::map<std::string, Names>& out, const std::function<bool(const std::string&)>& valid,
                  const char* what, std::vector<std::string>& problems) {
  const std::string where = std::string("\"") + section + "\"";
  if (!table.is_object()) {
    // `out` already holds the default bindings, so returning here keeps them all.
    problems.push_back(where + ": " + shown(table) + " is not a table of actions; the defaults are used");
    return;
  }
  for (const auto& [action, value] : table.items()) {
    const std::string at = where + "." + action;
    // Skipping unknown actions means `out` never gains an entry the ActionMap doesn't have.
    if (!actions.has(action)) {
      problems.push_back(at + ": there is no such action; ignored");
      continue;
    }
    Names names;
    std::string bad;
    if (!value.is_array()) bad = shown(value) + " is not a list";
    // A value that isn't a list is replaced by an empty one, so the loop doesn't run and the
    // reason set above stays.
    for (const json& n : value.is_array() ? value : json::array()) {
      if (n.is_string() && valid(n.get<std::string>())) {
        names.push_back(n.get<std::string>());
      } else {
        // One bad name refuses the whole list, and the valid names before it are dropped with it.
        bad = shown(n) + " is not " + what;
        break;
      }
    }
    // An empty list has nothing wrong with it, so [] takes every binding off the action. On a
    // refusal out[action] still holds the default, which is why it can be quoted in the message.
    if (bad.empty())
      out[action] = std::move(names);
    else
      problems.push_back(at + ": " + bad + "; the default " + listed(out[action]) + " is used");
  }
}

} // namespace

std::string SettingsFile::defaultPath() {
  return (xdgDirectory("XDG_CONFIG_HOME", ".config") / "dustriders" / "settings.json").string();
}

UserSettings SettingsFile::defaults(const ActionMap& actions) {
  UserSettings s;
  // Uses each action's `defaults` and not its current `binding`, so bindings changed during the
  // game don't leak in.
  for (const Action& a : actions.actions()) {
    s.keys[a.name] = keyNames(a.defaults.keys);
    s.buttons[a.name] = buttonNames(a.defaults.buttons);
  }
  return s;
}

SettingsRead SettingsFile::parse(const std::string& text, const ActionMap& actions) {
  SettingsRead r;
  r.found = true;
  r.settings = defaults(actions);
  // The false turns exceptions off: bad syntax comes back as a discarded value, tested next. Valid
  // JSON such as [] passes the parser but isn't an object, so it is refused too.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    r.unreadable = true;
    r.problems.push_back(std::string(doc.is_discarded() ? "not JSON" : "not a JSON object") +
                         "; every setting has its default");
    return r;
  }
  for (const auto& [name, value] : doc.items()) {
    if (name == "keys") {
      readBindings(
          value, "keys", actions, r.settings.keys,
          [](const std::string& n) { return keyFromName(n).has_value(); }, "a key", r.problems);
      continue;
    }
    if (name == "gamepad") {
      readBindings(
          value, "gamepad", actions, r.settings.buttons,
          [](const std::string& n) { return padButtonFromName(n).has_value(); }, "a controller button",
          r.problems);
      continue;
    }
    const Entry* entry = nullptr;
    for (const Entry& e : entries())
      if (name == e.name) entry = &e;
    if (!entry) {
      r.problems.push_back("\"" + name + "\": there is no such setting; ignored");
      continue;
    }
    // The entry works on a copy that replaces the settings only on success. After a refusal
    // r.settings still has this entry's default, and `fallback` reads it from there for the
    // message.
    UserSettings trial = r.settings;
    if (Why why = entry->read(value, trial))
      r.problems.push_back("\"" + name + "\": " + *why + "; the default " + entry->fallback(r.settings) +
                           " is used");
    else
      r.settings = trial;
  }
  return r;
}

SettingsRead SettingsFile::read(const std::string& path, const ActionMap& actions) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened gives the defaults with no problem line, and `found` isn't set as
  // it is in parse.
  if (!in) {
    SettingsRead r;
    r.settings = defaults(actions);
    return r;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), actions);
}

std::string SettingsFile::text(const UserSettings& settings) {
  json doc = json::object();
  // The ordered JSON type keeps the table's order in the file, with the bindings after it.
  for (const Entry& e : entries()) doc[e.name] = e.write(settings);
  doc["keys"] = settings.keys;
  doc["gamepad"] = settings.buttons;
  return doc.dump(2) + "\n";
}

bool SettingsFile::write(const std::string& path, const UserSettings& settings, std::string& error) {
  std::error_code ec;
  const fs::path target(path);
  // The result isn't checked here: if the directory can't be made, opening the temporary file
  // fails below and reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Next to the target, so the rename stays within one directory. Until then the old file is
  // untouched, and a failed write leaves it as it was.
  const fs::path temporary = target.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered text out, so that a full disk, for example, shows up here and not
    // after the old file has been replaced. The enclosing block closes the stream before the
    // rename.
    if (!(out << text(settings)) || !out.flush()) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    error = "cannot replace " + path + ": " + ec.message();
    // The message is taken from `ec` above, before this call overwrites it.
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

} // namespace dr::app

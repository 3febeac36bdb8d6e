/*
 * Checks the spelling of a script path without a running game, returning an empty string or a
 * message for the script's author. Fixed prefixes are tried from special to general, and what
 * matches none of them needs only a dot with something on both sides. Ad names come from the same
 * lists the game uses, so those messages follow them.
 */
#include "app/scenario/PathForm.h"

#include "app/scenario/AdState.h"
#include "engine/platform/AdRequestLog.h"

namespace dr::app {

namespace {

const char* const kTimePaths[] = {"time.scale", "time.fixed", "time.frame", "time.game", "time.real"};
const char* const kUiEnds[] = {"visible", "text", "fill", "value"};
const char* const kScreenPaths[] = {"screen.tint", "screen.tint.r", "screen.tint.g", "screen.tint.b",
                                    "screen.tint.a"};

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace

std::string checkPathForm(const std::string& path) {
  if (path == "scene" || path == "audio.listenerVolume") return "";
  // "store." is 6 characters long, so a longer path has a key.
  if (startsWith(path, "store.")) return path.size() > 6 ? "" : "store.KEY needs a key";
  if (startsWith(path, "time.")) {
    for (const char* known : kTimePaths)
      if (path == known) return "";
    return "\"" + path + "\" is not one of time.scale, time.fixed, time.frame, time.game, time.real";
  }
  if (startsWith(path, "ui.")) {
    const std::size_t dot = path.rfind('.');
    // The last dot splits off the ending, so names may contain dots. It must lie beyond index 3 to
    // leave a name: "ui.visible" has it at 2 and is refused, "ui.A.visible" at 4 and passes.
    if (dot > 3)
      for (const char* end : kUiEnds)
        if (path.compare(dot + 1, std::string::npos, end) == 0) return "";
    return "ui paths are ui.NAME.visible, ui.NAME.text, ui.NAME.fill or ui.NAME.value";
  }
  // Must come before the plain "ads." test, which would refuse every request name.
  if (startsWith(path, "ads.requests.")) {
    const std::string name = path.substr(13);
    std::string known;
    for (const std::string& n : AdRequestLog::names()) {
      if (n == name) return "";
      known += (known.empty() ? "" : ", ") + n;
    }
    return "\"" + name + "\" is not an ad request (" + known + ")";
  }
  if (startsWith(path, "ads.")) {
    std::string known = "requests.NAME";
    for (const std::string& n : adValueNames()) {
      if (path.compare(4, std::string::npos, n) == 0) return "";
      known += ", " + n;
    }
    return "\"" + path + "\" is not an ad value (ads." + known + ")";
  }
  if (startsWith(path, "audio.") && !startsWith(path, "audio.played."))
    return "audio paths are audio.played.CLIP and audio.listenerVolume";
  if (startsWith(path, "screen.")) {
    for (const char* known :
         {"screen.tint", "screen.tint.r", "screen.tint.g", "screen.tint.b", "screen.tint.a"})
      if (path == known) return "";
    return "screen paths are screen.tint, screen.tint.r, .g, .b and .a";
  }
  const std::size_t dot = path.rfind('.');
  // This also catches a bare "audio.played.": its last dot, at index 12, is the end of the path.
  if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
    return "this is not a path (store.KEY, Class.field, OBJECT/Class.field, OBJECT.position, ...)";
  return "";
}

} // namespace dr::app

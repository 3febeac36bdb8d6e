#include "app/scenario/ScenarioRunner.h"

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/scenario/Expression.h"
#include "app/scenario/StateDump.h"
#include "app/scenario/StatePaths.h"
#include "engine/platform/FixedClock.h"

#include <cmath>
#include <fstream>
#include <ostream>

namespace dr::app {

namespace {

struct Failure {
  std::string message;
};

class Runner {
public:
  Runner(GameSession& session, std::ostream& out, const ScenarioHooks& hooks)
      : session_(session), out_(out), hooks_(hooks) {}

  // Throws Failure.
  void run(const ScriptCommand& c) {
    const auto& a = c.args;
    Engine& engine = session_.engine();
    SettingsStore& store = session_.store();
    if (c.name == "profile" || c.name == "settings") return; // applied before the session was made
    if (c.name == "seed") return session_.seed(static_cast<std::uint32_t>(std::stoul(a[0])));
    if (c.name == "store-int") return store.setInt(a[0], static_cast<std::int32_t>(std::stod(a[1])));
    if (c.name == "store-float") return store.setFloat(a[0], std::stof(a[1]));
    if (c.name == "store-string") return store.setString(a[0], a[1]);
    if (c.name == "store-save") {
      if (!store.save()) throw Failure{"could not save the profile: " + store.lastError()};
      return;
    }
    if (c.name == "scene") {
      if (!engine.loadScene(a[0])) throw Failure{"no scene named \"" + a[0] + "\""};
      return;
    }
    if (c.name == "frames") return session_.runFrames(std::stoi(a[0]));
    if (c.name == "wait") return session_.runFrames(framesFor(std::stod(a[0])));
    if (c.name == "key" || c.name == "key-down" || c.name == "key-up") return key(c.name, a[0]);
    if (c.name == "pad" || c.name == "pad-down" || c.name == "pad-up") return pad(c.name, a[0]);
    if (c.name == "tilt") {
      const float x = std::stof(a[0]);
      return session_.queueInput([x](ScriptedInput& in) { in.setTilt(x); });
    }
    if (c.name == "touch") return touch(std::stof(a[0]), std::stof(a[1]), a[2]);
    if (c.name == "press") return ui(session_.ui().click(a[0]));
    if (c.name == "hold") return ui(session_.ui().press(a[0]));
    if (c.name == "release") return ui(session_.ui().release(a[0]));
    if (c.name == "slider") return ui(session_.ui().setSlider(a[0], std::stof(a[1])));
    if (c.name == "until") return until(c);
    if (c.name == "expect") return expect(c);
    if (c.name == "app-pause") return engine.sendAppPause(true);
    if (c.name == "app-resume") return engine.sendAppPause(false);
    if (c.name == "now") {
      FixedClock* clock = session_.fixedClock();
      if (!clock || !clock->set(a[0])) throw Failure{"\"" + a[0] + "\" is not a date (YYYY-MM-DD HH:MM:SS)"};
      return;
    }
    if (c.name == "autopilot") {
      // next / restart: ride, and press that button when the race is over.
      Autopilot& pilot = session_.autopilot();
      pilot.enabled = a[0] != "off";
      pilot.atTheEnd = a[0] == "next"      ? Autopilot::AtTheEnd::Next
                       : a[0] == "restart" ? Autopilot::AtTheEnd::Restart
                                           : Autopilot::AtTheEnd::Stop;
      return;
    }
    if (c.name == "screenshot") {
      if (!hooks_.screenshot) throw Failure{"screenshot needs a picture: run the script with --render"};
      std::string error;
      if (!hooks_.screenshot(a[0], error)) throw Failure{"screenshot failed: " + error};
      out_ << "screenshot " << a[0] << "\n";
      return;
    }
    if (c.name == "set") return set(a[0], a[1]);
    if (c.name == "call") return call(a[0], a.size() > 1 ? a[1] : std::string{});
    if (c.name == "teleport") return teleport(a[0], {std::stof(a[1]), std::stof(a[2]), std::stof(a[3])});
    if (c.name == "print") {
      ResolvedPath r = resolve(a[0]);
      out_ << a[0] << " = " << describe(r.value) << "\n";
      return;
    }
    if (c.name == "dump") {
      const std::string text = dumpState(session_).dump(2) + "\n";
      if (a.empty()) {
        out_ << text;
      } else {
        std::ofstream file(a[0]);
        if (!(file << text)) throw Failure{"cannot write \"" + a[0] + "\""};
      }
      return;
    }
    throw Failure{"\"" + c.name + "\" is not available in this build of the game"};
  }

private:
  static int framesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

  ResolvedPath resolve(const std::string& path) {
    ResolvedPath r = resolvePath(session_, path);
    if (!r.error.empty()) throw Failure{r.error};
    return r;
  }

  Expression expression(const ScriptCommand& c) {
    std::string error;
    auto e = parseExpression(c.args, c.quoted, error);
    if (!e) throw Failure{error};
    return *e;
  }

  void expect(const ScriptCommand& c) {
    const Expression e = expression(c);
    ResolvedPath r = resolve(e.path);
    if (!holds(e, r.value))
      throw Failure{"expected " + e.path + " " + e.op + " " + describe(e.value) + ", saw " +
                    describe(r.value)};
  }

  void until(const ScriptCommand& c) {
    const Expression e = expression(c);
    const double timeout = c.args.size() == 5 ? std::stod(c.args[4]) : 60.0;
    const int limit = framesFor(timeout);
    for (int frame = 0;; ++frame) {
      ResolvedPath r = resolve(e.path);
      if (holds(e, r.value)) return;
      if (frame >= limit)
        throw Failure{"timed out after " + fieldValueText(FieldValue{timeout}) + " s waiting for " + e.path +
                      " " + e.op + " " + describe(e.value) + ", saw " + describe(r.value)};
      session_.runFrame();
    }
  }

  static void ui(const UiActionResult& result) {
    if (!result) throw Failure{result.error};
  }

  void key(const std::string& command, const std::string& name) {
    const Key k = parseKeyName(name);
    if (command == "key")
      session_.queueInput([k](ScriptedInput& in) { in.tapKey(k); });
    else if (command == "key-down")
      session_.queueInput([k](ScriptedInput& in) { in.keyDown(k); });
    else
      session_.queueInput([k](ScriptedInput& in) { in.keyUp(k); });
  }

  void pad(const std::string& command, const std::string& name) {
    const PadButton b = *padButtonFromName(name); // the parser checked the name
    if (command == "pad")
      session_.queueInput([b](ScriptedInput& in) { in.tapPadButton(b); });
    else if (command == "pad-down")
      session_.queueInput([b](ScriptedInput& in) { in.padButtonDown(b); });
    else
      session_.queueInput([b](ScriptedInput& in) { in.padButtonUp(b); });
  }

  static Key parseKeyName(const std::string& name) {
    try {
      return ScriptedInput::parseKey(name);
    } catch (const std::invalid_argument& e) {
      throw Failure{e.what()};
    }
  }

  void touch(float x, float y, const std::string& phaseName) {
    const TouchPhase phase = phaseName == "began"   ? TouchPhase::Began
                             : phaseName == "moved" ? TouchPhase::Moved
                             : phaseName == "ended" ? TouchPhase::Ended
                                                    : TouchPhase::Stationary;
    session_.queueInput([x, y, phase](ScriptedInput& in) { in.touch(0, Vec2{x, y}, phase); });
  }

  void set(const std::string& path, const std::string& value) {
    Engine& engine = session_.engine();
    if (path == "time.scale") return engine.time().setScale(std::stof(value));
    if (path == "time.fixed") return engine.time().setFixedStep(std::stof(value));
    ResolvedPath r = resolve(path);
    if (!r.ref) throw Failure{"\"" + path + "\" cannot be set"};
    if (!writeFieldFromText(*r.ref, value)) throw Failure{"\"" + value + "\" does not fit " + path};
  }

  void call(const std::string& path, const std::string& argument) {
    std::string error;
    Operation op = resolveOperation(session_, path, error);
    if (!op) throw Failure{error};
    op(argument);
  }

  void teleport(const std::string& name, Vec3 position) {
    SceneObject* o = session_.engine().find(name);
    if (!o) throw Failure{"no active object \"" + name + "\""};
    o->transform().setPosition(position);
  }

  GameSession& session_;
  std::ostream& out_;
  const ScenarioHooks& hooks_;
};

} // namespace

ScenarioResult runScenario(const std::string& scriptText, const std::string& name, std::ostream& out,
                           const ScenarioHooks& hooks) {
  ParsedScript script = parseScript(scriptText);
  if (script.error)
    return {2, name + ":" + std::to_string(script.error->line) + ": " + script.error->message};

  SessionOptions options;
  options.fixedClock = true;
  for (const ScriptCommand& c : script.commands) {
    if (c.name == "profile") options.profile = c.args[0];
    if (c.name == "settings") options.settings = c.args[0];
  }
  GameSession session(options);
  if (hooks.sessionMade) hooks.sessionMade(session);
  Runner runner(session, out, hooks);
  for (const ScriptCommand& c : script.commands) {
    try {
      runner.run(c);
    } catch (const Failure& f) {
      return {1, name + ":" + std::to_string(c.line) + ": " + c.text + "\n  " + f.message};
    } catch (const std::exception& e) {
      return {1, name + ":" + std::to_string(c.line) + ": " + c.text + "\n  " + e.what()};
    }
  }
  return {0, ""};
}

} // namespace dr::app

/*
 * Plays a scenario script against a game session and reports how it ended. The script is parsed,
 * its profile claimed and its settings gathered before the session is made, because the session
 * needs them from the start; scene names and output folders are then checked before any command
 * runs. Runner carries out the commands in order and signals trouble by throwing, which the loop
 * in runScenario() turns into a result. Unless a failed script discards its changes, the run ends
 * through the session's own leave.
 */
#include "app/scenario/ScenarioRunner.h"

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/ProfileClaim.h"
#include "app/scenario/Expression.h"
#include "app/scenario/StateDump.h"
#include "app/scenario/StatePaths.h"
#include "engine/platform/ExitSaver.h"
#include "engine/platform/FixedClock.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace dr::app {

namespace {

// Thrown by a command that did not do what the script asked. It does not derive from
// std::exception, so the loop below needs a handler of its own for it.
struct Failure {
  std::string message;
};

// SIGINT or SIGTERM asked the script to stop.
struct Interrupted {};

// A file the script writes goes into a folder that must already exist.
bool folderExists(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // The error code keeps is_directory() from throwing, so an unreadable folder counts as missing.
  // A bare file name has an empty parent and means the current folder.
  std::error_code ec;
  return parent.empty() || std::filesystem::is_directory(parent, ec);
}

// Before anything runs: the names the assembled game knows (its scenes) and the folders that
// files will be written to.
std::optional<ScriptError> checkAgainstTheGame(const ParsedScript& script, GameSession& session) {
  // Returns the first problem in script order, so a misspelt scene late in a long script is
  // reported at once and not after minutes of play.
  for (const ScriptCommand& c : script.commands) {
    if (c.name == "scene" && !session.engine().scenes().has(c.args[0]))
      return ScriptError{c.line, "no scene named \"" + shortened(c.args[0]) + "\""};
    // A dump without a file name goes to the output stream and needs no folder.
    if (c.name == "dump" && !c.args.empty() && !folderExists(c.args[0]))
      return ScriptError{c.line, "dump: the folder of \"" + shortened(c.args[0]) + "\" does not exist"};
    if (c.name == "screenshot" && !folderExists(c.args[0]))
      return ScriptError{c.line, "screenshot: the folder of \"" + shortened(c.args[0]) + "\" does not exist"};
  }
  return std::nullopt;
}

// Carries out one command at a time on a borrowed session. Commands act at once, queue input for
// the frames to come, or run frames; a key or touch therefore needs a later `frames`, `wait` or
// `until` to have its effect.
class Runner {
public:
  Runner(GameSession& session, const ExitSaver& saver, std::ostream& out, const ScenarioHooks& hooks)
      : session_(session), saver_(saver), out_(out), hooks_(hooks) {}

  // Throws Failure, or Interrupted when a signal asked to stop.
  void run(const ScriptCommand& c) {
    // Checked before every command as well as every frame, so a long run of commands that play no
    // frames can still be stopped.
    if (saver_.exitRequested()) throw Interrupted{};
    const auto& a = c.args;
    Engine& engine = session_.engine();
    SettingsStore& store = session_.store();
    // The arguments were checked when the script was read: the conversions below cannot fail.
    if (c.name == "profile" || c.name == "settings" || c.name == "on-failure")
      return; // applied before anything ran
    // Read as a double, which holds every 32-bit integer exactly; a float would round those above
    // 16777216.
    if (c.name == "seed") return session_.seed(static_cast<std::uint32_t>(std::stod(a[0])));
    if (c.name == "store-int") return store.setInt(a[0], static_cast<std::int32_t>(std::stod(a[1])));
    if (c.name == "store-float") return store.setFloat(a[0], std::stof(a[1]));
    if (c.name == "store-string") return store.setString(a[0], a[1]);
    if (c.name == "store-save") {
      // A failed save stops the script here, so later commands cannot rely on a profile that was
      // not written.
      if (!store.save()) throw Failure{"could not save the profile: " + store.lastError()};
      return;
    }
    if (c.name == "scene") {
      if (!engine.loadScene(a[0])) throw Failure{"no scene named \"" + a[0] + "\""};
      // The new scene's first frame: its objects are created and started, as the player first
      // sees it, so what follows never reads the last scene's values.
      return frames(1);
    }
    if (c.name == "frames") return frames(static_cast<int>(std::stod(a[0])));
    if (c.name == "wait") return frames(framesFor(std::stod(a[0])));
    if (c.name == "key" || c.name == "key-down" || c.name == "key-up") return key(c.name, a[0]);
    if (c.name == "pad" || c.name == "pad-down" || c.name == "pad-up") return pad(c.name, a[0]);
    if (c.name == "tilt") {
      const float x = std::stof(a[0]);
      // Captured by value, because the queued function may run after this call has returned.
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
      // `now` needs the session's fixed clock, which runScenario() asks for; a missing clock and a
      // malformed date give the same message.
      if (!clock || !clock->set(a[0])) throw Failure{"\"" + a[0] + "\" is not a date (YYYY-MM-DD HH:MM:SS)"};
      return;
    }
    if (c.name == "autopilot") {
      // next / restart: ride, and press that button when the race is over.
      Autopilot& pilot = session_.autopilot();
      // Any word but "off" switches the riding on; one other than "next" and "restart" makes it
      // stop at the end of the race.
      pilot.enabled = a[0] != "off";
      pilot.atTheEnd = a[0] == "next"      ? Autopilot::AtTheEnd::Next
                       : a[0] == "restart" ? Autopilot::AtTheEnd::Restart
                                           : Autopilot::AtTheEnd::Stop;
      return;
    }
    if (c.name == "screenshot") {
      // The hook is set only when the script is played with a renderer, so a plain run fails here
      // with advice and not with an empty function call.
      if (!hooks_.screenshot) throw Failure{"screenshot needs a picture: run the script with --render"};
      std::string error;
      if (!hooks_.screenshot(a[0], error)) throw Failure{"screenshot failed: " + error};
      out_ << "screenshot " << a[0] << "\n";
      return;
    }
    if (c.name == "ads") return ads(a[0], a.size() > 1 ? a[1] : std::string{});
    if (c.name == "set") return set(a[0], a[1]);
    if (c.name == "call") return call(a[0], a.size() > 1 ? a[1] : std::string{});
    if (c.name == "teleport") return teleport(a[0], {std::stof(a[1]), std::stof(a[2]), std::stof(a[3])});
    if (c.name == "print") {
      // A path that is valid but has no value right now prints "absent"; only a path that cannot
      // be resolved fails.
      ResolvedPath r = resolve(a[0]);
      out_ << a[0] << " = " << describe(r.value) << std::endl; // at once: a watching process may wait for it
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
    // Reached by a command name that has no branch above, so a new command needs one here as well
    // as in the parser.
    throw Failure{"\"" + c.name + "\" is not available in this build of the game"};
  }

private:
  // Game time runs at 60 steps a second, rounded to the nearest step: 0.5 s gives 30 frames, 0.01
  // s gives 1 (from 0.6), and 0.005 s gives 0.
  static int framesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Asked before each frame, so a signal during a long wait takes effect within one frame.
      if (saver_.exitRequested()) throw Interrupted{};
      session_.runFrame();
    }
  }

  ResolvedPath resolve(const std::string& path) {
    // Keeps two cases apart: an error means the path makes no sense and throws, while an empty
    // value means the thing is absent, which a script may test for.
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
    // The message shows both sides, for example: expected store.coins == 5, saw 4.
    if (!holds(e, r.value))
      throw Failure{"expected " + shortened(e.path) + " " + e.op + " " + describe(e.value) + ", saw " +
                    describe(r.value)};
  }

  void until(const ScriptCommand& c) {
    const Expression e = expression(c);
    // Five words mean PATH OP VALUE, a joining word, and the seconds, so the timeout is the fifth;
    // without it the limit is 60 s.
    const double timeout = c.args.size() == 5 ? std::stod(c.args[4]) : 60.0;
    const int limit = framesFor(timeout);
    // The condition is tested before any frame runs, so one that already holds costs no game time.
    // With a timeout of 1 s the limit is 60: 60 frames are played and the condition is tested 61
    // times, the last time after the final frame. The path is resolved anew on each turn, since
    // objects come and go.
    for (int frame = 0;; ++frame) {
      ResolvedPath r = resolve(e.path);
      if (holds(e, r.value)) return;
      if (frame >= limit)
        throw Failure{"timed out after " + fieldValueText(FieldValue{timeout}) + " s waiting for " +
                      shortened(e.path) + " " + e.op + " " + describe(e.value) + ", saw " +
                      describe(r.value)};
      frames(1);
    }
  }

  // Turns a refused button or slider action into a failure, so a script cannot go on as if the
  // press had worked.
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
      // An unknown key name throws std::invalid_argument, rethrown here as a Failure so that it is
      // reported like the other command errors.
      return ScriptedInput::parseKey(name);
    } catch (const std::invalid_argument& e) {
      throw Failure{e.what()};
    }
  }

  void touch(float x, float y, const std::string& phaseName) {
    // Any phase name not listed here is taken as stationary.
    const TouchPhase phase = phaseName == "began"   ? TouchPhase::Began
                             : phaseName == "moved" ? TouchPhase::Moved
                             : phaseName == "ended" ? TouchPhase::Ended
                                                    : TouchPhase::Stationary;
    // Scripts have one finger, number 0, so the phases of successive touch commands belong to the
    // same touch.
    session_.queueInput([x, y, phase](ScriptedInput& in) { in.touch(0, Vec2{x, y}, phase); });
  }

  void set(const std::string& path, const std::string& value) {
    Engine& engine = session_.engine();
    // The two time settings are handled before the path lookup because they go through the clock's
    // own setters and not through a field.
    if (path == "time.scale") return engine.time().setScale(std::stof(value));
    if (path == "time.fixed") return engine.time().setFixedStep(std::stof(value));
    ResolvedPath r = resolve(path);
    // A path may be readable without a field behind it, such as a computed value; then there is
    // nothing to write to.
    if (!r.ref) throw Failure{"\"" + path + "\" cannot be set"};
    if (!writeFieldFromText(*r.ref, value)) throw Failure{"\"" + value + "\" does not fit " + path};
  }

  // The house ads: settings, and the player's answers to what is on screen.
  void ads(const std::string& what, const std::string& text) {
    LocalAdService& service = session_.ads();
    // One snapshot serves the whole command, so its checks and its messages speak of the same
    // moment.
    const AdScreen s = service.screen();
    if (what == "set") {
      AdConfig config = service.config();
      // The text is applied to a copy, so a bad setting leaves the service's configuration as it
      // was.
      if (auto bad = applyAdText(text, config)) throw Failure{*bad};
      return service.configure(config);
    }
    const bool video = s.fullScreen == AdScreen::FullScreen::Rewarded;
    const bool review = s.fullScreen == AdScreen::FullScreen::Review;
    if (what == "close") {
      // Tested before the countdown, so that with no ad showing the message does not speak of one.
      if (s.fullScreen == AdScreen::FullScreen::None) throw Failure{"ads close: no ad on screen"};
      if (!s.closable)
        throw Failure{"ads close: the ad's countdown still runs (" +
                      fieldValueText(FieldValue{s.secondsLeft}) + " s)"};
      return service.closeFullScreen();
    }
    if (what == "video-end") {
      if (!video) throw Failure{"ads video-end: no rewarded video on screen"};
      return service.finishVideo();
    }
    // What is left are the answers to the review dialog: "rate" accepts and any other word
    // declines.
    if (!review) throw Failure{"ads " + what + ": no review dialog on screen"};
    service.answerReview(what == "rate");
  }

  void call(const std::string& path, const std::string& argument) {
    std::string error;
    // An operation that cannot be found comes back empty with the reason in `error`, so it must be
    // tested before it is called.
    Operation op = resolveOperation(session_, path, error);
    if (!op) throw Failure{error};
    op(argument);
  }

  void teleport(const std::string& name, Vec3 position) {
    SceneObject* o = session_.engine().find(name);
    if (!o) throw Failure{"no active object \"" + name + "\""};
    o->transform().setPosition(position);
  }

  // All four are borrowed from runScenario(), so a Runner must not outlive that call.
  GameSession& session_;
  const ExitSaver& saver_;
  std::ostream& out_;
  const ScenarioHooks& hooks_;
};

// Gives NAME:LINE: followed by the command as written, the form compilers use, so editors can jump
// to it.
std::string where(const std::string& name, const ScriptCommand& c) {
  return name + ":" + std::to_string(c.line) + ": " + c.text;
}

} // namespace

ScenarioResult runScenario(const std::string& scriptText, const std::string& name, std::ostream& out,
                           const std::string& dumpPath, const ScenarioHooks& hooks) {
  ParsedScript script = parseScript(scriptText);
  // Code 2 means the script could not start and code 1 that it ran and failed; nothing has been
  // claimed or opened yet at this point.
  if (script.error)
    return {2, name + ":" + std::to_string(script.error->line) + ": " + script.error->message};

  SessionOptions options;
  // Scripts get a clock they can set, without which the `now` command would always fail.
  options.fixedClock = true;
  // Only the first command can name the profile; without one the run uses an in-memory store and
  // leaves no progress behind.
  const bool named = !script.commands.empty() && script.commands.front().name == "profile";
  ProfileClaim claim(named ? script.commands.front().args[0] : ":memory:");
  if (claim.refused())
    return {2, name + ":" + std::to_string(script.commands.front().line) + ": " + claim.refusal()};
  options.profile = claim.path();
  // The whole script is searched because the session needs its settings when it is made; if
  // several are given, the last one wins.
  for (const ScriptCommand& c : script.commands)
    if (c.name == "settings") options.settings = c.args[0];
  ExitSaver saver;
  GameSession session(options);
  // Returning here skips leave(), so a script refused by these checks makes no dump.
  if (auto error = checkAgainstTheGame(script, session))
    return {2, name + ":" + std::to_string(error->line) + ": " + error->message};
  // Called after the checks and before the first command, so a window is attached before any frame
  // runs.
  if (hooks.sessionMade) hooks.sessionMade(session);

  // However it ends, a script leaves as the game does: dump, then save (see leave()).
  Runner runner(session, saver, out, hooks);
  ScenarioResult result;
  const ScriptCommand* stoppedAt = nullptr;
  for (const ScriptCommand& c : script.commands) {
    try {
      runner.run(c);
    } catch (const Failure& f) {
      result = {1, where(name, c) + "\n  " + shortened(f.message, 400)};
    } catch (const Interrupted&) {
      // The exit code stays 0 for now, so the code below can tell an interruption from a failure.
      stoppedAt = &c;
    } catch (const std::exception& e) {
      // Catches errors thrown by the game or the standard library during a command, such as a
      // number too large for std::stof, and reports them with the command that caused them.
      result = {1, where(name, c) + "\n  " + shortened(e.what(), 400)};
    }
    if (result.exitCode != 0 || stoppedAt) break;
  }
  // Returning before leave() is what keeps the profile as it was last saved, and it also means
  // that no dump is written. An interrupted script does not come here, as its code is still 0.
  if (result.exitCode == 1 && script.discardOnFailure) {
    result.message += "\n  on-failure discard: the profile was left as it was last saved";
    return result;
  }
  const int left = session.leave(saver, dumpPath);
  if (stoppedAt) {
    const char* signal = saver.signalNumber() == SIGINT ? "SIGINT" : "SIGTERM";
    // An interrupted run takes its exit code from leave(), so a stop with everything saved is not
    // counted as a failed script.
    result = {left, where(name, *stoppedAt) + "\n  stopped by " + signal +
                        (left == 1 ? "; the profile could not be saved" : "; the profile was saved")};
  } else if (result.exitCode == 0 && left != 0) {
    result = {left, name + ": the script passed, but the game could not leave cleanly (see above)"};
  }
  return result;
}

} // namespace dr::app

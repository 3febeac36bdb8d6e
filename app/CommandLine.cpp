// The one translation unit that includes CLI11 (a slow header).
#include "app/AppOptions.h"
#include "engine/platform/AdConfig.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace dr::app {

namespace {

// A file the game writes at the end goes into a folder that exists now, so that a typo is told at
// once and not after the whole run.
CLI::Validator folderExists() {
  // CLI11 reads the returned string as the verdict: empty accepts the value, and other text
  // becomes the error shown to the user.
  return CLI::Validator(
      [](std::string& file) -> std::string {
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        std::error_code ec;
        // A bare name such as "state.json" has an empty parent and means the current directory, so
        // it passes; "runs/state.json" passes only when "runs" is a directory. The error_code
        // overload makes a failed lookup count as a missing folder instead of throwing.
        if (folder.empty() || std::filesystem::is_directory(folder, ec)) return "";
        return "the folder " + folder.string() + " does not exist";
      },
      "FILE in an existing folder");
}

} // namespace

// Each option is bound to a field of `options` by reference, so a field keeps its default from
// AppOptions when its option is left out, and parse() writes straight into the caller's struct.
// Checks that need a single value hang on the option; the one that compares two fields runs after
// parsing.
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Dust Riders: motorbike combat racing down a desert road."};
  cli.set_version_flag("--version", std::string("dustriders ") + DR_VERSION);
  cli.add_flag("--headless", options.headless, "run without a window, sound or GPU");
  // The range is checked only on a value that was typed, so the default of -1 (until the game
  // ends) survives although the user cannot enter it.
  cli.add_option("--frames", options.frames, "stop after N frames (60 per second of game clock)")
      ->check(CLI::Range(0, kMaxFrames));
  cli.add_option("--seed", options.seed, "gameplay random seed");
  cli.add_option("--profile", options.profile, "profile database path, or :memory: for a throwaway profile");
  cli.add_option("--settings", options.settings,
                 "settings file path, or :memory: for the defaults, never written");
  cli.add_option("--screenshot", options.screenshot,
                 "render --frames frames offscreen and write the last as a PNG")
      ->check(folderExists());
  cli.add_option("--scene", options.scene, "start in this scene");
  cli.add_option("--dump", options.dump, "write the game's state as JSON to FILE when it ends")
      ->check(folderExists());
  cli.add_option("--frame-stats", options.frameStats,
                 "write each frame's time as CSV to FILE (with a window)");
  cli.add_option("--status", options.status,
                 "keep FILE holding the game steps run, the scene and the focused button (with a window)")
      ->check(folderExists());
  cli.add_option("--write-icon", options.writeIcon, "write the game's icon as a PNG to FILE and exit");
  cli.add_option("--icon-size", options.iconSize, "the icon's size in pixels (16..1024, default 256)")
      ->check(CLI::Range(16, 1024));
  // As with --frames, the default 0 (the stored level) lies outside the range and is reached only
  // by leaving the option out.
  cli.add_option("--level", options.level, "start the race on level N (1..30)")->check(CLI::Range(1, 30));
  cli.add_option("--bike", options.bike, "1 heavy bike, 2 Harley")->check(CLI::Range(1, 2));
  cli.add_flag("--autopilot", options.autopilot, "let the computer ride");
  cli.add_option(
         "--ads", options.ads,
         "house ads: off, or fill=0..1, high/medium/low=0..1 (banner tier failure), video=S, countdown=S, "
         "load=S")
      ->check([](const std::string& text) {
        // A trial run on a throwaway config, to reject bad text before anything starts. Only the
        // text is kept; GameSession applies it again over the settings file's values.
        dr::AdConfig config;
        auto bad = dr::applyAdText(text, config);
        return bad ? *bad : std::string();
      });
  CLI::App* script = cli.add_subcommand("script", "run a scenario script headless (see README)");
  script->fallthrough(); // `script FILE --dump STATE` takes the game's --dump
  // Required only once the `script` subcommand is used; in an ordinary run options.script stays
  // empty.
  script->add_option("FILE", options.script, "the script, or - for standard input")->required();
  script->add_flag("--render", options.renderScript,
                   "draw every frame in an offscreen window, so that screenshot FILE works");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help and --version too. exit() prints the matching text and gives 0 for
    // those two, so they end the program as a success, while its various error codes are all
    // folded into 2.
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2; // 2: the command line was wrong
  }
  // Checked after parsing because it depends on two options, which may come in either order.
  if (options.headless && !options.screenshot.empty()) {
    std::cerr << "--screenshot: a headless run draws nothing; leave out --headless (the screenshot is "
                 "rendered offscreen and needs no display)\n";
    return 2;
  }
  return std::nullopt;
}

} // namespace dr::app

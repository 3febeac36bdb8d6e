/*
 * Turns the command line into one of the program's jobs and returns its exit code. The first that
 * applies wins: writing the icon, playing a script, a headless run, then the windowed game, so
 * --headless has no effect beside a script.
 */
#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/HeadlessRace.h"
#include "app/WindowedGame.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/render/PngWriter.h"
#include "game/content/GameIcon.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int runScript(const std::string& file, bool render, const std::string& dumpPath) {
  std::stringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
  } else {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fails only when read, so it is caught here.
    // With the error code a missing file does not throw but goes on to the open below.
    if (std::filesystem::is_directory(file, ec)) {
      std::cerr << "dustriders: cannot read script \"" << file << "\": it is a folder\n";
      return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "dustriders: cannot read script \"" << file << "\": " << std::strerror(errno) << "\n";
      return 2;
    }
    text << in.rdbuf();
    if (in.bad()) {
      std::cerr << "dustriders: cannot read script \"" << file << "\"\n";
      return 2;
    }
  }
  const dr::app::ScenarioResult result =
      render ? dr::app::runRenderedScript(text.str(), file, std::cout, dumpPath)
             : dr::app::runScenario(text.str(), file, std::cout, dumpPath);
  if (result.exitCode != 0) std::cerr << result.message << "\n";
  return result.exitCode;
}

} // namespace

int main(int argc, char** argv) {
  dr::app::AppOptions options;
  // A value means the run is already over, and that value is the exit code, 0 included.
  if (auto exitCode = dr::app::parseCommandLine(argc, argv, options)) return *exitCode;
  if (!options.writeIcon.empty()) {
    std::string error;
    if (dr::PngWriter::write(options.writeIcon, dr::game::paintGameIcon(options.iconSize), error)) return 0;
    std::cerr << "dustriders: " << error << "\n";
    return 1;
  }
  if (!options.script.empty()) return runScript(options.script, options.renderScript, options.dump);
  if (options.headless)
    return options.scene.empty() ? dr::app::runHeadlessRace(options) : dr::app::runGame(options);
  return dr::app::runWindowed(options);
}

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/HeadlessRace.h"
#include "app/WindowedGame.h"
#include "app/scenario/ScenarioRunner.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int runScript(const std::string& file, bool render) {
  std::stringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(file);
    if (!in) {
      std::cerr << "dustriders: cannot read script \"" << file << "\"\n";
      return 2;
    }
    text << in.rdbuf();
  }
  const dr::app::ScenarioResult result = render ? dr::app::runRenderedScript(text.str(), file, std::cout)
                                                : dr::app::runScenario(text.str(), file, std::cout);
  if (result.exitCode != 0) std::cerr << result.message << "\n";
  return result.exitCode;
}

} // namespace

int main(int argc, char** argv) {
  dr::app::AppOptions options;
  if (auto exitCode = dr::app::parseCommandLine(argc, argv, options)) return *exitCode;
  if (!options.script.empty()) return runScript(options.script, options.renderScript);
  if (options.headless)
    return options.scene.empty() ? dr::app::runHeadlessRace(options) : dr::app::runGame(options);
  return dr::app::runWindowed(options);
}

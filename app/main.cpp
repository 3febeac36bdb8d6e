#include "app/AppOptions.h"
#include "app/GameHost.h"

int main(int argc, char** argv) {
  dr::app::AppOptions options;
  if (auto exitCode = dr::app::parseCommandLine(argc, argv, options)) return *exitCode;
  return dr::app::runGame(options);
}

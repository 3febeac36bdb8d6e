#pragma once
// Opens another app by its package name, or, when it is not installed (always so on a desktop), its
// store page. Runs once when it starts, and again on openApp.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class FbLink : public Component {
public:
  DR_COMPONENT_NAME(FbLink)
  void inspect(Inspector& in) override;

  std::string package_name; // scene data

  void openApp();

protected:
  void onStart() override { openApp(); }
};

} // namespace dr::game

#pragma once
// The level table and track set-up of the race scene.
//
// TEMPORARY SHELL: only what the bike reads so far, the level number taken from "levels" on
// creation and the class-level `instance`. The level table and track activation replace it.

#include "engine/core/Component.h"

namespace dr::game {

class LevelController : public Component {
public:
  static inline LevelController* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset.
  static LevelController* find(Engine& engine);

  std::string_view className() const override { return "LevelController"; }
  void inspect(Inspector& in) override { in.field("level", &level); }

  int level = 1; // the selected level, 1..30

protected:
  void onCreate() override;
  void onDestroy() override;
};

} // namespace dr::game

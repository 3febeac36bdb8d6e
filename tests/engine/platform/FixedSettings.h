#pragma once
// The player's settings held in memory for tests: change() keeps them, nothing is applied.

#include "engine/platform/UserSettings.h"

namespace dr::test {

struct FixedSettings final : SettingsService {
  UserSettings values;
  const UserSettings& settings() const override { return values; }
  void change(const UserSettings& next) override { values = next; }
  void keepBindings() override {}
};

} // namespace dr::test

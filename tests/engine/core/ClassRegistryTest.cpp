/*
 * Checks that a class can publish its static fields and named operations through a describe
 * callback, and that a registry can then reset, read, write and call them by name. The fields are
 * statics, so a reset or a text write changes the same variables the class itself uses. Lookups of
 * unknown names give an empty result.
 */
#include "engine/core/ClassRegistry.h"

#include <gtest/gtest.h>

using namespace dr;

namespace {
struct Owner {
  // The start values live in describe(), not here: bikeCount is 0 until the first resetAll() makes
  // it 1.
  static inline int bikeCount{};
  static inline bool firstAttack{};
  static inline std::string gameMode;
  static inline int calls = 0;
  static void describe(ClassFieldInspector& c) {
    c.field("bikeCount", bikeCount, 1);
    c.field("firstAttack", firstAttack, true);
    c.field("gameMode", gameMode, "");
    // An empty argument adds 1; otherwise the text is parsed, so "3" adds 3.
    c.operation("bump", [](const std::string& arg) { calls += arg.empty() ? 1 : std::stoi(arg); });
  }
};
} // namespace

TEST(ClassRegistry, ResetPutsStartValuesBackAndFindsFieldsByName) {
  ClassRegistry reg;
  reg.add("Owner", &Owner::describe);
  reg.resetAll();
  EXPECT_EQ(Owner::bikeCount, 1);
  EXPECT_TRUE(Owner::firstAttack);
  Owner::bikeCount = 2;
  Owner::gameMode = "Pause";
  auto ref = reg.fieldRef("Owner", "gameMode");
  ASSERT_TRUE(ref);
  EXPECT_EQ(std::get<std::string>(readField(*ref)), "Pause");
  EXPECT_TRUE(writeFieldFromText(*reg.fieldRef("Owner", "bikeCount"), "2"));
  EXPECT_FALSE(writeFieldFromText(*reg.fieldRef("Owner", "bikeCount"), "two"));
  // Text for a bool is case-sensitive here: "True" is refused although the field already holds
  // true.
  EXPECT_FALSE(writeFieldFromText(*reg.fieldRef("Owner", "firstAttack"), "True"));
  reg.resetAll();
  EXPECT_EQ(Owner::bikeCount, 1);
  EXPECT_EQ(Owner::gameMode, "");
  EXPECT_FALSE(reg.fieldRef("Owner", "nothing"));
  EXPECT_FALSE(reg.fieldRef("Nobody", "gameMode"));
  reg.operation("Owner", "bump")("3");
  EXPECT_EQ(Owner::calls, 3);
  EXPECT_FALSE(reg.operation("Owner", "nothing"));
}

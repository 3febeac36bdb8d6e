/*
 * Checks the bounds of the random ranges and that a seed fixes the gameplay sequence. Gameplay and
 * cosmetic draws come from separate generators.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace dr;

TEST(Random, IntegerRangeExcludesMaximumFloatRangeIncludesIt) {
  Random r(7);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawMin |= v == 0;
    sawTop |= v == 2;
    const float f = r.range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawMin && sawTop);
  EXPECT_EQ(r.range(5, 5), 5);
  // With the maximum excluded, -3 is the one possible result.
  EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(Random, SeedFixesGameplayAndCosmeticDrawsDoNotShiftIt) {
  Engine a, b;
  a.seed(42);
  b.seed(42);
  // Five extra cosmetic draws on one engine must leave its gameplay sequence in step with the
  // other's.
  for (int i = 0; i < 5; ++i) b.cosmeticRandom().value();
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(a.gameplayRandom().range(0, 1000), b.gameplayRandom().range(0, 1000));
  Engine c;
  c.seed(43);
  int same = 0;
  a.seed(42);
  for (int i = 0; i < 100; ++i)
    same += a.gameplayRandom().range(0, 1000) == c.gameplayRandom().range(0, 1000);
  // Different seeds may still agree by chance, about once in 1000 draws, so a few matches are
  // allowed.
  EXPECT_LT(same, 10);
}

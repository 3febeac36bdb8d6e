#include "game/content/Icons.h"

#include <gtest/gtest.h>

using namespace dr;

// The helmet reads as a helmet at any size: a red dome, a dark visor at the front, a clear
// background, and a dark rim between shell and background.
TEST(Icons, TheHelmetHasAShellAVisorAndAClearBackground) {
  for (const int size : {32, 64, 128}) {
    const Image img = game::helmetIcon(size);
    ASSERT_EQ(img.width, size);
    const auto at = [&](float x, float y) { return img.at(int(x * size), int(y * size)); };
    const Vec4 shell = at(0.35f, 0.3f), visor = at(0.75f, 0.5f), corner = at(0.02f, 0.02f);
    const Vec4 below = at(0.3f, 0.95f), rim = at(0.5f, 0.075f + 1.0f / size);
    EXPECT_EQ(corner.w, 0.0f) << size;
    EXPECT_EQ(below.w, 0.0f) << size << ": the rim is flat";
    EXPECT_EQ(shell.w, 1.0f) << size;
    EXPECT_GT(shell.x, 0.5f) << size << ": red";
    EXPECT_LT(shell.y, 0.3f) << size;
    EXPECT_LT(visor.x + visor.y + visor.z, 0.8f) << size << ": dark";
    EXPECT_LT(rim.x, shell.x) << size << ": ringed";
  }
}

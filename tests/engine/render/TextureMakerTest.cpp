/*
 * Checks the images TextureMaker generates by reading their pixels in memory, with no renderer
 * involved. A table of cases calls a maker twice per entry and compares size, byte count,
 * repeatability and colour variety. The single tests after it look at chosen pixels or compare
 * whole pixel arrays to pin down band order, seeds, digits and the fading of glows. Each test
 * builds its own images, so they share nothing but the four colour constants.
 */
#include "engine/render/TextureMaker.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace dr {
namespace {

const Vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

struct MakerCase {
  std::string name;
  std::function<Image()> make;
  int width, height;
};

// GoogleTest finds this through the namespace of MakerCase, so the two must stay together. Without
// it a failing case is printed as raw bytes.
void PrintTo(const MakerCase& c, std::ostream* os) { *os << c.name; }

class TextureMakers : public ::testing::TestWithParam<MakerCase> {};

TEST_P(TextureMakers, HaveTheAskedSizeAndAreDeterministic) {
  const Image a = GetParam().make();
  // A second, independent call with the same arguments; any hidden random state would show up as a
  // difference in the bytes.
  const Image b = GetParam().make();
  EXPECT_EQ(a.width, GetParam().width);
  EXPECT_EQ(a.height, GetParam().height);
  // Four bytes per pixel. The cast comes first so that the whole product is worked out in size_t
  // and not in int.
  EXPECT_EQ(a.pixels.size(), static_cast<std::size_t>(a.width) * a.height * 4);
  EXPECT_EQ(a.pixels, b.pixels);
  // Not one flat colour.
  std::set<std::uint32_t> colours;
  // Packs the four bytes of a pixel into one 32-bit key. The last byte is made unsigned before the
  // shift, because a value such as 255 moved up 24 bits does not fit a signed int.
  for (std::size_t i = 0; i < a.pixels.size(); i += 4)
    colours.insert(a.pixels[i] | a.pixels[i + 1] << 8 | a.pixels[i + 2] << 16 |
                   std::uint32_t(a.pixels[i + 3]) << 24);
  EXPECT_GE(colours.size(), 2u);
}

// The final lambda turns the case name into the test name, so names must be unique and hold only
// letters, digits or underscores. Stripes and checks use unequal sides, which exposes swapped
// width and height.
INSTANTIATE_TEST_SUITE_P(
    Makers, TextureMakers,
    ::testing::Values(
        MakerCase{"stripes", [] { return TextureMaker::stripes(64, 32, kRed, kBlue, 4); }, 64, 32},
        MakerCase{"checks", [] { return TextureMaker::checks(32, 64, kWhite, kBlack, 4); }, 32, 64},
        MakerCase{"noise", [] { return TextureMaker::noise(64, 64, kBlack, kWhite, 7); }, 64, 64},
        MakerCase{"shirt", [] { return TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, 7); }, 64, 64},
        MakerCase{"flame", [] { return TextureMaker::flame(32); }, 32, 32},
        MakerCase{"explosion", [] { return TextureMaker::explosion(32, 3); }, 32, 32},
        MakerCase{"sparkle", [] { return TextureMaker::sparkle(32); }, 32, 32},
        MakerCase{"softDisc", [] { return TextureMaker::softDisc(32); }, 32, 32}),
    [](const ::testing::TestParamInfo<MakerCase>& info) { return info.param.name; });

TEST(TextureMaker, SizesAreClampedToAtLeastOnePixel) {
  // Zero width, negative height and a zero last argument together must still give one pixel of 4
  // bytes.
  const Image tiny = TextureMaker::checks(0, -4, kWhite, kBlack, 0);
  EXPECT_EQ(tiny.width, 1);
  EXPECT_EQ(tiny.height, 1);
  EXPECT_EQ(tiny.pixels.size(), 4u);
}

TEST(TextureMaker, StripesAlternateAlongTheChosenAxis) {
  const Image h = TextureMaker::stripes(8, 8, kRed, kBlue, 2); // bands of 2 rows
  EXPECT_EQ(h.at(5, 0), kRed);
  EXPECT_EQ(h.at(5, 2), kBlue);
  EXPECT_EQ(h.at(5, 4), kRed);
  // Row 7 lies in band 7 / 2 = 3, an odd one, so it takes the second colour.
  EXPECT_EQ(h.at(0, 7), kBlue);
  // The last argument turns the bands upright: the colour now follows x, and column 2 starts band
  // 1.
  const Image v = TextureMaker::stripes(8, 8, kRed, kBlue, 2, true);
  EXPECT_EQ(v.at(0, 5), kRed);
  EXPECT_EQ(v.at(2, 5), kBlue);
}

TEST(TextureMaker, ChecksAlternateCells) {
  const Image c = TextureMaker::checks(8, 8, kWhite, kBlack, 4);
  EXPECT_EQ(c.at(0, 0), kWhite);
  // The cells are 2 pixels wide here, so (2, 0) is cell column 1, row 0: an odd sum, black. At (2,
  // 2) the sum is 1 + 1 and the colour is white again.
  EXPECT_EQ(c.at(2, 0), kBlack);
  EXPECT_EQ(c.at(2, 2), kWhite);
}

TEST(TextureMaker, NoiseTilesAndDependsOnTheSeed) {
  const Image a = TextureMaker::noise(64, 64, kBlack, kWhite, 1);
  const Image b = TextureMaker::noise(64, 64, kBlack, kWhite, 2);
  EXPECT_NE(a.pixels, b.pixels);
  // Wrapped octaves: the left and right columns are neighbours in value (only grain differs).
  float seam = 0.0f, inside = 0.0f;
  for (int y = 0; y < 64; ++y) {
    seam += glm::length(a.at(0, y) - a.at(63, y));
    // Columns 20 and 52 are half a texture apart, so they serve as the measure for unrelated
    // values. Summing over 64 rows keeps a single grainy row from deciding the result.
    inside += glm::length(a.at(20, y) - a.at(52, y));
  }
  EXPECT_LT(seam, inside);
}

TEST(TextureMaker, EveryDigitDrawsADifferentShirt) {
  std::set<std::vector<std::uint8_t>> shirts;
  // The set compares whole pixel arrays, so ten entries mean that no two digits give the same
  // image.
  for (int d = 0; d < 10; ++d) shirts.insert(TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, d).pixels);
  EXPECT_EQ(shirts.size(), 10u);
  // Out-of-range numbers fall back to their last digit.
  EXPECT_EQ(TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, 13).pixels,
            TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, 3).pixels);
  // The sign is dropped as well: -8 shows the same digit as 8.
  EXPECT_EQ(TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, -8).pixels,
            TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, 8).pixels);
}

TEST(TextureMaker, DigitInkSitsInTheMiddleOfTheShirt) {
  const Image shirt = TextureMaker::numberedShirt(64, kRed, kWhite, kBlack, 8);
  int inkMiddle = 0, inkEdge = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Exact comparison: a pixel mixed from ink and another colour counts in neither sum.
      const bool ink = shirt.at(x, y) == kBlack;
      // The strict bounds give x from 17 to 47 and y from 13 to 55.
      const bool middle = x > 16 && x < 48 && y > 12 && y < 56;
      (middle ? inkMiddle : inkEdge) += ink;
    }
  EXPECT_GT(inkMiddle, 60);
  EXPECT_EQ(inkEdge, 0);
}

TEST(TextureMaker, GlowsAreOpaqueInTheMiddleAndClearAtTheCorners) {
  for (const Image& img : {TextureMaker::flame(64), TextureMaker::explosion(64, 9), TextureMaker::sparkle(64),
                           TextureMaker::softDisc(64)}) {
    EXPECT_GT(img.at(32, 32).w, 0.6f);
    EXPECT_LT(img.at(0, 0).w, 0.02f);
    EXPECT_LT(img.at(63, 63).w, 0.02f);
  }
  const Image disc = TextureMaker::softDisc(64);
  // Runs from the middle to the right edge; x + 1 reaches 63 at most, the last column. Equal
  // neighbours are allowed, so a flat core or a clear rim passes.
  for (int x = 32; x < 63; ++x) EXPECT_GE(disc.at(x, 32).w, disc.at(x + 1, 32).w);
}

} // namespace
} // namespace dr

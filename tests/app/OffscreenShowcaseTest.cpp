// Renders the showcase scene offscreen (no X server) and checks what the picture shows. Fails
// when OpenGL 3.3 cannot be had: the game needs it.
#include "app/GameSession.h"
#include "tests/engine/backends/OffscreenGl.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dr;
using namespace dr::app;

namespace {

Vec3 pixel(const Image& image, int x, int y) {
  const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

} // namespace

TEST(OffscreenShowcase, SkyAboveRoadBelowAndNotBlank) {
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  ASSERT_NO_FATAL_FAILURE(test::openOffscreenGl("showcase test", 640, 360, window, renderer));

  GameSession session({});
  session.attachRenderer(*renderer);
  int w = 0, h = 0;
  window->drawableSize(w, h);
  session.renderSystem()->setScreenSize(w, h);
  ASSERT_TRUE(session.engine().loadScene("showcase"));
  session.runFrames(30);
  window->present();

  Image image;
  ASSERT_TRUE(renderer->readPixels(image));
  ASSERT_EQ(image.width, w);
  const Vec3 sky = pixel(image, w / 2, 4);              // top row first
  const Vec3 road = pixel(image, w / 2 - w / 8, h - 8); // bottom, beside the bike
  EXPECT_GT(sky.z, sky.x + 0.2f) << "sky should be blue";
  EXPECT_LT(std::abs(road.x - road.y), 0.08f) << "road should be grey";
  EXPECT_LT(road.x, 0.6f);
  int distinct = 0;
  Vec3 first = pixel(image, 0, 0);
  for (int y = 0; y < h; y += 17)
    for (int x = 0; x < w; x += 13) distinct += glm::length(pixel(image, x, y) - first) > 0.1f;
  EXPECT_GT(distinct, 100) << "picture looks blank";
}

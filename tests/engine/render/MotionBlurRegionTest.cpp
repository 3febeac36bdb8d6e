// Where the per-object motion blur may change the picture: a moving object's bounds seen by the
// camera now and a frame ago, cut to the picture, and the pixels that makes.

#include "engine/render/MotionBlurRegion.h"

#include "engine/render/CameraInfo.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dr {
namespace {

constexpr float kAspect = 16.0f / 9.0f;
constexpr float kHalfFov = 30.0f; // degrees, vertical

// A camera at the origin looking along +z, standing still.
struct StillCamera : CameraInfo {
  StillCamera() {
    CameraView view;
    view.fieldOfViewDegrees = 2.0f * kHalfFov;
    ViewMatrix = PrevViewMatrix = view.viewMatrix();
    ProjectionMatrix = PrevProjectionMatrix = view.projectionMatrix(kAspect);
  }
};

Mat4 at(Vec3 p) { return glm::translate(Mat4(1.0f), p); }

// Where a view-space point lands, 0..1 from the lower left.
Vec2 onPicture(Vec3 p) {
  const float t = std::tan(glm::radians(kHalfFov));
  return {0.5f + 0.5f * p.x / (p.z * t * kAspect), 0.5f + 0.5f * p.y / (p.z * t)};
}

const BoundingBox kUnit{{-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}};

// Straight ahead, the box's near face is the widest part of its picture.
TEST(MotionBlurRegion, ABoxAheadCoversItsNearFace) {
  const StillCamera camera;
  const ViewportRect a = MotionBlurRegion::ofMovingObject(kUnit, at({0, 0, 10}), at({0, 0, 10}), camera);
  const Vec2 lo = onPicture({-1, -1, 9}), hi = onPicture({1, 1, 9});
  EXPECT_NEAR(a.x, lo.x, 1e-5f);
  EXPECT_NEAR(a.y, lo.y, 1e-5f);
  EXPECT_NEAR(a.x + a.width, hi.x, 1e-5f);
  EXPECT_NEAR(a.y + a.height, hi.y, 1e-5f);
}

// A flat, turned shape is covered by its own outline, not by a square around a ball.
TEST(MotionBlurRegion, AFlatShapeKeepsItsOwnOutline) {
  const StillCamera camera;
  const BoundingBox board{{-2.0f, -0.1f, -0.05f}, {2.0f, 0.1f, 0.05f}}; // long in x, thin in y and z
  const Mat4 upright =
      glm::translate(Mat4(1.0f), Vec3(0, 0, 10)) * glm::rotate(Mat4(1.0f), glm::radians(90.0f), kForward);
  const ViewportRect a = MotionBlurRegion::ofMovingObject(board, upright, upright, camera);
  EXPECT_NEAR(a.height, onPicture({0, 2, 9.95f}).y - onPicture({0, -2, 9.95f}).y, 1e-4f);
  EXPECT_NEAR(a.width, onPicture({0.1f, 0, 9.95f}).x - onPicture({-0.1f, 0, 9.95f}).x, 1e-4f);
}

struct Case {
  const char* what;
  Vec3 now, before;      // the object's centre, view space
  ViewportRect expected; // cut to the picture
  float tolerance;
};

class MotionBlurRegionCases : public ::testing::TestWithParam<Case> {};

TEST_P(MotionBlurRegionCases, CoversWhatTheVelocityCan) {
  const Case& c = GetParam();
  const ViewportRect a = MotionBlurRegion::ofMovingObject(kUnit, at(c.now), at(c.before), StillCamera());
  EXPECT_EQ(MotionBlurRegion::empty(a), MotionBlurRegion::empty(c.expected));
  if (MotionBlurRegion::empty(c.expected)) return;
  EXPECT_NEAR(a.x, c.expected.x, c.tolerance);
  EXPECT_NEAR(a.y, c.expected.y, c.tolerance);
  EXPECT_NEAR(a.width, c.expected.width, c.tolerance);
  EXPECT_NEAR(a.height, c.expected.height, c.tolerance);
}

constexpr ViewportRect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
constexpr ViewportRect kNone{0.0f, 0.0f, 0.0f, 0.0f};

INSTANTIATE_TEST_SUITE_P(
    Poses, MotionBlurRegionCases,
    ::testing::Values(
        Case{"off to the right", {60, 0, 10}, {60, 0, 10}, kNone, 0},
        Case{"behind the camera", {0, 0, -10}, {0.5f, 0, -10}, kNone, 0},
        Case{"around the camera", {0, 0, 0.5f}, {0, 0, 0.5f}, kWhole, 0},
        Case{"came from behind the camera", {0, 0, 5}, {0, 0, -5}, kWhole, 0},
        // Off the left edge a frame ago and off the right now: it swept across the whole width.
        Case{"swept across", {60, 0, 10}, {-60, 0, 10}, {0.0f, 0.404f, 1.0f, 0.192f}, 0.001f},
        // Its middle on the left edge: cut there; its right side is seen as far as its far corner.
        Case{
            "at the left edge", {-10.26f, 0, 10}, {-10.26f, 0, 10}, {0.0f, 0.404f, 0.0899f, 0.192f}, 0.001f}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(MotionBlurRegion, BothPosesAndTwoObjectsUnite) {
  const StillCamera camera;
  const ViewportRect left = MotionBlurRegion::ofMovingObject(kUnit, at({-4, 0, 10}), at({-4, 0, 10}), camera);
  const ViewportRect right = MotionBlurRegion::ofMovingObject(kUnit, at({4, 2, 10}), at({4, 2, 10}), camera);
  const ViewportRect moved = MotionBlurRegion::ofMovingObject(kUnit, at({4, 2, 10}), at({-4, 0, 10}), camera);
  const ViewportRect both = MotionBlurRegion::unite(left, right);
  for (const ViewportRect& a : {both, moved}) {
    EXPECT_NEAR(a.x, left.x, 1e-5f);
    EXPECT_NEAR(a.y, left.y, 1e-5f);
    EXPECT_NEAR(a.x + a.width, right.x + right.width, 1e-5f);
    EXPECT_NEAR(a.y + a.height, right.y + right.height, 1e-5f);
  }
  const ViewportRect nothing = MotionBlurRegion::unite(kNone, kNone);
  EXPECT_TRUE(MotionBlurRegion::empty(nothing));
  const ViewportRect same = MotionBlurRegion::unite(kNone, left);
  EXPECT_EQ(same.x, left.x);
  EXPECT_EQ(same.width, left.width);
}

// The camera turning moves an object on the picture as much as its own movement does.
TEST(MotionBlurRegion, LastFramesPoseIsSeenThroughLastFramesCamera) {
  StillCamera camera;
  CameraView turned;
  turned.fieldOfViewDegrees = 2.0f * kHalfFov;
  turned.rotation = glm::angleAxis(glm::radians(20.0f), kUp);
  camera.PrevViewMatrix = turned.viewMatrix();
  const ViewportRect a = MotionBlurRegion::ofMovingObject(kUnit, at({0, 0, 10}), at({0, 0, 10}), camera);
  const ViewportRect still =
      MotionBlurRegion::ofMovingObject(kUnit, at({0, 0, 10}), at({0, 0, 10}), StillCamera());
  EXPECT_GT(a.width, 1.5f * still.width);
}

// How far an object moved on a 640 x 360 picture: what tells a still one from a moving one.
TEST(MotionBlurRegion, LargestShiftIsTheFarthestCornersMove) {
  const StillCamera camera;
  constexpr int w = 640, h = 360;
  EXPECT_EQ(MotionBlurRegion::largestShift(kUnit, at({1, 2, 10}), at({1, 2, 10}), camera, w, h), 0.0f);
  // Sideways by 0.1 units, all corners alike: the nearest moves farthest on the picture.
  const float nearest = (onPicture({1.1f, 0, 9}).x - onPicture({1.0f, 0, 9}).x) * w;
  EXPECT_NEAR(MotionBlurRegion::largestShift(kUnit, at({1.1f, 0, 10}), at({1, 0, 10}), camera, w, h), nearest,
              1e-3f);
  // A wheel spinning in place: its middle stays, its rim moves.
  const Mat4 turned = at({0, 0, 10}) * glm::rotate(Mat4(1.0f), glm::radians(10.0f), kRight);
  EXPECT_GT(MotionBlurRegion::largestShift(kUnit, turned, at({0, 0, 10}), camera, w, h), 5.0f);
  EXPECT_TRUE(
      std::isinf(MotionBlurRegion::largestShift(kUnit, at({0, 0, 0.5f}), at({0, 0, 0.5f}), camera, w, h)));
}

struct PixelCase {
  ViewportRect area;
  int margin;
  PixelRect expected;
};

class MotionBlurRegionPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(MotionBlurRegionPixels, RoundOutwardsAndStayOnThePicture) {
  const PixelCase& c = GetParam();
  const PixelRect r = MotionBlurRegion::pixels(c.area, 200, 100, c.margin);
  EXPECT_EQ(r.x, c.expected.x);
  EXPECT_EQ(r.y, c.expected.y);
  EXPECT_EQ(r.width, c.expected.width);
  EXPECT_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Areas, MotionBlurRegionPixels,
                         ::testing::Values(PixelCase{kWhole, 1, {0, 0, 200, 100}},
                                           PixelCase{{0.25f, 0.5f, 0.5f, 0.25f}, 0, {50, 50, 100, 25}},
                                           PixelCase{{0.25f, 0.5f, 0.5f, 0.25f}, 2, {48, 48, 104, 29}},
                                           PixelCase{{0.101f, 0.101f, 0.2f, 0.2f}, 0, {20, 10, 41, 21}},
                                           PixelCase{{-3.0f, 0.9f, 3.1f, 5.0f}, 1, {0, 89, 21, 11}},
                                           PixelCase{{-1e6f, -1e6f, 2e6f, 2e6f}, 1, {0, 0, 200, 100}},
                                           PixelCase{kNone, 4, {0, 0, 0, 0}}));

} // namespace
} // namespace dr

/*
 * Builds the three start camera moves from one table of start, middle and end poses. The three
 * public functions choose their row through move(), so the pose, name and clip for one counter
 * belong together.
 */
#include "game/content/StartCameraClips.h"

namespace dr::game::startcams {

namespace {

struct Move {
  const char* name;
  StartPose from;
  StartPose middle;
  StartPose to;
};

const Move kMoves[3] = {
    {"cam3start1",
     {{0.997f, 0.518f, 0.081f}, {0.0f, 0.0f, 0.0f}},
     {{1.6f, 0.9f, -1.2f}, {8.0f, -20.0f, 0.0f}},
     {{0.4f, 1.6f, -2.8f}, {20.3678f, 0.0f, 0.0f}}},
    {"cam17start1",
     {{-1.43f, 0.56f, 0.79f}, {0.0f, 49.81442f, 0.0f}},
     {{-1.8f, 1.0f, -0.6f}, {10.0f, 25.0f, 0.0f}},
     {{-0.3f, 1.6f, -2.8f}, {20.3678f, 0.0f, 0.0f}}},
    {"cam10start1",
     {{0.4299995f, 0.5140793f, 0.7049575f}, {5.000153f, -0.00001525879f, -0.00001525879f}},
     {{0.2f, 0.8f, 2.4f}, {10.0f, 180.0f, 0.0f}},
     {{0.0f, 1.6f, -2.8f}, {20.3678f, 360.0f, 0.0f}}},
};

// The counter starts at 1: 2 gives row 1, "cam17start1", while 0, 4 and -1 fall back to row 0.
const Move& move(int counter) { return kMoves[(counter >= 1 && counter <= 3) ? counter - 1 : 0]; }

} // namespace

StartPose pose(int counter) { return move(counter).from; }

std::string clipName(int counter) { return move(counter).name; }

std::shared_ptr<const AnimationClip> clip(int counter) {
  const Move& m = move(counter);
  auto c = std::make_shared<AnimationClip>();
  c->name = m.name;
  c->length = kLength;
  c->wrap = WrapMode::ClampForever;
  c->key("", Channel::Position, 0.0f, m.from.position)
      .key("", Channel::Position, kLength * 0.45f, m.middle.position)
      .key("", Channel::Position, kLength, m.to.position);
  // The third move's yaw keys rise through about 0, 180 and 360; ending on 0 would make them turn
  // back.
  c->key("", Channel::Rotation, 0.0f, m.from.euler)
      .key("", Channel::Rotation, kLength * 0.45f, m.middle.euler)
      .key("", Channel::Rotation, kLength, m.to.euler);
  return c;
}

} // namespace dr::game::startcams

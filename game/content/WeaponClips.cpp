#include "game/content/WeaponClips.h"

#include "engine/anim/ClipPlayer.h"
#include "game/content/KeyedClips.h"

#include <vector>

namespace dr::game {

namespace {

struct WeaponClip {
  std::string_view name;
  float length;
  std::vector<ClipMove> moves;
};

const Vec3 kRest{0.0f};
constexpr const char* kLeftArm = "biker-v3/Bone01/leftArm";
constexpr const char* kRightArm = "biker-v3/Bone01/rightArm";

const std::vector<WeaponClip>& clips() {
  static const std::vector<WeaponClip> table{
      // From pointing ahead round the side to pointing back, and back: the tip passes over a rival
      // riding level, a little ahead or a little behind.
      {"axe_left", 1.6f, {{kLeftArm, Channel::Rotation, kRest, {0, -175, 0}, kRest}}},
      {"axe_right", 1.6f, {{kRightArm, Channel::Rotation, kRest, {0, 175, 0}, kRest}}},
      {"pistel", 2.0f, {{kRightArm, Channel::Rotation, {20, 0, 0}, {0, 0, 0}, {20, 0, 0}}}},
      {"shotgun",
       1.8f,
       {{kRightArm, Channel::Rotation, {20, 0, 0}, {-4, 0, 0}, {20, 0, 0}},
        {kLeftArm, Channel::Rotation, {20, 0, 0}, {-2, 8, 0}, {20, 0, 0}}}},
      {"missile", 1.0f, {{kRightArm, Channel::Rotation, {0, 0, 0}, {-10, 0, 0}, {0, 0, 0}}}},
  };
  return table;
}

} // namespace

float weaponClipLength(std::string_view name) {
  for (const WeaponClip& c : clips())
    if (c.name == name) return c.length;
  return 0.0f;
}

void addWeaponClips(ClipPlayer& player) {
  for (const WeaponClip& c : clips()) player.addClip(keyedClip(c.name, c.length, WrapMode::Once, c.moves));
}

} // namespace dr::game

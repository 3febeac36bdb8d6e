/*
 * Holds the clip tables of the two bike rigs and turns their rows into animations on a ClipPlayer.
 * addRiderClips walks the table of the chosen rig and joins a row's name, length and wrap mode to
 * the three-key poses that movesFor returns for that name. The poses depend on the name alone, so
 * both rigs share them, and a name movesFor does not know would still be added as a clip, without
 * moves. riderClipLength reads the same rows, which keeps follow-up timers in step with the clips.
 */
#include "game/content/RiderClips.h"

#include "engine/anim/ClipPlayer.h"
#include "game/content/KeyedClips.h"

#include <string>

namespace dr::game {

namespace {

constexpr float kBikeJumpSeconds = 0.35f;

const std::vector<RiderClipSpec> kHeavy{
    {"idle", 2.0f, WrapMode::Loop},
    {"race", 1.0f, WrapMode::Loop},
    {"boost", 1.0f, WrapMode::Loop},
    {"brake", 1.2f, WrapMode::ClampForever},
    {"kick", 1.0f, WrapMode::Once},
    {"punch", 1.0f, WrapMode::Once},
    {"death", 1.5f, WrapMode::ClampForever},
    {"one wheeling", 3.667f, WrapMode::Once},
    {"survive", 2.0f, WrapMode::ClampForever},
    {"unstable", 1.0f, WrapMode::Once},
    {"stunt2", 2.16f, WrapMode::Once},
    {"stunt4", 6.5f, WrapMode::Once},
    {"stunt5", 3.167f, WrapMode::Once},
    {"bikejump", kBikeJumpSeconds, WrapMode::Once},
    {"waveHand", 1.0f, WrapMode::Once},
    {"drift", 1.0f, WrapMode::Once},
};

// Must stay below kHeavy: constants of one source file are initialised from top to bottom, so
// further up this would copy a vector that is not built yet. The result has kHeavy's 16 rows, one
// of them shortened, plus "attack".
const std::vector<RiderClipSpec> kHarley = [] {
  std::vector<RiderClipSpec> c = kHeavy;
  for (RiderClipSpec& s : c)
    if (s.name == "one wheeling") s.length = 3.33f;
  c.push_back({"attack", 0.92f, WrapMode::Once});
  return c;
}();

// The seconds repeat the kHeavy lengths by hand, so a change to one of these stunts there has to
// be made here too.
const std::vector<DesertStunt> kCycle{
    {"one wheeling", 3.667f}, {"stunt2", 2.16f}, {"stunt4", 6.5f}, {"stunt5", 3.167f}};

// Poses as (path, channel, key values at 0, ½ and the end).
std::vector<ClipMove> movesFor(std::string_view name) {
  // Loop and Once clips end in the pose they start from, so that they repeat or finish without a
  // jump. The ClampForever ones ("brake", "death", "survive") end in the pose that is to be held.
  const Vec3 z{0.0f};
  if (name == "race") return {{"biker-v3", Channel::Rotation, {-5, 0, 0}, {-8, 0, 2}, {-5, 0, 0}}};
  if (name == "boost")
    return {{"biker-v3", Channel::Rotation, {-30, 0, 0}, {-32, 0, 0}, {-30, 0, 0}},
            {"biker-v3", Channel::Position, {0, 0.85f, -0.05f}, {0, 0.83f, -0.05f}, {0, 0.85f, -0.05f}}};
  if (name == "idle") return {{"biker-v3", Channel::Rotation, z, {3, 0, 0}, z}};
  if (name == "brake")
    return {{"biker-v3", Channel::Rotation, z, {20, 0, 0}, {15, 0, 0}},
            {"", Channel::Rotation, z, {4, 0, 0}, z}};
  if (name == "punch") return {{"biker-v3/Bone01/leftArm", Channel::Rotation, z, {0, 0, 80}, z}};
  if (name == "kick" || name == "attack")
    return {{"biker-v3/Bone01/rightArm", Channel::Rotation, z, {0, 0, -80}, z},
            {"leg", Channel::Rotation, z, {0, 0, -60}, z}};
  if (name == "death") return {{"biker-v3", Channel::Rotation, z, {40, 0, 60}, {80, 0, 90}}};
  if (name == "survive")
    return {{"biker-v3", Channel::Rotation, z, {0, 0, 50}, {10, 0, 80}},
            {"", Channel::Rotation, z, {0, 0, 40}, {0, 0, 70}}};
  if (name == "unstable")
    return {{"", Channel::Rotation, z, {0, 8, 12}, z}, {"biker-v3", Channel::Rotation, z, {0, 0, -15}, z}};
  if (name == "one wheeling") return {{"", Channel::Rotation, z, {-28, 0, 0}, z}};
  if (name == "stunt2")
    return {{"biker-v3", Channel::Position, {0, 0.85f, 0}, {0, 1.5f, 0}, {0, 0.85f, 0}},
            {"biker-v3", Channel::Rotation, z, {-90, 0, 0}, z}};
  // The rider turns once round: 180° at 3.25 s of the 6.5 s, then on to 360°, which looks like 0°.
  // An end key of 0 would turn him back instead.
  if (name == "stunt4")
    return {{"", Channel::Rotation, z, {-25, 0, 0}, z},
            {"biker-v3", Channel::Rotation, z, {0, 180, 0}, {0, 360, 0}}};
  if (name == "stunt5")
    return {{"biker-v3", Channel::Position, {0, 0.85f, 0}, {0, 1.3f, 0.2f}, {0, 0.85f, 0}},
            {"biker-v3/Bone01/rightArm", Channel::Rotation, z, {0, 0, -120}, z},
            {"biker-v3/Bone01/leftArm", Channel::Rotation, z, {0, 0, 120}, z}};
  if (name == "bikejump") return {{"", Channel::Rotation, z, {-15, 0, 0}, z}};
  if (name == "waveHand") return {{"biker-v3/Bone01/rightArm", Channel::Rotation, z, {0, 0, -150}, z}};
  if (name == "drift") return {{"", Channel::Rotation, z, {0, 25, 10}, z}};
  return {};
}

} // namespace

const std::vector<RiderClipSpec>& heavyRiderClips() { return kHeavy; }
const std::vector<RiderClipSpec>& harleyRiderClips() { return kHarley; }

float riderClipLength(bool harley, std::string_view name) {
  for (const RiderClipSpec& s : harley ? kHarley : kHeavy)
    if (s.name == name) return s.length;
  // A name from the other rig's table also ends here: "attack" gives 0.92 for the Harley but 0 for
  // the heavy bike.
  return 0.0f;
}

const DesertStunt& desertStuntFor(int oldStuntCount) {
  // Counts 1, 2 and 3 pick stunt2, stunt4 and stunt5. Zero, negative counts and 4 upwards fall
  // back to the first entry, which also keeps the index inside the table.
  if (oldStuntCount <= 0 || oldStuntCount >= 4) return kCycle[0];
  return kCycle[static_cast<std::size_t>(oldStuntCount)];
}

void addRiderClips(ClipPlayer& player, bool harley) {
  for (const RiderClipSpec& s : harley ? kHarley : kHeavy) {
    player.addClip(keyedClip(s.name, s.length, s.wrap, movesFor(s.name)));
  }
}

} // namespace dr::game

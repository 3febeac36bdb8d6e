/*
 * Holds the rival's clip tables and adds them to a ClipPlayer, the ordinary clips and the two bat
 * swings separately, so that a model gets only the set it asks for. Both paths run through add,
 * which looks up the poses by clip name in movesFor. The poses address "riderBody" and "kickLeg",
 * the names addRivalModelParts gives its nodes, so a rename has to be made in both places.
 */
#include "game/content/RivalClips.h"

#include "engine/anim/ClipPlayer.h"
#include "game/content/KeyedClips.h"

#include <memory>
#include <string>

namespace dr::game {

namespace {

const std::vector<RivalClipSpec> kClips{
    {"idle", 2.0f, WrapMode::Loop},
    {"race", 1.0f, WrapMode::Loop},
    {"death", 1.5f, WrapMode::ClampForever},
    {"punch", 0.9f, WrapMode::Once},
    {"attack", 0.9f, WrapMode::Once},
    {"unstable", 1.0f, WrapMode::Once},
    {"survive", 2.0f, WrapMode::ClampForever},
};

const std::vector<RivalClipSpec> kSwings{{"batLeft", 1.0f, WrapMode::Once},
                                         {"batRight", 1.0f, WrapMode::Once}};

// Poses as (path, channel, key values at 0, ½ and the end).
std::vector<ClipMove> movesFor(std::string_view name) {
  // The zero pose. Clips that loop or play once return to their starting pose at the last key,
  // while "death" and "survive" end fallen over because ClampForever holds that key.
  const Vec3 z{0.0f};
  if (name == "idle") return {{"riderBody", Channel::Rotation, z, {4, 0, 0}, z}};
  if (name == "race") return {{"riderBody", Channel::Rotation, {-8, 0, 0}, {-11, 0, 2}, {-8, 0, 0}}};
  // Thrown off: the rider topples over the side, the bike lies down.
  if (name == "death")
    return {{"riderBody", Channel::Rotation, z, {30, 0, -60}, {60, 0, -95}},
            {"", Channel::Rotation, z, {0, 0, -40}, {0, 0, -80}}};
  if (name == "punch") return {{"riderBody", Channel::Rotation, z, {0, 0, -25}, z}};
  // The kick: the leg swings out to the model's +x side, the rider leans away from it.
  if (name == "attack")
    return {{"kickLeg", Channel::Rotation, z, {0, 0, 75}, z},
            {"riderBody", Channel::Rotation, z, {0, 0, 15}, z}};
  if (name == "unstable")
    return {{"", Channel::Rotation, z, {0, 10, 14}, z}, {"riderBody", Channel::Rotation, z, {0, 0, -20}, z}};
  if (name == "survive")
    return {{"riderBody", Channel::Rotation, z, {20, 0, -50}, {40, 0, -85}},
            {"", Channel::Rotation, z, {0, 0, -30}, {0, 0, -75}}};
  // The swing peaks halfway, 60° at 0.5 s, and is back at rest after 1 s; batRight is the same
  // turn with the sign reversed.
  if (name == "batLeft") return {{"", Channel::Rotation, z, {0, 60, 0}, z}};
  if (name == "batRight") return {{"", Channel::Rotation, z, {0, -60, 0}, z}};
  return {};
}

void add(ClipPlayer& player, const std::vector<RivalClipSpec>& table) {
  for (const RivalClipSpec& s : table) {
    player.addClip(keyedClip(s.name, s.length, s.wrap, movesFor(s.name)));
  }
}

} // namespace

const std::vector<RivalClipSpec>& rivalClips() { return kClips; }
const std::vector<RivalClipSpec>& rivalSwingClips() { return kSwings; }

float rivalClipLength(std::string_view name) {
  // Searches the ordinary clips first, then the swings. No name is in both tables, so the order
  // does not affect the result; "batLeft" passes the first seven rows and gives 1.0.
  for (const auto* table : {&kClips, &kSwings})
    for (const RivalClipSpec& s : *table)
      if (s.name == name) return s.length;
  return 0.0f;
}

void addRivalClips(ClipPlayer& player) { add(player, kClips); }
void addRivalSwingClips(ClipPlayer& player) { add(player, kSwings); }

} // namespace dr::game

/*
 * Describes each level's opening scene as data and turns a scene's ride into an animation clip. A
 * level number goes through entryFor to an entry index, and that index then selects the ride,
 * camera and name from one table and the scenery from another. The two tables and the level lists
 * share the same order, so an entry has to be added or moved in all three. The look offset and ray
 * length are chosen by level number instead.
 */
#include "game/content/IntroEntries.h"

#include <array>

namespace dr::game::intros {

namespace {

// The bike's lane sits 0.65 left of the road's centre line.
constexpr float kLaneX = -0.65f;

// One key of the anchor's path: its position relative to the set-piece root and its rotation in
// degrees.
struct Ride {
  Vec3 pos;
  Vec3 euler;
};

// A ride with n keys lasts n - 1 seconds. It must have at least one key, because anchorStart reads
// the first.
struct Entry {
  const char* name;
  float hideDelay;
  std::vector<Ride> ride; // keys one second apart; the last one ends the entry
  Vec3 cameraPosition;
  Vec3 cameraEuler;
};

// Every ride ends in the bike's lane and above y = 0, which leaves a drop to the road after the
// release. The keys are fitted to the scenery in setPieceModel: rampJump pitches the bike by the
// same -20 degrees as its wedge, and barrelHop is at its highest, y = 1.8, at x = 3 and z = 0,
// right over the middle barrel. Move one and the other must follow.
const std::array<Entry, kEntries>& entries() {
  static const std::array<Entry, kEntries> table{{
      {"rampJump",
       1.0f,
       {{{kLaneX, 0.0f, -6.0f}, {0, 0, 0}},
        {{kLaneX, 0.0f, -2.0f}, {0, 0, 0}},
        {{kLaneX, 1.3f, 1.5f}, {-20, 0, 0}},
        {{kLaneX, 1.0f, 5.0f}, {5, 0, 0}}},
       {4.0f, 1.8f, 2.0f},
       {10, -110, 0}},
      {"trailerDrop",
       1.0f,
       {{{kLaneX, 1.2f, -5.0f}, {0, 0, 0}},
        {{kLaneX, 1.2f, 0.0f}, {0, 0, 0}},
        {{kLaneX, 0.8f, 3.5f}, {8, 0, 0}}},
       {-4.0f, 2.0f, 1.0f},
       {12, 100, 0}},
      {"duneRun",
       1.0f,
       {{{8.0f, 2.5f, -4.0f}, {15, -40, 0}},
        {{4.0f, 1.2f, 0.0f}, {10, -40, 0}},
        {{kLaneX, 0.8f, 3.0f}, {0, 0, 0}}},
       {3.0f, 2.5f, 7.0f},
       {15, 180, 0}},
      {"rockGate",
       1.0f,
       {{{kLaneX, 0.0f, -8.0f}, {0, 0, 0}},
        {{kLaneX, 0.5f, -1.0f}, {-8, 0, 0}},
        {{kLaneX, 0.9f, 3.0f}, {0, 0, 0}}},
       {-3.5f, 1.5f, 3.0f},
       {5, 150, 0}},
      {"barrelHop",
       1.0f,
       {{{6.0f, 0.0f, -3.0f}, {0, -60, 0}},
        {{3.0f, 1.8f, 0.0f}, {-15, -60, 0}},
        {{kLaneX, 1.0f, 2.5f}, {5, 0, 0}}},
       {2.0f, 1.6f, -6.0f},
       {8, 20, 0}},
      {"cactusSlalom",
       1.0f,
       {{{-6.0f, 0.0f, -6.0f}, {0, 30, 0}},
        {{-3.0f, 0.0f, -3.0f}, {0, -30, 0}},
        {{-1.5f, 0.3f, 0.0f}, {0, 30, 0}},
        {{kLaneX, 0.8f, 3.0f}, {0, 0, 0}}},
       {-7.0f, 2.2f, 4.0f},
       {14, 135, 0}},
      {"bridgeLedge",
       2.0f,
       {{{kLaneX, 0.6f, -6.0f}, {0, 0, 0}},
        {{kLaneX, 0.6f, -1.0f}, {0, 0, 0}},
        {{kLaneX, 0.3f, 2.0f}, {5, 0, 0}}},
       {3.0f, 1.2f, 3.0f},
       {5, -130, 0}},
  }};
  return table;
}

// Any index out of range reads as entry 0, including the -1 that entryFor returns for no intro, so
// callers must test for -1 first or they get the ramp jump.
const Entry& entry(int e) { return entries()[static_cast<std::size_t>(e >= 0 && e < kEntries ? e : 0)]; }

bool isOf(int level, std::initializer_list<int> levels) {
  for (int l : levels)
    if (l == level) return true;
  return false;
}

} // namespace

// The position of a list is the entry it selects: level 13 is in the third list and gives 2. No
// level stands in two lists. The levels named here are the ones whose intro column is true in
// LevelTable.cpp, so the two must be changed together.
int entryFor(int level) {
  static const std::array<std::initializer_list<int>, kEntries> byEntry{
      {{1, 10, 22}, {2, 11}, {3, 13, 25}, {4, 14, 19}, {5, 15, 30}, {6, 17}, {7, 21, 27}}};
  for (int e = 0; e < kEntries; ++e)
    if (isOf(level, byEntry[static_cast<std::size_t>(e)])) return e;
  return -1;
}

float hideDelay(int e) { return entry(e).hideDelay; }

// Levels 7, 21 and 27 are the bridgeLedge levels of entryFor, repeated here and in
// landingRayLength; giving another level that entry means editing all three lists.
Vec3 lookOffset(int level) {
  return isOf(level, {7, 21, 27}) ? Vec3(1.0f, 0.3f, 1.5f) : Vec3(2.0f, 0.3f, -1.0f);
}

// The bridgeLedge ride ends at y = 0.3, while the others end between 0.8 and 1.0. From that height
// a 0.5 ray would already reach below y = 0, so the short one waits until the bike has nearly
// landed.
float landingRayLength(int level) { return isOf(level, {7, 21, 27}) ? 0.05f : 0.5f; }

const char* setPieceName(int e) { return entry(e).name; }

// Without the lift for bike 2 this is exactly the clip's key at time 0.
Vec3 anchorStart(int e, int bikeCount) {
  return entry(e).ride.front().pos + Vec3(0.0f, bikeCount == 2 ? 0.05f : 0.0f, 0.0f);
}

Vec3 cameraPosition(int e) { return entry(e).cameraPosition; }
Vec3 cameraEuler(int e) { return entry(e).cameraEuler; }

// The outer order must match the entries table, because the same index picks both the ride and the
// scenery.
const std::vector<VisualPart>& setPieceModel(int e) {
  static const std::array<std::vector<VisualPart>, kEntries> models{{
      // rampJump: a sand wedge with wooden side boards
      {{"box", "groundDesert", {kLaneX, 0.6f, 0.0f}, {-20, 0, 0}, {2.4f, 0.3f, 3.8f}},
       {"box", "wood", {kLaneX - 1.25f, 0.5f, 0.0f}, {-20, 0, 0}, {0.1f, 0.6f, 3.8f}},
       {"box", "wood", {kLaneX + 1.25f, 0.5f, 0.0f}, {-20, 0, 0}, {0.1f, 0.6f, 3.8f}}},
      // trailerDrop: a flat bed on wheels with a cab ahead of the bike's lane
      {{"box", "steel", {kLaneX, 1.0f, -3.0f}, {0, 0, 0}, {2.4f, 0.2f, 6.0f}},
       {"wheel", "tyre", {kLaneX - 1.2f, 0.45f, -1.0f}, {0, 0, 90}, {0.9f, 0.3f, 0.9f}},
       {"wheel", "tyre", {kLaneX + 1.2f, 0.45f, -1.0f}, {0, 0, 90}, {0.9f, 0.3f, 0.9f}},
       {"box", "carRed", {kLaneX + 3.0f, 1.2f, -7.0f}, {0, 0, 0}, {2.2f, 2.0f, 2.5f}}},
      // duneRun: a long sand mound on the right verge
      {{"sphere", "groundDesert", {9.0f, 0.0f, -4.0f}, {0, 0, 0}, {9.0f, 5.0f, 8.0f}},
       {"sphere", "groundDesert", {14.0f, 0.0f, 1.0f}, {0, 0, 0}, {7.0f, 3.0f, 6.0f}}},
      // rockGate: two rocks and a plank across
      {{"sphere", "mesaRock", {kLaneX - 2.2f, 1.2f, -1.0f}, {0, 0, 0}, {1.8f, 2.6f, 1.8f}},
       {"sphere", "mesaRock", {kLaneX + 2.2f, 1.2f, -1.0f}, {0, 0, 0}, {1.8f, 2.8f, 1.8f}},
       {"box", "deadWood", {kLaneX, 2.5f, -1.0f}, {0, 0, 4}, {4.8f, 0.3f, 0.4f}}},
      // barrelHop: barrels across the verge with a plank kicker
      {{"cylinder", "barrel", {3.0f, 0.45f, -0.6f}, {0, 0, 0}, {0.6f, 0.9f, 0.6f}},
       {"cylinder", "barrel", {3.0f, 0.45f, 0.0f}, {0, 0, 0}, {0.6f, 0.9f, 0.6f}},
       {"cylinder", "barrel", {3.0f, 0.45f, 0.6f}, {0, 0, 0}, {0.6f, 0.9f, 0.6f}},
       {"box", "wood", {4.5f, 0.35f, -1.5f}, {-20, -60, 0}, {1.0f, 0.1f, 1.6f}}},
      // cactusSlalom: cacti along the bike's weave
      {{"capsule", "cactus", {-4.5f, 1.2f, -4.5f}, {0, 0, 0}, {0.5f, 2.4f, 0.5f}},
       {"capsule", "cactus", {-2.0f, 1.0f, -4.0f}, {0, 0, 0}, {0.45f, 2.0f, 0.45f}},
       {"capsule", "cactus", {-4.0f, 1.1f, -1.5f}, {0, 0, 0}, {0.5f, 2.2f, 0.5f}},
       {"capsule", "cactus", {-0.5f, 0.9f, -1.8f}, {0, 0, 0}, {0.4f, 1.8f, 0.4f}}},
      // bridgeLedge: a plank deck on posts, just above the road
      {{"box", "wood", {kLaneX, 0.5f, -3.5f}, {0, 0, 0}, {2.6f, 0.15f, 6.0f}},
       {"box", "deadWood", {kLaneX - 1.2f, 0.25f, -1.0f}, {0, 0, 0}, {0.2f, 0.5f, 0.2f}},
       {"box", "deadWood", {kLaneX + 1.2f, 0.25f, -1.0f}, {0, 0, 0}, {0.2f, 0.5f, 0.2f}},
       {"box", "deadWood", {kLaneX - 1.2f, 0.25f, -6.0f}, {0, 0, 0}, {0.2f, 0.5f, 0.2f}},
       {"box", "deadWood", {kLaneX + 1.2f, 0.25f, -6.0f}, {0, 0, 0}, {0.2f, 0.5f, 0.2f}}},
  }};
  // The same fallback to 0 as in entry(), so a bad index still gets scenery and ride that belong
  // together.
  return models[static_cast<std::size_t>(e >= 0 && e < kEntries ? e : 0)];
}

std::string entryClipName(int e) { return std::string("entry") + std::to_string(e); }

// Builds a new clip on each call, so callers should keep the result. ClampForever holds the last
// pose once the ride is over, leaving the anchor at its release point.
std::shared_ptr<const AnimationClip> entryClip(int e) {
  const Entry& en = entry(e);
  auto clip = std::make_shared<AnimationClip>();
  clip->name = entryClipName(e);
  clip->wrap = WrapMode::ClampForever;
  float t = 0.0f;
  for (const Ride& r : en.ride) {
    clip->key("anchor", Channel::Position, t, r.pos);
    clip->key("anchor", Channel::Rotation, t, r.euler);
    t += 1.0f;
  }
  // The loop has stepped t one second past the last key: four keys leave t = 4 and a length of 3.
  // The event below reads this length, so it has to be set first.
  clip->length = t - 1.0f;
  clip->events.push_back({clip->length, kEndEvent});
  return clip;
}

} // namespace dr::game::intros

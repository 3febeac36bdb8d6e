/*
 * Describes scenery and obstacles as lists of boxes, spheres and cylinders, each with a material
 * name, a centre, a size and sometimes a turn in degrees. Scenery is asked for by name through
 * sceneryModel(), which wraps the variant, looks in its cache and calls buildScenery() on a miss.
 * Fixed models are built once, on first use, and returned by reference; the bridge deck and the
 * flyover ramp depend on their arguments, so they are built anew and returned by value. In general
 * y is up and 0 is road level, with things in the bay reaching down towards its water at -6.
 */
#include "game/content/TrackVisuals.h"

#include <cmath>
#include <map>
#include <string>

namespace dr::game {

namespace {

using Parts = std::vector<VisualPart>;

// --- Desert ---

Parts mesa() {
  // The bands are 0.6 wider than the block, so they stand out 0.3 on each side; equal sizes would
  // put two faces in one plane and make them flicker. The flattened sphere reaches from y -4 to 8,
  // a slope of rubble around the foot.
  return {sphere("mesaRock", {0, 2, 0}, {80, 12, 56}), box("mesaRock", {0, 15, 0}, {58, 30, 40}),
          box("mesaBand", {0, 21, 0}, {58.6f, 3, 40.6f}), box("mesaBand", {0, 9, 0}, {58.6f, 1.5f, 40.6f}),
          box("mesaRock", {0, 31, 0}, {50, 3, 34})};
}

// The insulators rest on the crossbar: its top is at 6.6 + 0.06 = 6.66, and so is their underside,
// 6.75 - 0.09. Move the bar and they must move too.
Parts telegraphPole() {
  return {cylinder("wood", {0, 3.5f, 0}, 0.22f, 7.0f), box("wood", {0, 6.6f, 0}, {1.8f, 0.12f, 0.12f}),
          cylinder("hazardWhite", {-0.7f, 6.75f, 0}, 0.08f, 0.18f),
          cylinder("hazardWhite", {0.7f, 6.75f, 0}, 0.08f, 0.18f)};
}

// The tower has no blades: they are a separate model, windmillRotorModel(), so that they can turn
// while this part stands still.
Parts windmill() {
  Parts p;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      p.push_back(
          box("steel", {sx * 0.9f, 4.5f, sz * 0.9f}, {0.14f, 9.2f, 0.14f}, {sz * 6.0f, 0, -sx * 6.0f}));
  p.push_back(box("steel", {0, 4.0f, 0}, {1.6f, 0.1f, 1.6f}));
  p.push_back(box("steel", {0, 9.1f, 0}, {0.5f, 0.5f, 0.9f}));
  p.push_back(box("steel", {0, 9.1f, -1.3f}, {0.05f, 1.0f, 1.6f})); // tail vane
  p.push_back(cylinder("pond", {2.2f, 0.5f, 0.5f}, 2.4f, 1.0f));    // the trough it fills
  return p;
}

// --- Canyon ---

Parts canyonWall() {
  // At scale 1 a piece is 16 long, while the canyon's rule sets one down every 14 units, so
  // neighbours run into each other and read as one wall.
  return {
      box("canyonRock", {0, 12.5f, 0}, {10, 25, 16}), box("canyonBand", {0, 7.5f, 0}, {10.3f, 2.2f, 16.3f}),
      box("canyonBand", {0, 16.5f, 0}, {10.3f, 1.4f, 16.3f}), box("canyonDark", {0, 25.6f, 0}, {9, 1.2f, 15}),
      box("canyonDark", {0, 0.6f, 0}, {11, 1.2f, 16.5f})};
}

Parts boulder() {
  return {sphere("canyonRock", {0, 0.6f, 0}, {2.0f, 1.4f, 1.7f}, {0, 30, 12}),
          sphere("canyonDark", {0.7f, 0.3f, 0.4f}, {0.9f, 0.6f, 0.8f})};
}

// A part turns about its centre, so each branch's centre is set out from the trunk. The first is
// 1.6 long and turned 45 degrees: from (0.5, 2.8) its lower end comes to about (-0.07, 2.23),
// inside the trunk.
Parts deadTree() {
  return {cylinder("deadWood", {0, 1.6f, 0}, 0.25f, 3.2f),
          cylinder("deadWood", {0.5f, 2.8f, 0}, 0.12f, 1.6f, {0, 0, -45}),
          cylinder("deadWood", {-0.4f, 2.4f, 0.2f}, 0.1f, 1.2f, {20, 0, 50})};
}

Parts plateau() {
  return {box("canyonRock", {0, 20, 0}, {90, 40, 60}), box("canyonBand", {0, 28, 0}, {90.6f, 4, 60.6f}),
          box("canyonDark", {0, 41, 0}, {80, 2, 52})};
}

// The pillars' inner faces are at 8.5 - 2 = 6.5, which leaves 13 units clear at scale 1. The span
// starts at 17.5 and the pillars end at 18, so they overlap and no gap shows.
Parts rockArch() {
  // Pillars well off the road, the span high over it.
  return {box("canyonRock", {-8.5f, 9, 0}, {4, 18, 5}),
          box("canyonRock", {8.5f, 9, 0}, {4, 18, 5}),
          box("canyonBand", {-8.5f, 6, 0}, {4.3f, 1.5f, 5.3f}),
          box("canyonBand", {8.5f, 6, 0}, {4.3f, 1.5f, 5.3f}),
          box("canyonRock", {0, 19.5f, 0}, {21, 4, 5}),
          box("canyonDark", {0, 21.8f, 0}, {19, 0.8f, 4.5f})};
}

// --- Town ---

Parts house(int variant) {
  // The variant must not be negative, or it would index before the array; sceneryModel() wraps it
  // first.
  static const char* walls[] = {"wallTerracotta", "wallCream", "wallTeal", "wallOchre"};
  const char* wall = walls[variant % 4];
  // Heights run 5, 6.5, 8 and then 5 again, so variants 0 and 3 are equally tall but differ in
  // wall and roof colour.
  const float h = 5.0f + 1.5f * static_cast<float>(variant % 3);
  Parts p = {box(wall, {0, h * 0.5f, 0}, {7, h, 8})};
  p.push_back(box(variant % 2 ? "roofGrey" : "roofRed", {0, h + 0.3f, 0}, {7.4f, 0.6f, 8.4f}));
  // Windows and a door on both long faces (the box pokes out of each side).
  for (float z : {-2.3f, 0.0f, 2.3f}) {
    p.push_back(box("window", {0, h - 1.6f, z}, {7.06f, 1.1f, 1.2f}));
    // Only the taller houses have room for a lower row. At height 5 it would sit at 1.4 and cut
    // into the door, which reaches 2.0; at 6.5 it sits at 2.9, clear of it.
    if (h > 6.0f) p.push_back(box("window", {0, h - 3.6f, z}, {7.06f, 1.1f, 1.2f}));
  }
  p.push_back(box("wood", {0, 1.0f, -2.3f}, {7.06f, 2.0f, 1.0f}));
  p.push_back(box("roofGrey", {0, 0.06f, 0}, {9, 0.12f, 8.2f})); // its stretch of pavement
  return p;
}

Parts streetLamp() {
  return {cylinder("steel", {0, 2.8f, 0}, 0.14f, 5.6f), box("steel", {0, 5.5f, 0}, {1.4f, 0.1f, 0.1f}),
          box("streetLight", {0.6f, 5.4f, 0}, {0.4f, 0.12f, 0.3f})};
}

Parts tree() {
  return {cylinder("trunk", {0, 1.2f, 0}, 0.3f, 2.4f), sphere("leaves", {0, 3.2f, 0}, {2.6f, 2.4f, 2.6f}),
          sphere("leaves", {0.5f, 2.6f, 0.4f}, {1.6f, 1.4f, 1.6f})};
}

Parts apartments() {
  Parts p = {box("apartment", {0, 8, 0}, {10, 16, 10}), box("roofGrey", {0, 16.3f, 0}, {10.4f, 0.6f, 10.4f})};
  // Each box is 0.1 larger than the block in both x and z, so one box makes a band of windows on
  // all four faces.
  for (float y : {3.0f, 6.5f, 10.0f, 13.5f}) p.push_back(box("window", {0, y, 0}, {10.1f, 1.2f, 10.1f}));
  return p;
}

// The legs end at 12 and the tank begins at 11.75, so the tank sits slightly over them and no gap
// shows.
Parts waterTower() {
  Parts p;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) p.push_back(box("steel", {sx * 1.6f, 6, sz * 1.6f}, {0.3f, 12, 0.3f}));
  p.push_back(cylinder("wallCream", {0, 14, 0}, 6.0f, 4.5f));
  p.push_back(cylinder("roofRed", {0, 16.6f, 0}, 6.4f, 0.8f));
  return p;
}

Parts church() {
  return {box("wallCream", {0, 5, 0}, {10, 10, 18}), box("roofRed", {0, 10.5f, 0}, {10.5f, 1, 18.5f}),
          box("wallCream", {0, 10, -11}, {5, 20, 5}), sphere("railBlue", {0, 21.5f, -11}, {5, 5, 5}),
          box("window", {0, 6, 0}, {10.1f, 3, 2})};
}

// --- Bridge ---

Parts railing() {
  // A section runs from z 0 to 12 with posts at 0 and 6 only. The post at 12 is the first one of
  // the next section; adding it here would put two posts in one place.
  return {box("railBlue", {0, 0.95f, 6}, {0.12f, 0.12f, 12}),
          box("railBlue", {0, 0.5f, 6}, {0.08f, 0.08f, 12}), box("steel", {0, 0.5f, 0}, {0.12f, 1.0f, 0.12f}),
          box("steel", {0, 0.5f, 6}, {0.12f, 1.0f, 0.12f})};
}

Parts bridgeLamp() {
  return {cylinder("steel", {0, 3.2f, 0}, 0.14f, 6.4f), box("steel", {0, 6.3f, 0}, {1.6f, 0.1f, 0.1f}),
          box("streetLight", {0, 6.2f, 0}, {0.5f, 0.12f, 0.35f})};
}

// The column goes down to -6, the height of the water, and the cap's top at -1.0 lies inside the
// bridge deck, whose underside is at -1.22.
Parts pier() {
  return {cylinder("concrete", {0, -3.5f, 0}, 1.8f, 5.0f),
          box("concrete", {0, -1.3f, 0}, {2.6f, 0.6f, 2.6f})};
}

Parts bridgeTower() {
  Parts p = {
      box("concrete", {-5.5f, 11, 0}, {1.4f, 24, 1.8f}), box("concrete", {5.5f, 11, 0}, {1.4f, 24, 1.8f}),
      box("concrete", {0, 20, 0}, {12.4f, 1.4f, 1.6f}),  box("concrete", {0, 7, 0}, {12.4f, 0.9f, 1.4f}),
      cylinder("concrete", {-5.5f, -4, 0}, 3.0f, 6.0f),  cylinder("concrete", {5.5f, -4, 0}, 3.0f, 6.0f)};
  // Stay cables from the tower tops down to the deck edges, fore and aft.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      for (float reach : {14.0f, 26.0f}) {
        const Vec3 top{sx * 5.5f, 21.0f, 0.0f}, foot{sx * 4.3f, 1.0f, sz * reach};
        const Vec3 d = top - foot;
        // The length counts the 1.2 step sideways too: for a reach of 14 it is the root of 1.2² +
        // 20² + 14², about 24.4.
        const float len = glm::length(d);
        const float pitch = glm::degrees(std::atan2(d.z, d.y));
        p.push_back({"cylinder", "steel", (top + foot) * 0.5f, {-pitch, 0, 0}, {0.08f, len, 0.08f}});
      }
  return p;
}

// Mostly under water: the green sphere reaches from -15.5 to 6.5, so its top stands 12.5 above the
// water at -6.
Parts island() {
  return {sphere("islandGreen", {0, -4.5f, 0}, {90, 22, 60}), sphere("mesaRock", {12, -5, 8}, {40, 12, 30})};
}

Parts sailboat() {
  return {box("sail", {0, -5.4f, 0}, {1.6f, 0.8f, 5}), box("railBlue", {0, -5.75f, 0}, {1.7f, 0.3f, 5.1f}),
          cylinder("steel", {0, -2.4f, 0.4f}, 0.1f, 6), box("sail", {0, -2.8f, -0.6f}, {0.04f, 4.5f, 2.0f}),
          box("sail", {0, -3.4f, 1.3f}, {0.04f, 3.0f, 1.2f})};
}

// The float reaches from -6.1 to -5.1, so it dips just below the water at -6.
Parts buoy() {
  return {cylinder("buoyRed", {0, -5.6f, 0}, 0.8f, 1.0f), cylinder("hazardWhite", {0, -4.9f, 0}, 0.3f, 0.6f)};
}

// --- Highway at dusk ---

Parts oppositeRoad() {
  Parts p = {box("streetAsphalt", {0, -0.005f, 56}, {7, 0.01f, 112}),
             box("zebra", {-3.2f, 0.0f, 56}, {0.15f, 0.01f, 112}),
             box("zebra", {3.2f, 0.0f, 56}, {0.15f, 0.01f, 112})};
  // Dashes start a pattern every 8 units, and 112 / 8 = 14 fit exactly. The last is centred at 106
  // and the next piece's first at 112 + 2 = 114, so the rhythm carries on over the joint. A length
  // that is not a multiple of 8 would break it.
  for (float z = 2.0f; z < 112.0f; z += 8.0f) p.push_back(box("zebra", {0, 0.0f, z}, {0.15f, 0.01f, 3.0f}));
  return p;
}

Parts median() {
  return {box("duskConcrete", {0, 0.45f, 12}, {0.6f, 0.9f, 24}),
          box("duskConcrete", {0, 0.1f, 12}, {1.0f, 0.2f, 24})};
}

Parts highwayLamp() {
  return {cylinder("steel", {0, 4.5f, 0}, 0.22f, 9), box("steel", {0, 8.8f, 0}, {3.6f, 0.14f, 0.14f}),
          box("streetLight", {1.6f, 8.65f, 0}, {0.7f, 0.16f, 0.4f}),
          box("streetLight", {-1.6f, 8.65f, 0}, {0.7f, 0.16f, 0.4f})};
}

Parts guardRail() {
  Parts p = {box("steel", {0, 0.62f, 12}, {0.08f, 0.32f, 24})};
  // Stops before 24, giving six posts from 0 to 20, because the next section brings the post at
  // its own start.
  for (float z = 0.0f; z < 24.0f; z += 4.0f)
    p.push_back(box("duskConcrete", {0.1f, 0.35f, z}, {0.12f, 0.7f, 0.12f}));
  return p;
}

Parts bush() { return {sphere("bushDark", {0, 0.35f, 0}, {1.6f, 0.8f, 1.3f})}; }

// The picture faces -z, towards riders coming up the road. The layers are stacked so that none
// share a front: the panel's is at -0.15, the picture's at -0.25 and the lit strip's at -0.29.
Parts billboard(int variant) {
  const char* face = variant % 2 ? "billboardCyan" : "billboardPink";
  return {box("steel", {-2.5f, 3, 0}, {0.3f, 6, 0.3f}), box("steel", {2.5f, 3, 0}, {0.3f, 6, 0.3f}),
          box("tower", {0, 7.5f, 0}, {8.4f, 4.4f, 0.3f}), box(face, {0, 7.5f, -0.2f}, {8, 4, 0.1f}),
          box("litWindow", {0, 8.3f, -0.27f}, {5, 0.5f, 0.04f})};
}

Parts skyscraper(int variant) {
  const float h = 40.0f + 18.0f * static_cast<float>(variant % 4);
  Parts p = {box("tower", {0, h * 0.5f, 0}, {20, h, 20}), box("tower", {0, h + 3, 0}, {10, 6, 10})};
  // Lit windows on every face: thin bands poking out of the block.
  for (float y = 6.0f; y < h - 4.0f; y += 7.0f) {
    // This band shows on the two x faces and the next, 3 units higher, on the two z faces. The
    // loop stops 4 below the roof so that the higher band still fits: at height 40 the last y is
    // 34, and its partner at 37 stays under the roof.
    p.push_back(box("litWindow", {0, y, 0}, {20.2f, 0.8f, 12}));
    p.push_back(box("litWindow", {0, y + 3.0f, 0}, {12, 0.8f, 20.2f}));
  }
  p.push_back(box("hazardLight", {0, h + 6.5f, 0}, {0.6f, 0.6f, 0.6f})); // aircraft warning light
  return p;
}

// Names not listed have one look. A count must suit its builder: four covers the house's wall
// colours, but all pairings of four colours and three heights would need 12. The std::less<>
// comparison lets a string_view be looked up without building a string.
const std::map<std::string, int, std::less<>>& variantCounts() {
  static const std::map<std::string, int, std::less<>> counts = {
      {"house", 4}, {"billboard", 2}, {"skyscraper", 4}};
  return counts;
}

// Turns a name from the patch table into parts. A new model needs a branch here, and one with
// several looks also needs an entry in variantCounts(). A name without a branch, such as the
// canyon's "vultureSpawner", gives an empty list rather than an error.
Parts buildScenery(std::string_view name, int variant) {
  if (name == "cactus") return cactusModel();
  if (name == "rock") return rockModel();
  if (name == "mesa") return mesa();
  if (name == "telegraphPole") return telegraphPole();
  if (name == "windmill") return windmill();
  if (name == "canyonWall") return canyonWall();
  if (name == "boulder") return boulder();
  if (name == "deadTree") return deadTree();
  if (name == "plateau") return plateau();
  if (name == "rockArch") return rockArch();
  if (name == "house") return house(variant);
  if (name == "streetLamp") return streetLamp();
  if (name == "tree") return tree();
  if (name == "apartments") return apartments();
  if (name == "waterTower") return waterTower();
  if (name == "church") return church();
  if (name == "railing") return railing();
  if (name == "bridgeLamp") return bridgeLamp();
  if (name == "pier") return pier();
  if (name == "bridgeTower") return bridgeTower();
  if (name == "island") return island();
  if (name == "sailboat") return sailboat();
  if (name == "buoy") return buoy();
  if (name == "oppositeRoad") return oppositeRoad();
  if (name == "median") return median();
  if (name == "highwayLamp") return highwayLamp();
  if (name == "guardRail") return guardRail();
  if (name == "bush") return bush();
  if (name == "billboard") return billboard(variant);
  if (name == "skyscraper") return skyscraper(variant);
  return {};
}

} // namespace

// Gives at least 1 even for unknown names, which sceneryModel() relies on when it divides by the
// result.
int sceneryVariants(std::string_view name) {
  const auto& counts = variantCounts();
  const auto it = counts.find(name);
  return it == counts.end() ? 1 : it->second;
}

// The returned list stays valid as the cache grows, because a map does not move its entries. An
// unknown name is cached as an empty list. Nothing locks the cache, so calls must not overlap
// between threads.
const std::vector<VisualPart>& sceneryModel(std::string_view name, int variant) {
  static std::map<std::pair<std::string, int>, Parts> cache;
  // The second remainder brings negative numbers into range: for a house, -1 % 4 is -1, plus 4 is
  // 3. Variants 5 and 1 both become 1 and share one cache entry.
  const int v = ((variant % sceneryVariants(name)) + sceneryVariants(name)) % sceneryVariants(name);
  auto key = std::make_pair(std::string(name), v);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, buildScenery(name, v)).first;
  return it->second;
}

const std::vector<VisualPart>& windmillRotorModel() {
  static const Parts parts = [] {
    Parts p = {cylinder("steel", {0, 0, 0}, 0.4f, 0.3f, {90, 0, 0})};
    for (int i = 0; i < 8; ++i) {
      const float a = 45.0f * static_cast<float>(i);
      const float r = glm::radians(a);
      // Sine gives x and cosine gives y, so blade 0 points up and the angle grows clockwise, which
      // is why the turn is -a. At 90 degrees the centre is (1.1, 0) and the blade lies along x.
      // Each blade spans 0.2 to 2.0 from the centre, so its root is just within reach of the hub.
      p.push_back(
          box("steel", {std::sin(r) * 1.1f, std::cos(r) * 1.1f, 0}, {0.35f, 1.8f, 0.03f}, {0, 0, -a}));
    }
    return p;
  }();
  return parts;
}

// Drawn on a much smaller scale than the scenery, about 0.22 across the wings. The opposite 12
// degree turns raise both wing tips into a shallow V.
const std::vector<VisualPart>& vultureModel() {
  static const Parts parts = {
      box("feather", {0, 0, 0}, {0.05f, 0.04f, 0.09f}),
      box("feather", {-0.065f, 0.008f, 0}, {0.09f, 0.008f, 0.05f}, {0, 0, -12}),
      box("feather", {0.065f, 0.008f, 0}, {0.09f, 0.008f, 0.05f}, {0, 0, 12}),
      sphere("skin", {0, 0.01f, 0.055f}, {0.025f, 0.025f, 0.03f}),
  };
  return parts;
}

const std::vector<VisualPart>& crossStreetModel() {
  static const Parts parts = [] {
    // The street runs along x, across the road, and is centred on its origin. Its top is at 0.001
    // and the stripes' at 0.009, so the paint shows above the asphalt.
    Parts p = {box("streetAsphalt", {0, -0.004f, 0}, {130, 0.01f, 7.0f})};
    // Zebra crossings just outside both kerbs.
    for (float side : {-1.0f, 1.0f})
      for (int i = 0; i < 6; ++i)
        p.push_back(box("zebra", {side * 5.2f, 0.004f, -2.5f + static_cast<float>(i)}, {2.4f, 0.01f, 0.5f}));
    return p;
  }();
  return parts;
}

// The origin is at the deck's near end, with the deck running to z = length. Its top is at -0.02,
// just below road level, so that it does not share a plane with a surface at 0.
std::vector<VisualPart> bridgeDeckModel(float length, float width) {
  return {box("concrete", {0, -0.62f, length * 0.5f}, {width, 1.2f, length}),
          box("railBlue", {-width * 0.5f, -0.9f, length * 0.5f}, {0.3f, 0.5f, length}),
          box("railBlue", {width * 0.5f, -0.9f, length * 0.5f}, {0.3f, 0.5f, length})};
}

// --- Obstacles ---

const std::vector<VisualPart>& barrierModel() {
  static const Parts parts = [] {
    Parts p = {box("steel", {-0.7f, 0.45f, 0}, {0.08f, 0.9f, 0.08f}),
               box("steel", {0.7f, 0.45f, 0}, {0.08f, 0.9f, 0.08f}),
               box("steel", {-0.7f, 0.03f, 0}, {0.12f, 0.06f, 0.6f}),
               box("steel", {0.7f, 0.03f, 0}, {0.12f, 0.06f, 0.6f})};
    // Six panels 0.27 wide, with centres from -0.675 to 0.675, meet edge to edge and make a board
    // 1.62 wide; even ones are red.
    for (int i = 0; i < 6; ++i)
      p.push_back(box(i % 2 ? "hazardWhite" : "hazardRed",
                      {-0.675f + 0.27f * static_cast<float>(i), 0.75f, 0}, {0.27f, 0.32f, 0.05f}));
    return p;
  }();
  return parts;
}

// Centred on its origin instead of standing on the ground, so it must be raised to its place when
// it is used with a barrier.
const std::vector<VisualPart>& barrierLampModel() {
  static const Parts parts = {box("hazardLight", {0, 0, 0}, {0.16f, 0.16f, 0.16f})};
  return parts;
}

const std::vector<VisualPart>& roadBlockModel() {
  static const Parts parts = [] {
    Parts p = {box("concrete", {0, 0.45f, 0}, {1.3f, 0.9f, 0.5f})};
    // Four stripes of 0.325 cover the block's width of 1.3. They are 0.02 deeper than the block,
    // so they show 0.01 proud on both its front and back.
    for (int i = 0; i < 4; ++i)
      p.push_back(box(i % 2 ? "hazardWhite" : "hazardRed", {-0.49f + 0.325f * static_cast<float>(i), 0.6f, 0},
                      {0.325f, 0.3f, 0.52f}, {0, 0, 0}));
    return p;
  }();
  return parts;
}

const std::vector<VisualPart>& cratesModel() {
  static const Parts parts = {box("crateWood", {-0.35f, 0.35f, 0}, {0.7f, 0.7f, 0.7f}),
                              box("crateWood", {0.38f, 0.3f, 0.05f}, {0.6f, 0.6f, 0.6f}, {0, 15, 0}),
                              box("crateWood", {0.0f, 0.95f, 0}, {0.55f, 0.5f, 0.55f}, {0, -20, 0}),
                              box("wood", {-0.35f, 0.35f, 0}, {0.72f, 0.08f, 0.72f})};
  return parts;
}

// Both sizes are built on the first call, whichever is asked for; the flag only picks which one to
// return. mineCraterModel() takes the same flag, so pass both the same value to get a crater that
// fits its mine.
const std::vector<VisualPart>& mineModel(bool small) {
  static const Parts big = {cylinder("mineMetal", {0, 0.06f, 0}, 0.7f, 0.12f),
                            cylinder("hazardLight", {0, 0.15f, 0}, 0.14f, 0.08f),
                            cylinder("hazardOrange", {0, 0.125f, 0}, 0.45f, 0.02f)};
  static const Parts little = {cylinder("mineMetal", {0, 0.05f, 0}, 0.45f, 0.1f),
                               cylinder("hazardLight", {0, 0.12f, 0}, 0.1f, 0.06f)};
  return small ? little : big;
}

const std::vector<VisualPart>& mineCraterModel(bool small) {
  static const Parts big = {cylinder("scorch", {0, 0.01f, 0}, 1.8f, 0.02f),
                            sphere("fire", {0, 0.3f, 0}, {0.9f, 0.6f, 0.9f}),
                            sphere("scorch", {0.2f, 0.9f, 0.1f}, {1.2f, 0.9f, 1.2f})};
  static const Parts little = {cylinder("scorch", {0, 0.01f, 0}, 1.1f, 0.02f),
                               sphere("fire", {0, 0.2f, 0}, {0.5f, 0.4f, 0.5f})};
  return small ? little : big;
}

const std::vector<VisualPart>& carWreckModel() {
  static const Parts parts = {box("wreck", {0, 0.45f, 0}, {1.8f, 0.55f, 4.0f}, {0, 0, 4}),
                              box("wreck", {0, 0.9f, -0.4f}, {1.5f, 0.4f, 1.8f}, {3, 0, 0}),
                              sphere("fire", {0, 1.1f, 0.8f}, {0.8f, 0.7f, 0.8f})};
  return parts;
}

// The three discs are equally thick, and each smaller one sits 0.01 higher, so their tops are at
// 0.03, 0.04 and 0.05 and show as rings.
const std::vector<VisualPart>& targetMarkModel() {
  static const Parts parts = {cylinder("targetRing", {0, 0, 0}, 1.2f, 0.06f),
                              cylinder("tyre", {0, 0.01f, 0}, 0.8f, 0.06f),
                              cylinder("targetRing", {0, 0.02f, 0}, 0.35f, 0.06f)};
  return parts;
}

// The nose is placed by hand at the tip of the tilted body: half of 1.5 at 20 degrees goes 0.70 up
// and 0.26 back from (0.7, -0.2), close to the nose's (1.42, -0.46). Change the tilt or length and
// the nose and fins must be worked out again.
const std::vector<VisualPart>& missileStrikeModel() {
  static const Parts parts = {
      cylinder("targetRing", {0, 0.0f, 0}, 1.6f, 0.03f),
      cylinder("scorch", {0, 0.005f, 0}, 1.2f, 0.03f),
      cylinder("missileBody", {0, 0.7f, -0.2f}, 0.22f, 1.5f, {-20, 0, 0}),
      sphere("hazardRed", {0, 1.42f, -0.46f}, {0.22f, 0.3f, 0.22f}),
      box("missileBody", {0, 0.1f, 0.05f}, {0.55f, 0.2f, 0.03f}, {-20, 0, 0}),
      box("missileBody", {0, 0.1f, 0.05f}, {0.03f, 0.2f, 0.55f}, {-20, 0, 0}),
  };
  return parts;
}

// The low end is at the origin and the ramp climbs along +z to the height rise at z = run. With
// run 4 and rise 3 the deck is 5 long and pitched about 36.9 degrees.
std::vector<VisualPart> flyoverRampModel(float run, float rise, float width) {
  const float length = std::sqrt(run * run + rise * rise);
  const float pitch = glm::degrees(std::atan2(rise, run));
  // The centre is lowered by 0.06, half the deck's thickness, so that its upper face lies about on
  // the slope line. The pitch is negated because a positive turn about x would tip the far end
  // down.
  Parts p = {box("rampDeck", {0, rise * 0.5f - 0.06f, run * 0.5f}, {width, 0.12f, length}, {-pitch, 0, 0})};
  // Chevrons on the deck pointing the way up.
  for (int i = 1; i < 5; ++i) {
    // Gives 0.2, 0.4, 0.6 and 0.8 of the way up, leaving both ends of the deck clear. With run 4
    // and rise 3 the second chevron is at height 1.2, z 1.6.
    const float t = static_cast<float>(i) / 5.0f;
    p.push_back(
        box("chevron", {0, rise * t + 0.005f, run * t}, {width * 0.9f, 0.02f, 0.18f}, {-pitch, 0, 0}));
  }
  // Legs under the high end, and side rails.
  for (float side : {-0.5f, 0.5f}) {
    // Taking 0.1, a post's thickness, off the width keeps the posts' outer faces level with the
    // deck's edges: at width 3 the centres are at ±1.45 and the faces at ±1.5.
    p.push_back(box("steel", {side * (width - 0.1f), rise * 0.5f, run - 0.1f}, {0.1f, rise, 0.1f}));
    // The middle posts are half the rise tall and stand at 55% of the run, where the slope line is
    // at 55% of the rise, so their tops stay below it.
    p.push_back(
        box("steel", {side * (width - 0.1f), rise * 0.25f, run * 0.55f}, {0.08f, rise * 0.5f, 0.08f}));
    p.push_back(box("hazardOrange", {side * width, rise * 0.5f + 0.05f, run * 0.5f}, {0.06f, 0.1f, length},
                    {-pitch, 0, 0}));
  }
  return p;
}

} // namespace dr::game

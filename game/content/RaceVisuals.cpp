/*
 * Describes race scenery as lists of boxes, each with a material name, position, rotation and
 * size, and sets up the desert light. Each model is built on first call and shared by reference
 * afterwards; the light is returned by value, so a caller can alter its copy.
 */
#include "game/content/RaceVisuals.h"

namespace dr::game {

const std::vector<VisualPart>& finishArchModel() {
  // Two posts and a chequered banner across the road, centred on the marker.
  static const std::vector<VisualPart> parts = [] {
    std::vector<VisualPart> p = {
        {"box", "paintRed", {-3.9f, 2.0f, 0.0f}, {0, 0, 0}, {0.35f, 4.0f, 0.35f}},
        {"box", "paintRed", {3.9f, 2.0f, 0.0f}, {0, 0, 0}, {0.35f, 4.0f, 0.35f}},
        {"box", "paintBlack", {0.0f, 3.9f, 0.0f}, {0, 0, 0}, {8.2f, 0.9f, 0.2f}},
    };
    // Eight columns and two rows, white where column plus row is even, over the black banner. The
    // tile centres run from x −3.5 to 3.5. At z −0.11 they sit just in front of the banner's face
    // at −0.1, which keeps the two surfaces from flickering.
    for (int i = 0; i < 8; ++i)
      for (int row = 0; row < 2; ++row)
        if ((i + row) % 2 == 0)
          p.push_back({"box",
                       "white",
                       {-3.5f + i * 1.0f, 3.68f + row * 0.45f, -0.11f},
                       {0, 0, 0},
                       {1.0f, 0.45f, 0.02f}});
    // Seven white blocks half a unit wide, with equal gaps, form the line on the road; their
    // undersides rest at y 0.
    for (int i = 0; i < 14; ++i)
      if (i % 2 == 0)
        p.push_back({"box", "white", {-3.25f + i * 0.5f, 0.01f, 0.0f}, {0, 0, 0}, {0.5f, 0.02f, 0.6f}});
    return p;
  }();
  return parts;
}

// The beam is 7.5 wide so that it ends flush with the posts' outer sides: 3.6 + 0.15 = 3.75.
const std::vector<VisualPart>& checkpointModel() {
  static const std::vector<VisualPart> parts = {
      {"box", "paintBlue", {-3.6f, 1.5f, 0.0f}, {0, 0, 0}, {0.3f, 3.0f, 0.3f}},
      {"box", "paintBlue", {3.6f, 1.5f, 0.0f}, {0, 0, 0}, {0.3f, 3.0f, 0.3f}},
      {"box", "lamp", {0.0f, 3.0f, 0.0f}, {0, 0, 0}, {7.5f, 0.3f, 0.3f}},
  };
  return parts;
}

Lighting desertLighting() {
  Lighting l;
  // One constant feeds both the horizon and the fog; with different colours, distant ground would
  // stand out against the sky.
  const Vec3 haze{0.86f, 0.84f, 0.78f};
  l.skyTop = {0.13f, 0.34f, 0.78f};
  l.skyHorizon = haze;
  l.fogColour = haze;
  l.fogStart = 70.0f;
  l.fogEnd = 450.0f;
  return l;
}

const std::vector<VisualPart>& waterModel() {
  static const std::vector<VisualPart> parts = {
      {"box", "pond", {0.0f, 0.0f, 0.0f}, {0, 0, 0}, {40.0f, 0.05f, 300.0f}},
  };
  return parts;
}

const std::vector<VisualPart>& bayModel() {
  static const std::vector<VisualPart> parts = {
      {"box", "bay", {0.0f, 0.0f, 0.0f}, {0, 0, 0}, {1400.0f, 0.05f, 2200.0f}},
  };
  return parts;
}

} // namespace dr::game

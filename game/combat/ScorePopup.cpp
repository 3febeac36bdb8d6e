#include "game/combat/ScorePopup.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Visuals.h"

#include <array>
#include <vector>

namespace dr::game {

namespace {

// Seven segments: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
constexpr std::array<const char*, 10> kDigits = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                 "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

// Centre and size of a segment in a character 1 high and 0.5 wide, origin at its centre.
void segment(char s, Vec3& at, Vec3& size) {
  constexpr float w = 0.5f, t = 0.1f;
  switch (s) {
  case 'a':
    at = {0, 0.5f, 0}, size = {w, t, t};
    break;
  case 'd':
    at = {0, -0.5f, 0}, size = {w, t, t};
    break;
  case 'g':
    at = {0, 0, 0}, size = {w, t, t};
    break;
  case 'b':
    at = {w / 2, 0.25f, 0}, size = {t, 0.5f, t};
    break;
  case 'c':
    at = {w / 2, -0.25f, 0}, size = {t, 0.5f, t};
    break;
  case 'e':
    at = {-w / 2, -0.25f, 0}, size = {t, 0.5f, t};
    break;
  default:
    at = {-w / 2, 0.25f, 0}, size = {t, 0.5f, t};
    break; // f
  }
}

} // namespace

void ScorePopup::inspect(Inspector& in) {
  DR_FIELD(in, text);
  DR_FIELD(in, life);
}

void ScorePopup::onStart() {
  engine().destroyAfter(object(), life);
  // Square to the road, read by a player looking down +z.
  transform().setRotation(identityRotation());
  if (isDrawn(engine())) buildLooks();
}

void ScorePopup::onFrame() {
  transform().translate({0.0f, rise * engine().time().delta(), 0.0f}, Space::World);
}

void ScorePopup::buildLooks() {
  std::vector<VisualPart> parts;
  const float h = charHeight, advance = 0.75f * h;
  float x = -0.5f * advance * static_cast<float>(text.size() - 1);
  for (char ch : text) {
    std::string segs;
    if (ch >= '0' && ch <= '9')
      segs = kDigits[static_cast<std::size_t>(ch - '0')];
    else if (ch == '-')
      segs = "g";
    std::vector<std::pair<Vec3, Vec3>> bars;
    for (char s : segs) {
      Vec3 at, size;
      segment(s, at, size);
      bars.push_back({at * h, size * h});
    }
    if (ch == '+') {
      bars.push_back({Vec3(0.0f), Vec3(0.5f, 0.1f, 0.1f) * h});
      bars.push_back({Vec3(0.0f), Vec3(0.1f, 0.5f, 0.1f) * h});
    }
    for (auto [at, size] : bars)
      parts.push_back({"box", "popupText", {x + at.x, at.y, at.z}, Vec3(0.0f), size});
    x += advance;
  }
  addVisualParts(object(), parts);
  for (Transform* c : transform().children())
    if (auto* r = c->object().get<MeshRenderer>()) r->tint = color;
}

} // namespace dr::game

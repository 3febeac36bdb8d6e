/*
 * Builds the UI's font set by testing candidate paths in order, keeping the first usable file for
 * each weight and baking it into the atlas at several sizes. The two weights are handled
 * independently, so one may be missing while the other comes from a file. The built-in font is
 * added only when neither weight produced a bake.
 */
#include "engine/backends/UiFontLoader.h"

#include <imgui.h>

#include <array>
#include <fstream>

namespace dr {

std::vector<std::string> UiFontLoader::regularCandidates() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"};
}

std::vector<std::string> UiFontLoader::boldCandidates() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"};
}

bool UiFontLoader::usableFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 4> magic{};
  // A file shorter than four bytes fails here just like a missing one.
  if (!in.read(reinterpret_cast<char*>(magic.data()), magic.size())) return false;
  const auto is = [&](unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    return magic[0] == a && magic[1] == b && magic[2] == c && magic[3] == d;
  };
  // Accepts TrueType outlines under either tag and OpenType with CFF outlines; a font collection,
  // which starts with ttcf, is refused.
  return is(0, 1, 0, 0) || is('t', 'r', 'u', 'e') || is('O', 'T', 'T', 'O');
}

static std::string firstUsable(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates)
    if (UiFontLoader::usableFontFile(path)) return path;
  return {};
}

static std::vector<UiFontSet::Bake> bake(ImFontAtlas& atlas, const std::string& path) {
  std::vector<UiFontSet::Bake> out;
  for (float size : UiFontLoader::bakeSizes()) {
    ImFontConfig cfg;
    // Large bakes need no sub-pixel oversampling; it would only grow the atlas.
    cfg.OversampleH = size < 30.0f ? 2 : 1;
    cfg.OversampleV = 1;
    // Bakes must stay in ascending size, because UiFontSet::pick takes the first one large enough:
    // 42 pixels needs 39.9 and gets the 40 bake, 43 needs 40.85 and gets the 80.
    if (ImFont* f = atlas.AddFontFromFileTTF(path.c_str(), size, &cfg)) out.push_back({f, size});
  }
  return out;
}

UiFontSet UiFontLoader::addTo(ImFontAtlas& atlas) {
  UiFontSet set;
  const std::string regular = firstUsable(regularCandidates());
  const std::string bold = firstUsable(boldCandidates());
  // Bold first: it is the UI's usual face, and the first face added is ImGui's default.
  if (!bold.empty()) set.bold = bake(atlas, bold);
  if (!regular.empty()) set.regular = bake(atlas, regular);
  // Must come before the fallback is added, which would make the set non-empty and the flag true.
  set.fromFiles = !set.empty();
  if (set.empty()) {
    ImFontConfig cfg;
    cfg.SizePixels = 13.0f;
    set.regular.push_back({atlas.AddFontDefault(&cfg), 13.0f});
  }
  return set;
}

} // namespace dr

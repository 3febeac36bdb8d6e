/*
 * Dresses the intro's dummy in the player's saved colours. onStart builds the bike and shirt names
 * from the store and maps them to material names, and applyLooks() turns those into tints on the
 * child meshes.
 */
#include "game/race/CutSceneTextureWork.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Visuals.h"
#include "game/core/ProfileKeys.h"

#include <cctype>

namespace dr::game {

namespace {
// The order must match the two bike texture arrays, as a position found here indexes them.
constexpr std::array<const char*, 5> kColours{"yellow", "red", "grey", "blue", "black"};
}

void CutSceneTextureWork::inspect(Inspector& in) {
  DR_FIELD(in, bike);
  DR_FIELD(in, biker);
  DR_FIELD(in, bikeMat);
  DR_FIELD(in, bikerMat);
}

// "heavyred" gives 1 and "harleyblack" 4 when `harley` matches the prefix; an unknown name gives
// -1.
int CutSceneTextureWork::bikeTextureIndex(const std::string& name, bool harley) {
  const std::string prefix = harley ? "harley" : "heavy";
  for (std::size_t i = 0; i < kColours.size(); ++i)
    if (name == prefix + kColours[i]) return static_cast<int>(i);
  return -1;
}

// Names count from 1 and the array from 0: "shirt10" gives 9, while "shirt11" gives -1.
int CutSceneTextureWork::shirtIndex(const std::string& name) {
  for (int i = 1; i <= 10; ++i)
    if (name == "shirt" + std::to_string(i)) return i - 1;
  return -1;
}

void CutSceneTextureWork::onStart() {
  const SettingsStore* store = engine().services().store;
  if (!store) return;
  bike = (harley ? "harley" : "heavy") + store->getString(keys::bikeColor);
  biker = store->getString(keys::shirtColor);
  // An unknown colour leaves the material name as it was.
  if (const int i = bikeTextureIndex(bike, harley); i >= 0)
    bikeMat = (harley ? bikeTextureHarley : bikeTextureHeavy)[static_cast<std::size_t>(i)];
  if (const int i = shirtIndex(biker); i >= 0) bikerMat = shirts[static_cast<std::size_t>(i)];
  applyLooks();
}

// The parts are the direct children, named after their materials; a tint re-colours the paint.
void CutSceneTextureWork::applyLooks() {
  if (SceneObject* body = object().child("body")) {
    std::string lower = bikeMat;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const Vec4 paint = bikePaint(lower);
    for (Transform* part : body->transform().children()) {
      const std::string& name = part->object().name();
      // The prefix test also guarantees the five characters that substr(5) skips: "paintred"
      // leaves "red". Dividing by the part's own paint cancels it when the tint multiplies: for
      // 0.5 painted and 0.25 wanted, the tint is 0.5.
      if (MeshRenderer* r = part->object().get<MeshRenderer>(); r && name.rfind("paint", 0) == 0)
        r->tint = paint / bikePaint(name.substr(5));
    }
  }
  if (SceneObject* rider = object().child("rider"))
    for (Transform* part : rider->transform().children())
      if (MeshRenderer* r = part->object().get<MeshRenderer>(); r && part->object().name() == "shirt")
        r->tint = shirtColour(bikerMat);
}

} // namespace dr::game

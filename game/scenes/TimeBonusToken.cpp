#include "game/scenes/TimeBonusToken.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/track/MoveTowardsObject.h"

namespace dr::game {

namespace {

// Starts over the middle of the road (measured from the top-right corner, like the timer) and
// flies up to the timer.
constexpr Vec2 kStart{-640.0f, 300.0f};
constexpr Vec2 kSize{70.0f, 70.0f};
const Vec4 kCyan{0.25f, 0.85f, 1.0f, 1.0f};

SceneObject& buildToken(Engine& engine) {
  engine.beginBuild();
  SceneObject& token = engine.createObject(kTimeBonusTokenPrefab);
  token.add<UiRect>(UiPlacement::at(anchor::kTopRight, kStart, kSize));
  UiImage& face = token.add<UiImage>(kCyan);
  face.setShape(ImageShape::Ring);
  face.setRingWidth(10.0f);
  SceneObject& label = engine.createObject("label", &token);
  label.add<UiRect>(UiPlacement::stretch());
  label.add<UiText>("+10", 26.0f).setColour(kCyan);
  token.add<MoveTowardsObject>();
  engine.endBuild();
  return token;
}

} // namespace

void registerTimeBonusToken(PrefabLibrary& prefabs) { prefabs.add(kTimeBonusTokenPrefab, &buildToken); }

} // namespace dr::game

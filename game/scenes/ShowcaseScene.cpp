/*
 * Builds a small demo world once: light, ground, scattered props, a bike, oncoming cars, barrels
 * and a heads-up display. It then hands the moving parts to one ShowcaseDriver, which animates
 * them from there on. The driver is created before the cars, sound and widgets because each of
 * those is stored in it as it is made, and the slider and button call back into it.
 */
#include "game/scenes/ShowcaseScene.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Visuals.h"
#include "game/scenes/ShowcaseDriver.h"

namespace dr::game {

// A shadow radius of 0 or less means no shadow caster, which is how the scattered props are made.
static SceneObject& model(Engine& engine, const char* name, const std::vector<VisualPart>& parts, Vec3 at,
                          float shadow) {
  SceneObject& o = engine.createObject(name);
  o.transform().setPosition(at);
  addVisualParts(o, parts);
  if (shadow > 0.0f) o.add<BlobShadowCaster>().radius = shadow;
  return o;
}

void buildShowcaseScene(Engine& engine) {
  engine.createObject("light").add<SceneLighting>();
  SceneObject& world = engine.createObject("world");
  addDesertGround(engine, world, -900.0f, 800.0f, 3.0f);

  Random& random = engine.cosmeticRandom();
  for (int i = 0; i < 120; ++i) {
    const float side = random.value() < 0.5f ? -1.0f : 1.0f;
    // The distance from x = 3 is at least 8 on either side, so the strip from −5 to 11 stays free
    // for the road and its traffic.
    const float x = 3.0f + side * random.range(8.0f, 60.0f);
    const float z = random.range(-900.0f, 800.0f);
    // Every third prop is a rock, so the 120 make 40 rocks and 80 cacti.
    SceneObject& prop =
        model(engine, i % 3 ? "cactus" : "rock", i % 3 ? cactusModel() : rockModel(), {x, 0, z}, 0.0f);
    prop.transform().setEulerAngles({0.0f, random.range(0.0f, 360.0f), 0.0f});
    prop.transform().setLocalScale(Vec3(random.range(0.8f, 1.6f)));
    prop.transform().setParent(&world.transform());
  }

  SceneObject& bike = model(engine, "bikeParent", bikeModel("yellow"), {3.0f, 0.0f, -860.0f}, 0.9f);
  SceneObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.add<SceneCamera>().farClip = 500.0f;

  auto& driver = engine.createObject("showcase").add<ShowcaseDriver>();
  driver.bike = &bike;
  driver.camera = &camera;
  for (int i = 0; i < 6; ++i) {
    // Odd cars take the lane at 1.3 and even ones 4.7, spaced 40 apart from −820 to −620, ahead of
    // the bike's start at −860.
    const float x = i % 2 ? 1.3f : 4.7f;
    driver.cars.push_back(&model(engine, "car", carModel(i), {x, 0.0f, -820.0f + 40.0f * i}, 2.2f));
    driver.cars.back()->transform().setEulerAngles({0, 180, 0});
  }
  for (int i = 0; i < 8; ++i)
    model(engine, "barrel", barrelModel(), {i % 2 ? 0.4f : 5.6f, 0.0f, -840.0f + 25.0f * i}, 0.5f);

  SoundEmitter& sound = bike.add<SoundEmitter>();
  sound.setClip("heavyBikeEngine");
  sound.source().setLoop(true);
  sound.source().setVolume(0.6f);
  driver.engineSound = &sound;

  Canvas& hud = UiFactory::canvas(engine, "showcaseHud");
  SceneObject& root = hud.object();
  UiFactory::text(root, "titleText", UiPlacement::at(anchor::kTopLeft, {30, 24}, {520, 70}), "DUST RIDERS",
                  56.0f);
  driver.speedText = &UiFactory::text(
      root, "speedText", UiPlacement::at(anchor::kTopRight, {-30, 24}, {320, 60}), "0 km/h", 44.0f);
  UiFactory::text(root, "fuelLabel", UiPlacement::at(anchor::kBottomLeft, {30, -96}, {300, 40}), "FUEL",
                  30.0f);
  UiFactory::image(root, "fuelBack", UiPlacement::at(anchor::kBottomLeft, {30, -40}, {420, 44}),
                   {0.1f, 0.06f, 0.03f, 0.8f});
  // At 408 by 32 inside a back of 420 by 44, the bar leaves a rim of 6 units on each side.
  UiImage& fuel =
      UiFactory::image(root, "fuelBar", UiPlacement::at(anchor::kBottomLeft, {36, -46}, {408, 32}),
                       {0.97f, 0.56f, 0.13f, 1.0f});
  fuel.setFillMethod(FillMethod::Horizontal);
  driver.fuelBar = &fuel;
  UiFactory::text(root, "pitchLabel", UiPlacement::at(anchor::kBottomCentre, {0, -96}, {400, 40}),
                  "ENGINE PITCH", 30.0f);
  // The starting value of 1.0 equals the driver's default pitch, so the two agree before the
  // slider is first moved.
  UiSlider& slider = UiFactory::slider(
      root, "pitchSlider", UiPlacement::at(anchor::kBottomCentre, {0, -40}, {420, 44}), 0.5f, 2.0f, 1.0f);
  // The callbacks hold the driver by reference, so it must live as long as the slider and the
  // button do.
  slider.whenChanged([&driver](float v) { driver.pitch = v; });
  UiButton& honk = UiFactory::button(root, "honkBtn",
                                     UiPlacement::at(anchor::kBottomRight, {-30, -30}, {220, 90}), "HONK");
  honk.whenClicked([&driver] { driver.honk(); });
}

} // namespace dr::game

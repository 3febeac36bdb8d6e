/*
 * Moves the showcase objects each frame from elapsed time and feeds the gauges, sound and speed
 * text from the same values. The scene builder fills the pointers before the first frame; all but
 * the entries of cars may be null, and the part that needs a missing one is skipped.
 */
#include "game/scenes/ShowcaseDriver.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <cstdio>

namespace dr::game {

void ShowcaseDriver::inspect(Inspector& in) {
  DR_FIELD(in, speed);
  DR_FIELD(in, pitch);
  DR_FIELD(in, honks);
  DR_OPERATION(in, honk);
}

void ShowcaseDriver::honk() {
  ++honks;
  if (engineSound) engineSound->playOneShot("brakeScreech", 0.8f);
}

void ShowcaseDriver::onStart() {
  if (engineSound) engineSound->source().play();
}

void ShowcaseDriver::onFrame() {
  const float dt = engine().time().delta();
  const float t = static_cast<float>(engine().time().gameTime());
  if (bike) {
    Vec3 p = bike->transform().position();
    p.z += speed * dt;
    // Jumps back to the start of the road, so the ride never ends.
    if (p.z > 780.0f) p.z = -880.0f;
    p.x = 2.8f + 1.2f * std::sin(t * 0.7f);
    bike->transform().setPosition(p);
    bike->transform().setEulerAngles({0.0f, 0.0f, 350.0f + 10.0f * std::cos(t * 0.7f)});
    if (camera) {
      camera->transform().setPosition(p + Vec3(0.0f, 2.6f, -6.5f));
      camera->transform().lookAt(p + Vec3(0.0f, 1.0f, 6.0f));
    }
  }
  for (SceneObject* car : cars) {
    Vec3 p = car->transform().position();
    p.z -= 18.0f * dt;
    // A car more than 20 units behind the bike reappears about 240 ahead, so a few cars make
    // endless traffic.
    if (bike && p.z < bike->transform().position().z - 20.0f) p.z += 260.0f;
    car->transform().setPosition(p);
  }
  if (Input* input = engine().services().input; input && input->keyWentDown(Key::Space)) honk();
  if (engineSound) engineSound->source().setPitch(pitch);
  if (fuelBar) fuelBar->setFillAmount(0.5f + 0.5f * std::cos(t * 0.4f));
  if (speedText) {
    char text[32];
    // At speed 22 and pitch 1 this shows 165; the cast drops the fraction.
    std::snprintf(text, sizeof text, "%d km/h", static_cast<int>(speed * 7.5f * pitch));
    speedText->setText(text);
  }
}

} // namespace dr::game

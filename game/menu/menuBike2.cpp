/*
 * Restarts the riding clip at its set speed on start, then on each frame turns the wheels and
 * matches the engine sound to the sound setting.
 */
#include "game/menu/menuBike2.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "game/menu/MenuAudio.h"

namespace dr::game {

void menuBike2::inspect(Inspector& in) { DR_FIELD(in, race); }

void menuBike2::onStart() {
  count = 0;
  if (!anim) return;
  anim->stopAll();
  if (ClipState* s = anim->state(race)) s->speed = kClipSpeed;
  anim->play(race);
}

void menuBike2::onFrame() {
  const float turn = kWheelDegreesPerSecond * engine().time().delta();
  for (Transform* w : {frontWheel, rearWheel})
    if (w) w->rotate({0.0f, 0.0f, turn});
  if (!bikeSound) return;
  AudioSource& s = bikeSound->source();
  if (soundOff(engine())) {
    if (s.isPlaying()) s.pause();
  } else if (!s.isPlaying()) {
    // A paused source is resumed first; play() follows only if it is still silent.
    if (s.isPaused()) s.resume();
    if (!s.isPlaying()) s.play();
  }
}

} // namespace dr::game

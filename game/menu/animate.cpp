/*
 * Plays three clips in an endless coroutine while the per-frame code levels the root's roll and
 * swaps the shadows. onStart records the root's position before it starts the loop. onTriggerEnter
 * later writes that position to the direct parent.
 */
#include "game/menu/animate.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Contact.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace dr::game {

void animate::inspect(Inspector& in) {
  DR_FIELD(in, flip);
  DR_FIELD(in, playing);
  DR_FIELD(in, startPosition);
}

SceneObject& animate::root() const {
  SceneObject* o = &object();
  while (o->parent()) o = o->parent();
  return *o;
}

void animate::onStart() {
  startPosition = root().transform().position();
  if (flip) {
    Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
  }
  startRoutine(loop());
}

Routine animate::loop() {
  for (;;) {
    for (const std::string* clip : {&punch, &onewheeling, &kick}) {
      playing = *clip;
      if (anim) anim->play(*clip);
      // Without a clip player the wait is still kRest, so the endless loop yields on each pass
      // instead of spinning.
      co_await WaitGameSeconds{(anim ? anim->length(*clip) : 0.0f) + kRest};
    }
  }
}

void animate::onFrame() {
  Transform& r = root().transform();
  Vec3 e = r.eulerAngles();
  // The remainder folds the roll into -180 to 180, so 360 counts as level while 359 becomes -1 and
  // is reset.
  if (std::fabs(std::remainder(e.z, 360.0f)) > 1e-3f) {
    e.z = 0.0f;
    r.setEulerAngles(e);
  }
  if (object().name().find("menu") == std::string::npos || !anim) return;
  const bool stunt = anim->isPlaying("stunt2");
  if (realShadow) realShadow->setActive(stunt);
  if (shadow) shadow->setActive(!stunt);
}

void animate::onTriggerEnter(const Contact& contact) {
  if (!contact.otherObject || contact.otherObject->name().find("respawn") == std::string::npos) return;
  if (SceneObject* p = object().parent()) p->transform().setPosition(startPosition);
}

} // namespace dr::game

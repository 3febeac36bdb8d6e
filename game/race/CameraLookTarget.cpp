/*
 * Holds the camera at a level-dependent offset from the selected dummy bike and turns it to face
 * the bike; the dummy is looked up on enabling.
 */
#include "game/race/CameraLookTarget.h"

#include "engine/core/Engine.h"
#include "game/content/IntroEntries.h"
#include "game/race/CutSceneManager.h"

namespace dr::game {

void CameraLookTarget::inspect(Inspector& in) { DR_FIELD(in, targetName); }

void CameraLookTarget::onEnable() {
  if (CutSceneManager* intro = CutSceneManager::find(engine())) target = intro->dummy();
  targetName = target ? target->name() : "";
}

void CameraLookTarget::onFrame() {
  if (!target) return;
  const CutSceneManager* intro = CutSceneManager::find(engine());
  const Vec3 at = target->transform().position();
  transform().setPosition(at + intros::lookOffset(intro ? intro->levelNo : 1));
  // Comes after the move, because the direction depends on the new position.
  transform().lookAt(at);
}

} // namespace dr::game

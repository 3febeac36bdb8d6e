#pragma once
// The two rival trees of the race scene. A rival is one object tree, on physics layer 8:
//
//   root ("opponentFatguyBike" for rival 0, "heavybike endless" for rival 1): rigid body (it never
//     turns), one narrow box from the bike to the rider's shoulders, the racer AI of the member
//     (RivalTable), OpponentWeaponAI (live on level 19 only) and an audio source; for the close
//     rivals' members (newLevelHarley, level1Harley) also the crash component (newLevelCrashed /
//     level1Crashed) and the side detector (newPlayerDetection / level1PlayerDetection);
//     children "COM", "wheel_r" (the one, driven wheel), "healthBar", "shadow";
//   the rider model ("opponentFatguy" / "opponentTallguys", kModelHeight up): its clips, its melee
//     component (knockOutControl on the close rivals, NewopponentControl under followPlayer and
//     newlevelHeavy, physicsControl under enemy_movement), the rider and bike meshes wearing look
//     0, the wheels "WheelFL" / "WheelRL", the ray origins "leg" and "hand"; on level 19 the bat and
//     the axe on the rider's back, and the armed rider "weaponisedPlayer" with one of each in
//     either hand.
//
// Each tree is built inactive at its seat's entry lane; LevelController switches on the rivals its
// level names.

#include "game/content/RivalTable.h"

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

class CameraViews;
class RivalRacerAI;
class RivalCrashBase;

struct RivalBuild {
  SceneObject* root = nullptr;
  RivalRacerAI* racer = nullptr;
  RivalCrashBase* crash = nullptr;
};

// Rival 0 (`opponent1`) or 1 (`opponent2`) for `level`, racing beside the player's `bike`, driven
// by the level's member (RivalTable) unless another is given.
RivalBuild buildRival(Engine& engine, int index, int level, SceneObject& bike, CameraViews* camera);
RivalBuild buildRival(Engine& engine, int index, int level, SceneObject& bike, CameraViews* camera,
                      rivals::Member member);
// Each one's crash component knows the other rival.
void pairRivals(const RivalBuild& a, const RivalBuild& b);

} // namespace dr::game

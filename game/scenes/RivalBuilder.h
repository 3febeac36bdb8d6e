#pragma once
// The two rival trees of the race scene. A rival is one object tree, on physics layer 8:
//
//   root ("opponentFatguyBike" for rival 0, "heavybike endless" for rival 1): rigid body (it never
//     turns), one narrow box from the bike to the rider's shoulders, the racer AI of the level's member
//     (RivalTable), its crash component (level1Crashed under level1Harley, newLevelCrashed otherwise), its
//     side detector (level1PlayerDetection / newPlayerDetection), OpponentWeaponAI (live on level 19 only)
//     and an audio source; "COM", "wheel_r" (the one, driven wheel), "healthBar", "shadow"; the rider model
//     ("opponentFatguy" / "opponentTallguys", kModelHeight up): its clips, its melee component
//     knockOutControl, the rider and bike meshes wearing look 0, the wheels "WheelFL" / "WheelRL", the ray
//     origins "leg" and "hand"; on level 19 the bat and the axe on the rider's back, and the armed rider
//     "weaponisedPlayer" with a bat and an axe in each hand.
//
// Each tree is built inactive at its seat's entry lane; LevelController switches on the rivals its
// level names.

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

// Rival 0 (`opponent1`) or 1 (`opponent2`) for `level`, racing beside the player's `bike`.
RivalBuild buildRival(Engine& engine, int index, int level, SceneObject& bike, CameraViews* camera);
// Each one's crash component knows the other rival.
void pairRivals(const RivalBuild& a, const RivalBuild& b);

} // namespace dr::game

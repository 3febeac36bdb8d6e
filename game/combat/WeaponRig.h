#pragma once
// The player's weapons as models on the bike built by the bike prefab. Under each rider rig: the
// holstered weapons (the plain and the long bat, the axe and the shotgun on the back, the pistol at
// the hip, the launcher over the shoulder) and the attacking rider "tallWeaponised" / "fatWeaponised"
// with its clips, the weapons on its back ("back/bat", ...), the weapons in its hands
// ("biker-v3/Bone01/leftArm/batLeftInner", ...), the swing trails and the ray points at the weapon
// tips ("leftRaycast", "rightRaycast"). On the bike: the three launchers with their muzzle flashes
// and tracers. In the scene: the player's missile "playerMissile" (hidden until launched).

namespace dr {
class SceneObject;
}

namespace dr::game {

class weaponAI;

// Builds the models and sets `weapons`' references to the launchers, the rocket and the two
// attacking riders. Call while the bike is being built, after its rider rigs.
void buildWeaponRig(SceneObject& bikeRoot, weaponAI& weapons);

} // namespace dr::game

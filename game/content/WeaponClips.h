#pragma once
// The attacking rider's clips: the left and right swing ("axe_left", "axe_right"), the pistol
// ("pistel"), the shotgun and the missile launcher, with their lengths (seconds at speed 1) and the
// keyframes that make them visible on the weaponised rider ("biker-v3/Bone01/leftArm", ...). A
// swing turns the arm from pointing ahead round the side to pointing back at half the clip and
// back again, so the weapon's tip sweeps the whole side of the bike.

#include <string_view>

namespace dr {
class ClipPlayer;
}

namespace dr::game {

// 0 for a name that is not one of the five.
float weaponClipLength(std::string_view name);
void addWeaponClips(ClipPlayer& player);

} // namespace dr::game

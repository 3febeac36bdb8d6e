#pragma once
// What the garage's weapon choice means in a race: which melee weapon the rider carries and which
// gun, the names a hit passes to a rival, the reach of each gun and the rig models shown. Stored
// values outside the known ones read as the first-run choice (plain bat, pistol, no bat colour,
// "shirt1"), so a damaged profile never picks a model that does not exist.

#include <string>
#include <string_view>

namespace dr::game::weapons {

enum class Melee { Bat = 0, Axe = 1, ColouredBat = 2 };
enum class Gun { Pistol = 0, Shotgun = 1, Launcher = 2 };

Melee meleeFrom(int batSelect);
Gun gunFrom(int pistolSelect);
// The coloured bat's item name by the colour word it holds ("red", "blue", "yellow", in that
// order): "redBat", "blueBat", "yellowBat"; "" (no colour) for anything else.
std::string batColourFrom(std::string_view batColor);
// Index into the three bat textures: blue 0, red 1, yellow 2; -1 for none.
int batTextureIndex(std::string_view batColour);
// "shirt1" … "shirt10", else "shirt1".
std::string shirtFrom(std::string_view shirtColor);

// The name a melee hit passes to the rival: "bat" for either bat, "axe".
const char* meleeName(Melee m);
// The gun's name ("pistol", "shotgun", "missile"), its attacking clip and its reach in units: a
// mission target is hit up to `range` away, a rival up to `range` + 10.
const char* gunName(Gun g);
const char* gunClip(Gun g); // "pistel", "shotgun", "missile"
float gunRange(Gun g);      // 40, 50, 60
// The holstered model's path under the rig and the attacking rider's weapon names.
const char* holsteredMelee(Melee m); // "…/baseball bat", "…/axe", "…/long bat"
const char* holsteredGun(Gun g);

// A rival's window ahead for a shot: from 5 to range + 10, ends included.
inline constexpr float kRivalNearest = 5.0f;
inline constexpr float kRivalBeyondRange = 10.0f;
// A mission target counts from just beyond 1 up to the range, included.
inline constexpr float kTargetNearest = 1.0f;

bool isGangsterLevel(int level); // 18, 26

} // namespace dr::game::weapons

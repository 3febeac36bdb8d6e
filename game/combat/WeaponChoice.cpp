/*
 * Translates stored garage choices into enums and item names, and those into the names, clips,
 * ranges, texture indices and rig paths a race works with. The functions are plain lookups that
 * change no game state, and each ends in a fallback, so an unknown value still gets an answer.
 */
#include "game/combat/WeaponChoice.h"

namespace dr::game::weapons {

namespace {
constexpr const char* kSpine1 = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/";
bool holds(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
} // namespace

// 0 has no branch of its own: it shares the plain bat with every unknown number.
Melee meleeFrom(int batSelect) {
  return batSelect == 1 ? Melee::Axe : batSelect == 2 ? Melee::ColouredBat : Melee::Bat;
}

Gun gunFrom(int pistolSelect) {
  return pistolSelect == 1 ? Gun::Shotgun : pistolSelect == 2 ? Gun::Launcher : Gun::Pistol;
}

std::string batColourFrom(std::string_view batColor) {
  // The word may stand anywhere but case counts: "darkblue" gives "blueBat", "Blue" gives the
  // empty string.
  if (holds(batColor, "red")) return "redBat";
  if (holds(batColor, "blue")) return "blueBat";
  if (holds(batColor, "yellow")) return "yellowBat";
  return "";
}

int batTextureIndex(std::string_view batColour) {
  // Expects the item names batColourFrom returns; a bare "blue" gives -1.
  if (batColour == "blueBat") return 0;
  if (batColour == "redBat") return 1;
  if (batColour == "yellowBat") return 2;
  return -1;
}

std::string shirtFrom(std::string_view shirtColor) {
  // Whole names are compared, so "shirt11" and "shirt01" both fall back to "shirt1".
  for (int n = 1; n <= 10; ++n)
    if (shirtColor == "shirt" + std::to_string(n)) return std::string(shirtColor);
  return "shirt1";
}

const char* meleeName(Melee m) { return m == Melee::Axe ? "axe" : "bat"; }

const char* gunName(Gun g) {
  return g == Gun::Shotgun ? "shotgun" : g == Gun::Launcher ? "missile" : "pistol";
}

const char* gunClip(Gun g) {
  // The pistol's clip is spelled differently from its gunName, so the two are not interchangeable.
  return g == Gun::Shotgun ? "shotgun" : g == Gun::Launcher ? "missile" : "pistel";
}

float gunRange(Gun g) { return g == Gun::Shotgun ? 50.0f : g == Gun::Launcher ? 60.0f : 40.0f; }

const char* holsteredMelee(Melee m) {
  // Static, because the caller receives a pointer into these strings; with ordinary locals it
  // would dangle on return.
  static const std::string bat = std::string(kSpine1) + "baseball bat";
  static const std::string axe = std::string(kSpine1) + "axe";
  static const std::string longBat = std::string(kSpine1) + "long bat";
  return (m == Melee::Axe ? axe : m == Melee::ColouredBat ? longBat : bat).c_str();
}

const char* holsteredGun(Gun g) {
  static const std::string shotgun = std::string(kSpine1) + "shotgun";
  if (g == Gun::Shotgun) return shotgun.c_str();
  return g == Gun::Launcher ? "Bip01/Bip01 Pelvis/Bip01 Spine/missileLauncher" : "Bip01/Bip01 Pelvis/pistol";
}

bool isGangsterLevel(int level) { return level == 18 || level == 26; }

} // namespace dr::game::weapons

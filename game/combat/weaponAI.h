#pragma once
// The player's weapons and the race's consumable buttons, on the bike's root. It dresses the active
// rider rig with the chosen weapons (holstered while riding, on the attacking rider while a strike
// runs, in the hand for the strike itself), swings the bat or the axe from the two melee buttons
// (rays down from the weapon's tip find a rival, one hit a strike), fires the pistol, the shotgun
// or the missile launcher from the fire button (a range and lane test against the two close rivals
// and the level's mission target: the jeep, the nearest gangster ahead, the nearest target car
// ahead), runs the boost and shield buttons and the HUD counters of bullets, missiles and target
// cars, warns "Out Of Range!!" for 1 s, and opens a supply panel (the race paused) when a stock
// runs out and its button is pressed. Attacks are cut short by a wobble, a crash or death.
// Its work is kept in one file per job: weaponAI.cpp (set-up, the frame, the rig's presentation),
// WeaponAttacks.cpp (the melee swings and the gun sequences), WeaponShots.cpp (the shot test, the
// targets and the warning), WeaponSupplies.cpp (boost, shield and the supply panels).
// Class-level fields: in shared::weaponAI (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/combat/WeaponChoice.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

#include <string>
#include <vector>

namespace dr {
class CameraShake;
class ClipPlayer;
class SettingsStore;
class UiButton;
class UiImage;
class UiText;
} // namespace dr

namespace dr::game {

class heavyBikeTurns;
class RiderController;
class ProjectileLauncher;

class weaponAI : public Component, public shared::weaponAI, public RiderWeapons {
public:
  static constexpr int kMissileFirstRun = 20;
  static constexpr int kLayerMask = 1 << 8;
  static constexpr float kMeleeRayLength = 0.3f;
  static constexpr float kLeftSwingDx = -0.75f; // rival x − player x at most this for a left hit
  static constexpr float kRightSwingDx = 0.75f;
  static constexpr int kMeleePay = 100;
  static constexpr float kChangeBatAt = 0.2f;
  static constexpr float kChangeBatBackAt = 0.55f;
  static constexpr float kWarningSeconds = 1.0f;
  static constexpr float kNormalStep = 0.02f;
  static constexpr float kCarShakeAmount = 0.1f;
  static constexpr float kCarShakeSeconds = 0.1f;
  static constexpr int kGunHitsOnCar = 3; // a pistol or shotgun hit adds this to the car's counter

  DR_COMPONENT_NAME(weaponAI)
  void inspect(Inspector& in) override;

  // --- Read at creation ---
  int batSelected = 0;
  int pistolSelected = 0;
  std::string batColorPref;
  int levelID = 0;
  int bikeID = 1; // 1 heavy bike, 0 Harley

  // --- Rig objects, found in the active rig at creation ---
  SceneObject* normalPlayer = nullptr;
  SceneObject* weaponisedPlayer = nullptr;
  SceneObject* tallWeaponised = nullptr; // set by the rig builder; one of them becomes weaponisedPlayer
  SceneObject* fatWeaponised = nullptr;
  SceneObject *batNormal = nullptr, *axeNormal = nullptr, *pistolNormal = nullptr, *shotgunNormal = nullptr,
              *missileNormal = nullptr;
  SceneObject *batWeaponised = nullptr, *axeWeaponised = nullptr, *pistolWeaponised = nullptr,
              *shotGunWeaponised = nullptr, *missileWeaponised = nullptr;
  SceneObject *batLeftInner = nullptr, *batRightInner = nullptr, *axeLeftInner = nullptr,
              *axeRightInner = nullptr, *pistolInner = nullptr, *shotgunInner = nullptr,
              *missileInner = nullptr;
  SceneObject *SimpleTrail = nullptr, *batLeftTrail = nullptr, *batRightTrail = nullptr,
              *axeRightTrail = nullptr;
  Transform* leftRaycast = nullptr;
  Transform* rightRaycast = nullptr;
  std::string batLeft = "axe_left", batRight = "axe_right", pistol = "pistel", shotgun = "shotgun",
              missile = "missile";
  SceneObject* rocket = nullptr;
  RiderController* heavyBikeScript = nullptr;
  RiderController* harleyBikescript = nullptr;

  // --- Set up by the scene ---
  heavyBikeTurns* parentBike = nullptr;
  CameraViews* mainCamera = nullptr;
  Booster* booster = nullptr; // found in the scene when not set
  ProjectileLauncher* pistolControl = nullptr;
  ProjectileLauncher* shotgunControl = nullptr;
  ProjectileLauncher* missileControl = nullptr;
  CameraShake* cameraShakeScript = nullptr;
  SceneObject* leftBike = nullptr;
  SceneObject* rightBike = nullptr;
  float lane1 = 3.4f, lane2 = 2.8f, lane3 = 2.2f; // x positions, lane1 > lane2 > lane3
  SceneObject* canvas = nullptr;                  // the weapon buttons
  SceneObject* boostBG = nullptr;
  UiImage* boostFG = nullptr;
  UiText* bullets = nullptr;
  UiButton* bulletBtnBG = nullptr;
  std::string bulletBtn = "FIRE", missileBtn = "MISSILE"; // the fire button's faces
  UiButton* axeLeft = nullptr;
  UiButton* axeRight = nullptr;
  std::string batLeftSprite = "BAT", batRightSprite = "BAT", axeLeftSprite = "AXE", axeRightSprite = "AXE";
  UiText* carHitText = nullptr;
  UiText* totalCoinsText = nullptr;
  SceneObject* cashBg = nullptr;
  SceneObject *boostPanel = nullptr, *ammoPanel = nullptr, *shieldPanel = nullptr, *missilePanel = nullptr;
  SceneObject* outOfRangeLabel = nullptr;                              // the "Out Of Range!!" label
  std::vector<std::string> batColor{"blueBat", "redBat", "yellowBat"}; // materials
  std::string batMaterial;                                             // now on the bats ("" plain)
  std::string axeSound = "axeSwing", batSound = "batSwing", missileSound = "missile",
              explosionSound = "explosion", carHitSound = "carHit";

  // --- Run-time ---
  bool isAttacking = false;
  bool BatLeftAttack = false, BatRightAttack = false, axeLeftAttack = false, axeRightAttack = false,
       isPistolAttack = false, isShotgunAttack = false, missileAttack = false;
  bool batLeftOnce = true, batRightOnce = true, axeLeftOnce = true, axeRightOnce = true,
       pistolAttackOnce = true, shotgunAttackOnce = true, missileOnce = true;
  bool callOnce = true;
  bool isdead = false, crash = false, unstable = false, levelClear = false;
  SceneObject* target_obj = nullptr;
  float dist = 0.0f;
  bool outOfRange = false;
  float missileAnimLength = 0.0f;
  int layerMask = kLayerMask;
  // Tallies of this race, for the report and the dump.
  int shotsFired = 0;
  int shotHits = 0;
  int missilesFired = 0;
  int meleeHits = 0;
  int carsDestroyed = 0;

  bool attackRunning() const override { return isAttacking; }

  // --- Bound to the HUD ---
  void WeaponFire();
  void AxeAttack_Left();
  void AxeAttack_Right();
  void BoostClick();
  void shieldBtnClicked();
  void closeBundle();
  void timeSet();
  void ShowCash();
  // --- Called by others ---
  void revive();
  // --- Delayed calls and the rig's states ---
  void ChangeBat();
  void ChangeBatBack();
  void Changepistol();
  void ChangepistolBack();
  void PistolFire();
  void ShotGunFire();
  void missileDamage();
  void turnPlayerOn();
  void turnPlayerOff();
  void resetAll();
  void LeftbatAttackEnd();
  void RightbatAttackEnd();
  void LeftAxeAttackEnd();
  void RightAxeAttackEnd();
  void pistolAttackEnd();
  void shotgunAttackEnd();
  void missileAttackEnd();
  Routine outofRangeWarning();
  // A pistol or shotgun hit on a car-hunt car (`car` as found: the car or a part of it).
  void explodeCar(SceneObject* car, const std::string& weaponName);
  // The range and lane test of one shot, with the gun's name and reach.
  void shotTest(const std::string& name, float range);

  // Which weapons the choice gives (read at creation).
  weapons::Melee melee() const { return weapons::meleeFrom(batSelected); }
  weapons::Gun gun() const { return weapons::gunFrom(pistolSelected); }
  bool anyBundleOpen() const;

protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;

private:
  void findRigObjects(SceneObject& rig);
  void dressBats();
  void cameraRule();
  void readKeys();
  bool buttonsShown() const;
  void meleeButton(bool left);
  void startSwing(bool left);
  void meleeRay(Transform* from, bool left);
  void pistolSequence();
  void shotgunSequence();
  void missileSequence();
  void openBundle(SceneObject* panel, bool& flag, float volume);
  void CashBgStatus(bool on);
  void setListenerVolume(float volume);
  bool soundOn() const;
  void playOnBike(const std::string& clip);
  bool shareBand(float a, float b) const;
  void hitMissionTarget(const std::string& name, float range);
  void rivalShot(SceneObject* rival, const std::string& name, float range, float boundary, bool leftSide);
  SceneObject* nearestAhead(const char* tag) const;
  RiderController* rider() const;
  ClipPlayer* attackClips() const;
  float clipLength(const std::string& clip) const;
  void playAttackClip(const std::string& clip);
  void showHolstered(bool on);
  void showAttackingWeapons();
  void setFill(float fill);
  SettingsStore* store() const;
};

} // namespace dr::game

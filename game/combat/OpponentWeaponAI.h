#pragma once
// Dresses a rival with a bat and an axe on level 19 (on every other level it switches itself off),
// on the rival's root; its model carries two riders on the one bike: the plain one
// (`normalPlayer`, with the bat and the axe on its back) and the armed one (`weaponisedPlayer`)
// shown during a swing. A swing hides the plain rider, shows the armed one wearing the plain one's
// looks, moves the swinging
// weapon into the hand from 0.2 s to 0.55 s, and after half the swing clip brings the plain model
// back and ends the rival's kick. A wobble undoes a swing at once. Times in seconds of game time.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class OpponentWeaponAI : public Component {
public:
  static constexpr int kLevel = 19;
  static constexpr float kInHandFrom = 0.2f;
  static constexpr float kInHandUntil = 0.55f;

  DR_COMPONENT_NAME(OpponentWeaponAI)
  void inspect(Inspector& in) override;

  // --- Set up by the scene ---
  SceneObject* normalPlayer = nullptr;
  SceneObject* weaponisedPlayer = nullptr;
  SceneObject* batNormal = nullptr;
  SceneObject* axeNormal = nullptr;
  SceneObject* batWeaponised = nullptr;
  SceneObject* axeWeaponised = nullptr;
  SceneObject* axeLeftInner = nullptr;
  SceneObject* axeRightInner = nullptr;
  SceneObject* batLeftInner = nullptr;
  SceneObject* batRightInner = nullptr;
  std::string batRight = "batRight", batLeft = "batLeft";

  // --- Run-time ---
  bool isAttacking = false;
  bool BatLeftAttack = false;
  bool BatRightAttack = false;
  bool axeLeftAttack = false;
  bool axeRightAttack = false;
  int bikeID = 0; // 1 the tall rider, 0 the fat one

  // --- Operations ---
  void playerBatLeftAttack();
  void playerBatRightAttack();
  void playerAxeLeftAttack();
  void playerAxeRightAttack();
  void resetAll();
  void turnPlayerOff();
  void BatAttack();
  void ChangeBat();
  void ChangeBatBack();
  void turnPlayerOn();

protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

private:
  void swing(bool& flag);
  SceneObject* inHand() const;
  SceneObject* onBack() const;
  bool swingsLeft() const { return BatLeftAttack || axeLeftAttack; }
  class RivalMelee* melee() const;
};

} // namespace dr::game

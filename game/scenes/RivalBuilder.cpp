#include "game/scenes/RivalBuilder.h"
#include "game/scenes/BikeWheel.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/combat/NewopponentControl.h"
#include "game/combat/OpponentWeaponAI.h"
#include "game/combat/knockOutControl.h"
#include "game/combat/physicsControl.h"
#include "game/content/LevelTable.h"
#include "game/content/RivalClips.h"
#include "game/content/RivalLooks.h"
#include "game/content/RivalTable.h"
#include "game/content/Visuals.h"
#include "game/core/PhysicsLayers.h"
#include "game/opponents/enemy_movement.h"
#include "game/opponents/followPlayer.h"
#include "game/opponents/level1Crashed.h"
#include "game/opponents/level1Harley.h"
#include "game/opponents/level1PlayerDetection.h"
#include "game/opponents/newLevelCrashed.h"
#include "game/opponents/newLevelHarley.h"
#include "game/opponents/newPlayerDetection.h"
#include "game/opponents/newlevelHeavy.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

namespace {

// The player's bike's build: a 30 kg bike on 0.3 m wheels, 0.064 m/s per N·m of torque.
constexpr float kMass = 30.0f;
constexpr float kStrutTop = 0.35f;
constexpr Vec3 kCentreOfMass{0.0f, kBikeCentreOfMassHeight, 0.0f};
constexpr float kStartBehind = 10.0f; // behind the start line until the entry places it
constexpr float kHealthBarHeight = 1.95f;

SceneObject& child(Engine& engine, SceneObject& parent, const char* name, Vec3 at = Vec3(0.0f)) {
  SceneObject& o = engine.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.setLayer(parent.layer());
  return o;
}

RivalRacerAI& addRacer(SceneObject& root, rivals::Member member) {
  switch (member) {
  case rivals::Member::level1Harley:
    return root.add<level1Harley>();
  case rivals::Member::followPlayer:
    return root.add<followPlayer>();
  case rivals::Member::newlevelHeavy:
    return root.add<newlevelHeavy>();
  case rivals::Member::enemy_movement:
    return root.add<enemy_movement>();
  case rivals::Member::newLevelHarley:
    break;
  }
  return root.add<newLevelHarley>();
}

// The level-19 weapons: the bat and the axe on the plain rider's back, the armed rider with its
// own pair on the back and one of each in either hand.
void arm(Engine& engine, SceneObject& model, SceneObject& plainRider, bool tall, OpponentWeaponAI& weapons,
         RivalMeleeBase& melee) {
  const auto prop = [&engine](SceneObject& on, const char* name, const char* weapon, Vec3 at, Vec3 euler) {
    SceneObject& p = child(engine, on, name, at);
    p.transform().setLocalEulerAngles(euler);
    addRivalWeaponProp(p, weapon);
    p.setActive(false);
    return &p;
  };
  weapons.normalPlayer = &plainRider;
  weapons.batNormal = prop(plainRider, "batNormal", "bat", {0.1f, 0.35f, -0.2f}, {0, 0, 25});
  weapons.axeNormal = prop(plainRider, "axeNormal", "axe", {-0.1f, 0.35f, -0.2f}, {0, 0, -25});
  SceneObject& armed = child(engine, model, "weaponisedPlayer", plainRider.transform().localPosition());
  addRivalRiderParts(armed, tall);
  weapons.weaponisedPlayer = &armed;
  weapons.batWeaponised = prop(armed, "batWeaponised", "bat", {0.1f, 0.35f, -0.2f}, {0, 0, 25});
  weapons.axeWeaponised = prop(armed, "axeWeaponised", "axe", {-0.1f, 0.35f, -0.2f}, {0, 0, -25});
  weapons.batRightInner = prop(armed, "batRightInner", "bat", {0.35f, 0.3f, 0.3f}, {0, 0, -70});
  weapons.batLeftInner = prop(armed, "batLeftInner", "bat", {-0.35f, 0.3f, 0.3f}, {0, 0, 70});
  weapons.axeRightInner = prop(armed, "axeRightInner", "axe", {0.35f, 0.3f, 0.3f}, {0, 0, -70});
  weapons.axeLeftInner = prop(armed, "axeLeftInner", "axe", {-0.35f, 0.3f, 0.3f}, {0, 0, 70});
  addRivalSwingClips(armed.add<ClipPlayer>());
  armed.setActive(false);
  // The blows of the bat and the axe are tested from their tips, out over the player's side.
  melee.bat = &child(engine, model, "bat", kWeaponTipAt).transform();
  melee.axe = &child(engine, model, "axe", kWeaponTipAt + Vec3(0.0f, 0.0f, -0.2f)).transform();
  melee.weaponScript = &weapons;
}

} // namespace

RivalBuild buildRival(Engine& engine, int index, int level, SceneObject& bike, CameraViews* camera) {
  return buildRival(engine, index, level, bike, camera, rivals::memberForLevel(level));
}

RivalBuild buildRival(Engine& engine, int index, int level, SceneObject& bike, CameraViews* camera,
                      rivals::Member member) {
  const rivals::Seat& seat = rivals::seat(member, index);
  const bool tall = index == 1;
  heavyBikeTurns* bikeScript = bike.get<heavyBikeTurns>();

  engine.beginBuild();
  SceneObject& root = engine.createObject(tall ? "heavybike endless" : "opponentFatguyBike");
  root.setLayer(layers::Rivals);
  root.transform().setPosition({seat.intendedxPosition, 0.0f, levels::kTrackStartZ - kStartBehind});
  // One box from the bike's frame to the rider's shoulders, 0.16 wide: a rival half a unit beside
  // the player is met by the player's punch ray (at the height of the rider) and kick ray (at the
  // height of the bike), each starting outside it.
  root.add<BoxCollider>(Vec3{0.16f, 1.1f, 1.5f}).setCenter({0.0f, 0.85f, 0.0f});
  auto& rb = root.add<RigidBody>();
  rb.setMass(kMass);
  rb.setDrag(0.02f);
  rb.setAngularDrag(1.0f);
  rb.setFrozen(Freeze::PositionX | Freeze::Rotation); // code moves it across the road
  auto& sound = root.add<SoundEmitter>();

  SceneObject& com = child(engine, root, "COM", kCentreOfMass);
  // The body never turns, so the one driven wheel, under the centre of mass, carries it alone.
  WheelCollider& driven = addBikeWheel(child(engine, root, "wheel_r", {0.0f, kStrutTop, 0.0f}), kMass, 1.0f);
  SceneObject& bar = child(engine, root, "healthBar", {0.0f, kHealthBarHeight, 0.0f});
  addRivalHealthBar(bar);
  SceneObject& shadow = child(engine, root, "shadow", {0.0f, 0.03f, 0.0f});
  addVisualParts(shadow, {{"quad", "tyre", {0, 0, 0}, {-90, 0, 0}, {1.2f, 2.2f, 1}}});
  shadow.setActive(false);

  SceneObject& model =
      child(engine, root, tall ? "opponentTallguys" : "opponentFatguy", {0.0f, kModelHeight, 0.0f});
  addRivalModelParts(model, tall);
  addRivalClips(model.add<ClipPlayer>());
  auto& modelSound = model.add<SoundEmitter>();
  SceneObject& leg = child(engine, model, "leg", kLegAt);
  SceneObject& hand = child(engine, model, "hand", kHandAt);
  // The close rivals' members carry knockOutControl; the others the long-reach variants.
  const bool close = member == rivals::Member::newLevelHarley || member == rivals::Member::level1Harley;
  RivalMeleeBase& melee = close ? static_cast<RivalMeleeBase&>(model.add<knockOutControl>())
                          : member == rivals::Member::enemy_movement
                              ? static_cast<RivalMeleeBase&>(model.add<physicsControl>())
                              : model.add<NewopponentControl>();
  melee.itself = melee.opponent = &model.transform();
  melee.player = &bike.transform();
  melee.audioSource = &modelSound;
  melee.leg = &leg.transform();
  melee.hand = &hand.transform();
  melee.wheelFL = model.child("WheelFL") ? &model.child("WheelFL")->transform() : nullptr;
  melee.wheelRL = model.child("WheelRL") ? &model.child("WheelRL")->transform() : nullptr;
  auto& weapons = root.add<OpponentWeaponAI>();
  if (level == OpponentWeaponAI::kLevel)
    if (SceneObject* plain = model.child("riderBody")) arm(engine, model, *plain, tall, weapons, melee);

  RivalRacerAI& racer = addRacer(root, member);
  racer.audioSource = &sound;
  racer.com = &com.transform();
  racer.wheel_r = &driven;
  racer.wheel_r_player = bikeScript ? bikeScript->wheel_r : nullptr;
  for (const std::string& look : rivalBikeLooks(tall)) racer.bike.push_back(look);
  for (const std::string& look : rivalRiderLooks(tall)) racer.biker.push_back(look);
  racer.playerTransform = &bike.transform();
  if (bikeScript) {
    racer.heavyPlayer = bikeScript->tallguy ? bikeScript->tallguy->get<heavyBikeTurnControls>() : nullptr;
    racer.harleyPlayer = bikeScript->fatguy ? bikeScript->fatguy->get<turnLevelcontrols>() : nullptr;
  }
  racer.riderModel = &model;
  racer.oppoBikeID = seat.oppoBikeID;
  racer.isleft = seat.isleft;
  racer.intendedxPosition = seat.intendedxPosition;
  racer.extendedxPosition = seat.extendedxPosition;
  racer.originlaXPosition = seat.originlaXPosition;

  // Only the close rivals take hits and know the player's side; nothing refers to the others.
  RivalCrashBase* crash = nullptr;
  if (close) {
    PlayerSideDetector* detector = nullptr;
    if (member == rivals::Member::level1Harley) {
      crash = &root.add<level1Crashed>();
      detector = &root.add<level1PlayerDetection>();
    } else {
      crash = &root.add<newLevelCrashed>();
      detector = &root.add<newPlayerDetection>();
    }
    crash->mainCam = camera;
    crash->shadow = &shadow;
    crash->healthBar = &bar;
    crash->itself = &model;
    crash->OppobikeNo = seat.OppobikeNo;
    detector->otherTransform = &bike.transform();
    detector->leftBike = seat.leftBike;
  } else {
    bar.setActive(false);
  }

  addObjectBlur(root);
  root.setActive(false);
  engine.endBuild();
  return {&root, &racer, crash};
}

void pairRivals(const RivalBuild& a, const RivalBuild& b) {
  if (a.crash) a.crash->opponent = b.root;
  if (b.crash) b.crash->opponent = a.root;
}

} // namespace dr::game

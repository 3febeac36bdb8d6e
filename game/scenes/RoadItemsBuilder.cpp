/*
 * Assembles pickups, coins, the magnet, traffic cars and crossing traffic from engine objects,
 * putting triggers and gameplay components on first and meshes after, so the game rules have their
 * objects even when nothing is drawn. The small helpers at the top make the children and trigger
 * boxes, and the public builders join them and hand the components pointers to one another. Order
 * matters between calls: wirePickups and buildRiderEffects walk the objects that exist at that
 * moment, so pickups and magnets have to be built before them, and buildCoinGroup looks up the
 * object tagged "Player" as it runs.
 */
#include "game/scenes/RoadItemsBuilder.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadowCaster.h"
#include "game/content/RoadItemVisuals.h"
#include "game/content/TrackVisuals.h"
#include "game/content/Visuals.h"
#include "game/core/PhysicsLayers.h"
#include "game/track/LevelController.h"
#include "game/track/ParticleBurst.h"
#include "game/track/Rotating360.h"
#include "game/track/boostercollision.h"
#include "game/track/carCollision.h"
#include "game/track/carStop.h"
#include "game/track/coinManager.h"
#include "game/track/coinsParentScript.h"
#include "game/track/findTarget.h"
#include "game/track/flash.h"
#include "game/track/isMove.h"
#include "game/track/laneChangeCollision.h"
#include "game/track/magnetScript.h"
#include "game/track/newLevelCarMove.h"
#include "game/track/oppositeCar.h"
#include "game/track/shieldPosition.h"
#include "game/track/startMove.h"

#include <string>
#include <vector>

namespace dr::game {

namespace {

// Coin i stands at i times the spacing, so a group of six reaches from 0 to 12.5 units along z
// from its origin.
constexpr int kCoinsPerGroup = 6;
constexpr float kCoinSpacing = 2.5f;
constexpr float kCoinHeight = 0.6f;

// The child is created even when nothing is drawn and only its meshes are left out, so callers can
// rely on the returned object, switch it off or keep a pointer to it.
SceneObject& looks(Engine& engine, SceneObject& parent, const char* name,
                   const std::vector<VisualPart>& parts, Vec3 at = Vec3(0.0f), float yaw = 0.0f) {
  SceneObject& o = engine.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  addVisualPartsIfDrawn(o, parts);
  return o;
}

void spin(SceneObject& o, float degreesPerSecond) {
  Rotating360& r = o.add<Rotating360>();
  r.Direction = 'y';
  r.speed = degreesPerSecond;
}

// The box is centred on the object's origin unless a centre is given; callers whose object stands
// on the road pass half the height as the centre's y to bring the bottom of the box down to it.
BoxCollider& trigger(SceneObject& o, Vec3 size, Vec3 centre = Vec3(0.0f)) {
  BoxCollider& box = o.add<BoxCollider>(size);
  box.setCenter(centre);
  box.setTrigger(true);
  return box;
}

// A spark burst the pickups and coins play, following the bike.
SceneObject& burst(Engine& engine, SceneObject& bike, const char* name, const char* material) {
  // Being a child of the bike is what makes it follow. It starts inactive, and nothing in this
  // builder switches it on.
  SceneObject& o = engine.createObject(name, &bike);
  o.transform().setLocalPosition({0.0f, 0.8f, 0.3f});
  addVisualPartsIfDrawn(o, sparkBurstModel(material));
  o.add<ParticleBurst>();
  o.setActive(false);
  return o;
}

} // namespace

// The object's name has to be set before this call, because pickupModel chooses the look from it.
void dressPickup(Engine& engine, SceneObject& pickup) {
  trigger(pickup, {1.0f, 1.2f, 1.0f});
  pickup.add<boostercollision>();
  // The trigger and the component are already on, so the pickup still works undrawn; from here on
  // there is only decoration.
  if (!isDrawn(engine)) return;
  // The model is a child of its own so that the scale and the spin leave the trigger and the halo
  // alone.
  SceneObject& model = looks(engine, pickup, "model", pickupModel(pickup.name()));
  model.transform().setLocalScale(Vec3(1.3f));
  spin(model, 120.0f);
  looks(engine, pickup, "halo", pickupHaloModel());
  pickup.add<BlobShadowCaster>().radius = 0.5f;
}

// Reaches only the pickups that exist now; one dressed after this call keeps its unset gauges and
// camera until the function runs again.
void wirePickups(Engine& engine, UiImage* timerFG, UiImage* boostFG, CameraViews* camera) {
  for (SceneObject* o : engine.objects())
    if (boostercollision* p = o->get<boostercollision>()) {
      p->timerFG = timerFG;
      p->boostFG = boostFG;
      p->mainCamera = camera;
    }
}

void buildCoinGroup(Engine& engine, SceneObject& group, Vec3 at, SceneObject* checkpoint) {
  group.transform().setPosition(at);
  coinsParentScript& script = group.add<coinsParentScript>();
  script.levelClearCheckPoint = checkpoint;
  const bool drawn = isDrawn(engine);
  for (int i = 0; i < kCoinsPerGroup; ++i) {
    SceneObject& holder = engine.createObject("coinPlace" + std::to_string(i), &group);
    holder.transform().setLocalPosition({0.0f, kCoinHeight, kCoinSpacing * static_cast<float>(i)});
    // The effect hangs on the holder beside the coin, not under it, so switching the coin off
    // would not switch the effect off with it.
    SceneObject& effect = engine.createObject("coin collect Effect", &holder);
    addVisualPartsIfDrawn(effect, sparkBurstModel("coinSpark"));
    // Looked up once for each coin while building, so the bike must already exist and carry the
    // "Player" tag.
    effect.add<shieldPosition>().bike = engine.findWithTag("Player");
    effect.setActive(false);
    SceneObject& coin = engine.createObject("coin", &holder);
    trigger(coin, {0.7f, 0.9f, 0.7f});
    coinManager& c = coin.add<coinManager>();
    coin.add<SoundEmitter>();
    // Without drawing, itself and coinWithParticle keep their default values, so coinManager has
    // to cope with their not being set.
    if (!drawn) continue;
    SceneObject& look = looks(engine, coin, "coinLook", coinModel());
    spin(look, 180.0f);
    c.itself = &look;
    // Placed under the holder rather than the spinning look, so the glint does not turn with the
    // coin.
    c.coinWithParticle = &looks(engine, holder, "coinGlint", coinSparkModel());
  }
}

// The position is set in world space although the magnet has a parent, unlike the local placing
// used for most children here.
SceneObject& buildMagnet(Engine& engine, SceneObject& parent, Vec3 at) {
  SceneObject& m = engine.createObject("magnet", &parent);
  m.transform().setPosition(at);
  trigger(m, {1.0f, 1.2f, 1.0f});
  m.add<magnetScript>();
  if (isDrawn(engine)) {
    SceneObject& model = looks(engine, m, "model", magnetModel());
    model.transform().setLocalScale(Vec3(1.3f));
    spin(model, 120.0f);
  }
  return m;
}

void buildRiderEffects(Engine& engine, SceneObject& bike, LevelController& level) {
  SceneObject& point = engine.createObject("coinLocation", &bike);
  point.setTag("CoinLocation");
  point.transform().setLocalPosition({0.0f, 0.6f, 0.3f});
  level.lifeParticles = &burst(engine, bike, "lifeParticles", "pickupGreen");
  level.coinsParticles = &burst(engine, bike, "coinsParticles", "coinSpark");
  level.shieldParticles = &burst(engine, bike, "shieldParticles", "pickupCyan");
  level.bulletsParticles = &burst(engine, bike, "bulletsParticles", "coinGold");
  level.magnetParticles = &burst(engine, bike, "magnetParticles", "magnetRed");
  // A very flat cylinder just above the bike's origin, off until a magnet script uses it.
  SceneObject& glow = looks(engine, bike, "magnetEffect",
                            {{"cylinder", "pickupHalo", {0, 0.05f, 0}, {0, 0, 0}, {2.4f, 0.02f, 2.4f}}});
  glow.setActive(false);
  // Each magnet gets the one shared glow on the bike. Only magnets built before this call are
  // found; a later one would have no glow to use.
  for (SceneObject* o : engine.objects())
    if (magnetScript* m = o->get<magnetScript>()) m->magnetEffect = &glow;
  bike.add<findTarget>();
}

// The serial fixes the kind and the body look, so the same serial gives the same car again. The
// physics half is finished before the drawing check, and the lamps, wheels and shadow come after
// it.
void buildTrafficCar(Engine& engine, SceneObject& root, int serial, bool target) {
  const TrafficKind kind = trafficKindFor(serial);
  const TrafficShape& shape = trafficShape(kind);
  // Turned to face back up the road: its right axis is −x and its backward axis +z.
  root.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  startMove& move = root.add<startMove>();
  move.model = shape.name;

  const std::string stem = target ? "targetCar" : "laneCar";
  SceneObject& body = engine.createObject(stem + "Body", &root);
  newLevelCarMove& driver = body.add<newLevelCarMove>();
  // Half the length plus 0.1 puts the start of the ray just outside the car's own box: a car 4
  // units long gets 2.1, while its box ends at 2.
  driver.rayStart = 0.5f * shape.size.z + 0.1f;
  SceneObject& collider = engine.createObject(stem + "Collider", &body);
  // The tag tells a car-hunt car from an ordinary lane car; both share the same layer and the same
  // collision components.
  collider.setTag(target ? "newLevelHurdle" : "car");
  collider.setLayer(layers::PushedBack);
  // The centre is raised by half the height so the box stands on the road: a height of 1.5 gives a
  // centre at 0.75 and a box from 0 to 1.5.
  collider.add<BoxCollider>(shape.size).setCenter({0.0f, 0.5f * shape.size.y, 0.0f});
  collider.add<carCollision>();
  collider.add<laneChangeCollision>();
  // Made right after the body and before the drawing check, so it is child 1 of the root in either
  // case. Another child added to the root ahead of it would shift that index.
  looks(engine, root, "wreck", carWreckModel()).setActive(false);
  // When nothing is drawn, the wheel, lamp and light pointers of driver and move stay as their
  // components initialise them.
  if (!isDrawn(engine)) return;

  // The looks face +z in their own frame: turned back to face down the road.
  SceneObject& model = looks(engine, body, "model", trafficBodyModel(kind, serial), Vec3(0.0f), 180.0f);
  const float halfL = 0.5f * shape.size.z;
  // The tyres sink a little into the road: a tyre just touching it would meet it at one depth.
  const float hub = shape.wheelRadius - 0.03f;
  // The order is front then back on the −x side, then front then back on the +x side, in the
  // model's own frame where the nose is at +z. The crossing cars fill their wheels in the same
  // order.
  const Vec3 wheelAt[4] = {{-shape.wheelX, hub, shape.wheelZ},
                           {-shape.wheelX, hub, -shape.wheelZ},
                           {shape.wheelX, hub, shape.wheelZ},
                           {shape.wheelX, hub, -shape.wheelZ}};
  for (int i = 0; i < 4; ++i)
    driver.wheels[static_cast<std::size_t>(i)] =
        &looks(engine, model, "wheel", trafficWheelModel(shape.wheelRadius), wheelAt[i]);
  const float y = 0.75f;
  driver.leftIndicator =
      &looks(engine, model, "leftIndicator", indicatorModel(), {-0.45f * shape.size.x, y, halfL});
  driver.rightIndicator =
      &looks(engine, model, "rightIndicator", indicatorModel(), {0.45f * shape.size.x, y, halfL});
  driver.leftspotlight =
      &looks(engine, model, "leftspotlight", spotlightModel(), {-0.34f * shape.size.x, y, halfL});
  driver.rightspotlight =
      &looks(engine, model, "rightspotlight", spotlightModel(), {0.34f * shape.size.x, y, halfL});
  // These two glows sit at the spotlights' places but 0.05 further forward, so they do not share
  // the same depth.
  move.laser =
      &looks(engine, model, "laser", {{"sphere", "headlampGlow", {0, 0, 0}, {0, 0, 0}, {0.5f, 0.3f, 0.1f}}},
             {-0.34f * shape.size.x, y, halfL + 0.05f});
  move.subtle =
      &looks(engine, model, "subtle", {{"sphere", "headlampGlow", {0, 0, 0}, {0, 0, 0}, {0.5f, 0.3f, 0.1f}}},
             {0.34f * shape.size.x, y, halfL + 0.05f});
  // Hazard lamps at the back, blinking all the while: the rider sees the car from far behind.
  flash& lights = body.add<flash>();
  // The hazard lamps take −halfL, the tail, where the indicators above take +halfL, the nose; the
  // extra 0.02 keeps them clear of the body's end.
  lights.leftIndicator = &looks(engine, model, "hazardLeft", barrierLampModel(),
                                {-0.45f * shape.size.x, y + 0.05f, -halfL - 0.02f});
  lights.rightIndicator = &looks(engine, model, "hazardRight", barrierLampModel(),
                                 {0.45f * shape.size.x, y + 0.05f, -halfL - 0.02f});
  // Hung on the body, not the model, so it does not take the model's half turn. Its height follows
  // the car's, 0.1 above the roof of the box.
  if (target) looks(engine, body, "targetMark", targetMarkModel(), {0.0f, shape.size.y + 0.1f, 0.0f});
  body.add<BlobShadowCaster>().radius = 0.55f * shape.size.z;
  addObjectBlur(model);
}

namespace {

// The own-frame yaw that makes the crossing rule's axis of a group named `name` point `across`
// (+1: toward +x, −1: toward −x): "heavybike" moves along its −x, "…Low…" along +x, others along −z.
float crossingYaw(const std::string& name, float across) {
  // A yaw of 180 swaps −x and +x, and a yaw of −90 carries −z onto +x. So for across = +1,
  // "heavybike" gets 180, a name with "Low" gets 0 and the rest get −90. The names are matched by
  // spelling, so a renamed group would change its axis.
  if (name == "heavybike") return across > 0.0f ? 180.0f : 0.0f;
  if (name.find("Low") != std::string::npos) return across > 0.0f ? 0.0f : 180.0f;
  return across > 0.0f ? -90.0f : 90.0f;
}

// A crossing vehicle named `name` waiting at local x `x` under `parent`, facing `across`; its
// frame is the one its crossing rule reads, its looks turned to face the way it goes.
SceneObject& crossingVehicle(Engine& engine, SceneObject& parent, const std::string& name, float x,
                             float across, int serial, bool partner) {
  // The size of a bike is fixed here, while a car takes its size from the traffic shape, whose
  // kind comes from twice the serial: serial 3 asks for kind 6, and its partner, built with serial
  // 4, for kind 8.
  const bool bike = name == "heavybike";
  const TrafficShape& shape = trafficShape(trafficKindFor(serial * 2));
  const Vec3 size = bike ? Vec3{0.5f, 1.3f, 1.8f} : shape.size;
  SceneObject& group = engine.createObject(name, &parent);
  group.transform().setLocalPosition({x, 0.0f, 0.0f});
  const float ownYaw = partner ? (across > 0.0f ? -90.0f : 90.0f) : crossingYaw(name, across);
  group.transform().setLocalEulerAngles({0.0f, ownYaw, 0.0f});
  // Kinematic, so gravity and collisions do not push it; the crossing component has to move it.
  group.add<RigidBody>().setKinematic(true);
  SoundEmitter& engineSound = group.add<SoundEmitter>();
  engineSound.source().setLoop(true);
  engineSound.setClip(bike ? "heavyBikeEngine" : "harleyEngine");
  // The looping engine sound is prepared but left disabled, so a waiting vehicle is silent until
  // something enables it.
  engineSound.setEnabled(false);

  SceneObject& body = engine.createObject(bike ? "crossingBike" : "crossingCar", &group);
  body.setTag(partner ? "chowkCarOpposite" : "chowkCar");
  body.setLayer(layers::PushedBack);
  trigger(body, size, {0.0f, 0.5f * size.y, 0.0f});
  // The brake at the nose: the nose points the way the vehicle crosses.
  SceneObject& nose = engine.createObject("carStop", &body);
  // Takes the group's own yaw back out, so the two together always face the crossing direction.
  // For "heavybike" with across = +1 the group has 180 and this is −90, which adds up to 90,
  // facing +x.
  const float modelYaw = (across > 0.0f ? 90.0f : -90.0f) - ownYaw;
  // The direction is in the body's frame, which is the group's, so it is turned by modelYaw alone.
  // A bike 1.8 long gets its brake 0.9 from its centre.
  const Vec3 noseDir = quatFromEulerDegrees({0.0f, modelYaw, 0.0f}) * kForward;
  nose.transform().setLocalPosition(noseDir * (0.5f * size.z));
  trigger(nose, {0.4f, 1.0f, 0.4f}, {0.0f, 0.5f, 0.0f});
  carStop& brakes = nose.add<carStop>();
  SceneObject& smoke = looks(engine, group, "brakeSmoke", brakeSmokeModel());
  smoke.setActive(false);
  brakes.smoke = &smoke;

  // The entries start null and stay so for a bike or when nothing is drawn, so whatever turns the
  // wheels must accept null.
  std::array<SceneObject*, 4> wheels{};
  if (isDrawn(engine)) {
    SceneObject& model =
        looks(engine, body, "model", bike ? bikeModel("red") : trafficBodyModel(shape.kind, serial + 2),
              Vec3(0.0f), modelYaw);
    // i below 2 picks the −x side and an even i the front, giving front, back, front, back.
    if (!bike)
      for (int i = 0; i < 4; ++i)
        wheels[static_cast<std::size_t>(i)] =
            &looks(engine, model, "wheel", trafficWheelModel(shape.wheelRadius),
                   {i < 2 ? -shape.wheelX : shape.wheelX, shape.wheelRadius - 0.03f,
                    i % 2 ? -shape.wheelZ : shape.wheelZ});
  }
  // Just one of the two drivers is added. A partner has no isMove of its own, which is why
  // buildCrossing gives its brake the near vehicle's.
  if (partner) {
    oppositeCar& other = group.add<oppositeCar>();
    other.wheels = wheels;
  } else {
    isMove& crossing = group.add<isMove>();
    crossing.wheels = wheels;
    crossing.smoke = &smoke;
  }
  return group;
}

// A mark the crossing cars' brakes meet, across the whole crossroads' width, reaching `width` from
// `x` toward where they come from (`from`: −1 the left, +1 the right). A car moves a unit a frame:
// the marks are wide enough that no physics step misses one.
SceneObject* mark(Engine& engine, SceneObject& parent, const char* name, float x, float from,
                  float width = 2.0f) {
  SceneObject& m = engine.createObject(name, &parent);
  // The box's centre is shifted by half the width so that one edge lies exactly at x: with x = 0,
  // from = −1 and width 2 the centre is −1 and the mark covers −2 to 0.
  m.transform().setLocalPosition({x + from * 0.5f * width, 0.0f, 0.0f});
  trigger(m, {width, 2.0f, 8.0f}, {0.0f, 1.0f, 0.0f});
  return &m;
}

} // namespace

SceneObject& buildCrossing(Engine& engine, SceneObject& parent, const patches::CrossingCar& car, float z,
                           int serial, bool partner) {
  // A vehicle waiting left of the road's centre crosses toward +x; one to the right, or exactly at
  // the centre, toward −x.
  const float across = car.x < patches::kRoadCentreX ? 1.0f : -1.0f;
  SceneObject& holder =
      engine.createObject((partner ? "oppositeCrossing" : "crossing") + std::to_string(serial), &parent);
  holder.transform().setLocalPosition({0.0f, 0.0f, z});
  // The far side's partner first: it is child 0 of an "opposite" holder.
  std::vector<SceneObject*> marks;
  SceneObject* partnerCar = nullptr;
  if (partner) {
    // Mirrors the waiting place about the road's centre: with the centre at 3, a car at −20 gets a
    // partner at 26.
    const float farX = 2.0f * patches::kRoadCentreX - car.x;
    partnerCar = &crossingVehicle(engine, holder, "car", farX, -across, serial + 1, true);
    // Measured outward from the road's centre, the stopper covers 2.9 to 4.9 and the sound mark
    // 4.9 to 6.9, so the incoming partner meets the sound first and the stopper right after it.
    const float farEdge = patches::kRoadCentreX + across * 2.9f;
    marks.push_back(mark(engine, holder, "oppositeCarSound", farEdge + across * 2.0f, across));
    marks.push_back(mark(engine, holder, "oppositeCarStopper", farEdge, across));
  }
  SceneObject& group = crossingVehicle(engine, holder, car.name, car.x, across, serial, false);
  // The near side's marks, between where it waits and the road: the screech, then the stop at the
  // road's edge.
  const float edge = patches::kRoadCentreX - across * 3.2f;
  marks.push_back(mark(engine, holder, "carSound", edge - across * 2.0f, -across));
  marks.push_back(mark(engine, holder, "carStopper", edge, -across));
  // Filled in only now because the list must be complete. crossingVehicle puts a carStop on each
  // nose, so the lookup has one to find. Both brakes get the same list, the other side's marks
  // included.
  group.getInChildren<carStop>(true)->marks = marks;
  if (partnerCar)
    if (carStop* far = partnerCar->getInChildren<carStop>(true)) {
      far->script = group.get<isMove>();
      far->marks = marks;
    }
  return holder;
}

} // namespace dr::game

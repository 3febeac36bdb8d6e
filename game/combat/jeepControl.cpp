/*
 * Drives the jeep through approach, escort and destruction. `setUp` places it, decides from the
 * stored level whether it takes part, and paints it. Each frame then picks one behaviour: pull
 * away from a fallen player, close in, or hold the distance and weave with the sideways drift that
 * `rand` renews. Shots come in through `onFire`, which lowers health and passes to `explode` once
 * none is left.
 */
#include "game/combat/jeepControl.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Rocketshoot.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"

#include <algorithm>

namespace dr::game {

namespace {

struct LevelPaint {
  int level;
  Vec4 rgba; // bytes
};
// Levels missing here keep the default paint of 1 in each channel. `setUp` divides by 255, so a
// byte of 185 becomes about 0.73.
constexpr LevelPaint kPaints[] = {
    {6, {185, 175, 50, 255}}, {9, {200, 189, 189, 255}}, {21, {224, 77, 1, 255}}, {27, {23, 146, 168, 255}}};

} // namespace

bool jeepControl::jeepLevel(int level) { return levels::isJeepLevel(level); }

int jeepControl::damageOf(const std::string& gun) {
  if (gun == "pistol") return 2;
  if (gun == "shotgun") return 3;
  if (gun == "missile") return 4;
  // An unknown weapon costs no health, though `onFire` still plays the sound and the flash for it.
  return 0;
}

// Each image covers a band: 8 to 9, 6 to 7, 3 to 5, and below 3. Two missile hits take health from
// 10 to 6 to 2, showing "new9" and then "new0".
std::string jeepControl::healthImageFor(int health) {
  if (health >= 10) return "";
  if (health >= 8) return "new13";
  if (health >= 6) return "new9";
  if (health >= 3) return "new1";
  return "new0";
}

// The limits and the values put in their place differ: 1.1 becomes 1.25 and 4.3 becomes 4.1, while
// 1.22 lies between the two low limits and stays as it is.
float jeepControl::clampToRoad(float x) {
  if (x <= kLow || x >= kHigh) {
    if (x <= kLowSnap)
      x = kLow;
    else if (x >= kHigh)
      x = kHighSnap;
  }
  return x;
}

void jeepControl::inspect(Inspector& in) {
  DR_FIELD(in, health);
  DR_FIELD(in, healthImage);
  DR_FIELD(in, val);
  DR_FIELD(in, check);
  DR_FIELD(in, levelID);
  DR_FIELD(in, levelNumber);
  in.field("playerCrashed", &watch.playerCrashed);
  in.field("playerDead", &watch.playerDead);
  DR_FIELD(in, outcome);
  DR_FIELD(in, lastHitBy);
  DR_OPERATION(in, onFire);
  DR_OPERATION(in, explode);
  DR_OPERATION(in, offEffect);
}

AttackerStatus jeepControl::attackerStatus() const {
  std::string state = outcome;
  // A wrecked or switched-off jeep reports `outcome` instead of a driving state.
  if (health > 0 && object().activeSelf()) {
    if (watch.down())
      state = "pulling away";
    else if (towardPlayer)
      state = "approaching";
    else
      state = "escorting";
  }
  const Rocketshoot* launcher = object().getInChildren<Rocketshoot>(true);
  return {"jeep", state, health, launcher ? launcher->fired : 0};
}

void jeepControl::onStart() {
  setUp();
  check = true;
  engine().time().setScale(1.0f);
}

void jeepControl::setUp() {
  levelNumber = storedLevelOf(engine());
  health = kFullHealth;
  if (enemyCar && playerBike) {
    const Vec3 p = enemyCar->transform().position();
    enemyCar->transform().setPosition({p.x, p.y, playerBike->transform().position().z + kAhead});
  }
  towardPlayer = true;
  if (jeepLevel(levelNumber)) {
    object().setActive(true);
    if (shieldPickup) shieldPickup->setActive(true);
    if (healthBar) healthBar->setActive(true);
    showHealth(new13);
  } else {
    if (shieldPickup) shieldPickup->setActive(false);
    if (healthBar) healthBar->setActive(false);
    outcome = "not on this level";
    object().setActive(false);
  }
  levelID = watchedLevelID();
  for (const LevelPaint& p : kPaints)
    if (p.level == levelNumber) paint = p.rgba / 255.0f;
  paintBody();
}

// Walks the whole hierarchy with its own stack and tints the renderers of objects whose name
// equals `jeepColorMat`.
void jeepControl::paintBody() {
  std::vector<Transform*> open{&transform()};
  while (!open.empty()) {
    Transform* t = open.back();
    open.pop_back();
    if (t->object().name() == jeepColorMat)
      if (auto* r = t->object().get<MeshRenderer>()) r->tint = paint;
    for (Transform* c : t->children()) open.push_back(c);
  }
}

void jeepControl::onFrame() {
  if (!raceRunning()) return;
  watch.read(levelID, heavyBike, harleyBike);
  if (watch.down()) {
    transform().translate({0.0f, 0.0f, kPullAway * engine().time().delta()}, Space::Self);
    return;
  }
  if (!playerBike) return;
  const float bikeZ = playerBike->transform().position().z;
  if (towardPlayer) {
    transform().translate({0.0f, 0.0f, -kApproach * engine().time().fixedStep()}, Space::Self);
    if (transform().position().z - bikeZ <= kAhead) towardPlayer = false;
    return;
  }
  // `check` allows one pending `rand` at a time: it is cleared below and set again when the call
  // runs, which is what spaces the turns a second apart.
  if (check) callAfter("rand", 1.0f, [this] { rand(); });
  SceneObject* car = enemyCar ? enemyCar : &object();
  Vec3 p = car->transform().position();
  car->transform().setPosition({p.x, p.y, bikeZ + kAhead});
  check = false;
  // By now the distance to the bike has been kept; a hit costs only this frame's clamp and weave.
  if (shared::RocketDestroy::hit) {
    shared::RocketDestroy::hit = false;
    return;
  }
  p = car->transform().position();
  car->transform().setPosition({clampToRoad(p.x), p.y, p.z});
  // With `val` 0.05 and a 0.02 s frame the car shifts 0.01 units sideways. The clamp comes before
  // this shift, so an overshoot is corrected on the next weaving frame.
  car->transform().translate({val * engine().time().delta() * kWeave, 0.0f, 0.0f}, Space::Self);
}

void jeepControl::rand() {
  Random& random = engine().gameplayRandom();
  // The sign of the last drift picks the other direction; the starting 0 counts as not negative,
  // so the first draw comes from the negative range.
  val = val < 0.0f ? random.range(0.02f, 0.1f) : random.range(-0.1f, 0.0f);
  check = true;
}

void jeepControl::onFire() {
  if (health > 0) {
    playEffect(engine(), playerBike, hitSound);
    health -= damageOf(gunName);
    lastHitBy = gunName;
    showHealth(healthImageFor(health));
    if (hitEffect) hitEffect->setActive(true);
    // Dropping the earlier call gives a second hit its full flash time instead of ending it early.
    cancelCall("offEffect");
    callAfter("offEffect", kFlashSeconds, [this] { offEffect(); });
    if (health > 0) return;
  }
  explode();
}

void jeepControl::explode() {
  // The `rfind` from position 0 is a prefix test, matching outcomes such as "destroyed by missile
  // with 640 left". Being inactive is not enough by itself, as `setUp` also switches the jeep off
  // on other levels.
  if (!object().activeSelf() && outcome.rfind("destroyed", 0) == 0) return; // one wreck is enough
  playEffect(engine(), playerBike, exploisionSound);
  const float left = shared::playerHealthBar::Remainingdistance;
  outcome = "destroyed" + (lastHitBy.empty() ? std::string() : " by " + lastHitBy) + " with " +
            std::to_string(static_cast<int>(left)) + " left";
  if (explodedJeep) {
    // The wreck must leave the jeep's hierarchy before the jeep is switched off below, or it would
    // vanish with it.
    explodedJeep->transform().setParent(nullptr, true);
    explodedJeep->setActive(true);
  }
  const float z = (enemyCar ? enemyCar->transform() : transform()).position().z;
  object().setActive(false);
  if (left >= kStormLeft)
    if (SettingsStore* store = engine().services().store) setFlag(*store, keys::fireStormDestroyed, true);
  if (levelClear) levelClear->transform().setPosition({kFinishAt.x, kFinishAt.y, z + kAhead});
}

void jeepControl::offEffect() {
  if (hitEffect) hitEffect->setActive(false);
}

void jeepControl::showHealth(const std::string& image) {
  // An empty name means full health and leaves the bar as it is.
  if (image.empty()) return;
  healthImage = image;
  if (!healthBar) return;
  for (Transform* c : healthBar->transform().children()) c->object().setActive(c->object().name() == image);
}

} // namespace dr::game

/*
 * Sets up the road once per race, driven by FuncAfterCutScene. The level's table row decides the
 * hurdle set, the ammo bonus and the layout: a slotSpacing of zero or less means fixed pickup
 * places, otherwise a row of slots is built and shuffled. Order matters: currentHurdle must be
 * chosen before either layout runs, and clearRunOut comes after them because it tests the pieces'
 * final positions and amends the slot texts through placements_.
 */
#include "game/track/hurdleManagement.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"
#include "engine/platform/SettingsStore.h"
#include "game/ads/AdMediation.h"
#include "game/ads/SideBannerAds.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"

#include <cmath>
#include <cstdio>

namespace dr::game {

namespace {

void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void moveTo(SceneObject* o, float x, float y, float z) {
  if (o) o->transform().setPosition({x, y, z});
}

std::string slotLine(float z, const std::string& what) {
  char head[32];
  std::snprintf(head, sizeof head, "z %.2f | ", z);
  return head + what;
}

} // namespace

hurdleManagement* hurdleManagement::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<hurdleManagement>();
  return instance;
}

void hurdleManagement::inspect(Inspector& in) {
  DR_FIELD(in, level);
  DR_FIELD(in, hurdleSet);
  DR_FIELD(in, zPosition);
  DR_FIELD(in, distance);
  DR_FIELD(in, totalPosition);
  DR_FIELD(in, placed);
  DR_FIELD(in, pastFinish);
  DR_FIELD(in, afterCutSceneDone);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The padding makes slot09 sort before slot10.
    const std::string name = (i < 10 ? "slot0" : "slot") + std::to_string(i);
    in.field(name, FieldRef{static_cast<const std::string*>(&slots[i])});
  }
  DR_OPERATION(in, FuncAfterCutScene);
}

void hurdleManagement::onCreate() {
  if (const SettingsStore* store = engine().services().store) level = selectedLevel(*store);
  if (!instance) instance = this;
}

void hurdleManagement::onDestroy() {
  // Only the published instance clears the pointer, so a second one can go without unpublishing
  // the first.
  if (instance == this) instance = nullptr;
}

void hurdleManagement::FuncAfterCutScene() {
  // The set-up runs once per race; a second call (an intro landing after the set-up ran) is ignored.
  if (afterCutSceneDone) return;
  afterCutSceneDone = true;
  show(coins1, true);
  show(coins2, true);

  const levels::LevelRow& row = levels::row(level);
  hurdleSet = row.hurdleSet;
  // The table's hurdleSet must lie in 0 to 11, the range of TotalHurdles. An empty entry is
  // allowed, as the later steps test currentHurdle for null.
  currentHurdle = TotalHurdles[static_cast<std::size_t>(hurdleSet)];
  show(currentHurdle, true);

  if (row.ammoBonus) {
    if (SettingsStore* store = engine().services().store)
      store->setInt(keys::ammos,
                    store->getInt(keys::ammos) + levels::kAmmoBonus); // no save, as it always was
  } else if (hurdles.size() >= kPickupCount) {
    show(hurdles[4], false);
  }

  if (hurdles.size() < kPickupCount)
    engine().log().warning("hurdleManagement: " + std::to_string(hurdles.size()) +
                           " pickups in the scene, five needed; the pickups stay where they are");
  if (row.slotSpacing <= 0.0f)
    pickupLayout();
  else
    shuffledLayout();
  clearRunOut();
  showBanner();
}

void hurdleManagement::pickupLayout() {
  if (hurdles.size() < kPickupCount) return;
  SceneObject *h0 = hurdles[0], *h1 = hurdles[1], *h2 = hurdles[2], *h3 = hurdles[3], *h4 = hurdles[4];
  // A null pickup reads as the origin, so another pickup that borrows a coordinate from it gets 0.
  const auto at = [](SceneObject* o) { return o ? o->transform().position() : Vec3(0.0f); };
  // The order of these moves counts. h2 takes h0's x and y first, so the y then read from h2 for
  // h0 is h0's own height. h4 borrows its x from h1 and its y from h3, which is not moved itself.
  moveTo(h2, at(h0).x, at(h0).y, kLayoutZ2);
  moveTo(h1, at(h1).x, at(h1).y, kLayoutZ1);
  moveTo(h0, at(h0).x, at(h2).y, kLayoutZ0);
  moveTo(h4, at(h1).x, at(h3).y, kLayoutZ4);
  // The set's own pieces stand where the designer put them.
  if (currentHurdle) placed = static_cast<int>(currentHurdle->transform().childCount());
}

void hurdleManagement::shuffledLayout() {
  const levels::LevelRow& row = levels::row(level);
  distance = row.slotSpacing;
  totalPosition = row.slotCount;
  levelHurdles.clear();
  if (currentHurdle)
    for (Transform* c : currentHurdle->transform().children()) levelHurdles.push_back(&c->object());

  Zpos = {};
  // With a slotCount of 20 this asks for 24 slots; four are taken out below, which leaves 20 for
  // the pieces.
  zPosition = Zpos.extend(zPosition, distance, totalPosition + kExtraSlots);
  slots.assign(Zpos.z.size(), {});
  for (std::size_t i = 0; i < Zpos.z.size(); ++i) slots[i] = slotLine(Zpos.z[i], "free");

  if (hurdles.size() >= kPickupCount && hurdles[0] && hurdles[1] && hurdles[2]) {
    const Vec3 first = hurdles[0]->transform().position();
    for (int i = 0; i < 3; ++i) {
      SceneObject* pickup = hurdles[static_cast<std::size_t>(i)];
      const Vec3 own = pickup->transform().position();
      const float z = Zpos.zOf(kPickupSlots[i]);
      // The third pickup borrows the first one's x, while the other two keep their own; all three
      // keep their height.
      moveTo(pickup, i == 2 ? first.x : own.x, own.y, z);
      slots[static_cast<std::size_t>(kPickupSlots[i])] = slotLine(z, "pickup " + pickup->name());
    }
  }
  // Slot 11 has to exist, so the row needs at least 12 slots, which means a slotCount of 8 or
  // more.
  slots[kEmptySlot] = slotLine(Zpos.zOf(kEmptySlot), "kept empty");
  // These are taken even when the pickups could not be placed, so the free slots still number
  // totalPosition.
  for (int number : {kEmptySlot, kPickupSlots[2], kPickupSlots[1], kPickupSlots[0]}) Zpos.take(number);

  // This must follow the takes above, or a piece could land on a pickup or in the empty slot. The
  // result is kept in a member because clearRunOut looks up each piece's slot in it.
  placements_ = shuffleIntoSlots(engine().gameplayRandom(), Zpos, totalPosition, levelHurdles);
  const std::vector<Placement>& done = placements_;
  placed = static_cast<int>(done.size());
  for (const Placement& p : done)
    slots[static_cast<std::size_t>(p.slot)] = slotLine(p.z, describeOccupant(*p.object));
  if (done.size() < levelHurdles.size()) {
    // A set with more pieces than slots: the rest stay switched off and the race goes on.
    engine().log().warning("hurdleManagement: set " + std::to_string(hurdleSet) + " has " +
                           std::to_string(levelHurdles.size()) + " pieces for " +
                           std::to_string(done.size()) + " slots on level " + std::to_string(level) +
                           "; the rest are left out");
    // Pieces count as placed in list order: with 18 of 20 placed, entries 18 and 19 are hidden.
    for (std::size_t i = done.size(); i < levelHurdles.size(); ++i) show(levelHurdles[i], false);
  }
}

void hurdleManagement::clearRunOut() {
  if (!currentHurdle) return;
  const float finish = levels::finishZ(level);
  for (Transform* c : currentHurdle->transform().children()) {
    SceneObject& piece = c->object();
    // Pieces already off are skipped, so those left out for want of a slot do not add to
    // pastFinish.
    if (!piece.activeSelf() || piece.transform().position().z < finish) continue;
    piece.setActive(false);
    ++pastFinish;
    // After the pickup layout placements_ is empty, so no slot text is amended there.
    for (const Placement& p : placements_)
      if (p.object == &piece) slots[static_cast<std::size_t>(p.slot)] += " (past the finish: off)";
  }
}

void hurdleManagement::showBanner() {
  AdMediation::showBanner(engine(), BannerPosition::TopRight, "Banner");
  SideBannerAds::hideMediumRectangle(engine());
}

} // namespace dr::game

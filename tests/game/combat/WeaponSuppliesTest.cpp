// The consumable buttons and the supply panels: what each press spends, tallies and saves, when
// a panel opens (the race paused) and how closing it resumes; and the attacks a wobble, a crash
// or death cuts short.
#include "tests/game/combat/WeaponTestBench.h"

#include "game/combat/ProjectileLauncher.h"
#include "game/core/ProfileKeys.h"

#include <cmath>

namespace dr::test {
namespace {

using game::keys::ammos;

// Drives the weapons through their press methods and reads back three traces of each press: the
// stocks and tallies in the settings store, the shared flags, and the counters and objects on the
// weapons component. Starting stocks go in through the bench's profile callback, which runs before
// the bike is spawned; a value written to the store afterwards stands for a change during the
// race. The panel objects start inactive, so an active one proves that a press opened it. Attacks
// outlast the press, so tests run simulated time before judging their results.
struct Panels {
  explicit Panels(WeaponBench& b) {
    for (SceneObject** p : {&b.weapons->boostPanel, &b.weapons->ammoPanel, &b.weapons->shieldPanel,
                            &b.weapons->missilePanel, &b.weapons->cashBg}) {
      *p = &b.engine.createObject("panel");
      (*p)->setActive(false);
    }
  }
};

TEST(WeaponSupplies, AnEmptyGunOpensTheAmmoPanelAndPausesUntilClosed) {
  WeaponBench b(3, [](SettingsStore& s) { s.setInt(ammos, 0); });
  Panels panels(b);
  b.weapons->WeaponFire();
  EXPECT_TRUE(game::shared::weaponAI::ammoBundleOpened);
  EXPECT_TRUE(b.weapons->ammoPanel->activeSelf());
  EXPECT_TRUE(b.weapons->cashBg->activeSelf());
  EXPECT_EQ(b.engine.time().scale(), 0.0f);
  EXPECT_FALSE(b.weapons->isAttacking);
  // Thirty frames pass with the panel open, so a per-frame update that put the time scale back
  // would be caught here.
  b.frames(30);
  EXPECT_EQ(b.engine.time().scale(), 0.0f) << "the race stays paused behind the panel";
  // closeBundle is not told which panel is open: the same call also closes the boost panel in a
  // later test. It has to undo the flag, the panel, the shared background and the time scale
  // together.
  b.weapons->closeBundle();
  EXPECT_FALSE(game::shared::weaponAI::ammoBundleOpened);
  EXPECT_FALSE(b.weapons->ammoPanel->activeSelf());
  EXPECT_FALSE(b.weapons->cashBg->activeSelf());
  EXPECT_EQ(b.engine.time().scale(), 1.0f);
}

TEST(WeaponSupplies, APistolShotTakesOneBulletAndSavesIt) {
  WeaponBench b(3, [](SettingsStore& s) { s.setInt(ammos, 1); });
  b.weapons->WeaponFire();
  EXPECT_TRUE(b.weapons->isPistolAttack);
  // The shot plays out over time, so the stock and the launcher's counter are read after 1.2
  // seconds, not straight after the press.
  b.seconds(1.2f);
  EXPECT_EQ(b.store.getInt(ammos), 0);
  EXPECT_EQ(b.weapons->pistolControl->shotsFired, 1);
  // Nothing in this test saves, so zero pending writes means the shot itself flushed the new
  // stock.
  EXPECT_EQ(b.store.pendingWriteCount(), 0u);
  // Firing the last bullet takes the stock from 1 to 0 without opening the panel; it is a press
  // that finds 0 that opens it.
  EXPECT_FALSE(game::shared::weaponAI::ammoBundleOpened);
  // The launcher refuses below one bullet, whoever asks.
  EXPECT_FALSE(b.weapons->pistolControl->shoot());
}

// With one missile in stock, the first press launches it and leaves 0. The second press comes
// while missileAttack is still set, and must reach the empty-stock check instead of being
// swallowed as a repeat.
TEST(WeaponSupplies, AMissilePressAtZeroOpensItsPanelEvenDuringAMissileAttack) {
  WeaponBench b(3, [](SettingsStore& s) {
    s.setInt(game::keys::pistolSelect, 2);
    s.setInt(game::keys::missile, 1);
  });
  Panels panels(b);
  b.weapons->WeaponFire();
  EXPECT_TRUE(b.weapons->missileAttack);
  // No frame has run since the press, so the missile is taken by the press itself and not when the
  // rocket appears.
  EXPECT_EQ(b.store.getInt(game::keys::missile), 0);
  b.weapons->WeaponFire();
  EXPECT_TRUE(game::shared::weaponAI::missileBundleOpened);
  EXPECT_TRUE(b.weapons->missilePanel->activeSelf());
}

TEST(WeaponSupplies, TheMissileIsCreatedWithTwentyWhenAbsent) {
  WeaponBench b(3);
  EXPECT_EQ(b.store.getInt(game::keys::missile), 20);
  // A stored 0 is a used-up stock, not an absent one. Treating the two alike would refill the
  // player's missiles to twenty with every new bike.
  WeaponBench kept(3, [](SettingsStore& s) { s.setInt(game::keys::missile, 0); });
  EXPECT_EQ(kept.store.getInt(game::keys::missile), 0);
}

// One press of the shield button and its outcome. Both results can be false: a press refused
// because of the level or a running shield opens no panel, while an empty stock does.
struct ShieldCase {
  int level;
  bool alreadyUp;
  int shields;
  bool raised;
  bool panel;
};

class ShieldButtonTest : public ::testing::TestWithParam<ShieldCase> {};

TEST_P(ShieldButtonTest, RaisesTheShieldOnlyOnShieldLevelsWhileItIsDown) {
  const ShieldCase& c = GetParam();
  WeaponBench b(c.level, [&c](SettingsStore& s) { s.setInt(game::keys::shields, c.shields); });
  Panels panels(b);
  // The flag is set after the bike is built and right before the press, so no frame runs in
  // between that could change it.
  game::shared::heavyBikeTurns::shieldOn = c.alreadyUp;
  b.weapons->shieldBtnClicked();
  EXPECT_EQ(game::shared::heavyBikeTurns::activateShield, c.raised);
  // A raised shield moves one unit from stock to tally: 2 shields become 1 and shieldUsed goes
  // from 0 to 1. A refused press must leave both as they were.
  EXPECT_EQ(b.store.getInt(game::keys::shields), c.raised ? c.shields - 1 : c.shields);
  EXPECT_EQ(b.store.getInt(game::keys::shieldUsed), c.raised ? 1 : 0);
  EXPECT_EQ(game::shared::weaponAI::shieldBundleOpened, c.panel);
  if (!c.raised) return;
  // The press just raises activateShield. The bike acts on it in its own update, so the charges
  // are there to read after a couple of frames.
  b.frames(2);
  EXPECT_EQ(b.bike->shieldCounter, game::heavyBikeTurns::kShieldCharges) << "the three-hit shield is up";
}

// Levels 6 and 28 raise the shield, the latter with the last one in stock. Level 1 refuses in
// spite of 2 in stock, level 6 refuses while a shield is up, and level 9 with 0 in stock opens the
// panel.
INSTANTIATE_TEST_SUITE_P(, ShieldButtonTest,
                         ::testing::Values(ShieldCase{6, false, 2, true, false},
                                           ShieldCase{28, false, 1, true, false},
                                           ShieldCase{1, false, 2, false, false},
                                           ShieldCase{6, true, 2, false, false},
                                           ShieldCase{9, false, 0, false, true}));

TEST(WeaponSupplies, ABoostSpendsOneTalliesItAndStartsTheBoost) {
  WeaponBench b(3, [](SettingsStore& s) { s.setInt(game::keys::boosts, 4); });
  // The boost is started through a Booster component found in the scene, so the double must exist
  // before the press.
  auto& booster = b.engine.createObject("booster").add<BoosterDouble>();
  EXPECT_EQ(game::shared::weaponAI::startedValue, 4.0f);
  b.weapons->BoostClick();
  EXPECT_EQ(booster.boosts, 1);
  EXPECT_EQ(b.store.getInt(game::keys::boosts), 3);
  EXPECT_EQ(b.store.getInt(game::keys::boostTimerUsed), 1);
  // The value is the share spent, not the share left: one boost out of the 4 at the start gives 1
  // / 4 = 0.25, although 3 remain.
  EXPECT_FLOAT_EQ(game::shared::weaponAI::updatedValue, 0.25f);
  EXPECT_EQ(b.store.pendingWriteCount(), 0u);
  // Not while a boost runs.
  game::shared::heavyBikeTurns::boostbool = true;
  b.weapons->BoostClick();
  EXPECT_EQ(booster.boosts, 1);
}

TEST(WeaponSupplies, ABoostFromABarFilledAtNoneKeepsTheBarFinite) {
  // Started with no boosts, then a pickup brought one: the share is counted against one.
  WeaponBench b(3, [](SettingsStore& s) { s.setInt(game::keys::boosts, 0); });
  EXPECT_EQ(game::shared::weaponAI::startedValue, 0.0f);
  // Writing to the store does not touch startedValue, which stays 0. Dividing by it would give
  // infinity, so the divisor is raised to one and the share becomes 1 / 1 = 1.
  b.store.setInt(game::keys::boosts, 1);
  b.weapons->BoostClick();
  EXPECT_TRUE(std::isfinite(game::shared::weaponAI::updatedValue));
  EXPECT_FLOAT_EQ(game::shared::weaponAI::updatedValue, 1.0f);
  EXPECT_EQ(b.store.getInt(game::keys::boosts), 0);
}

TEST(WeaponSupplies, NoBoostLeftOpensTheBoostPanel) {
  WeaponBench b(3, [](SettingsStore& s) { s.setInt(game::keys::boosts, 0); });
  Panels panels(b);
  b.weapons->BoostClick();
  EXPECT_TRUE(game::shared::weaponAI::boostBundleOpened);
  EXPECT_EQ(b.engine.time().scale(), 0.0f);
  // Closing reads the stock again for the bar.
  b.store.setInt(game::keys::boosts, 2);
  // startedValue was 0 when the weapons were created. Reading 2 now shows that the bar's full mark
  // follows the stock bought behind the panel.
  b.weapons->closeBundle();
  EXPECT_EQ(game::shared::weaponAI::startedValue, 2.0f);
}

TEST(WeaponSupplies, AfterARaceTheStocksHoldExactlyWhatWasSpent) {
  // Level 6 is used because the shield button works there; on level 3 the other supplies could be
  // spent, but this test needs all of them in one race.
  WeaponBench b(6, [](SettingsStore& s) {
    s.setInt(ammos, 5);
    s.setInt(game::keys::boosts, 3);
    s.setInt(game::keys::shields, 3);
  });
  for (int shot = 0; shot < 2; ++shot) {
    b.weapons->WeaponFire();
    // The wait lets one shot end before the next press, so that two presses spend two bullets: 5 -
    // 2 = 3.
    b.seconds(1.2f);
  }
  b.weapons->BoostClick();
  b.weapons->shieldBtnClicked();
  b.store.save(); // the race's end saves
  EXPECT_EQ(b.store.getInt(ammos), 3);
  EXPECT_EQ(b.store.getInt(game::keys::boosts), 2);
  EXPECT_EQ(b.store.getInt(game::keys::shields), 2);
  // No missile was fired, so the stock still holds the twenty it was created with.
  EXPECT_EQ(b.store.getInt(game::keys::missile), 20);
  EXPECT_EQ(b.store.getInt(game::keys::shieldUsed), 1);
  EXPECT_EQ(b.store.getInt(game::keys::boostTimerUsed), 1);
  EXPECT_EQ(b.weapons->shotsFired, 2);
  EXPECT_EQ(b.store.pendingWriteCount(), 0u);
}

TEST(WeaponSupplies, AMissileSpendsOneAndTheRocketFliesThenHides) {
  WeaponBench b(3, [](SettingsStore& s) { s.setInt(game::keys::pistolSelect, 2); });
  b.weapons->WeaponFire();
  EXPECT_EQ(b.store.getInt(game::keys::missile), 19);
  // The rocket shows once the launch animation has run its length; the extra 0.05 seconds covers
  // the frame on which that falls.
  b.seconds(b.weapons->missileAnimLength + 0.05f);
  ASSERT_TRUE(b.weapons->rocket->activeSelf());
  const float launchedAt = b.weapons->rocket->transform().position().z;
  b.seconds(1.0f);
  // The rocket covers about 30 units along z in one second. The tolerance of one unit allows for
  // frame steps at either end.
  EXPECT_NEAR(b.weapons->rocket->transform().position().z - launchedAt, 30.0f, 1.0f);
  b.seconds(1.1f);
  // The rocket object is hidden, not destroyed, so the weapons' pointer to it stays usable after
  // the flight.
  EXPECT_FALSE(b.weapons->rocket->activeSelf());
  EXPECT_EQ(b.weapons->missilesFired, 1);
}

// A wobble, a crash or death ends a running attack at once.
enum class CutBy { Wobble, Crash, Death };

class AttackCutShortTest : public ::testing::TestWithParam<CutBy> {};

// The attack is cut short from the weapons' own update, one frame after the flag goes up. Every
// piece of the swing must be reset together: the running flags, the re-arm flag and the objects
// shown for the attack.
TEST_P(AttackCutShortTest, EndsTheSwingAndPutsTheRiderBack) {
  WeaponBench b(3);
  game::weaponAI& w = *b.weapons;
  w.AxeAttack_Right();
  ASSERT_TRUE(w.isAttacking);
  auto& rider = b.rider();
  // The causes live in different places: wobble and crash are fields of the rider, while death is
  // a shared flag.
  switch (GetParam()) {
  case CutBy::Wobble:
    rider.unstability = true;
    break;
  case CutBy::Crash:
    rider.crash = true;
    break;
  case CutBy::Death:
    game::shared::heavyBikeTurnControls::isdead = true;
    break;
  }
  b.frames(1);
  EXPECT_FALSE(w.isAttacking);
  EXPECT_FALSE(w.BatRightAttack);
  // True means the right swing is armed again; left false, the next press would find the swing
  // already used.
  EXPECT_TRUE(w.batRightOnce);
  EXPECT_FALSE(w.weaponisedPlayer->activeSelf());
  EXPECT_FALSE(w.batRightInner->activeSelf());
  EXPECT_EQ(w.batNormal->activeSelf(), GetParam() != CutBy::Death) << "death hides the holstered weapons";
}

INSTANTIATE_TEST_SUITE_P(, AttackCutShortTest, ::testing::Values(CutBy::Wobble, CutBy::Crash, CutBy::Death));

TEST(WeaponAttacks, OneSwingHitsARivalOnceAndTheNextNeedsItsOwnPress) {
  WeaponBench b(3);
  RivalDouble& r = b.rival("opponentFatguyBike", b.at() + Vec3(0.5f, 0.0f, 0.9f));
  b.weapons->AxeAttack_Right();
  b.weapons->AxeAttack_Right(); // while it runs: nothing more
  b.seconds(1.0f);
  // The swing overlaps the rival for many frames, yet one blow is counted, and the second press
  // during the swing adds none.
  EXPECT_EQ(r.blows.size(), 1u);
  EXPECT_EQ(b.weapons->meleeHits, 1);
  EXPECT_EQ(game::shared::heavyBikeTurnControls::score, game::weaponAI::kMeleePay);
  b.weapons->AxeAttack_Right();
  b.seconds(1.0f);
  EXPECT_EQ(r.blows.size(), 2u);
}

TEST(WeaponAttacks, ARivalTooCloseOnTheLeftIsNotStruckByTheLeftSwing) {
  WeaponBench b(3);
  // The rival is on the side being swung at and as far ahead as the one struck in the test above,
  // so the miss comes from its sideways place, 0.6 to the left.
  RivalDouble& r = b.rival("opponentFatguyBike", b.at() + Vec3(-0.6f, 0.0f, 0.9f));
  b.weapons->AxeAttack_Left();
  b.seconds(1.0f);
  EXPECT_TRUE(r.blows.empty());
}

TEST(WeaponAttacks, AWeaponAttackHoldsOffTheBareHands) {
  WeaponBench b(3);
  b.weapons->AxeAttack_Left();
  EXPECT_TRUE(static_cast<game::RiderWeapons*>(b.weapons)->attackRunning());
  // No frame runs between revive and the checks, so revive clears the attack itself without
  // waiting for an update.
  b.weapons->revive();
  EXPECT_FALSE(b.weapons->isAttacking);
  EXPECT_TRUE(b.weapons->batLeftOnce);
}

} // namespace
} // namespace dr::test

namespace dr::test {
namespace {

// Each strike sounds its own: the bat's swing, the axe's, a gun's report; nothing with sound off.
struct SoundCase {
  int batSelect;
  int pistolSelect;
  int soundOff;
  const char* swing;
  const char* report;
};

class WeaponSoundTest : public ::testing::TestWithParam<SoundCase> {};

// The swing and the shot come one after the other with time to finish, since a running attack
// would hold up the next press. Counting starts also catches a sound that is restarted on later
// frames.
TEST_P(WeaponSoundTest, SwingsAndShotsSoundUnlessSoundIsOff) {
  const SoundCase& c = GetParam();
  WeaponBench b(3, [&c](SettingsStore& s) {
    s.setInt(game::keys::batSelect, c.batSelect);
    s.setInt(game::keys::pistolSelect, c.pistolSelect);
    // Bullets are stocked so that the gun rows fire instead of opening the ammo panel. The missile
    // row draws on the twenty missiles created by default.
    s.setInt(game::keys::ammos, 3);
    s.setInt(game::keys::SoundOff, c.soundOff);
  });
  b.weapons->AxeAttack_Left();
  b.seconds(1.0f);
  b.weapons->WeaponFire();
  b.seconds(2.0f);
  const std::size_t expected = c.soundOff ? 0u : 1u;
  EXPECT_EQ(b.audio.timesStarted(c.swing), expected);
  EXPECT_EQ(b.audio.timesStarted(c.report), expected);
}

// Bat choices 0 and 2 share one swing sound, and choice 1 has the axe's. The last row names sounds
// that would otherwise play and expects none of them, because soundOff is 1.
INSTANTIATE_TEST_SUITE_P(, WeaponSoundTest,
                         ::testing::Values(SoundCase{0, 0, 0, "batSwing", "pistol"},
                                           SoundCase{1, 1, 0, "axeSwing", "shotgun"},
                                           SoundCase{2, 2, 0, "batSwing", "missile"},
                                           SoundCase{1, 0, 1, "axeSwing", "pistol"}));

} // namespace
} // namespace dr::test

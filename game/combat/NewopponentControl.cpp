/*
 * Feeds one fixed set of melee rules to RivalMeleeBase, which does all the kicking, hit testing
 * and timing by them.
 */
#include "game/combat/NewopponentControl.h"

namespace dr::game {

namespace {

// The base keeps a reference to these rules, not a copy, so they must outlive every component that
// uses them.
constexpr MeleeRules kRules{
    .leftBelowX = -1.0f,
    .tallKicksLeft = false,
    .weaponRays = false,
    .legRayLength = 0.5f,
    .legHitNeedsGround = false,
    .legHitMin = -2.25f,
    .legHitMax = 2.25f,
    .tallHitMaxOnly = false,
    .shieldAndGuard = false,
    .kickNeedsGround = false,
    .kickRayOffset = {0.6f, 1.0f, 0.0f},
    .kickRayLength = 2.0f,
    .kickNeedsAttackOnce = false,
    .mirrorAt = 1.5f,
    .kickSeconds = 0.92f,
    .coolsDown = false,
    .punches = false,
};

} // namespace

NewopponentControl::NewopponentControl() : RivalMeleeBase(kRules) {}

void NewopponentControl::inspect(Inspector& in) {
  inspectShared(in);
  DR_OPERATION(in, punchOn);
}

} // namespace dr::game

/*
 * Holds the table of melee settings for this kind of rival and hands it to `RivalMeleeBase`, which
 * also supplies the inspector fields; `punches` is off, so what sets this rival apart is found in
 * these values.
 */
#include "game/combat/knockOutControl.h"

namespace dr::game {

namespace {

constexpr MeleeRules kRules{
    .leftBelowX = 1.5f,
    .tallKicksLeft = true,
    .weaponRays = true,
    .legRayLength = 0.18f,
    .legHitNeedsGround = true,
    .legHitMin = -0.45f,
    .legHitMax = 0.43f,
    .tallHitMaxOnly = false,
    .shieldAndGuard = true,
    .kickNeedsGround = true,
    .kickRayOffset = {0.1f, 0.2f, 0.0f},
    .kickRayLength = 0.35f,
    .kickNeedsAttackOnce = true,
    .mirrorAt = 1.0f,
    .kickSeconds = 0.916f,
    .coolsDown = true,
    .punches = false,
};

} // namespace

knockOutControl::knockOutControl() : RivalMeleeBase(kRules) {}

void knockOutControl::inspect(Inspector& in) { inspectShared(in); }

} // namespace dr::game

/*
 * Hands RivalCrashBase one table of constants and adds no logic of its own, so a change to how
 * hits work belongs in the base and a change of tuning belongs here.
 */
#include "game/opponents/newLevelCrashed.h"

namespace dr::game {

namespace {

constexpr CrashRules kRules{
    .paysAndWeighsWeapons = true,
    .knockOutExtras = true,
    .reactsToAttackVolumes = true,
    .wobbleEndStrikesBack = true,
    .shadowsOnDelay = 0.5f,
    .resetDelay = 3.0f,
    .level5And6ResetDelay = 0.5f,
    .leftLaneX = 1.0f,
    .rightLaneX = 4.7f,
    .rightLaneXTwoRivals = 4.7f,
    .twoRivalsReturnX0 = 1.0f,
    .twoRivalsReturnX1 = 1.0f,
    .returnBehind = 5.0f,
    .landsWhateverSeat = false,
};

} // namespace

newLevelCrashed::newLevelCrashed() : RivalCrashBase(kRules) {}

} // namespace dr::game

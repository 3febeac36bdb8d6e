/*
 * Supplies only the rule values that RivalCrashBase works from; the handling itself lives in that
 * base.
 */
#include "game/opponents/level1Crashed.h"

namespace dr::game {

namespace {

// Designated initialisers must follow the order in which CrashRules declares its members.
constexpr CrashRules kRules{
    .paysAndWeighsWeapons = false,
    .knockOutExtras = false,
    .reactsToAttackVolumes = false,
    .wobbleEndStrikesBack = false,
    .shadowsOnDelay = 1.0f,
    .resetDelay = 5.0f,
    .level5And6ResetDelay = 5.0f,
    .leftLaneX = -5.0f,
    .rightLaneX = 9.4f,
    .rightLaneXTwoRivals = 9.0f,
    .twoRivalsReturnX0 = -5.0f,
    .twoRivalsReturnX1 = 9.4f,
    .returnBehind = 10.0f,
    .landsWhateverSeat = true,
};

} // namespace

level1Crashed::level1Crashed() : RivalCrashBase(kRules) {}

} // namespace dr::game

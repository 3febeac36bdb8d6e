#pragma once
// The level-1 time-bonus token as a prefab: a small clock image that the checkpoint makes under the
// goal timer's parent and that flies up to the timer (MoveTowardsObject) to add its 10 s.

namespace dr {
class PrefabLibrary;
}

namespace dr::game {

inline constexpr const char* kTimeBonusTokenPrefab = "timeBonusToken";

void registerTimeBonusToken(PrefabLibrary& prefabs);

} // namespace dr::game

#pragma once
// The clips of the menu's showcase bike: "accelerate" (the front lifts as it pulls away) and
// "drift" (the tail swings out and back), keyframed on the bike's root. Lengths in seconds at speed 1.

namespace dr {
class ClipPlayer;
}

namespace dr::game {

inline constexpr float kAccelerateSeconds = 2.0f;
inline constexpr float kDriftSeconds = 1.6f;

void addShowcaseBikeClips(ClipPlayer& player);

} // namespace dr::game

#pragma once
// The named recipes from which every clip of the game is synthesised at start-up.
// Deterministic: each recipe seeds its noise from its own name, so a clip is the same on
// every run.
//
// Effects: "heavyBikeEngine", "harleyEngine", "wind" (loops); "coin", "punch", "kick",
// "grunt", "crash", "explosion", "pistol", "shotgun", "missile", "brakeScreech", "click",
// "typing", "cheerYeah", "cheerWow", "checkpoint", "boost", "engineRev".
// Music (see MusicCatalogue): "raceMusic0".."raceMusic4", "menuMusic" (loops),
// "introMusic0".."introMusic6", "victory1".."victory3".

#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace dr {

class ClipRecipes {
public:
  // Every recipe name, effects first, in a fixed order.
  static const std::vector<std::string>& names();
  static bool has(std::string_view name);
  // Whether the recipe's clip is made to repeat seamlessly.
  static bool loops(std::string_view name);
  // Builds the clip; nullptr for an unknown name.
  static ClipRef synthesise(std::string_view name);
};

} // namespace dr

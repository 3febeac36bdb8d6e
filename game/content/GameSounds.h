#pragma once
// Every sound the game ships, by the name the components play it under, registered into the
// engine's clip library at start-up (clips are synthesised when first wanted).
//
// Effects (SoundEffects): "heavyBikeEngine", "harleyEngine", "wind" (loops); "coin", "punch",
// "kick", "grunt", "crash", "explosion", "pistol", "shotgun", "missile", "brakeScreech", "click",
// "typing", "cheerYeah", "cheerWow", "checkpoint", "boost", "engineRev".
// Music (MusicCatalogue): "raceMusic0".."raceMusic4", "menuMusic" (loops),
// "introMusic0".."introMusic6", "victory1".."victory3".

namespace dr {
class ClipLibrary;
}

namespace dr::game {

// Effects first, then the music, in the order above.
void registerGameSounds(ClipLibrary& clips);

} // namespace dr::game

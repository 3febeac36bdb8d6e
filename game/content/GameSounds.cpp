/*
 * A constant table pairs each effect's name with the function that makes it. Registration hands
 * these pairs to the clip library without calling the makers, then adds the attackers' sounds and
 * the music tracks.
 */
#include "game/content/GameSounds.h"

#include "game/content/AttackerSounds.h"

#include "engine/audio/ClipLibrary.h"
#include "game/content/MusicCatalogue.h"
#include "game/content/SoundEffects.h"

namespace dr::game {

namespace {

// The maker returns the samples and takes its noise from the source passed in; being a plain
// function pointer, it lets the table be constexpr.
struct EffectRecipe {
  const char* name;
  std::vector<float> (*make)(NoiseSource&);
  bool loops;
};

// Components play a clip by this exact name, so a renamed row must be renamed at its callers too.
// Only the two engines and the wind loop.
constexpr EffectRecipe kEffects[] = {
    {"heavyBikeEngine", effects::heavyBikeEngine, true},
    {"harleyEngine", effects::harleyEngine, true},
    {"wind", effects::wind, true},
    {"coin", effects::coin, false},
    {"punch", effects::punch, false},
    {"kick", effects::kick, false},
    {"grunt", effects::grunt, false},
    {"crash", effects::crash, false},
    {"explosion", effects::explosion, false},
    {"pistol", effects::pistol, false},
    {"shotgun", effects::shotgun, false},
    {"missile", effects::missile, false},
    {"batSwing", effects::batSwing, false},
    {"axeSwing", effects::axeSwing, false},
    {"carHit", effects::carHit, false},
    {"brakeScreech", effects::brakeScreech, false},
    {"click", effects::click, false},
    {"typing", effects::typing, false},
    {"cheerYeah", effects::cheerYeah, false},
    {"cheerWow", effects::cheerWow, false},
    {"checkpoint", effects::checkpoint, false},
    {"boost", effects::boost, false},
    {"engineRev", effects::engineRev, false},
    {"pickup", effects::pickup, false},
    {"magnet", effects::magnet, false},
};

} // namespace

void registerGameSounds(ClipLibrary& clips) {
  for (const EffectRecipe& e : kEffects) clips.addRecipe(ClipRecipe::fromSamples(e.name, e.make, e.loops));
  registerAttackerSounds(clips);
  for (const MusicTrack& t : musicCatalogue()) clips.addRecipe(ClipRecipe::fromTrack(t));
}

} // namespace dr::game

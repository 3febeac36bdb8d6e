/*
 * Looks names up in two tables, the effects listed here and the music catalogue, and synthesises
 * the clip from whichever knows the name. Lookups try the effects first, so an effect would hide a
 * track of the same name. No clip is kept here, so each synthesise() call runs the recipe again.
 */
#include "engine/audio/ClipRecipes.h"

#include "engine/audio/EffectRecipes.h"
#include "engine/audio/MusicCatalogue.h"
#include "engine/audio/MusicComposer.h"

#include <algorithm>

namespace dr {

namespace {

struct EffectRecipe {
  const char* name;
  std::vector<float> (*make)(NoiseSource&);
  bool loops;
};

// Row order is the order in which names() lists the effects. A new row is enough for the lookups
// below to know it.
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
    {"brakeScreech", effects::brakeScreech, false},
    {"click", effects::click, false},
    {"typing", effects::typing, false},
    {"cheerYeah", effects::cheerYeah, false},
    {"cheerWow", effects::cheerWow, false},
    {"checkpoint", effects::checkpoint, false},
    {"boost", effects::boost, false},
    {"engineRev", effects::engineRev, false},
};

const EffectRecipe* findEffect(std::string_view name) {
  for (const EffectRecipe& r : kEffects)
    if (name == r.name) return &r;
  return nullptr;
}

} // namespace

const std::vector<std::string>& ClipRecipes::names() {
  // Built once, on the first call; later calls return the same list.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> n;
    for (const EffectRecipe& r : kEffects) n.emplace_back(r.name);
    for (const MusicTrack& t : musicCatalogue()) n.push_back(t.name);
    return n;
  }();
  return all;
}

bool ClipRecipes::has(std::string_view name) { return findEffect(name) || findMusicTrack(name); }

bool ClipRecipes::loops(std::string_view name) {
  if (const EffectRecipe* r = findEffect(name)) return r->loops;
  if (const MusicTrack* t = findMusicTrack(name)) return t->loop;
  return false;
}

ClipRef ClipRecipes::synthesise(std::string_view name) {
  if (const EffectRecipe* r = findEffect(name)) {
    // A fresh stream for each call, so the result does not depend on which effects were made
    // before.
    NoiseSource noise(NoiseSource::seedFor(name));
    return makeClip(std::string(name), r->make(noise));
  }
  if (const MusicTrack* t = findMusicTrack(name)) return MusicComposer::render(*t);
  return nullptr;
}

} // namespace dr

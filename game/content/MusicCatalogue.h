#pragma once
// Every tune the game ships, written down as MusicTrack data: five race loops
// ("raceMusic0" .. "raceMusic4", 30-35 s), a menu loop ("menuMusic", 30 s), seven level-intro
// tunes ("introMusic0" .. "introMusic6", 3-6 s) and three victory stings
// ("victory1" .. "victory3"). Each has its own key and tempo.

#include "engine/audio/MusicTrack.h"

#include <string_view>
#include <vector>

namespace dr::game {

const std::vector<MusicTrack>& musicCatalogue();
// nullptr for a name not in the catalogue.
const MusicTrack* findMusicTrack(std::string_view name);

} // namespace dr::game

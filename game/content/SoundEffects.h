#pragma once
// The sound effects, each a function from a seeded noise stream to mono samples at
// kAudioSampleRate. Loops (engines, wind) repeat without a click; one-offs start and end
// at silence. GameSounds gives them their names.

#include "engine/audio/NoiseSource.h"

#include <vector>

namespace dr::game::effects {

// Loops.
std::vector<float> heavyBikeEngine(NoiseSource& noise); // 1 s, a deep even rumble
std::vector<float> harleyEngine(NoiseSource& noise);    // 1 s, a lazy uneven lope
std::vector<float> wind(NoiseSource& noise);            // 4 s, gusting air

// One-offs.
std::vector<float> coin(NoiseSource& noise);
std::vector<float> punch(NoiseSource& noise);
std::vector<float> kick(NoiseSource& noise);
std::vector<float> grunt(NoiseSource& noise);
std::vector<float> crash(NoiseSource& noise);
std::vector<float> explosion(NoiseSource& noise);
std::vector<float> pistol(NoiseSource& noise);
std::vector<float> shotgun(NoiseSource& noise);
std::vector<float> missile(NoiseSource& noise);
std::vector<float> batSwing(NoiseSource& noise); // a whoosh, then the wooden thock of the bat
std::vector<float> axeSwing(NoiseSource& noise); // a whoosh, then the blade's ring
std::vector<float> carHit(NoiseSource& noise);   // a bullet's clank on a car body
std::vector<float> brakeScreech(NoiseSource& noise);
std::vector<float> click(NoiseSource& noise);
std::vector<float> typing(NoiseSource& noise);
std::vector<float> cheerYeah(NoiseSource& noise);
std::vector<float> cheerWow(NoiseSource& noise);
std::vector<float> checkpoint(NoiseSource& noise);
std::vector<float> boost(NoiseSource& noise);
std::vector<float> engineRev(NoiseSource& noise);
std::vector<float> pickup(NoiseSource& noise); // a rising three-note chime: a supply pickup
std::vector<float> magnet(NoiseSource& noise); // a humming sweep up: the magnet

} // namespace dr::game::effects

/*
 * Builds the game's tunes as plain data and looks them up by name. Two helpers fill in what a
 * group of tunes shares, raceLoop for looping music and introTune for one-shot pieces, and
 * buildCatalogue then adjusts single fields before adding each track to the list. The list is
 * built once, on first use, and is constant afterwards, so references and pointers into it stay
 * valid. No sound is made here; the tracks only describe it.
 */
#include "game/content/MusicCatalogue.h"

namespace dr::game {

namespace {

using synth::Wave;

// Sets the fields every tune has to choose; whatever is not set here keeps MusicTrack's default,
// including the drum and bass patterns a tune does not replace. The tonic is a MIDI note number:
// 57 is an A, 60 is middle C. The seed differs from track to track.
MusicTrack raceLoop(std::string name, int tonic, bool minor, double bpm, int bars, std::vector<int> chords,
                    std::uint32_t seed) {
  MusicTrack t;
  t.name = std::move(name);
  t.tonicNote = tonic;
  t.minor = minor;
  t.bpm = bpm;
  t.bars = bars;
  t.chords = std::move(chords);
  t.seed = seed;
  return t;
}

// Starts from raceLoop and turns the result into a piece that plays once. The victory stings use
// it too, so a change to these settings reaches both groups, except where a tune overrides them.
MusicTrack introTune(std::string name, int tonic, bool minor, double bpm, int bars, std::vector<int> chords,
                     std::uint32_t seed) {
  MusicTrack t = raceLoop(std::move(name), tonic, minor, bpm, bars, std::move(chords), seed);
  t.loop = false;
  // Extra time after the last bar. Two bars of four beats at 120 bpm last 4.0 s, so introMusic0
  // comes to 4.7 s with its tail.
  t.tailSeconds = 0.7;
  t.leadDensity = 0.7f;
  return t;
}

// Each pattern string has sixteen characters, one for each sixteenth of a bar; keep that length
// when editing one. Bar counts are whole multiples of the number of chords, such as 16 bars for 4
// chords or 12 bars for 6.
std::vector<MusicTrack> buildCatalogue() {
  std::vector<MusicTrack> all;

  // Race loops: driving and minor-ish, four-on-the-floor or broken beats.
  {
    // The length noted beside each loop is bars × 4 beats × 60 / bpm: here 16 × 4 × 60 / 128 =
    // 30.0 s. Changing the bars or the tempo changes it.
    MusicTrack t = raceLoop("raceMusic0", 57, true, 128.0, 16, {0, 5, 2, 6}, 101); // A minor, 30.0 s
    t.kick = "x...x...x...x...";
    t.hat = "..x...x...x...x.";
    t.bass = "r.ro.r.or.ro.rf.";
    all.push_back(t);
  }
  {
    MusicTrack t = raceLoop("raceMusic1", 52, true, 140.0, 20, {0, 0, 5, 6}, 202); // E minor, 34.3 s
    t.kick = "x..x..x...x..x..";
    t.snare = "....x.......x..o";
    t.hat = "xxxxxxxxxxxxxxxx";
    t.bass = "r-rr-rr-f-fo-or-";
    t.bassWave = Wave::Square;
    t.leadWave = Wave::Saw;
    t.leadDensity = 0.75f;
    all.push_back(t);
  }
  {
    MusicTrack t = raceLoop("raceMusic2", 50, false, 120.0, 16, {0, 4, 5, 3}, 303); // D major, 32.0 s
    t.kick = "x.......x.x.....";
    t.hat = "x.x.x.x.x.x.x.x.";
    t.bass = "r...r.r.f...o.f.";
    t.leadWave = Wave::Triangle;
    t.leadLevel = 0.45f;
    t.leadDensity = 0.5f;
    all.push_back(t);
  }
  {
    MusicTrack t = raceLoop("raceMusic3", 55, true, 150.0, 20, {0, 3, 4, 0}, 404); // G minor, 32.0 s
    t.kick = "x...x...x...x.x.";
    t.snare = "....x..o....x...";
    t.hat = "x.xxx.xxx.xxx.xx";
    t.bass = "rrorrorrfforffor";
    t.bassWave = Wave::Square;
    t.leadDensity = 0.65f;
    all.push_back(t);
  }
  {
    MusicTrack t = raceLoop("raceMusic4", 48, true, 110.0, 16, {0, 5, 3, 4}, 505); // C minor, 34.9 s
    t.kick = "x.....x...x.....";
    t.snare = "........x.......";
    t.hat = "x.x.x.x.x.x.x.xo";
    t.bass = "r-----.rf---o-f-";
    t.leadWave = Wave::Saw;
    t.leadDensity = 0.45f;
    t.padLevel = 0.2f;
    all.push_back(t);
  }
  {
    // Six chords over 12 bars, where the race loops have four over 16 or 20.
    MusicTrack t = raceLoop("menuMusic", 53, false, 96.0, 12, {0, 5, 3, 4, 0, 4}, 606); // F major, 30.0 s
    t.kick = "x.......x.......";
    t.snare = "....x.......x...";
    t.hat = "..x...x...x...x.";
    t.bass = "r.....r.f.....o.";
    t.leadWave = Wave::Triangle;
    t.bassWave = Wave::Triangle;
    t.leadDensity = 0.4f;
    t.padLevel = 0.22f;
    all.push_back(t);
  }

  // Level intros: short, each ending on its tonic.
  all.push_back(introTune("introMusic0", 60, false, 120.0, 2, {0, 4}, 11)); // C major
  {
    MusicTrack t = introTune("introMusic1", 52, true, 140.0, 2, {0, 6}, 12); // E minor
    t.hat = "xxxxxxxxxxxxxxxx";
    t.leadWave = Wave::Saw;
    all.push_back(t);
  }
  {
    MusicTrack t = introTune("introMusic2", 55, false, 100.0, 2, {3, 0}, 13); // G major
    t.leadWave = Wave::Triangle;
    t.kick = "x.......x...x...";
    all.push_back(t);
  }
  {
    MusicTrack t = introTune("introMusic3", 50, true, 132.0, 2, {0, 4}, 14); // D minor
    t.bass = "r-r-r-r-f-f-o-o-";
    all.push_back(t);
  }
  {
    // Three chords need a third bar; at 150 bpm that makes 12 beats, or 4.8 s before the tail.
    MusicTrack t = introTune("introMusic4", 57, false, 150.0, 3, {0, 3, 4}, 15); // A major
    t.kick = "x...x...x...x...";
    t.bassWave = Wave::Square;
    all.push_back(t);
  }
  {
    MusicTrack t = introTune("introMusic5", 53, true, 110.0, 2, {0, 5}, 16); // F minor
    t.leadWave = Wave::Saw;
    t.padLevel = 0.2f;
    all.push_back(t);
  }
  {
    MusicTrack t = introTune("introMusic6", 58, false, 126.0, 2, {0, 4}, 17); // B flat major
    t.snare = "....x.......x.xx";
    all.push_back(t);
  }

  // Victory stings: written-out fanfares in major keys.
  {
    MusicTrack t = introTune("victory1", 60, false, 140.0, 1, {0}, 21); // C major
    t.kick = "x.....x.........";
    t.snare = "................";
    t.hat = "x.x.x.x.........";
    t.bass = "r.....o---------";
    t.leadWave = Wave::Saw;
    t.leadLevel = 0.45f;
    // Replaces the 0.7 s set by introTune; victory3 does not, and keeps the shorter tail.
    t.tailSeconds = 1.0;
    // The first two numbers of an entry are its start and length in sixteenths. Each note starts
    // where the one before ends, and the last, 6 + 10 = 16, fills the single bar exactly.
    t.melody = {{0, 2, -3}, {2, 2, 0}, {4, 2, 2}, {6, 10, 4}};
    all.push_back(t);
  }
  {
    MusicTrack t = introTune("victory2", 55, false, 120.0, 1, {0}, 22); // G major
    t.kick = "x.......x.......";
    t.snare = "................";
    t.hat = "xxxxxxxx........";
    t.bass = "r.r.r.r.o-------";
    t.leadWave = Wave::Square;
    t.leadLevel = 0.4f;
    t.tailSeconds = 1.0;
    // Four quick notes, two longer ones, then one held for half the bar: 8 + 8 = 16.
    t.melody = {{0, 1, 0}, {1, 1, 2}, {2, 1, 4}, {3, 1, 7}, {4, 2, 4}, {6, 2, 7}, {8, 8, 9}};
    all.push_back(t);
  }
  {
    MusicTrack t = introTune("victory3", 50, false, 150.0, 2, {0, 4}, 23); // D major
    t.kick = "x.......x.......";
    t.snare = "............x...";
    t.hat = "x.x.x.x.x.x.x.x.";
    t.bass = "r-------f-------";
    t.leadWave = Wave::Saw;
    t.leadLevel = 0.45f;
    // Starts count on across the bar line, so the last note at 16 opens the second bar and ends at
    // 32. This melody therefore needs the two bars given above.
    t.melody = {{0, 2, 4}, {2, 2, 4}, {4, 2, 4}, {6, 6, 7}, {12, 2, 6}, {14, 2, 7}, {16, 16, 9}};
    all.push_back(t);
  }
  return all;
}

} // namespace

const std::vector<MusicTrack>& musicCatalogue() {
  // A function-local static is built on the first call, and C++ makes that happen once even if
  // several threads arrive together.
  static const std::vector<MusicTrack> catalogue = buildCatalogue();
  return catalogue;
}

// A linear search by exact, case-sensitive name. If two tracks shared a name the earlier one would
// be returned, so names must be unique. The pointer leads into the catalogue and must not be
// freed.
const MusicTrack* findMusicTrack(std::string_view name) {
  for (const MusicTrack& t : musicCatalogue())
    if (t.name == name) return &t;
  return nullptr;
}

} // namespace dr::game

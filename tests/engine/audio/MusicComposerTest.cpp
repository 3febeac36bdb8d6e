/*
 * The composer is tested in three stages: scale degrees turned into semitones, melodies generated
 * as lists of notes, and whole tracks rendered to clips. The melody rules are checked on 24 tracks
 * of varied shape, since one seed could satisfy them by luck. Positions and lengths of notes are
 * counted in steps, 16 to a bar.
 */
#include "engine/audio/MusicComposer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace dr {
namespace {

TEST(MusicComposer, ScaleDegreesFollowTheKey) {
  MusicTrack minor;
  minor.minor = true;
  MusicTrack major;
  major.minor = false;
  struct Case {
    const MusicTrack* track;
    int degree;
    int semitones;
  };
  // Seven degrees make an octave of 12 semitones, also below the tonic. Major degree 9 is an
  // octave plus degree 2, so 12 + 4 = 16; degree -3 is degree 4 an octave down, so 7 - 12 = -5.
  for (const Case c :
       {Case{&minor, 0, 0}, Case{&minor, 2, 3}, Case{&minor, 4, 7}, Case{&minor, 7, 12}, Case{&minor, -1, -2},
        Case{&minor, -7, -12}, Case{&major, 2, 4}, Case{&major, 9, 16}, Case{&major, -3, -5}})
    EXPECT_EQ(MusicComposer::semitonesFor(*c.track, c.degree), c.semitones)
        << (c.track->minor ? "minor" : "major") << " degree " << c.degree;
}

// Tracks of every shape a generated melody is asked for: keys, lengths, loops and tunes, densities.
std::vector<MusicTrack> assortedTracks() {
  std::vector<MusicTrack> tracks;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    MusicTrack t;
    t.name = "track" + std::to_string(seed);
    t.seed = seed * 37u;
    t.minor = seed % 2 == 0;
    t.bars = 2 << (seed % 3); // 2, 4, 8
    t.loop = seed % 4 != 0;
    // Cycles through densities of 0.3, 0.6 and 0.9.
    t.leadDensity = 0.3f + 0.3f * static_cast<float>(seed % 3);
    t.chords = {0, static_cast<int>(seed % 7), 3, 4};
    tracks.push_back(t);
  }
  return tracks;
}

TEST(MusicComposer, GeneratedMelodiesStayInTheirBarsAndComeHome) {
  for (const MusicTrack& track : assortedTracks()) {
    const auto notes = MusicComposer::melodyFor(track);
    ASSERT_FALSE(notes.empty()) << track.name;
    int previousEnd = 0;
    // previousEnd is the first step free after the last note. A note at step 14 may have length 2,
    // ending on step 15, but length 3 would reach step 16 in the next bar.
    for (const MelodyNote& n : notes) {
      EXPECT_GE(n.step, previousEnd) << track.name << ": notes overlap";
      EXPECT_GT(n.length, 0) << track.name;
      // No note is held across a bar line, so the chord under it never changes.
      EXPECT_EQ(n.step / 16, (n.step + n.length - 1) / 16) << track.name << " step " << n.step;
      previousEnd = n.step + n.length;
    }
    EXPECT_LE(previousEnd, track.bars * 16) << track.name;
    // Any octave of the tonic will do: degrees -7, 0 and 7 all leave no remainder.
    EXPECT_EQ(notes.back().degree % 7, 0) << track.name << " ends off the tonic";
    if (track.loop) {
      EXPECT_LT(previousEnd, track.bars * 16) << track.name << ": a loop breathes before repeating";
    }
  }
}

TEST(MusicComposer, SeedChoosesTheTune) {
  MusicTrack a;
  a.bars = 4;
  MusicTrack b = a;
  b.seed = a.seed + 1;
  const auto x = MusicComposer::melodyFor(a);
  const auto y = MusicComposer::melodyFor(b);
  bool differ = x.size() != y.size();
  // Runs only when the sizes are equal, so y[i] is always in range, and stops at the first
  // difference.
  for (std::size_t i = 0; !differ && i < x.size(); ++i)
    differ = x[i].step != y[i].step || x[i].degree != y[i].degree || x[i].length != y[i].length;
  EXPECT_TRUE(differ);
}

TEST(MusicComposer, RendersTheTracksLength) {
  MusicTrack loop;
  loop.bpm = 120.0;
  loop.bars = 2;
  // Two bars of four beats at 120 beats a minute are 8 beats of half a second, so 4 seconds.
  EXPECT_NEAR(MusicComposer::render(loop)->lengthSeconds(), 4.0, 1e-3);
  MusicTrack tune = loop;
  tune.loop = false;
  tune.tailSeconds = 0.5;
  // The half-second tail is added only when the track does not loop.
  EXPECT_NEAR(MusicComposer::render(tune)->lengthSeconds(), 4.5, 1e-3);
  MusicTrack empty = loop;
  empty.bars = 0;
  // No bars gives a clip without frames rather than a null one.
  EXPECT_EQ(MusicComposer::render(empty)->frameCount(), 0u);
}

} // namespace
} // namespace dr

#pragma once
// The level intros as content: which of the seven entry set-pieces opens each level, how long the
// set-piece stays after the dummy bike is released, where the look-at camera sits, how far below
// the dummy the landing ray looks, and each set-piece's scenery and the ride its anchor takes.
// Units: metres, seconds, degrees. Set-piece coordinates are local to the set-piece's root, which
// stands on the road's centre line facing +z (the race's forward).
//
// The seven set-pieces:
//   0 "rampJump"     a sand ramp on the road: the bike rides up it and jumps down onto the road
//   1 "trailerDrop"  a flat-bed trailer: the bike rolls off its tail and drops to the road
//   2 "duneRun"      a dune beside the road: the bike comes down its face and swings onto the road
//   3 "rockGate"     two rocks and a beam: the bike bursts out through the gate
//   4 "barrelHop"    a wall of barrels across the verge: the bike hops over it
//   5 "cactusSlalom" a row of cacti: the bike weaves through them onto the road
//   6 "bridgeLedge"  a low plank ledge: the bike rolls off it just above the road (a 2 s hold)

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "game/content/Visuals.h"

#include <memory>
#include <string>
#include <vector>

namespace dr::game::intros {

inline constexpr int kEntries = 7;
inline constexpr const char* kEndEvent = "AnimationEndEvent";
inline constexpr float kIntroMusicVolume = 0.35f;

// The entry set-piece that opens a level, or -1 when the level has none.
int entryFor(int level);
// Seconds the set-piece stays after the release.
float hideDelay(int entry);
// The look-at camera's place relative to the dummy bike.
Vec3 lookOffset(int level);
// How far below the dummy the landing ray looks.
float landingRayLength(int level);

const char* setPieceName(int entry);
// The anchor's start, relative to the set-piece root (bike 2 sits a little higher on its taller
// wheels).
Vec3 anchorStart(int entry, int bikeCount);
// Where the cut-scene camera of the set-piece stands and looks, local to the root.
Vec3 cameraPosition(int entry);
Vec3 cameraEuler(int entry);
// The scenery of the set-piece.
const std::vector<VisualPart>& setPieceModel(int entry);
// The anchor's ride, as a clip on the set-piece root animating the path "anchor"; it ends with
// the kEndEvent event.
std::shared_ptr<const AnimationClip> entryClip(int entry);
std::string entryClipName(int entry);

} // namespace dr::game::intros

#pragma once
// Which member of the rival racer family drives the rivals of each level, and each rival's scene
// values for that member. The level table (LevelTable.h) says which of the two rivals a level
// switches on; this one says how they ride. Rival 0 is `opponent1` (the fat rider, model
// "opponentFatguy"), rival 1 is `opponent2` (the tall rider, model "opponentTallguys"). Lateral
// positions are x in engine units (the player rides between 1.15 and 4.5).

namespace dr::game::rivals {

enum class Member { newLevelHarley, level1Harley, followPlayer, newlevelHeavy, enemy_movement };

const char* memberName(Member member);

// The racer AI's, the crash component's and the side detector's scene values of one rival.
struct Seat {
  int isleft;              // which two-rival lane rule it follows
  int oppoBikeID;          // 0 fat-rider meshes, 1 tall-rider meshes
  float intendedxPosition; // where it enters
  float extendedxPosition; // its own lane
  float originlaXPosition; // followPlayer's lane
  bool leftBike;           // rides the left edge of the narrow road
  int OppobikeNo;          // 0 the left-lane rival, 1 the right-lane rival (parking and return)
};

// The member of a level (level 1: level1Harley; every other level: newLevelHarley).
Member memberForLevel(int level);
// The scene values of rival 0 or 1 under a member.
const Seat& seat(Member member, int rival);

} // namespace dr::game::rivals

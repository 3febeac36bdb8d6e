#pragma once
// How the race's components reach the player: the bike's root carries `heavyBikeTurns`, which
// holds the active rider rig ("tallguy" for the heavy bike, "fatguy" for the Harley) and the
// bike's own per-race fields. Kept in one place so that the race code reads the player one way.

namespace dr {
class Engine;
class RigidBody;
class SceneObject;
} // namespace dr

namespace dr::game {

class heavyBikeTurns;

// The bike component on the root of `bikeOrRider` (either may be given); null when there is none.
heavyBikeTurns* bikeOf(SceneObject* bikeOrRider);
// The active rider object held by the bike, or null.
SceneObject* activeRiderOf(SceneObject* bike);
// 0 for the Harley rider (a name with "playerFatguy" or "fatguy"), 1 for the heavy-bike rider
// ("Player", "tallguy"); anything else follows the garage's bike choice.
int riderBikeNumber(const SceneObject* rider);
// The rigid body on the root of `object`'s tree, or null.
RigidBody* rootBody(SceneObject* object);

// The selected rider's class-level fields, by bike number (1 heavy, 0 Harley).
bool riderIsDead(int bikeNo);
bool riderLevelClear(int bikeNo);
// The rider's instance `crash` flag on the active rig; false when there is no rider component.
bool riderCrashed(SceneObject* rider);
// Lets go of both steering buttons.
void releaseSteeringButtons(Engine& engine);
// The rider controller's revival start on the rider object (the Harley's when its name holds
// "Fatguy"/"fatguy", else the heavy bike's).
void restartRider(SceneObject* rider);

} // namespace dr::game

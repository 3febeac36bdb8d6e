#pragma once
// One coin of a coin group: a trigger the bike rides through. A coin pays 1 coin and 10 cash to
// each race tally (`heavyBikeTurns.coins`, `.coinCash`, `.score` and both riders' `score`), plays its
// sound and the level's coin particles, and shows its collect effect for 0.4 s. While the magnet is
// on, a coin less than 15 ahead of the bike's coin point flies to it: each frame it covers the
// share min(1, frame time × 60 / distance ahead) of the way, all of it once the coin is level with
// the point or behind it. While its group is being recycled it is put back whole at its place.
// The coin sits in a holder of its own (its place in the group); the holder's child 0 is the
// collect effect. Units: world units; seconds of game time.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class coinsParentScript;

class coinManager : public Component {
public:
  static constexpr float kPullRange = 15.0f; // ahead of the coin point
  static constexpr float kPullRate = 4.0f;
  static constexpr float kEffectSeconds = 0.4f;
  static constexpr int kCash = 10;

  // The share of the way to the coin point a pulled coin covers this frame, at `ahead` units before
  // it (0 or less: all of it).
  static float pullShare(float frameSeconds, float ahead);

  DR_COMPONENT_NAME(coinManager)
  void inspect(Inspector& in) override;

  std::string coinSound = "coin";
  SceneObject* collectEffect = nullptr;    // child 0 of the holder when unset
  SceneObject* coinWithParticle = nullptr; // the coin's sparkle, hidden while collected
  SceneObject* itself = nullptr;           // the coin's looks
  bool animationOnce = true;               // may be collected
  bool moveTowardMeter = false;
  coinsParentScript* parentScript = nullptr;
  SceneObject* player = nullptr; // the object tagged "CoinLocation"

  void turnEffectOff();

protected:
  void onStart() override;
  void onFrame() override;
  void onAfterFrame() override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void collect();
};

} // namespace dr::game

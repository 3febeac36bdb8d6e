#pragma once
// Drives the race like a decent player, through the same inputs a player has: it steers around
// what is ahead, punches and kicks rivals alongside, uses a boost on a clear road, revives with a
// helmet when it has one, and at the end presses "next" or "restart" when told to. It reads the
// world (positions, tags, the HUD) but never sets game fields.

namespace dr::app {

class GameSession;

class Autopilot {
public:
  explicit Autopilot(GameSession& session) : session_(session) {}

  bool enabled = false;
  enum class AtTheEnd { Stop, Next, Restart } atTheEnd = AtTheEnd::Stop;

  // Looks at the world as the last frame left it and queues this frame's input.
  void beforeFrame();

private:
  GameSession& session_;
};

} // namespace dr::app

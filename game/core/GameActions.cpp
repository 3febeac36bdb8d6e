/*
 * Fills the input's action map with the race's default keys and controller buttons, then hands the
 * two steering names to the input.
 */
#include "game/core/GameActions.h"

#include "engine/input/Input.h"

namespace dr::game::actions {

void declareGameActions(Input& input) {
  ActionMap& map = input.actions();
  // No key or button serves two actions in these defaults, though letters can mislead: Key::B is
  // boost while PadButton::B is pause, and Key::X is kick while PadButton::X is punch.
  map.declare(steerLeft, "STEER LEFT", {{Key::Left, Key::A}, {PadButton::DpadLeft}});
  map.declare(steerRight, "STEER RIGHT", {{Key::Right, Key::D}, {PadButton::DpadRight}});
  map.declare(punch, "PUNCH", {{Key::Z}, {PadButton::X}});
  map.declare(kick, "KICK", {{Key::X}, {PadButton::Y}});
  map.declare(swingLeft, "SWING LEFT", {{Key::C}, {PadButton::LeftShoulder}});
  map.declare(swingRight, "SWING RIGHT", {{Key::V}, {PadButton::RightShoulder}});
  map.declare(fire, "FIRE", {{Key::Space}, {PadButton::A}});
  map.declare(boost, "BOOST", {{Key::B}, {PadButton::RightStick}});
  map.declare(shield, "SHIELD", {{Key::N}, {PadButton::LeftStick}});
  map.declare(pause, "PAUSE", {{Key::Escape}, {PadButton::Start, PadButton::B}});
  input.setSteeringActions(steerLeft, steerRight);
}

} // namespace dr::game::actions

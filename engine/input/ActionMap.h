#pragma once
// Named actions ("steerLeft", "punch") and the keys and controller buttons that trigger them. The
// engine knows actions only by name: the game declares each with a label and its default binding,
// settings rebind them, and Input answers whether one is held (any of its keys or buttons is).
//
// Binding a single key or button to an action through bindKey/bindButton takes it from every other
// action, so that one press never does two things. bind() sets a whole binding as given.

#include "engine/input/Key.h"
#include "engine/input/PadButton.h"

#include <string>
#include <string_view>
#include <vector>

namespace dr {

struct ActionBinding {
  std::vector<Key> keys;
  std::vector<PadButton> buttons;
  bool operator==(const ActionBinding&) const = default;
};

struct Action {
  std::string name;
  std::string label; // what a settings panel shows: "Steer left"
  ActionBinding defaults;
  ActionBinding binding;
};

class ActionMap {
public:
  // Declares `name` bound to its defaults. Declaring a name again renews its label and defaults and
  // keeps the binding it has.
  void declare(std::string name, std::string label, ActionBinding defaults);
  const Action* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // In declaration order.
  const std::vector<Action>& actions() const { return actions_; }

  // False for an undeclared action (nothing changes).
  bool bind(std::string_view name, ActionBinding binding);
  bool bindKey(std::string_view name, Key key);
  bool bindButton(std::string_view name, PadButton button);
  bool reset(std::string_view name);
  void resetAll();

private:
  Action* findMutable(std::string_view name);

  std::vector<Action> actions_;
};

} // namespace dr

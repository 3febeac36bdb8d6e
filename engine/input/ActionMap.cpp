/*
 * Keeps the actions in declaration order and finds them by scanning for the name. The
 * single-action changes go through findMutable and return false for an unknown name, while declare
 * appends one. A pointer from find points into the vector, so a declare that appends can leave it
 * dangling.
 */
#include "engine/input/ActionMap.h"

#include <algorithm>

namespace dr {

namespace {

// Makes `value` the only entry of `list` in `target`'s binding, taking it from every action's.
template <class T>
bool bindOnly(std::vector<Action>& actions, Action* target, std::vector<T> ActionBinding::*list, T value) {
  // Tested before the loop, so a rejected call takes nothing from the other actions.
  if (!target) return false;
  for (Action& a : actions) {
    std::vector<T>& from = a.binding.*list;
    from.erase(std::remove(from.begin(), from.end(), value), from.end());
  }
  // Replaces the target's other entries of this kind too: keys {A, D} bound to Left become {Left},
  // and its buttons stay.
  target->binding.*list = {value};
  return true;
}

} // namespace

void ActionMap::declare(std::string name, std::string label, ActionBinding defaults) {
  if (Action* a = findMutable(name)) {
    a->label = std::move(label);
    a->defaults = std::move(defaults);
    return;
  }
  // Copied first, because the next line moves `defaults` away.
  ActionBinding binding = defaults;
  actions_.push_back({std::move(name), std::move(label), std::move(defaults), std::move(binding)});
}

const Action* ActionMap::find(std::string_view name) const {
  for (const Action& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

Action* ActionMap::findMutable(std::string_view name) { return const_cast<Action*>(find(name)); }

bool ActionMap::bind(std::string_view name, ActionBinding binding) {
  Action* a = findMutable(name);
  if (!a) return false;
  a->binding = std::move(binding);
  return true;
}

bool ActionMap::bindKey(std::string_view name, Key key) {
  return bindOnly(actions_, findMutable(name), &ActionBinding::keys, key);
}

bool ActionMap::bindButton(std::string_view name, PadButton button) {
  return bindOnly(actions_, findMutable(name), &ActionBinding::buttons, button);
}

bool ActionMap::reset(std::string_view name) {
  Action* a = findMutable(name);
  if (!a) return false;
  a->binding = a->defaults;
  return true;
}

void ActionMap::resetAll() {
  for (Action& a : actions_) a.binding = a.defaults;
}

} // namespace dr

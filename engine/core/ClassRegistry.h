#pragma once
// The game's class-level fields, listed per owner class with their application-start values, so
// that they can be read and set by name and all put back to their start values at once (tests,
// and a new game run in the same process). Each owner class provides a describe function.

#include "engine/core/Inspector.h"

#include <optional>
#include <string>
#include <vector>

namespace dr {

class ClassRegistry {
public:
  using Describe = void (*)(ClassFieldInspector&);

  // A class added twice keeps its first description.
  void add(std::string className, Describe describe);
  // A class that names itself (kClassName) and describes its fields (describeClass).
  template <class T> void add() { add(std::string(T::kClassName), &T::describeClass); }
  bool has(const std::string& className) const;
  std::vector<std::string> classNames() const;

  // Visits the fields and operations of one class; false for an unknown class.
  bool describe(const std::string& className, ClassFieldInspector& inspector) const;
  // Every registered field back to its start value.
  void resetAll() const;

  // A field of a class by name; nullopt when the class or the field is unknown.
  std::optional<FieldRef> fieldRef(const std::string& className, const std::string& field) const;
  // An operation of a class by name; empty when unknown.
  Operation operation(const std::string& className, const std::string& name) const;

private:
  struct Entry {
    std::string name;
    Describe describe;
  };
  std::vector<Entry> entries_;
};

} // namespace dr

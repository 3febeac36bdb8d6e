#pragma once
// A visitor over the named fields and operations of a component or of a class's class-level
// fields. Components describe themselves once (`Component::inspect`); scripts, the state dump and
// the reset of class-level fields all go through that one description.

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace dr {

// A reference to one inspectable field. The pointee is owned by the described object. A text behind
// `const std::string*` is read-only: its owner changes it only through its own rules.
using FieldRef = std::variant<bool*, int*, float*, double*, std::string*, Vec3*, const std::string*>;

// A value as scripts and dumps see it.
using FieldValue = std::variant<bool, int, float, double, std::string, Vec3>;

// An operation callable from a script: no argument, or one string / number / boolean given as text.
using Operation = std::function<void(const std::string& argument)>;

FieldValue readField(const FieldRef& ref);
bool isReadOnly(const FieldRef& ref);
// Converts `value` to the field's kind; false when it does not fit (a word into a number) or the
// field is read-only.
bool writeField(const FieldRef& ref, const FieldValue& value);
// Parses script text ("12", "0.5", "true", "Idle") into the field's kind.
bool writeFieldFromText(const FieldRef& ref, const std::string& text);
std::string fieldValueText(const FieldValue& value);

class Inspector {
public:
  virtual ~Inspector() = default;
  virtual void field(std::string_view name, FieldRef ref) = 0;
  virtual void operation(std::string_view /*name*/, Operation /*op*/) {}
};

// Describes class-level fields together with their application-start values, so one list both
// reports them and puts them back.
class ClassFieldInspector {
public:
  virtual ~ClassFieldInspector() = default;
  virtual void field(std::string_view name, FieldRef ref, FieldValue startValue) = 0;
  virtual void operation(std::string_view /*name*/, Operation /*op*/) {}
  // Extra work when the class is put back to its start values (clearing an `instance` pointer).
  virtual void onReset(std::function<void()> /*fn*/) {}

  void field(std::string_view name, bool& f, bool start) { field(name, FieldRef{&f}, FieldValue{start}); }
  void field(std::string_view name, int& f, int start) { field(name, FieldRef{&f}, FieldValue{start}); }
  void field(std::string_view name, float& f, float start) { field(name, FieldRef{&f}, FieldValue{start}); }
  void field(std::string_view name, std::string& f, std::string start) {
    field(name, FieldRef{&f}, FieldValue{std::move(start)});
  }
};

} // namespace dr

/*
 * Answers queries by running a class's describe function against a small inspector that keeps only
 * what that query needs. The registry holds names and function pointers but no field values, so a
 * reset writes through the references that the describe functions hand over. Lookups scan the
 * entries in the order they were added.
 */
#include "engine/core/ClassRegistry.h"

#include <algorithm>

namespace dr {

void ClassRegistry::add(std::string className, Describe describe) {
  if (!has(className)) entries_.push_back({std::move(className), describe});
}

bool ClassRegistry::has(const std::string& className) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == className; });
}

std::vector<std::string> ClassRegistry::classNames() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

bool ClassRegistry::describe(const std::string& className, ClassFieldInspector& inspector) const {
  for (const Entry& e : entries_)
    if (e.name == className) {
      e.describe(inspector);
      return true;
    }
  return false;
}

namespace {
// Overriding one field function hides any base overloads of that name, so the using declaration
// keeps them callable here and in the finders.
struct Resetter : ClassFieldInspector {
  using ClassFieldInspector::field;
  // A read-only field is put back by its class's onReset.
  void field(std::string_view, FieldRef ref, FieldValue start) override {
    if (!isReadOnly(ref)) writeField(ref, start);
  }
  // Runs at once, at the point where describe reaches it, so fields described later still hold
  // their old values while fn runs.
  void onReset(std::function<void()> fn) override { fn(); }
};

struct FieldFinder : ClassFieldInspector {
  using ClassFieldInspector::field;
  std::string wanted;
  std::optional<FieldRef> found;
  void field(std::string_view name, FieldRef ref, FieldValue) override {
    // The first match wins; describe still visits the remaining fields, as nothing here stops it.
    if (!found && name == wanted) found = ref;
  }
};

struct OperationFinder : ClassFieldInspector {
  using ClassFieldInspector::field;
  std::string wanted;
  Operation found;
  void field(std::string_view, FieldRef, FieldValue) override {}
  void operation(std::string_view name, Operation op) override {
    // An empty operation under the wanted name does not end the search, so a later one of the same
    // name can still be taken.
    if (!found && name == wanted) found = std::move(op);
  }
};
} // namespace

void ClassRegistry::resetAll() const {
  Resetter r;
  for (const Entry& e : entries_) e.describe(r);
}

std::optional<FieldRef> ClassRegistry::fieldRef(const std::string& className,
                                                const std::string& field) const {
  FieldFinder f;
  f.wanted = field;
  // The result can be ignored: an unknown class leaves found unset, the same answer as an unknown
  // field.
  describe(className, f);
  return f.found;
}

Operation ClassRegistry::operation(const std::string& className, const std::string& name) const {
  OperationFinder f;
  f.wanted = name;
  describe(className, f);
  return f.found;
}

} // namespace dr

/*
 * Converts between typed field references, values and script text. Reads copy the pointee into a
 * FieldValue; writes go through writeField(), which routes numbers and booleans through double,
 * while vectors given as text are stored directly. Text is parsed according to the kind of the
 * target field, and a refused write leaves the field untouched.
 */
#include "engine/core/Inspector.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace dr {

FieldValue readField(const FieldRef& ref) {
  return std::visit([](auto* p) -> FieldValue { return *p; }, ref);
}

static bool asNumber(const FieldValue& v, double& out) {
  if (auto* b = std::get_if<bool>(&v)) return out = *b ? 1.0 : 0.0, true;
  if (auto* i = std::get_if<int>(&v)) return out = *i, true;
  if (auto* f = std::get_if<float>(&v)) return out = *f, true;
  if (auto* d = std::get_if<double>(&v)) return out = *d, true;
  return false;
}

bool isReadOnly(const FieldRef& ref) { return std::holds_alternative<const std::string*>(ref); }

bool writeField(const FieldRef& ref, const FieldValue& value) {
  if (isReadOnly(ref)) return false;
  if (auto* s = std::get_if<std::string*>(&ref)) {
    if (auto* text = std::get_if<std::string>(&value)) return **s = *text, true;
    return false;
  }
  if (auto* v = std::get_if<Vec3*>(&ref)) {
    if (auto* vec = std::get_if<Vec3>(&value)) return **v = *vec, true;
    return false;
  }
  double n = 0.0;
  // Any number or boolean fits any numeric field: 2.7 written to an int becomes 2, and to a bool
  // becomes true.
  if (!asNumber(value, n)) return false;
  if (auto* b = std::get_if<bool*>(&ref))
    **b = n != 0.0;
  else if (auto* i = std::get_if<int*>(&ref))
    **i = static_cast<int>(n);
  else if (auto* f = std::get_if<float*>(&ref))
    **f = static_cast<float>(n);
  else if (auto* d = std::get_if<double*>(&ref))
    **d = n;
  return true;
}

static bool parseDouble(const std::string& text, double& out) {
  // Empty text needs its own check, since strtod would stop at the terminator and look successful.
  // "12x" fails because parsing stops at the x.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}

bool writeFieldFromText(const FieldRef& ref, const std::string& text) {
  if (isReadOnly(ref)) return false;
  if (std::holds_alternative<std::string*>(ref)) return writeField(ref, FieldValue{text});
  if (std::holds_alternative<bool*>(ref)) {
    // Just these four spellings count, so "2" is refused here although writeField() would accept
    // the number 2.
    if (text == "true" || text == "1") return writeField(ref, FieldValue{true});
    if (text == "false" || text == "0") return writeField(ref, FieldValue{false});
    return false;
  }
  if (auto* v = std::get_if<Vec3*>(&ref)) {
    float x, y, z;
    // Parsed into locals first, so "1 2" fails without changing part of the vector.
    if (std::sscanf(text.c_str(), "%f %f %f", &x, &y, &z) != 3) return false;
    **v = Vec3{x, y, z};
    return true;
  }
  double n = 0.0;
  if (!parseDouble(text, n)) return false;
  return writeField(ref, FieldValue{n});
}

std::string fieldValueText(const FieldValue& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return (*this)(static_cast<double>(f)); }
    std::string operator()(double d) const {
      char buf[64];
      // Nine significant digits are enough to restore a float exactly, at the price of 0.1f
      // showing as 0.100000001; a double may lose digits.
      std::snprintf(buf, sizeof buf, "%.9g", d);
      return buf;
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const Vec3& v) const {
      // Separated by spaces, the form writeFieldFromText() reads back.
      return (*this)(static_cast<double>(v.x)) + " " + (*this)(static_cast<double>(v.y)) + " " +
             (*this)(static_cast<double>(v.z));
    }
  };
  return std::visit(Visitor{}, value);
}

} // namespace dr

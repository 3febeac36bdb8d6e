/*
 * Parses the comparisons that scripts write and decides whether a live value meets them.
 * parseExpression() turns words into an Expression with a typed expected value, holds() compares
 * it by that type, and describe() words either side for failure messages. holds() relies on the
 * parser having turned away orderings of anything but numbers.
 */
#include "app/scenario/Expression.h"

#include "app/scenario/ScriptParser.h"

#include <cmath>
#include <cstdlib>

namespace dr::app {

static constexpr double kTolerance = 1e-4;

// Quoting forces text: a bare 5 is a number, "5" in quotes is text, and 12abc is text because
// strtod stops before its end.
Expected parseExpected(const std::string& word, bool quoted) {
  Expected e;
  if (quoted) {
    e.kind = Expected::Kind::Text;
    e.text = word;
    return e;
  }
  if (word == "true" || word == "false") {
    e.kind = Expected::Kind::Boolean;
    e.boolean = word == "true";
    return e;
  }
  if (word == "absent") return e;
  char* end = nullptr;
  const double n = std::strtod(word.c_str(), &end);
  // An empty word leaves `end` on the terminator as well, so without the first test it would pass
  // as the number 0.
  if (!word.empty() && *end == '\0') {
    e.kind = Expected::Kind::Number;
    e.number = n;
    return e;
  }
  e.kind = Expected::Kind::Text;
  e.text = word;
  return e;
}

std::optional<Expression> parseExpression(const std::vector<std::string>& words,
                                          const std::vector<bool>& quoted, std::string& error) {
  // Further words are left to the caller; `until` keeps its timeout there.
  if (words.size() < 3) {
    error = "expected PATH OP VALUE";
    return std::nullopt;
  }
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
  bool known = false;
  for (const char* op : ops) known |= words[1] == op;
  if (!known) {
    error = "\"" + shortened(words[1]) + "\" is not one of == != < <= > >=";
    return std::nullopt;
  }
  Expression e{words[0], words[1], parseExpected(words[2], quoted.size() > 2 && quoted[2])};
  // strtod also accepts nan and inf, and turns 1e999 into infinity; none of them compares
  // usefully.
  if (e.value.kind == Expected::Kind::Number && !std::isfinite(e.value.number)) {
    error = "\"" + shortened(words[2]) + "\" is not a finite number (quote it to compare text)";
    return std::nullopt;
  }
  const bool ordering = e.op != "==" && e.op != "!=";
  if (ordering && e.value.kind != Expected::Kind::Number) {
    error = e.op + " needs a number";
    return std::nullopt;
  }
  return e;
}

// Booleans count as 1 and 0, so a true field meets `== 1`; strings and vectors give nullopt.
static std::optional<double> numberOf(const FieldValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* d = std::get_if<double>(&v)) return *d;
  return std::nullopt;
}

bool holds(const Expression& e, const std::optional<FieldValue>& actual) {
  bool equal = false;
  int order = 0; // sign of actual - expected, numbers only
  switch (e.value.kind) {
  case Expected::Kind::Absent:
    equal = !actual.has_value();
    break;
  case Expected::Kind::Boolean:
    if (actual)
      if (auto* b = std::get_if<bool>(&*actual)) equal = *b == e.value.boolean;
    break;
  case Expected::Kind::Text:
    if (actual) equal = fieldValueText(*actual) == e.value.text;
    break;
  case Expected::Kind::Number: {
    // A missing or non-numeric value differs from every number, so != holds and each other
    // operator fails.
    if (!actual) return e.op == "!=";
    auto n = numberOf(*actual);
    if (!n) return e.op == "!=";
    const double d = *n - e.value.number;
    equal = std::fabs(d) <= kTolerance;
    // Values within the tolerance count as equal for orderings too: 4.99995 against 5 differs by
    // 0.00005, so `<= 5` holds and `< 5` does not.
    order = equal ? 0 : (d < 0 ? -1 : 1);
    break;
  }
  }
  if (e.op == "==") return equal;
  if (e.op == "!=") return !equal;
  if (e.op == "<") return order < 0;
  if (e.op == "<=") return order <= 0;
  if (e.op == ">") return order > 0;
  return order >= 0; // ">="
}

std::string describe(const std::optional<FieldValue>& value) {
  if (!value) return "absent";
  // Strings keep their quotes so that a message tells the text "5" from the number 5.
  if (std::holds_alternative<std::string>(*value)) return "\"" + std::get<std::string>(*value) + "\"";
  return fieldValueText(*value);
}

std::string describe(const Expected& value) {
  switch (value.kind) {
  case Expected::Kind::Absent:
    return "absent";
  case Expected::Kind::Boolean:
    return value.boolean ? "true" : "false";
  case Expected::Kind::Text:
    return "\"" + value.text + "\"";
  case Expected::Kind::Number:
    return fieldValueText(FieldValue{value.number});
  }
  return "?";
}

} // namespace dr::app

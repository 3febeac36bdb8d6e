#pragma once
// `PATH OP VALUE` as scripts write it: OP one of == != < <= > >=, VALUE a number, a quoted string,
// true, false or absent. Numbers compare with a tolerance of 1e-4.

#include "engine/core/Inspector.h"

#include <optional>
#include <string>
#include <vector>

namespace dr::app {

struct Expected {
  enum class Kind { Number, Text, Boolean, Absent } kind = Kind::Absent;
  double number = 0.0;
  std::string text;
  bool boolean = false;
};

struct Expression {
  std::string path;
  std::string op;
  Expected value;
};

// From the words after the command name; nullopt with `error` set when malformed.
std::optional<Expression> parseExpression(const std::vector<std::string>& words,
                                          const std::vector<bool>& quoted, std::string& error);
// A script value: "12.5", "true", "absent", or any other word as text.
Expected parseExpected(const std::string& word, bool quoted);

// `actual` is nullopt when the path names something absent.
bool holds(const Expression& e, const std::optional<FieldValue>& actual);
std::string describe(const std::optional<FieldValue>& value);
std::string describe(const Expected& value);

} // namespace dr::app

/*
 * Converts an AdConfig to and from text through one table, kNumbers, which pairs each name with
 * its field and upper limit. Parsing, the list in the error message and the output all walk that
 * table, so a new row reaches all three.
 */
#include "engine/platform/AdConfig.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace dr {

namespace {

struct Number {
  const char* name;
  float AdConfig::*field;
  float most; // chances 1, times a day
};

constexpr Number kNumbers[] = {
    {"fill", &AdConfig::fill, 1.0f},
    {"high", &AdConfig::highFailure, 1.0f},
    {"medium", &AdConfig::mediumFailure, 1.0f},
    {"low", &AdConfig::lowFailure, 1.0f},
    {"video", &AdConfig::videoSeconds, 86400.0f},
    {"countdown", &AdConfig::countdownSeconds, 86400.0f},
    {"load", &AdConfig::loadSeconds, 86400.0f},
    {"retry", &AdConfig::retrySeconds, 86400.0f},
};

std::string knownNames() {
  std::string out = "on, off";
  for (const Number& n : kNumbers) out += std::string(", ") + n.name + "=N";
  return out;
}

} // namespace

std::optional<std::string> applyAdText(const std::string& text, AdConfig& config) {
  // Words change this copy, which replaces config only after the last one passes: "fill=0.5 bogus"
  // changes nothing. Empty text succeeds without a change.
  AdConfig next = config;
  std::string spaced = text;
  for (char& c : spaced)
    if (c == ',') c = ' ';
  std::istringstream words(spaced);
  std::string word;
  while (words >> word) {
    if (word == "on" || word == "off") {
      next.enabled = word == "on";
      continue;
    }
    const std::size_t eq = word.find('=');
    const Number* number = nullptr;
    // The whole part before '=' has to match, so "vid=3" is refused.
    if (eq != std::string::npos)
      for (const Number& n : kNumbers)
        if (word.compare(0, eq, n.name) == 0 && eq == std::string(n.name).size()) number = &n;
    if (!number) return "\"" + word + "\" is not an ad setting (" + knownNames() + ")";
    const std::string value = word.substr(eq + 1);
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it can't use, so "5s" fails on the leftover. It also
    // reads "inf" and "nan", hence isfinite, and an empty value needs its own test.
    if (value.empty() || *end != '\0' || !std::isfinite(v) || v < 0.0 || v > number->most) {
      std::ostringstream range;
      range << number->most;
      return "\"" + word + "\": " + number->name + " takes 0 to " + range.str();
    }
    next.*(number->field) = static_cast<float>(v);
  }
  config = next;
  return std::nullopt;
}

std::string adConfigText(const AdConfig& config) {
  std::ostringstream out;
  out << (config.enabled ? "on" : "off");
  // The stream's default six significant digits apply, so 0.1234567 is written as 0.123457.
  for (const Number& n : kNumbers) out << ',' << n.name << '=' << config.*(n.field);
  return out.str();
}

} // namespace dr

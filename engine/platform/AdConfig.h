#pragma once
// How the desktop's house-ad service behaves: whether it runs at all, how often an ad is in stock
// (fill rate), how often each price tier's banner unit fails to load, and how long things take.
// Chances are 0..1, times seconds of real time. The ad unit identifiers are the publisher's
// account data and are kept with the settings.
//
// As text (the command line's --ads, a script's `ads set`): words separated by commas or spaces,
// "on", "off", or NAME=VALUE with NAME one of fill, high, medium, low, video, countdown, load:
//   --ads off        --ads fill=0.5,high=1       --ads "fill=1 video=0"

#include <optional>
#include <string>

namespace dr {

struct AdConfig {
  bool enabled = true;
  float fill = 1.0f;             // chance that a load of an interstitial, video, app-open ad or banner fills
  float highFailure = 0.0f;      // chance that a load of the high-floor banner unit fails
  float mediumFailure = 0.0f;    // ... of the medium-floor unit
  float lowFailure = 0.0f;       // ... of the low-floor unit
  float videoSeconds = 6.0f;     // a rewarded video's length
  float countdownSeconds = 5.0f; // before an interstitial or app-open ad shows its close button
  float loadSeconds = 1.0f;      // one ad load
  float retrySeconds = 5.0f;     // after a load that did not fill, the next try
  std::string highUnit = "dustriders-mrec-high";
  std::string mediumUnit = "dustriders-mrec-medium";
  std::string lowUnit = "dustriders-mrec-low";

  bool operator==(const AdConfig&) const = default;
};

// Applies `text` over `config`; the reason on a bad word (the config is then left as it was).
std::optional<std::string> applyAdText(const std::string& text, AdConfig& config);
// The config as the text applyAdText reads (units left out).
std::string adConfigText(const AdConfig& config);

} // namespace dr

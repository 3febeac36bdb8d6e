/*
 * Holds the fixed list of request names, built on the first call and returned by reference; note()
 * accepts names outside it too.
 */
#include "engine/platform/AdRequestLog.h"

namespace dr {

const std::vector<std::string>& AdRequestLog::names() {
  static const std::vector<std::string> names = {"initialise", "interstitial", "rewarded",    "banner",
                                                 "hideBanner", "bannerLoad",   "mrec",        "hideMrec",
                                                 "appOpen",    "review",       "reviewLaunch"};
  return names;
}

} // namespace dr

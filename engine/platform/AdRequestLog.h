#pragma once
// Every request an ad service was asked, by name and in order, so that scripts, tests and the state
// dump can see which placements the game asked for. Names: "initialise", "interstitial",
// "rewarded", "banner", "hideBanner", "bannerLoad" (an SDK banner view loading), "mrec" and
// "hideMrec" (a medium-rectangle view shown or hidden), "appOpen", "review" (a review flow asked
// for) and "reviewLaunch".

#include <map>
#include <string>
#include <vector>

namespace dr {

class AdRequestLog {
public:
  static const std::vector<std::string>& names();

  void note(const std::string& name) {
    log_.push_back(name);
    ++counts_[name];
  }
  int count(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
  }
  const std::vector<std::string>& log() const { return log_; }

private:
  std::vector<std::string> log_;
  std::map<std::string, int> counts_;
};

} // namespace dr

/*
 * Reads the ad service's state by name, one value at a time for scripts or all together as JSON
 * for the dump. The name list drives the JSON and also the path check in PathForm.cpp, so the list
 * and the lookup must be changed together.
 */
#include "app/scenario/AdState.h"

namespace dr::app {

namespace {} // namespace

const std::vector<std::string>& adValueNames() {
  static const std::vector<std::string> names = {
      "showing", "secondsLeft", "closable", "queued", "interstitial", "rewarded", "appOpen",
      "banner",  "mrec",        "views",    "links",  "lastLink",     "config"};
  return names;
}

// Each call takes a fresh snapshot of the ad screen; an unknown name gives nullopt.
std::optional<FieldValue> adValue(GameSession& session, const std::string& name) {
  const LocalAdService& ads = session.ads();
  const AdScreen s = ads.screen();
  if (name == "showing") return FieldValue{std::string(fullScreenName(s.fullScreen))};
  if (name == "secondsLeft") return FieldValue{s.secondsLeft};
  if (name == "closable") return FieldValue{s.closable};
  if (name == "queued") return FieldValue{static_cast<int>(ads.fullScreenQueued())};
  if (name == "interstitial") return FieldValue{ads.isInterstitialAvailable()};
  if (name == "rewarded") return FieldValue{ads.isRewardedAvailable()};
  if (name == "appOpen") return FieldValue{ads.isAppOpenAvailable()};
  if (name == "banner") return FieldValue{s.bannerShown};
  // The size of the last view says nothing by itself, so a view must also be on screen: viewShown
  // 0 means none.
  if (name == "mrec") return FieldValue{s.viewShown != 0 && s.viewSize == BannerSize::MediumRectangle};
  if (name == "views") return FieldValue{static_cast<int>(ads.viewCount())};
  if (name == "links") return FieldValue{static_cast<int>(session.openedLinks().size())};
  if (name == "lastLink")
    return FieldValue{session.openedLinks().empty() ? std::string() : session.openedLinks().back()};
  if (name == "config") return FieldValue{adConfigText(ads.config())};
  return std::nullopt;
}

nlohmann::json adState(GameSession& session) {
  nlohmann::json j;
  for (const std::string& name : adValueNames()) {
    // Dereferenced without a check, so a name added to the list without a branch in adValue()
    // would be undefined behaviour here.
    const FieldValue v = *adValue(session, name);
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          // A Vec3 is written as an array of three numbers; the other value types convert to JSON
          // by themselves.
          if constexpr (std::is_same_v<T, Vec3>)
            j[name] = {x.x, x.y, x.z};
          else
            j[name] = x;
        },
        v);
  }
  j["requests"] = session.ads().requests().log();
  j["linksOpened"] = session.openedLinks();
  return j;
}

} // namespace dr::app

#pragma once
// The house-ad service as scripts and the dump see it: "ads.NAME" values and the dump's "ads"
// object. Names: showing ("", "interstitial", "rewarded", "appOpen", "review"), secondsLeft,
// closable, queued, interstitial / rewarded / appOpen (in stock), banner, mrec (on screen), views,
// links (opened so far), lastLink, config (AdConfig text).

#include "app/GameSession.h"
#include "engine/core/Inspector.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace dr::app {

const std::vector<std::string>& adValueNames();
std::optional<FieldValue> adValue(GameSession& session, const std::string& name);
nlohmann::json adState(GameSession& session);

} // namespace dr::app

#include "app/AttackerReport.h"

#include "engine/core/Engine.h"
#include "game/core/RacePorts.h"

#include <map>

namespace dr::app {

namespace {

struct Seen {
  SceneObject* object;
  game::AttackerStatus status;
};

// Every attacker of the scene, switched off or not (a wreck or a passed gangster still tells how it
// ended); the jeep and the helicopter of a level they do not ride on are left out.
std::vector<Seen> attackers(Engine& engine) {
  std::vector<Seen> out;
  for (SceneObject* o : engine.objects())
    for (const game::RaceAttacker* a : o->getAll<game::RaceAttacker>()) {
      // One that never came to life (a gangster of another level's hurdle set) was not in the race.
      if (const auto* c = dynamic_cast<const Component*>(a); c && !c->started()) continue;
      game::AttackerStatus s = a->attackerStatus();
      if (s.state == "not on this level") continue;
      out.push_back({o, std::move(s)});
    }
  return out;
}

} // namespace

std::vector<std::string> attackerReport(Engine& engine) {
  std::vector<std::string> lines;
  std::map<std::string, int> gangsters; // state -> how many
  int gangsterCount = 0, inFlight = 0;
  for (const Seen& a : attackers(engine)) {
    const game::AttackerStatus& s = a.status;
    if (s.kind == "jeep") {
      lines.push_back("jeep: " + s.state + ", health " + std::to_string(s.health) + ", " +
                      std::to_string(s.shots) + " rockets fired");
    } else if (s.kind == "helicopter") {
      lines.push_back("helicopter: " + s.state + " at the end, " + std::to_string(s.shots) +
                      " missiles fired");
    } else if (s.kind == "gangster") {
      ++gangsterCount;
      std::string state = s.state;
      if (!a.object->activeInHierarchy() && state != "killed") state += " and passed";
      ++gangsters[state];
    } else {
      ++inFlight;
    }
  }
  if (gangsterCount > 0) {
    std::string line = "gangsters: " + std::to_string(gangsterCount) + " (";
    bool first = true;
    for (const auto& [state, n] : gangsters) {
      line += (first ? "" : ", ") + std::to_string(n) + " " + state;
      first = false;
    }
    lines.push_back(line + ")");
  }
  if (inFlight > 0) lines.push_back("projectiles: " + std::to_string(inFlight) + " still in flight");
  return lines;
}

nlohmann::json attackerDump(Engine& engine) {
  nlohmann::json out = nlohmann::json::array();
  for (const Seen& a : attackers(engine)) {
    const Vec3 p = a.object->transform().position();
    nlohmann::json entry{{"kind", a.status.kind},
                         {"name", a.object->name()},
                         {"state", a.status.state},
                         {"active", a.object->activeInHierarchy()},
                         {"position", nlohmann::json::array({p.x, p.y, p.z})}};
    if (a.status.kind == "jeep") entry["health"] = a.status.health;
    if (a.status.kind == "jeep" || a.status.kind == "helicopter") entry["shots"] = a.status.shots;
    out.push_back(entry);
  }
  return out;
}

} // namespace dr::app

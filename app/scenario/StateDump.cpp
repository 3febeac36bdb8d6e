/*
 * Collects the present state of a game session into one JSON object and writes it to a file as
 * indented text. dumpState moves from the clock through the stored settings, class fields, scene
 * objects and race to the UI, ads, sound and log, reading each from the live session. Component
 * and class fields share one route, readField and then toJson, so both show values in the same
 * form. Some keys are present even when empty, while rivals, attackers, road and frameStats can be
 * absent, and a reader has to allow for that.
 */
#include "app/scenario/StateDump.h"

#include "app/AttackerReport.h"
#include "app/scenario/AdState.h"
#include "app/scenario/StatePaths.h"
#include "app/settings/AppliedSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPanel.h"
#include "game/core/RacePorts.h"

#include <cstdio>
#include <fstream>

namespace dr::app {

namespace {

// std::visit picks the overload for the type held, so a bool is dumped as true rather than 1 and a
// Vec3 as [x, y, z]. A type added to FieldValue needs its own overload here.
nlohmann::json toJson(const FieldValue& v) {
  struct Visitor {
    nlohmann::json operator()(bool b) const { return b; }
    nlohmann::json operator()(int i) const { return i; }
    // JSON numbers are held as doubles, so a float shows its widened value: 0.1f is written as
    // 0.10000000149011612.
    nlohmann::json operator()(float f) const { return f; }
    nlohmann::json operator()(double d) const { return d; }
    nlohmann::json operator()(const std::string& s) const { return s; }
    nlohmann::json operator()(const Vec3& v) const { return nlohmann::json::array({v.x, v.y, v.z}); }
  };
  return std::visit(Visitor{}, v);
}

nlohmann::json vec(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// Receives the fields of one class from describe and writes them into a JSON object. The using
// line keeps the base's other field overloads visible, which the override would otherwise hide.
struct ClassCollector : ClassFieldInspector {
  using ClassFieldInspector::field;
  // Not owned, and has to be set before describe is called.
  nlohmann::json* out;
  // The value passed as the last argument is ignored; the current one is read through ref.
  void field(std::string_view name, FieldRef ref, FieldValue) override {
    (*out)[std::string(name)] = toJson(readField(ref));
  }
};

// The pickups, magnet, coin groups and cars of the race, one line each: those on the road and those
// it has put away (a passed car, a wreck), but not the hurdle sets the level left switched off.
nlohmann::json roadItems(Engine& engine) {
  nlohmann::json road = nlohmann::json::array();
  for (SceneObject* o : engine.objects()) {
    const auto* item = o->get<game::RoadItem>();
    const SceneObject* parent = o->parent();
    // An item that is switched off counts as put away only while its parent is active. If the
    // parent is off too, or there is none, the item is left out.
    if (!item || (!o->activeInHierarchy() && !(parent && parent->activeInHierarchy()))) continue;
    const game::RoadItemStatus s = item->roadStatus();
    road.push_back({{"name", o->name()},
                    {"kind", s.kind},
                    {"what", s.what},
                    {"state", o->activeInHierarchy() ? s.state : "off the road"},
                    {"position", vec(o->transform().position())}});
  }
  return road;
}

} // namespace

nlohmann::json dumpState(GameSession& session) {
  Engine& engine = session.engine();
  nlohmann::json j;
  j["scene"] = engine.sceneName();
  j["frame"] = engine.time().frameCount();
  j["gameTime"] = engine.time().gameTime();
  j["realTime"] = engine.time().realTime();
  j["timeScale"] = engine.time().scale();
  j["fixedStep"] = engine.time().fixedStep();

  // Starting from an explicit object makes an empty store appear as {} instead of null. The arrays
  // below are set up the same way.
  nlohmann::json& store = j["store"] = nlohmann::json::object();
  for (const SettingEntry& e : session.store().entries()) {
    switch (e.kind) {
    case SettingKind::Int:
      store[e.key] = e.intValue;
      break;
    case SettingKind::Float:
      store[e.key] = e.floatValue;
      break;
    case SettingKind::String:
      store[e.key] = e.stringValue;
      break;
    }
  }

  nlohmann::json& classes = j["classes"] = nlohmann::json::object();
  for (const std::string& name : session.classes().classNames()) {
    ClassCollector c;
    nlohmann::json fields = nlohmann::json::object();
    // The collector writes into this local object, which is copied into classes once describe has
    // filled it.
    c.out = &fields;
    session.classes().describe(name, c);
    classes[name] = fields;
  }

  nlohmann::json& objects = j["objects"] = nlohmann::json::array();
  for (SceneObject* o : engine.objects()) {
    // Inactive objects are left out here, unlike in the panel and button lists further down.
    if (!o->activeInHierarchy()) continue;
    nlohmann::json obj;
    obj["name"] = o->name();
    obj["path"] = o->path();
    obj["tag"] = o->tag();
    obj["layer"] = o->layer();
    obj["position"] = vec(o->transform().position());
    obj["rotation"] = vec(o->transform().eulerAngles());
    // Objects without a body have no velocity key, which differs from a body at rest with [0, 0,
    // 0].
    if (const RigidBody* body = o->get<RigidBody>()) obj["velocity"] = vec(body->velocity());
    nlohmann::json comps = nlohmann::json::object();
    for (const auto& c : o->components()) {
      nlohmann::json fields = nlohmann::json::object();
      forEachField(*c, [&fields](std::string_view name, FieldRef ref) {
        fields[std::string(name)] = toJson(readField(ref));
      });
      // Components are keyed by class name, the fields of each forming an object of their own.
      comps[std::string(c->className())] = fields;
    }
    obj["components"] = comps;
    objects.push_back(obj);
  }

  // The rivals on the road, one line each, for whoever follows a race without reading components.
  nlohmann::json rivals = nlohmann::json::array();
  for (SceneObject* o : engine.objects()) {
    // The active test comes first, so a rival that is switched off is skipped like an object that
    // is no rival.
    const auto* racer = o->activeInHierarchy() ? o->get<game::RivalRacer>() : nullptr;
    if (!racer) continue;
    const game::RivalStatus s = racer->status();
    const auto* crash = o->get<game::RivalCrash>();
    rivals.push_back({{"name", o->name()},
                      {"member", s.member},
                      {"position", vec(o->transform().position())},
                      {"speed", s.speed},
                      {"motorTorque", s.motorTorque},
                      {"xPosition", s.xPosition},
                      {"FollowPlayer", s.FollowPlayer},
                      {"itselfCrashed", s.itselfCrashed},
                      {"damage", crash ? crash->damage() : 0},
                      {"bikeCostume", s.bikeCostume},
                      {"bikerCostume", s.bikerCostume}});
  }
  // The key is added only when there is a rival, so a scene without any has no rivals entry rather
  // than an empty list.
  if (!rivals.empty()) j["rivals"] = rivals;
  // The helicopter, the jeep, the gangsters and what is in flight, one entry each.
  if (nlohmann::json attackers = attackerDump(engine); !attackers.empty()) j["attackers"] = attackers;
  if (nlohmann::json road = roadItems(engine); !road.empty()) j["road"] = road;

  nlohmann::json& ui = j["ui"] = nlohmann::json::array();
  for (const UiLayoutEntry& e : session.ui().layout().entries()) {
    nlohmann::json element{{"name", e.object->name()}, {"path", e.object->path()}};
    // Text and fill are looked up by path and may each be absent; an element then simply lacks
    // that key.
    if (auto t = session.ui().textOf(e.object->path())) element["text"] = *t;
    if (auto f = session.ui().fillOf(e.object->path())) element["fill"] = *f;
    ui.push_back(element);
  }

  j["settings"] = appliedSettings(session);
  // The scene's panels and buttons, hidden ones too: what a player could see and press now.
  nlohmann::json& panels = j["panels"] = nlohmann::json::array();
  // panels stays valid while this key is added, because nlohmann::json keeps object members in a
  // std::map by default, and inserting there does not move existing ones.
  nlohmann::json& buttons = j["buttons"] = nlohmann::json::array();
  // With nothing focused this is null, and each button below then reports focused as false.
  const SceneObject* focused = session.ui().focus().focused();
  for (SceneObject* o : engine.objects()) {
    if (const UiPanel* p = o->get<UiPanel>())
      panels.push_back({{"name", o->name()}, {"path", o->path()}, {"shown", p->drawn()}});
    if (const UiButton* b = o->get<UiButton>())
      buttons.push_back({{"name", o->name()},
                         {"path", o->path()},
                         {"shown", b->onScreen()},
                         {"usable", b->takesInput()},
                         {"focused", o == focused}});
  }
  j["focusRing"] = session.ui().focus().ringShown();
  j["toast"] = session.ui().toast();
  j["quitRequested"] = engine.quitRequested();

  j["adRequests"] = session.ads().requests().log();
  j["ads"] = adState(session);
  // The audio service may be absent, in which case the volume is given as 0.
  j["listenerVolume"] =
      session.engine().services().audio ? session.engine().services().audio->listenerVolume() : 0.0f;
  nlohmann::json& audio = j["audio"] = nlohmann::json::array();
  for (const RecordedStart& s : session.recordedAudio().starts())
    audio.push_back({{"clip", s.clipName},
                     {"volume", s.volume},
                     {"pitch", s.pitch},
                     {"oneShot", s.oneShot},
                     {"loop", s.loop}});

  nlohmann::json& log = j["log"] = nlohmann::json::array();
  for (const LogLine& line : engine.log().lastLines(50))
    log.push_back({{"level", logLevelName(line.level)}, {"text", line.text}});

  // Wall-clock figures exist only with a window, so headless dumps stay repeatable.
  if (const FrameStats* frames = session.frameStats()) {
    // One summary supplies all the figures, so they describe the same set of frames.
    const FrameStatsSummary f = frames->summary();
    j["frameStats"] = {{"frames", f.frames},
                       {"p50Ms", f.p50Ms},
                       {"p99Ms", f.p99Ms},
                       {"fps", f.fps},
                       {"drawCalls", f.drawCalls},
                       {"triangles", f.triangles},
                       {"renderScale", f.renderScale}};
  }
  return j;
}

// Opening the file empties an existing one before the state is gathered. If it cannot be opened,
// the stream is already in a failed state, so the test is false and the path goes to stderr while
// the caller gets false.
bool writeStateDump(GameSession& session, const std::string& path) {
  std::ofstream file(path);
  if (file << dumpState(session).dump(2) << "\n") return true;
  std::fprintf(stderr, "dustriders: cannot write \"%s\"\n", path.c_str());
  return false;
}

} // namespace dr::app

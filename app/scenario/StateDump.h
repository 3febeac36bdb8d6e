#pragma once
// The whole observable state of a session as JSON: scene, frame, times, time scale, fixed step,
// the profile, every class-level field, every active object (with its velocity when it has a rigid
// body) and its components' fields, the rivals on the road ("rivals": member, position, speed,
// motor torque, lateral target, follow and crash flags, damage and looks; absent when none races),
// the UI on screen with texts and fills, the sound and ad request logs, the last log lines, and,
// with a window, its frame statistics ("frameStats": p50Ms, p99Ms, fps, drawCalls, triangles,
// renderScale). Two headless runs of the same script and seed give identical dumps.

#include "app/GameSession.h"

#include <nlohmann/json.hpp>

namespace dr::app {

nlohmann::json dumpState(GameSession& session);
// Writes dumpState to `path`; false (and a line on stderr) when it cannot.
bool writeStateDump(GameSession& session, const std::string& path);

} // namespace dr::app

#pragma once
// The one "inapp" object of the process: made by the first scene that asks for it, kept across
// scene loads, and handed to every later scene instead of a second copy, so video rewards are paid
// exactly once.

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

SceneObject& inappObject(Engine& engine);

} // namespace dr::game

#pragma once
// The race scene's level intro: the seven entry set-pieces (game/content/IntroEntries) standing
// on the road just ahead of the start, each with its riding anchors, its cut-scene camera and the
// clip that moves the anchor; the two dummy bikes (a light physics body on the intro's own layer,
// the landing detector and the dressing); the look-at camera; and the CutSceneManager that ties
// them together. Built before the level set-up, which asks it whether the level waits for it.

namespace dr {
class Engine;
class SceneObject;
} // namespace dr

namespace dr::game {

class CutSceneManager;

CutSceneManager& buildLevelIntro(Engine& engine, SceneObject& world);

} // namespace dr::game

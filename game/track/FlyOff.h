#pragma once
// What a barrier or a hurdle does when it is hit: it becomes a free rigid body (one is added if it
// has none) and shoots forward along +z at `speed` units per second, pushed by a force of as many
// newtons.

namespace dr {
class SceneObject;
}

namespace dr::game {

void flyOff(SceneObject& object, float speed);

} // namespace dr::game

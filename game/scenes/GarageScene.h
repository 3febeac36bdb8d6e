#pragma once
// "bikeSelectLevel 2": the garage and the level map. In 3D the two bikes with their riders on a
// turning stand in a garage, and the garage camera with its viewpoints; on the canvas the garage's
// tabs, bike arrows and specs, the colour, shirt and weapon bars with their locks and prices, buy and
// cancel, the cash, and the level map panel with its pages, markers, level texts and Play; then the
// not-enough-cash panel, the cash offer, the launcher offer and the loading panel.

namespace dr {
class Engine;
}

namespace dr::game {

inline constexpr const char* kGarageScene = "bikeSelectLevel 2";

void buildGarageScene(Engine& engine);

} // namespace dr::game

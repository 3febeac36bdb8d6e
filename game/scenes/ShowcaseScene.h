#pragma once
// "showcase": a stretch of desert road with a bike, cars and props, a HUD with texts, a fill bar,
// a slider and a button, and a looping engine sound whose pitch the slider sets. It stays as a
// fixture for the renderer, UI and sound tests.

namespace dr {
class Engine;
}

namespace dr::game {

void buildShowcaseScene(Engine& engine);

} // namespace dr::game

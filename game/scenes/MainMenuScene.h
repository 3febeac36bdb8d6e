#pragma once
// The main menu "mainMenu3": the showcase bike and rider on a piece of desert road, lit like the race,
// with the menu's canvas over them: balances, the button bar and every pop-up of the menu (settings,
// help, spin, login bonus, cash offers, ticket store, no-ticket notice, item offers, exit, loading).
// The rewards' panels show their layout and a close button; their offers come with the rewards.

#include "game/core/SceneNames.h"

namespace dr {
class Engine;
}

namespace dr::game {

void buildMainMenuScene(Engine& engine);

} // namespace dr::game

/*
 * Builds the game's list of named classes by pairing a text name with each class's static
 * describeClass function. Nothing is discovered automatically: a class enters the registry here
 * only through its own line, which also needs the class's header. The functions are handed over as
 * addresses and not called here, so what they describe, such as class-level fields and reset
 * actions, is collected when the registry runs them.
 */
#include "game/core/GameClasses.h"

#include "game/ads/AdShowInterstitial.h"
#include "game/ads/InAppReviewHandling.h"
#include "game/ads/SideBannerAds.h"
#include "game/camera/PhycamViews.h"
#include "game/combat/RocketDestroy.h"
#include "game/combat/Rocketshoot.h"
#include "game/combat/gangsters.h"
#include "game/combat/heliControls.h"
#include "game/combat/jeepControl.h"
#include "game/combat/weaponAI.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/splash.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/bikeSelection.h"
#include "game/opponents/findTarget.h"
#include "game/player/RightLeftBtnControls.h"
#include "game/player/handleArrow.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/magnetScript.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"
#include "game/race/ConstAndVarClass.h"
#include "game/race/PlayerTriggerControler.h"
#include "game/race/UIObjectHandling.h"
#include "game/race/changeQuitIcon.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/playerHealthBar.h"
#include "game/race/revivePlayer.h"
#include "game/race/startAnimation.h"
#include "game/track/LevelController.h"
#include "game/track/desertTrack.h"

namespace dr::game {

// The text and the function are independent arguments, so the compiler does not notice a name
// paired with another class's function. A renamed class needs both halves of its line changed. A
// class that inherits describeClass without declaring its own still compiles here, but the address
// is then the base's function.
void registerGameClasses(ClassRegistry& registry) {
  registry.add("handleArrow", &handleArrow::describeClass);
  registry.add("heavyBikeTurns", &heavyBikeTurns::describeClass);
  registry.add("tiltControl", &tiltControl::describeClass);
  registry.add("heavyBikeTurnControls", &heavyBikeTurnControls::describeClass);
  registry.add("turnLevelcontrols", &turnLevelcontrols::describeClass);
  registry.add("RightLeftBtnControls", &RightLeftBtnControls::describeClass);
  registry.add("magnetScript", &magnetScript::describeClass);
  registry.add("weaponAI", &weaponAI::describeClass);
  registry.add("PhycamViews", &PhycamViews::describeClass);
  registry.add("playerHealthBar", &playerHealthBar::describeClass);
  registry.add("revivePlayer", &revivePlayer::describeClass);
  registry.add("RocketDestroy", &RocketDestroy::describeClass);
  registry.add("Rocketshoot", &Rocketshoot::describeClass);
  registry.add("heliControls", &heliControls::describeClass);
  registry.add("jeepControl", &jeepControl::describeClass);
  registry.add("findTarget", &findTarget::describeClass);
  registry.add("endlessmodeGraphics", &endlessmodeGraphics::describeClass);
  // Unqualified, this is the component in dr::game and not its base shared::ConstAndVarClass. The
  // component's function calls the base's first and then adds a reset that nulls `instance`, so
  // registering the base alone would lose that reset.
  registry.add("ConstAndVarClass", &ConstAndVarClass::describeClass);
  registry.add("LevelController", &LevelController::describeClass);
  registry.add("startAnimation", &startAnimation::describeClass);
  registry.add("changeQuitIcon", &changeQuitIcon::describeClass);
  // This class describes no fields, only a reset that nulls `instance`, so a pointer from an
  // earlier run is not taken for the current manager.
  registry.add("NewSoundsManager", &NewSoundsManager::describeClass);
  registry.add("PlayerTriggerControler", &PlayerTriggerControler::describeClass);
  registry.add("UIObjectHandling", &UIObjectHandling::describeClass);
  registry.add("desertTrack", &desertTrack::describeClass);
  registry.add("AdShowInterstitial", &AdShowInterstitial::describeClass);
  registry.add("SideBannerAds", &SideBannerAds::describeClass);
  registry.add("InAppReviewHandling", &InAppReviewHandling::describeClass);
  registry.add("bikeSelection", &bikeSelection::describeClass);
  registry.add("splash", &splash::describeClass);
  registry.add("gangsters", &gangsters::describeClass);
  registry.add("MainMenuScript", &MainMenuScript::describeClass);
}

} // namespace dr::game

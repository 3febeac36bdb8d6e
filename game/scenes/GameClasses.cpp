/*
 * Hands the game's classes to a ClassRegistry, one template call per class, from a single
 * function. The list spans two namespaces: names written with shared:: and names of dr::game
 * itself. Each call passes only the type, so no field names or start values are stated here; those
 * are left to the class and the registry. The function keeps no state of its own, and the caller
 * owns the registry it fills.
 */
#include "game/scenes/GameClasses.h"

#include "game/ads/AdShowInterstitial.h"
#include "game/ads/InAppReviewHandling.h"
#include "game/ads/SideBannerAds.h"
#include "game/camera/PhycamViews.h"
#include "game/combat/missileScript.h"
#include "game/combat/weaponAI.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/RaceState.h"
#include "game/core/UIObjectHandling.h"
#include "game/core/splash.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/cameraMove.h"
#include "game/menu/levelScript.h"
#include "game/player/RightLeftBtnControls.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"
#include "game/race/CutSceneManager.h"
#include "game/race/PlayerTriggerControler.h"
#include "game/race/changeQuitIcon.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/playerHealthBar.h"
#include "game/race/revivePlayer.h"
#include "game/race/startAnimation.h"
#include "game/track/LevelController.h"
#include "game/track/desertTrack.h"
#include "game/track/hurdleManagement.h"

namespace dr::game {

// The class is picked by template argument, so removing or renaming one breaks the build here
// instead of leaving a stale entry. Nothing records that the list was already added: a second call
// on the same registry runs every add again. A new class needs its line here and the include that
// declares it.
void registerGameClasses(ClassRegistry& registry) {
  registry.add<shared::handleArrow>();
  registry.add<heavyBikeTurns>();
  registry.add<tiltControl>();
  registry.add<heavyBikeTurnControls>();
  registry.add<turnLevelcontrols>();
  registry.add<RightLeftBtnControls>();
  registry.add<shared::magnetScript>();
  registry.add<weaponAI>();
  registry.add<missileScript>();
  registry.add<PhycamViews>();
  registry.add<playerHealthBar>();
  registry.add<revivePlayer>();
  registry.add<shared::RocketDestroy>();
  registry.add<shared::Rocketshoot>();
  registry.add<shared::heliControls>();
  registry.add<shared::jeepControl>();
  registry.add<shared::findTarget>();
  registry.add<endlessmodeGraphics>();
  registry.add<ConstAndVarClass>();
  registry.add<LevelController>();
  registry.add<CutSceneManager>();
  registry.add<hurdleManagement>();
  registry.add<startAnimation>();
  registry.add<changeQuitIcon>();
  registry.add<NewSoundsManager>();
  registry.add<PlayerTriggerControler>();
  registry.add<UIObjectHandling>();
  registry.add<desertTrack>();
  registry.add<AdShowInterstitial>();
  registry.add<SideBannerAds>();
  registry.add<InAppReviewHandling>();
  registry.add<shared::bikeSelection>();
  registry.add<splash>();
  registry.add<shared::gangsters>();
  registry.add<shared::AdMediation>();
  registry.add<MainMenuScript>();
  registry.add<shared::storeBtnHandlers>();
  registry.add<shared::menuBike2>();
  registry.add<levelScript>();
  registry.add<cameraMove>();
  registry.add<shared::fiveDayBonus>();
}

} // namespace dr::game

/*
 * Puts the whole race scene together in one pass and connects its parts by plain pointers. The
 * sounds and the interface come first, then the player's bike, the cameras and the race
 * controller, then the buttons, the rivals, the hurdles and the attackers, and the level
 * controller after them. Components often need parts made later, so many are added early and have
 * their fields filled further down. The order therefore matters: a part can be handed out once it
 * exists, and the level may start once the pieces it uses are in place.
 */
#include "game/scenes/DesertScene.h"
#include "game/rewards/InappObject.h"
#include "game/rewards/searchInapp.h"

#include "engine/anim/CameraShake.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriangleMeshCollider.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/CameraInfo.h"
#include "engine/render/MotionBlurEffect.h"
#include "engine/render/SceneCamera.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdsStartup.h"
#include "game/ads/InAppReviewHandling.h"
#include "game/camera/BoostBlur.h"
#include "game/camera/PhycamViews.h"
#include "game/camera/camFollow.h"
#include "game/combat/ProjectileLauncher.h"
#include "game/combat/missileScript.h"
#include "game/combat/weaponAI.h"
#include "game/content/LevelTable.h"
#include "game/content/RaceVisuals.h"
#include "game/content/RivalLooks.h"
#include "game/content/TrackPatches.h"
#include "game/content/Visuals.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/ProfileRules.h"
#include "game/core/UIObjectHandling.h"
#include "game/opponents/RivalRacerAI.h"
#include "game/player/ButtonController.h"
#include "game/player/RiderController.h"
#include "game/player/RightLeftBtnControls.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"
#include "game/race/PlayerTriggerControler.h"
#include "game/race/changeQuitIcon.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/fillingSprite.h"
#include "game/race/playerHealthBar.h"
#include "game/race/revivePlayer.h"
#include "game/race/startAnimation.h"
#include "game/scenes/AttackerBuilder.h"
#include "game/scenes/DesertSceneUi.h"
#include "game/scenes/HurdlePieces.h"
#include "game/scenes/HurdleSetBuilder.h"
#include "game/scenes/IntroSetPieces.h"
#include "game/scenes/PlayerBikePrefab.h"
#include "game/scenes/RivalBuilder.h"
#include "game/scenes/RoadItemsBuilder.h"
#include "game/scenes/TimeBonusToken.h"
#include "game/scenes/TrackPatchPrefabs.h"
#include "game/track/LevelController.h"
#include "game/track/desertTrack.h"

namespace dr::game {

namespace {

constexpr float kRoadCentreX = patches::kRoadCentreX;
// The finish volume's z after the marker: the bike's nose (0.75 ahead of it) reaches it once the
// bike is 1 unit past the marker.
constexpr float kFinishVolumeZ = 2.25f;
const Vec3 kBikeStart{2.2f, 0.0f, levels::kTrackStartZ};

// Each emitter gets an object of its own, so that clip, loop and volume are set for one without
// touching the others.
SoundEmitter& emitter(Engine& engine, SceneObject& parent, const char* name, bool loop) {
  SoundEmitter& s = engine.createObject(name, &parent).add<SoundEmitter>();
  s.source().setLoop(loop);
  return s;
}

// The engine sounds get their clips here; the generic emitters are left without one. The two race
// sounds are not made here: they belong to the riders and are linked once the bike exists.
NewSoundsManager& buildSounds(Engine& engine) {
  SceneObject& o = engine.createObject("SoundManager");
  NewSoundsManager& sounds = o.add<NewSoundsManager>();
  sounds.genericSource = &emitter(engine, o, "genericSource", false);
  sounds.genericSourceForLoop = &emitter(engine, o, "genericSourceForLoop", true);
  sounds.generalSourceForGP = &emitter(engine, o, "generalSourceForGP", true);
  sounds.generalSourceForGP->source().setVolume(0.5f);
  sounds.heavyBikeSound = &emitter(engine, o, "heavyBikeSound", true);
  sounds.heavyBikeSound->setClip("heavyBikeEngine");
  sounds.harleyBikeSound = &emitter(engine, o, "harleyBikeSound", true);
  sounds.harleyBikeSound->setClip("harleyEngine");
  return sounds;
}

// Two waters the level set-up picks from: a pond off the road, and the bay under the bridge.
void buildWaters(Engine& engine, SceneObject& world) {
  // The names "water0" and "water1" are how the level controller's list finds these two at the end
  // of the build. Both start hidden.
  SceneObject& pond = engine.createObject("water0", &world);
  addVisualPartsIfDrawn(pond, waterModel());
  pond.transform().setPosition({-70.0f, 0.01f, -200.0f});
  pond.setActive(false);
  SceneObject& bay = engine.createObject("water1", &world);
  addVisualPartsIfDrawn(bay, bayModel());
  bay.transform().setPosition({kRoadCentreX, -6.0f, -200.0f});
  bay.setActive(false);
}

SceneObject& buildFinish(Engine& engine, SceneObject& world) {
  SceneObject& finish = engine.createObject("levelClear", &world);
  addVisualParts(finish, finishArchModel());
  // Just past the line, so the check still runs first one unit past the marker.
  SceneObject& volume = engine.createObject("FinishLine", &finish);
  volume.setTag("Finish");
  // The box is 1 deep, so its near face is at 2.25 - 0.5 = 1.75. The bike's nose, 0.75 ahead of
  // its root, touches it when the root is at 1.0.
  volume.transform().setLocalPosition({0.0f, 0.0f, kFinishVolumeZ});
  volume.add<BoxCollider>(Vec3{10.0f, 4.0f, 1.0f}).setTrigger(true);
  // Raised by half the height of 4, so that the volume stands on the road instead of being half
  // sunk in it.
  volume.get<BoxCollider>()->setCenter({0.0f, 2.0f, 0.0f});
  return finish;
}

SceneObject& buildCheckpoint(Engine& engine, SceneObject& world) {
  // The holder is what the level controller gets and what is hidden here; the tagged gate inside
  // stays active itself, so showing the holder is enough.
  SceneObject& holder = engine.createObject("level1ChkPoint", &world);
  SceneObject& gate = engine.createObject("checkPoint", &holder);
  gate.setTag("CheckPoint");
  gate.transform().setPosition({kRoadCentreX, 0.0f, -620.0f});
  gate.add<BoxCollider>(Vec3{7.0f, 3.0f, 1.0f}).setTrigger(true);
  gate.get<BoxCollider>()->setCenter({0.0f, 1.5f, 0.0f});
  addVisualParts(gate, checkpointModel());
  holder.setActive(false);
  return holder;
}

} // namespace

// Called once for a fresh scene. Parts that are looked up by name or prefab are made or registered
// before the code that asks for them, so moving a block means checking what it reads from the
// blocks above.
void buildDesertScene(Engine& engine) {
  // The light and the road come with the level's track patch.
  registerTrackPatches(engine.prefabs());
  registerTimeBonusToken(engine.prefabs());
  NewSoundsManager& sounds = buildSounds(engine);

  // A set of pointers to the interface's objects. The struct ends with this function, so
  // components copy the pointers they need and keep no reference to it.
  RaceUi ui = buildRaceUi(engine);
  SceneObject& adsObject = engine.createObject("AdsManager");
  AdShowInterstitial& interstitial = adsObject.add<AdShowInterstitial>();
  // The interstitial's panels belong to the race interface, which is why that is built before the
  // ads object.
  interstitial.adShowPanel = ui.adShowPanel;
  interstitial.adShowPanelopen = ui.adShowPanelopen;
  adsObject.add<AdsStartup>();
  adsObject.add<InAppReviewHandling>();
  AdOverlay::build(engine);

  SceneObject& world = engine.createObject("world");
  buildWaters(engine, world);
  SceneObject& finish = buildFinish(engine, world);
  SceneObject& checkpoint = buildCheckpoint(engine, world);

  ConstAndVarClass& flags = engine.createObject("ConstAndVarClass").add<ConstAndVarClass>();
  (void)flags;
  // Gets the parts of the interface that differ from level to level; the panels for pause, results
  // and the like go to the race controller instead.
  UIObjectHandling& levelUi = engine.createObject("UIObjectHandling").add<UIObjectHandling>();
  levelUi.tiltBtn = ui.tiltBtn;
  levelUi.touchBtn = ui.touchBtn;
  levelUi.rightLeftControl = ui.rightLeftControl;
  levelUi.timeCounterImg = ui.timeCounterImg;
  levelUi.timeCounterTxt = ui.timeCounterTxt;
  levelUi.wheelingBtn = ui.wheelingBtn;
  levelUi.carHitCounterImg = ui.carHitCounterImg;
  levelUi.victoryPanel = ui.victoryPanel;
  levelUi.warningImg = ui.warningImg;
  levelUi.levelTxt = ui.levelTxt;
  levelUi.levelWiseNotify = ui.levelWiseNotify;

  // --- The player's bike and what the race puts on it ---
  registerPlayerBikePrefab(engine.prefabs());
  // Needs the registration just above, as the returned object is used at once.
  SceneObject& bike = *engine.instantiate(kPlayerBikePrefab, kBikeStart, identityRotation());
  heavyBikeTurns* bikeScript = bike.get<heavyBikeTurns>();
  // Links each rider's own race sound into the sound manager: the tallguy's as heavyRaceSound, the
  // fatguy's as harleyRaceSound. A rig that is missing or has no RiderController is passed over
  // and its sound stays unset.
  for (SceneObject* rig : {bikeScript->tallguy, bikeScript->fatguy})
    if (RiderController* rider = rig ? rig->get<RiderController>() : nullptr)
      (rig == bikeScript->tallguy ? sounds.heavyRaceSound : sounds.harleyRaceSound) = rider->raceSound;
  // A point 1.6 above and 2.4 behind the bike, moving with it. The race camera is aimed by this
  // object and not by the bike itself.
  SceneObject& cameraview = engine.createObject("cameraview", &bike);
  cameraview.transform().setLocalPosition({0.0f, 1.6f, -2.4f});
  SceneObject& finishTarget = engine.createObject("finishTarget", &bike);
  finishTarget.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
  // The reviver, the triggers and the track are added here but need the race controller and
  // cameras, so their fields are set after those are built.
  revivePlayer& reviver = bike.add<revivePlayer>();
  PlayerTriggerControler& triggers = bike.add<PlayerTriggerControler>();
  desertTrack& track = bike.add<desertTrack>();

  // A child of the bike, so the opening shot is framed relative to it. It is a second camera
  // beside "Main Camera"; startAnimation receives that one later.
  SceneObject& startCamera = engine.createObject("AnimationCamera", &bike);
  startCamera.add<SceneCamera>().depth = 1.0f;
  startCamera.add<ClipPlayer>();
  startAnimation& start = startCamera.add<startAnimation>();

  // --- The race camera ---
  SceneObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(kBikeStart + Vec3(0.0f, 2.0f, -3.5f));
  camera.add<SceneCamera>().farClip = 500.0f;
  camFollow& follow = camera.add<camFollow>();
  // Both fields take the same point on the bike, so the camera has one thing to follow.
  follow.target = follow.player = &cameraview;
  CameraShake& shake = camera.add<CameraShake>();
  // Off until something shakes the view. This one component is shared by the bike, the launchers
  // and the missile's flight.
  shake.setEnabled(false);
  camera.add<BoostBlur>();
  camera.add<CameraInfo>();
  camera.add<MotionBlurEffect>();
  PhycamViews& views = camera.add<PhycamViews>();
  // The first letter of the name decides the side: 'l' gives x -1.5 and a turn of -60 degrees, 'r'
  // gives 1.5 and 60. The cameras sit on a holder each, so their own transform stays at zero.
  for (const char* side : {"leftView", "rightView"}) {
    SceneObject& holder = engine.createObject(side, &camera);
    holder.transform().setLocalPosition({side[0] == 'l' ? -1.5f : 1.5f, 0.0f, 0.0f});
    holder.transform().setLocalEulerAngles({0.0f, side[0] == 'l' ? -60.0f : 60.0f, 0.0f});
    SceneCamera& sideCamera = engine.createObject("Camera", &holder).add<SceneCamera>();
    // The side views see 150 far against the main camera's 500.
    sideCamera.farClip = 150.0f;
    (side[0] == 'l' ? views.leftViewCamera : views.rightViewCamera) = &sideCamera;
  }
  views.timeSlowPanel = ui.timeSlowPanel;
  views.timerBG = ui.timerBG;
  views.timerFG = ui.timerFG;
  views.parentBike = &bike;
  views.player = &bike;
  views.camTarget = &cameraview;
  views.finishTarget = &finishTarget;
  // The whole health group is handed over here, while startAnimation gets the health bar object
  // that carries playerHealthBar.
  views.healthBar = ui.healthGroup;
  if (bikeScript) {
    bikeScript->mainCamera = &views;
    bikeScript->camshakeScript = &shake;
  }

  // --- The race controller ---
  SceneObject& controller = engine.createObject("GameController");
  // The centre of the wiring: the reviver, the triggers, the track and the helmet ring all point
  // to it, and most of the menu buttons call it.
  endlessmodeGraphics& race = controller.add<endlessmodeGraphics>();
  race.audioSource = &controller.add<SoundEmitter>();
  race.statsPanel = ui.statsPanel;
  race.coins = ui.coins;
  race.coinCash = ui.coinCash;
  race.gamePlayCoins = ui.gamePlayCoins;
  race.noOfshield = ui.noOfshield;
  race.score = ui.score;
  race.distance = ui.distance;
  race.enemyHit = ui.enemyHit;
  race.enemyHitCash = ui.enemyHitCash;
  race.DistanceCash = ui.DistanceCash;
  race.canvas = ui.canvas;
  race.pausePanel = ui.pausePanel;
  race.gamePlayPanel = ui.gamePlayPanel;
  race.levelCompletePanel = ui.levelCompletePanel;
  race.gameOverPanel = ui.gameOverPanel;
  race.warningBox = ui.warningBox;
  race.notEnoughCash = ui.notEnoughCash;
  race.loadingPanel = ui.loadingPanel;
  race.shieldBtn = ui.shieldBtn;
  // The race closes the timer offer through the camera views, which own the timer panel.
  race.timercloseScript = &views;
  race.player = &bike;

  // The reviver was added with the bike, before the race controller existed, so its links are
  // filled in now. The two rivals follow once they are built.
  reviver.gameOverMode = &race;
  reviver.MainCamera = &camera;
  reviver.cameraview = &cameraview;
  reviver.AnimationCamera = &startCamera;
  reviver.imageRefill = ui.imageRefill;
  reviver.bundlePanel = ui.bundlePanel;
  triggers.levelClear = &race;
  track.levelClearMode = &race;
  track.mainCamera = &views;
  // The track and the distance display are given the same finish object, so both measure to one
  // place.
  track.levelClearObject = &finish;
  start.MainCamera = &camera;
  start.healthbar = ui.healthBarHud;

  // Sits on the health bar's own interface object. It gets the bike and the finish as live objects
  // and so can follow the distance between them.
  playerHealthBar& hud = ui.healthBarHud->add<playerHealthBar>();
  hud.progressLine = ui.progressLine;
  hud.speedText = ui.speedText;
  hud.distanceText = ui.distanceText;
  hud.target = &bike;
  hud.healthSlider = ui.healthSlider;
  hud.levelClearTransform = &finish;

  // Added to the refill picture's own object. It needs the race controller as well as the helmet
  // count.
  fillingSprite& ring = ui.imageRefill->object().add<fillingSprite>();
  ring.Helmets = ui.Helmets;
  ring.gameOverMode = &race;
  changeQuitIcon& blink = ui.helmetIcon->object().add<changeQuitIcon>();
  blink.PPHicon = ui.helmetIcon;
  // Both icons use the same helmet picture and differ in tint alone, white against a warm orange,
  // so the blinking is a change of colour.
  blink.icon1 = {ui.helmetTexture, palette::kWhite};
  blink.icon2 = {ui.helmetTexture, {1.0f, 0.78f, 0.45f, 1.0f}};

  // --- Buttons ---
  endlessmodeGraphics* r = &race;
  // The handlers below capture pointers by value, because they run long after this function and
  // its locals are gone. What they point to lives in the scene.
  ui.pauseBtn->whenClicked([r] { r->Paused(); });
  ui.resumeBtn->whenClicked([r] { r->resumeFtn(); });
  // Pause, game over and level complete each have a restart button of their own, and the three do
  // the same.
  for (UiButton* b : {ui.restartBtn, ui.gameOverRestartBtn, ui.levelCompleteRestartBtn})
    b->whenClicked([r] { r->restartFtn(); });
  for (UiButton* b : {ui.menuBtn, ui.gameOverMenuBtn, ui.levelCompleteMenuBtn})
    b->whenClicked([r] { r->menuFtn(); });
  ui.nextBtn->whenClicked([r] { r->nextLevelFtn(); });
  ui.buyLauncherBtn->whenClicked([r] { r->BuyMissileLauncher(); });
  ui.skipLauncherBtn->whenClicked([r] { r->SkipMissilePurchase(); });
  SceneObject* poor = ui.notEnoughCash;
  // Closes the message directly; the race controller is not told.
  ui.notEnoughCashOkBtn->whenClicked([poor] { poor->setActive(false); });
  revivePlayer* rv = &reviver;
  ui.reviveBtn->whenClicked([rv] { rv->revival(); });
  ui.closeBundleBtn->whenClicked([rv] { rv->closeBundleFtn(); });
  PhycamViews* cam = &views;
  ui.closeTimerBtn->whenClicked([cam] { cam->closeTimerBundle(); });
  // The "inapp" object has to be there first: searchInapp looks it up by name when it is created
  // and does not ask again.
  inappObject(engine);
  searchInapp* offers = &engine.createObject("offers").add<searchInapp>();
  // The name is also what selects the reward: "helmetVideoBtn" contains "helmet" and so stands for
  // 2 helmets.
  ui.helmetVideoBtn->whenClicked([offers] { offers->mediationVideoFtn("helmetVideoBtn"); });
  // The coin buttons give the same amounts as the videos, 2 helmets and 3 timers, but the number
  // is passed from here and not read from the video offers, so a change has to be made in both.
  ui.helmetCoinBtn->whenClicked([offers] { offers->purchaseWithCoins("helmet_coin", 2); });
  ui.timerVideoBtn->whenClicked([offers] { offers->mediationVideoFtn("timerVideoBtn"); });
  ui.timerCoinBtn->whenClicked([offers] { offers->purchaseWithCoins("timer_coin", 3); });
  // Supply offers are told apart by the names of their button objects. A coin button's name has to
  // be one of searchInapp's cash offers, such as "bullet_coin"; another name buys nothing. Names
  // and amount are copied into the handlers, as the offer list does not outlive this function.
  for (const RaceUi::SupplyOffer& o : ui.supplyOffers) {
    const std::string video = o.video->object().name(), coin = o.coin->object().name();
    const int amount = o.amount;
    o.video->whenClicked([offers, video] { offers->mediationVideoFtn(video); });
    o.coin->whenClicked([offers, coin, amount] { offers->purchaseWithCoins(coin, amount); });
  }
  ui.slowMotionBtn->whenClicked([cam] { cam->SlowMotion(); });

  // --- Steering and the mode buttons ---
  SceneObject& controls = engine.createObject("controls");
  RightLeftBtnControls& steeringButtons = controls.add<RightLeftBtnControls>();
  ButtonController& modes = controls.add<ButtonController>();
  RightLeftBtnControls* held = &steeringButtons;
  // Steering is held, not clicked, so press and release are both wired. Without the release the
  // side would stay pressed after the finger is lifted.
  ui.leftBtn->whenPressed([held] { held->LeftButtonPressed(true); });
  ui.leftBtn->whenReleased([held] { held->LeftButtonPressed(false); });
  ui.rightBtn->whenPressed([held] { held->RightButtonPressed(true); });
  ui.rightBtn->whenReleased([held] { held->RightButtonPressed(false); });
  ButtonController* m = &modes;
  ui.tiltBtn->get<UiButton>()->whenClicked([m] { m->TiltButtonClick(); });
  ui.touchBtn->get<UiButton>()->whenClicked([m] { m->TouchButtonClick(); });
  ui.wheelingBtn->get<UiButton>()->whenClicked([m] { m->OneWheelingFunc(); });
  // Just the buttons and the slider are linked here. The same component gets its rivals further
  // down, when they exist.
  if (tiltControl* steering = bike.get<tiltControl>()) {
    steering->rightLeftControl = &steeringButtons;
    steering->sal = ui.sensitivitySlider;
    ui.sensitivitySlider->whenChanged([steering](float) { steering->changeSliderFtn(); });
  }

  // --- The weapons' HUD, camera and supply panels ---
  weaponAI* weapons = bike.get<weaponAI>();
  // Without a weaponAI the weapon buttons and the supply panels' close buttons stay without
  // handlers, and the race controller gets no bundleCloseScript.
  if (weapons) {
    weapons->mainCamera = &views;
    weapons->cameraShakeScript = &shake;
    // Each launcher shakes the view by itself, so each needs the link; a launcher the bike does
    // not have is skipped.
    for (ProjectileLauncher* l : {weapons->pistolControl, weapons->shotgunControl, weapons->missileControl})
      if (l) l->cameraShake = &shake;
    // The rocket's flight script has its own link to the shake, apart from the launcher's.
    if (weapons->rocket)
      if (auto* flight = weapons->rocket->get<missileScript>()) flight->cameraShakeScript = &shake;
    weapons->canvas = ui.weaponCanvas;
    weapons->boostBG = ui.boostBG;
    weapons->boostFG = ui.boostFG;
    weapons->bullets = ui.bullets;
    weapons->bulletBtnBG = ui.fireBtn;
    weapons->axeLeft = ui.swingLeftBtn;
    weapons->axeRight = ui.swingRightBtn;
    weapons->carHitText = ui.carHitText;
    weapons->totalCoinsText = ui.totalCoinsText;
    weapons->cashBg = ui.cashBg;
    weapons->boostPanel = ui.boostPanel;
    weapons->ammoPanel = ui.ammoPanel;
    weapons->shieldPanel = ui.shieldPanel;
    weapons->missilePanel = ui.missilePanel;
    weapons->outOfRangeLabel = ui.outOfRangeLabel;
    // Links the race controller back to the weapons, as it was built before they were looked up.
    race.bundleCloseScript = weapons;
    ui.swingLeftBtn->whenClicked([weapons] { weapons->AxeAttack_Left(); });
    ui.swingRightBtn->whenClicked([weapons] { weapons->AxeAttack_Right(); });
    ui.fireBtn->whenClicked([weapons] { weapons->WeaponFire(); });
    ui.boostBtn->whenClicked([weapons] { weapons->BoostClick(); });
    ui.shieldButton->whenClicked([weapons] { weapons->shieldBtnClicked(); });
    // One handler serves the close buttons of the different supply panels, so closeBundle has to
    // work out for itself what is open.
    for (UiButton* close : ui.bundleCloseBtns) close->whenClicked([weapons] { weapons->closeBundle(); });
  }

  // --- The rivals: built for the stored level, switched on by the level set-up ---
  const int levelNumber = engine.services().store ? selectedLevel(*engine.services().store) : 1;
  // These are rules of the physics world, not of single objects, so they are set before the rivals
  // are built and hold for both.
  if (PhysicsWorld* world = engine.services().physics) {
    // Rivals pass through the player's bike and each other: steering refuses a move into a rival
    // alongside, and a rival is only ever placed, never pushed.
    world->layers().setCollide(layers::Rivals, layers::RivalAvoidance, false);
    world->layers().setCollide(layers::Rivals, layers::Rivals, false);
  }
  // Index 0 is the left rival and 1 the right. The level number comes from the stored selection,
  // or is 1 when there is no store.
  const RivalBuild left = buildRival(engine, 0, levelNumber, bike, &views);
  const RivalBuild right = buildRival(engine, 1, levelNumber, bike, &views);
  // Needs both rivals, so it cannot be part of building either one.
  pairRivals(left, right);
  // From here the same two roots go to the views, the weapons, the reviver and the steering. A
  // rival replaced later would have to be changed in each of them.
  views.leftbike = left.root;
  views.rightbike = right.root;
  if (weapons) {
    weapons->leftBike = left.root;
    weapons->rightBike = right.root;
  }
  reviver.leftBike = left.root;
  reviver.rightBike = right.root;
  if (tiltControl* steering = bike.get<tiltControl>()) {
    // Points to the live transforms, so the steering sees where the rivals are at the moment and
    // not where they were built. The racer scripts go along with them.
    steering->leftBike = &left.root->transform();
    steering->rightBike = &right.root->transform();
    steering->leftbikeScript = left.racer;
    steering->rightbikeScript = right.racer;
    steering->full = kHealthFull;
  }

  // --- The hurdles, then the level, last: its creation lays the road out, switches the player on
  // and starts the music ---
  StrikeRefs strikes;
  // Collects what the hurdle sets need from the bike. A rider that is missing stays null here and
  // is passed on as null to the attackers too.
  strikes.pacer = &bike;
  strikes.finish = &finish;
  if (bikeScript) {
    strikes.heavyRider = bikeScript->tallguy ? bikeScript->tallguy->get<RiderController>() : nullptr;
    strikes.harleyRider = bikeScript->fatguy ? bikeScript->fatguy->get<RiderController>() : nullptr;
  }
  // A bikeCount of 2 gives 3, any other value gives 2. It is read once, while the scene is built.
  strikes.levelID = shared::bikeSelection::bikeCount == 2 ? 3 : 2;
  buildHurdleSets(engine, strikes);
  // --- The attackers: the jeep (its set-up keeps it on its levels), the helicopter on its own ---
  registerAttackerPrefabs(engine.prefabs());
  // Done before the level starts, so that the first debris or ragdoll already passes through the
  // riders.
  separateDebris(engine);
  const AttackerRefs attackers{&bike, &finish, strikes.heavyRider, strikes.harleyRider, &shake};
  // Built whatever the level, so the track has its jeep link from the start. The helicopter below
  // is skipped altogether on other levels, and nothing here keeps a pointer to it.
  track.jeep = &buildJeep(engine, world, kBikeStart, attackers);
  if (levels::isHeliLevel(levelNumber)) buildHelicopter(engine, world, kBikeStart, attackers);
  buildLevelIntro(engine, world);
  // Comes after the rivals, hurdles and attackers because it takes hold of the finished scene. A
  // new piece of the race that the level has to find belongs above this line.
  LevelController& level = engine.createObject("LevelController").add<LevelController>();
  level.objToInstantiate = kTimeBonusTokenPrefab;
  level.player = &bike;
  level.canvas = ui.raceUi;
  level.mainCam = &camera;
  level.level1ChkPoint = &checkpoint;
  level.opponent1 = left.root;
  level.opponent2 = right.root;
  // The order is the index the level picks by: 0 is the pond, 1 the bay. The names have to match
  // those given in buildWaters.
  level.waters = {world.child("water0"), world.child("water1")};
  // The two riders steer through different components, heavyBikeTurnControls for the tallguy and
  // turnLevelcontrols for the fatguy, so each has its own field. A missing rig leaves its field
  // null.
  if (bikeScript) {
    level.heavyPlayer = bikeScript->tallguy ? bikeScript->tallguy->get<heavyBikeTurnControls>() : nullptr;
    level.fatGuy = bikeScript->fatguy ? bikeScript->fatguy->get<turnLevelcontrols>() : nullptr;
  }
  // Takes the level controller as an argument and so has to follow it.
  buildRiderEffects(engine, bike, level);
  // The pickups are given the same timer and boost gauges that the camera views and the weapons
  // hold, so a pickup and a button act on one display.
  wirePickups(engine, ui.timerFG, ui.boostFG, &views);
  (void)sounds;
}

} // namespace dr::game

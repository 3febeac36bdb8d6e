/*
 * Builds the main menu in three layers: a desert backdrop with a bike that performs, the
 * components that run rewards and menu, and the canvas whose buttons call them. The components are
 * made first and collected in MenuUi, because the panel builders store panel pointers in them and
 * capture them in click handlers. The script then reaches panels and texts through those pointers,
 * while some parts, such as the balance buttons, are found by name. Captions for prizes and prices
 * are texts of their own; the handlers pass just names and amounts.
 */
#include "game/scenes/MainMenuScene.h"
#include "game/ads/StoreLink.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/UiFocusScope.h"
#include "game/content/ShowcaseClips.h"
#include "game/content/Visuals.h"
#include "game/core/ProfileKeys.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/Outfit.h"
#include "game/menu/SettingsPanel.h"
#include "game/menu/animate.h"
#include "game/menu/playerStartAnimation.h"
#include "game/player/RiderRigs.h"
#include "game/rewards/InappObject.h"
#include "game/rewards/SpinFirework.h"
#include "game/rewards/SpinReel.h"
#include "game/rewards/SpinReelView.h"
#include "game/rewards/dailyBonus.h"
#include "game/rewards/fiveDayBonus.h"
#include "game/rewards/resetDailySpin.h"
#include "game/rewards/searchInapp.h"
#include "game/scenes/MenuLook.h"

namespace dr::game {

namespace {

using look::button;
using look::comingButton;
using look::popup;
using look::text;
using look::windowOf;

// The backdrop is laid out around this x: the bike stands on it, the props keep their distance
// from it and the skid marks are offset from it.
constexpr float kRoadX = 3.0f;
const Vec3 kBikeAt{kRoadX, 0.0f, 0.0f};

// --- The 3D backdrop ---

void buildBackdrop(Engine& engine) {
  engine.createObject("light").add<SceneLighting>();
  SceneObject& world = engine.createObject("world");
  addDesertGround(engine, world, -112.0f, 336.0f, kRoadX);
  Random& random = engine.cosmeticRandom();
  for (int i = 0; i < 40; ++i) {
    // Even props go to the +x side, odd ones to the other. The test on 3 below is independent of
    // it, so both sides get a mix: 14 rocks (0, 3 … 39) and 26 cactuses.
    const float side = i % 2 ? -1.0f : 1.0f;
    SceneObject& prop = engine.createObject(i % 3 ? "cactus" : "rock", &world);
    addVisualParts(prop, i % 3 ? cactusModel() : rockModel());
    // At least 7 from the centre line, so nothing lands on the bike: x runs from 10 to 43 on one
    // side and from -4 to -37 on the other.
    prop.transform().setPosition(
        {kRoadX + side * random.range(7.0f, 40.0f), 0.0f, random.range(-60.0f, 300.0f)});
    prop.transform().setEulerAngles({0.0f, random.range(0.0f, 360.0f), 0.0f});
    prop.transform().setLocalScale(Vec3(random.range(0.8f, 1.6f)));
  }

  // The bike turns on its root; the rider rig below it plays the rider's clips.
  SceneObject& bike = engine.createObject("menuBike");
  bike.transform().setPosition(kBikeAt);
  bike.transform().setEulerAngles({0.0f, -125.0f, 0.0f});
  bike.add<BlobShadowCaster>().radius = 1.0f;
  SceneObject& rider = engine.createObject("menuRider", &bike);
  // The same false goes to bikeTextureFor below; the two must agree, or the texture is picked for
  // another model than the one built here.
  const RiderModel model = buildRiderModel(rider, false);
  // Without a store the rig keeps the looks it was built with.
  if (const SettingsStore* store = engine.services().store)
    applyRiderLooks(&rider, shirtTextureFor(store->getString(keys::shirtColor)),
                    bikeTextureFor(false, store->getString(keys::bikeColor)));
  SceneObject& realShadow = engine.createObject("realShadow", &rider);
  // Turned flat by -90 degrees about x and raised by 0.02, so that it does not flicker against the
  // ground.
  addVisualParts(realShadow, {{"quad", "shadow", {0, 0.02f, 0}, {-90, 0, 0}, {1.2f, 2.2f, 1}}});
  realShadow.setActive(false);
  animate& rides = rider.add<animate>();
  // animate works the rig's own clips and is given both shadows, the rig's and this flat one,
  // which starts switched off.
  rides.anim = model.clips;
  rides.shadow = model.shadow;
  rides.realShadow = &realShadow;

  SceneObject& nitro = engine.createObject("nitro", &bike);
  // Nitro and smoke are children of the bike, so their places are relative to it and they turn
  // with it; negative z is behind the bike.
  addVisualParts(nitro, {{"box", "lamp", {-0.15f, 0.5f, -1.05f}, {0, 0, 0}, {0.08f, 0.08f, 0.35f}},
                         {"box", "lamp", {0.15f, 0.5f, -1.05f}, {0, 0, 0}, {0.08f, 0.08f, 0.35f}}});
  nitro.setActive(false);
  SceneObject& smoke = engine.createObject("smoke", &bike);
  // Three puffs that grow from 0.6 to 0.9 to 1.2 wide as they lie further back and to the side,
  // which reads as one spreading trail.
  addVisualParts(smoke, {{"sphere", "white", {0.2f, 0.3f, -1.0f}, {0, 0, 0}, {0.6f, 0.5f, 0.6f}},
                         {"sphere", "white", {0.5f, 0.4f, -1.5f}, {0, 0, 0}, {0.9f, 0.7f, 0.9f}},
                         {"sphere", "white", {0.9f, 0.5f, -2.1f}, {0, 0, 0}, {1.2f, 0.9f, 1.2f}}});
  smoke.setActive(false);
  // Under the world and not the bike, so the marks stay on the road while the bike turns. That is
  // why their x values include kRoadX, unlike the nitro's and smoke's.
  SceneObject& skid = engine.createObject("skid", &world);
  addVisualParts(skid, {{"quad", "tyre", {kRoadX - 0.3f, 0.015f, -2.5f}, {-90, 20, 0}, {0.15f, 3.0f, 1}},
                        {"quad", "tyre", {kRoadX + 0.2f, 0.015f, -2.8f}, {-90, 25, 0}, {0.15f, 2.5f, 1}}});
  playerStartAnimation& show = bike.add<playerStartAnimation>();
  // The bike's root gets a clip player of its own, apart from the rider rig's clips, so the bike's
  // turn and the rider's moves can play at the same time.
  show.anim = &bike.add<ClipPlayer>();
  addShowcaseBikeClips(*show.anim);
  show.nitro = &nitro;
  show.smoke = &smoke;
  show.skid = &skid;

  // The camera stands off the bike's front left; the bike sits left of the menu's buttons.
  SceneObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.add<SceneCamera>().farClip = 400.0f;
  camera.transform().setPosition(kBikeAt + Vec3{-2.6f, 1.5f, 4.2f});
  // Aims 1.6 to the side of the bike; looking at kBikeAt itself would put the bike in the middle
  // of the picture.
  camera.transform().lookAt(kBikeAt + Vec3{-1.6f, 0.9f, 0.0f});
}

// --- The canvas ---

struct MenuUi {
  // None of these pointers is owned here. buildMainMenuScene sets all five before the first panel
  // builder runs, and the builders use them without a check.
  SceneObject* root = nullptr;
  MainMenuScript* menu = nullptr;
  fiveDayBonus* bonus = nullptr;
  searchInapp* offers = nullptr;
  resetDailySpin* spin = nullptr;
};

// A plate `width` wide with a coin or ticket mark, a number and a "+" that opens its shop.
UiText& balance(SceneObject& root, const char* plateName, const char* textName, const char* plusName, float x,
                float width, Vec4 mark) {
  SceneObject& p =
      look::plate(root, plateName, UiPlacement::at(anchor::kTopRight, {x, 22}, {width, 66})).object();
  UiImage& icon = UiFactory::image(p, std::string(plateName) + "Icon",
                                   UiPlacement::at(anchor::kMiddleLeft, {14, 0}, {40, 40}), mark);
  icon.setShape(ImageShape::Disc);
  // The width less 130 leaves 64 for the mark on the left and 66 for the "+" on the right. On the
  // 196 wide ticket plate the number gets 66, from 64 to 130, and the "+" starts at 138.
  UiText& t = text(p, textName, UiPlacement::at(anchor::kMiddleLeft, {64, 0}, {width - 130, 56}), "0", 38);
  t.setAlign(TextAlign::MiddleLeft);
  // Gets no handler here; buildMainMenuScene finds it by plate name and button name and adds one.
  button(p, plusName, UiPlacement::at(anchor::kMiddleRight, {-8, 0}, {50, 50}), "+", look::kGreen, 40);
  return t;
}

void buildButtonBar(MenuUi& ui) {
  MainMenuScript& m = *ui.menu;
  SceneObject& bar =
      look::plate(*ui.root, "buttonPanel", UiPlacement::at(anchor::kMiddleRight, {-40, 40}, {400, 500}))
          .object();
  m.buttonPanel = &bar;
  // Places a button by its distance from the top of the bar. The rows from 166 to 412 are 82
  // apart: 66 for the button and 16 of gap; the last ends at 478 of the bar's 500.
  const auto at = [](float y, float x = 0, float w = 340, float h = 66) {
    return UiPlacement::at(anchor::kTopCentre, {x, y}, {w, h});
  };
  // The handlers capture this pointer by value. MenuUi is a local of buildMainMenuScene and is
  // gone by the first click, while the script lives with the scene.
  MainMenuScript* s = &m;
  button(bar, "playBtn", at(30, 0, 340, 112), "PLAY", look::kGreen, 62).whenClicked([s] { s->playFtn(); });
  button(bar, "dailySpinBtn", at(166), "DAILY SPIN", look::kBlue).whenClicked([s] { s->DailySpinBtn(); });
  button(bar, "dailyBonusBtn", at(248), "LOGIN BONUS", look::kBlue).whenClicked([s] {
    s->DailyBonusPanelBtn();
  });
  button(bar, "itemOfferBtn", at(330), "OFFERS", palette::kSunOrange).whenClicked([s] { s->itemOfferFtn(); });
  // Two buttons share the last row: 164 wide and 88 off the centre, they fill the same 340 as the
  // rows above with a gap of 12 between them.
  button(bar, "settingBtn", at(412, -88, 164), "SETTINGS", palette::kSunOrange, 28).whenClicked([s] {
    s->SettingBtn();
  });
  button(bar, "exitBtn", at(412, 88, 164), "EXIT", look::kRed, 28).whenClicked([s] { s->ExitPanelBtn(); });
}

// A toggle drawn as a button whose face is an image: the sprites colour it and write its caption.
UiImage& spriteButton(SceneObject& parent, const char* name, const UiPlacement& at,
                      std::function<void()> fn) {
  UiButton& b = UiFactory::button(parent, name, at, "", 34);
  // The button still takes the clicks, but its own face is hidden so that the image added below is
  // the one seen.
  b.face().visible = false;
  b.whenClicked(std::move(fn));
  UiImage& image = b.object().add<UiImage>(look::kGreen);
  image.setCornerRadius(18.0f);
  text(b.object(), "label", UiPlacement::stretch(), "", 34);
  return image;
}

void buildSettings(MenuUi& ui) {
  MainMenuScript& m = *ui.menu;
  MainMenuScript* s = &m;
  // The last two names are those of buttons made in this window further down; renaming a button
  // means changing it here too. The other popups follow the same rule.
  SceneObject& p = popup(*ui.root, "settingPanel", {560, 560}, "SETTINGS", "soundBG", "closeSettingBtn");
  m.settingPanel = &p;
  SceneObject& w = windowOf(p);
  m.soundBG = &spriteButton(w, "soundBG", UiPlacement::at(anchor::kTopCentre, {0, 100}, {380, 70}),
                            [s] { s->soundFtn(); });
  m.musicBG = &spriteButton(w, "musicBG", UiPlacement::at(anchor::kTopCentre, {0, 185}, {380, 70}),
                            [s] { s->musicFtn(); });
  // A sprite here is a name, a colour and a caption. The buttons start green with an empty label,
  // so the caption stays blank until one of these is applied.
  m.soundOn = {"soundOn", look::kGreen, "SOUND: ON"};
  m.soundOff = {"soundOff", look::kGrey, "SOUND: OFF"};
  m.musicOn = {"musicOn", look::kGreen, "MUSIC: ON"};
  m.musicOff = {"musicOff", look::kGrey, "MUSIC: OFF"};
  button(w, "helpBtn", UiPlacement::at(anchor::kTopCentre, {-98, 275}, {184, 62}), "HELP", look::kBlue, 30)
      .whenClicked([s] { s->helpFtn(); });
  button(w, "rateBtn", UiPlacement::at(anchor::kTopCentre, {98, 275}, {184, 62}), "RATE US", look::kBlue, 30)
      .whenClicked([s] { s->OpenLinkFunc(StoreLink::pageFor(StoreLink::kGamePackage)); });
  // The desktop's own settings (display, volumes, controls) over everything in the menu.
  SettingsPanel* desktop = &addSettingsPanel(*ui.root);
  button(w, "gameSettingsBtn", UiPlacement::at(anchor::kTopCentre, {0, 360}, {380, 62}), "GAME SETTINGS",
         look::kBlue, 30)
      .whenClicked([desktop] { desktop->open(); });
  button(w, "closeSettingBtn", UiPlacement::at(anchor::kBottomCentre, {0, -28}, {240, 66}), "CLOSE",
         look::kRed)
      .whenClicked([s] { s->CloseBundlePanelAllBtn(); });

  SceneObject& help =
      popup(*ui.root, "helpScreenPanel", {820, 520}, "HOW TO RIDE", "closeHelpBtn", "closeHelpBtn");
  m.helpScreenPanel = &help;
  // The margins of 100 and 120 keep the text clear of the title above and of the button, whose top
  // is 94 from the window's lower edge.
  UiText& how = text(windowOf(help), "helpText", UiPlacement::stretch(50, 100, 50, 120),
                     "Your bike rides by itself: steer with the arrow keys, A and D, or the on-screen "
                     "buttons. Hold Z to punch and X to kick the rider beside you, or swing your bat and "
                     "fire your gun with the HUD buttons. Dodge cars, barrels and mines, collect coins "
                     "and pickups, and reach the finish with the level's goal met. Spend your cash in "
                     "the garage on colours, shirts and weapons.",
                     28, palette::kCream);
  how.style().wrap = true;
  how.setAlign(TextAlign::TopLeft);
  button(windowOf(help), "closeHelpBtn", UiPlacement::at(anchor::kBottomCentre, {0, -28}, {240, 66}),
         "GOT IT", look::kGreen)
      .whenClicked([s] { s->closehelpFtn(); });
}

void buildRewardPanels(MenuUi& ui) {
  MainMenuScript& m = *ui.menu;
  MainMenuScript* s = &m;
  SceneObject& root = *ui.root;
  // For windows with a single button in the middle at the bottom. The spin and no-ticket windows
  // place theirs by hand because they have two side by side.
  const auto close = [](SceneObject& window, const char* name, std::function<void()> fn) {
    button(window, name, UiPlacement::at(anchor::kBottomCentre, {0, -26}, {240, 64}), "CLOSE", look::kRed)
        .whenClicked(std::move(fn));
  };

  // Daily spin: a reel of prize tiles under a pointer, with the bottom bar below it.
  SceneObject& spin =
      popup(root, "spinPanel", {900, 430}, "DAILY SPIN", "closeSpinBtn", "closeSpinBtn", {0, -40});
  m.spinPanel = &spin;
  SceneObject& reel =
      UiFactory::panel(windowOf(spin), "reel", UiPlacement::at(anchor::kCentre, {0, -20}, {820, 120}))
          .object();
  reel.get<UiPanel>()->setColour(look::kPlate);
  const char* prizes[] = {"500 cash", "2 boosts", "5 bullets", "1 timer", "1 helmet", "1 shield", "", ""};
  // On the window, not the reel: the reel hides while a prize shows, and the view draws that too.
  SpinReelView& view = windowOf(spin).add<SpinReelView>();
  // Taken from the reel component, so buildSpinReel must have run before this panel is built.
  view.reel = ui.spin;
  // Tiles are 124 wide and 134 apart. Six fill the 820 wide reel, tile 5 ending at 808; tile 6
  // starts at 818 and tile 7 at 952, so the last two begin at or past the right edge.
  for (int i = 0; i < 8; ++i) {
    UiImage& tile =
        UiFactory::image(reel, std::string("tile") + std::to_string(i),
                         UiPlacement::at(anchor::kMiddleLeft, {14.0f + 134.0f * i, 0}, {124, 100}),
                         i % 2 ? look::kBlue : palette::kSunOrange);
    tile.setCornerRadius(12.0f);
    text(tile.object(), "prize", UiPlacement::stretch(), prizes[i], 24);
    // Added from left to right, so a tile's index in the view is its place in the strip.
    view.tiles.push_back(&tile);
  }
  // The pointer's tip overlaps the reel's top edge: it reaches down to -74 and the reel begins at
  // -80, with y growing downwards.
  UiFactory::image(windowOf(spin), "pointer", UiPlacement::at(anchor::kCentre, {0, -92}, {14, 36}),
                   look::kGold);
  // A won tile flies up out of the reel to the display spot, with a firework behind it.
  SceneObject& burst =
      UiFactory::panel(windowOf(spin), "firework", UiPlacement::at(anchor::kCentre, {0, -60}, {1, 1}))
          .object();
  // The panel is a bare holder for the firework: see-through, and deaf to the pointer so that it
  // cannot take clicks meant for what lies under it.
  burst.get<UiPanel>()->setColour({0, 0, 0, 0});
  burst.get<UiPanel>()->setCatchesPointer(false);
  SpinFirework::build(burst);
  burst.setActive(false);
  ui.spin->firework = &burst;
  // A separate tile of the same size and height as those in the reel, so it can take the place of
  // the winning one. It hangs on the window, which keeps it visible while the reel is hidden.
  UiImage& prize =
      UiFactory::image(windowOf(spin), "prizeTile", UiPlacement::at(anchor::kCentre, {0, -20}, {124, 100}),
                       palette::kSunOrange);
  prize.setCornerRadius(12.0f);
  text(prize.object(), "prizeText", UiPlacement::stretch(), "", 28);
  prize.object().setActive(false);
  view.prize = &prize;
  view.prizeFrom = {0.0f, -20.0f};
  // y grows downwards, so going from -20 to -30 lifts the tile by 10.
  view.prizeTo = {0.0f, -30.0f};
  resetDailySpin* wheel = ui.spin;
  wheel->mainmenu = &m;
  // ticketImage is the whole reel panel, so whatever is done to it also reaches the tiles inside.
  wheel->ticketImage = &reel;
  UiText& won = text(windowOf(spin), "bonusText", UiPlacement::at(anchor::kCentre, {0, 70}, {820, 50}), "",
                     34, look::kGold);
  wheel->bonusText = &won;
  button(windowOf(spin), "spinBtn", UiPlacement::at(anchor::kBottomCentre, {-140, -26}, {240, 64}), "SPIN",
         look::kGreen)
      .whenClicked([wheel] { wheel->startSpinner(); });
  button(windowOf(spin), "closeSpinBtn", UiPlacement::at(anchor::kBottomCentre, {140, -26}, {240, 64}),
         "CLOSE", look::kRed)
      .whenClicked([s] { s->CloseDailySpinPanel(); });
  // Stands on the canvas root, not inside the spin window, so hiding that window does not hide it;
  // the script switches it through bottomBarPanel.
  SceneObject& bottom = look::plate(root, "bottomBarPanel", UiPlacement::band(1.0f, 0, 80)).object();
  text(bottom, "bottomBarText", UiPlacement::stretch(), "ONE TICKET PER SPIN", 34, look::kGold);
  bottom.setActive(false);
  m.bottomBarPanel = &bottom;

  // Login bonus: four days with their prizes, collect buttons, marks and count-downs.
  SceneObject& bonus =
      popup(root, "dailyBonusPanel", {900, 440}, "LOGIN BONUS", "closeBonusBtn", "closeBonusBtn");
  m.dailyBonusPanel = &bonus;
  // Captions alone: the bonus itself is given by the fiveDayBonus methods below, so a change of
  // amount has to be made in both places.
  const char* rewards[] = {"+1 TICKET\n+$1,000", "+1 TICKET\n+$2,000", "+1 TICKET\n+$5,000",
                           "+2 TICKETS\n+$7,000"};
  // Each day is 190 wide and 210 from the next. Day 4 starts at 670 and ends at 860, which leaves
  // the same margin of 40 on the right as on the left of the 900 wide window.
  for (int d = 1; d <= 4; ++d) {
    const std::string n = std::to_string(d);
    SceneObject& day =
        look::plate(windowOf(bonus), "day" + n,
                    UiPlacement::at(anchor::kTopLeft, {40.0f + 210.0f * (d - 1), 96}, {190, 220}))
            .object();
    text(day, "day" + n + "Title", UiPlacement::at(anchor::kTopCentre, {0, 10}, {170, 40}), "DAY " + n, 32,
         look::kGold);
    text(day, "day" + n + "Reward", UiPlacement::at(anchor::kTopCentre, {0, 56}, {170, 70}), rewards[d - 1],
         26);
    fiveDayBonus* b = ui.bonus;
    // One collecting method per day in day order, so day d uses entry d - 1.
    void (fiveDayBonus::*const collect[])() = {&fiveDayBonus::giveBonus, &fiveDayBonus::givetwoDayBonus,
                                               &fiveDayBonus::giveThreeDayBonus,
                                               &fiveDayBonus::givefourDayBonus};
    UiButton& get =
        button(day, "day" + n + "Get", UiPlacement::at(anchor::kBottomCentre, {0, -14}, {150, 54}), "GET",
               look::kGreen, 28);
    // The method pointer is copied into the handler because the array is a local of this loop pass
    // and no longer exists when the button is clicked.
    get.whenClicked([b, fn = collect[d - 1]] { (b->*fn)(); });
    // Just day 1 can be collected at the start; the other buttons are made but switched off, and
    // fiveDayBonus holds their pointers.
    if (d > 1) get.object().setActive(false);
    // Has exactly the place and size of GET, so the two must not be shown together; this one
    // starts hidden.
    SceneObject& done = text(day, "done" + n, UiPlacement::at(anchor::kBottomCentre, {0, -14}, {150, 54}),
                             "DONE", 30, look::kGreen)
                            .object();
    done.setActive(false);
    // The component has a separate named field for each day, so these arrays of field addresses
    // turn the day number into a field: d = 3 writes day3Get and done3.
    SceneObject** gets[] = {&b->day1Get, &b->day2Get, &b->day3Get, &b->day4Get};
    SceneObject** dones[] = {&b->done1, &b->done2, &b->done3, &b->done4};
    *gets[d - 1] = &get.object();
    *dones[d - 1] = &done;
    // Day 1 has no count-down, so the timer array starts at day 2 and is indexed by d - 2: day 2
    // writes entry 0, day 4 entry 2.
    if (d > 1) {
      UiText& timer =
          text(day, "day" + n + "Timer", UiPlacement::at(anchor::kTopCentre, {0, 130}, {170, 30}), "", 22);
      UiText** timers[] = {&b->day2Timer, &b->day3Timer, &b->day4Timer};
      *timers[d - 2] = &timer;
    }
  }
  close(windowOf(bonus), "closeBonusBtn", [s] { s->CloseBundlePanelAllBtn(); });

  // Cash offers, ticket store and the no-ticket notice.
  SceneObject& cash = popup(root, "cashBundlePanel", {620, 360}, "FREE CASH", "closeCashBtn", "closeCashBtn");
  m.cashBundlePanel = &cash;
  searchInapp* o = ui.offers;
  // The name passed to mediationVideoFtn is the button's own and is what tells the offers apart,
  // here and in the ticket store; the amount in the caption is not passed along.
  button(windowOf(cash), "cashVideoBtn", UiPlacement::at(anchor::kCentre, {0, -10}, {420, 80}),
         "WATCH A VIDEO: +$300", look::kGreen)
      .whenClicked([o] { o->mediationVideoFtn("cashVideoBtn"); });
  close(windowOf(cash), "closeCashBtn", [s] { s->CloseBundlePanelAllBtn(); });

  SceneObject& tickets =
      popup(root, "ticketStore", {620, 360}, "TICKETS", "closeTicketBtn", "closeTicketBtn");
  m.ticketStore = &tickets;
  button(windowOf(tickets), "ticketVideoBtn", UiPlacement::at(anchor::kCentre, {0, -10}, {420, 80}),
         "WATCH A VIDEO: +2 TICKETS", look::kGreen)
      .whenClicked([o] { o->mediationVideoFtn("ticketVideoBtn"); });
  close(windowOf(tickets), "closeTicketBtn", [s] { s->closeticketStoreFtn(); });

  SceneObject& none = popup(root, "insufficientTicketPanel", {600, 320}, "NO TICKETS LEFT", "getTicketsBtn",
                            "closeNoTicketBtn");
  m.insufficientTicketPanel = &none;
  // Both buttons are 230 wide and 130 off the centre, which leaves 30 between them and 55 to each
  // side of the 600 wide window.
  button(windowOf(none), "getTicketsBtn", UiPlacement::at(anchor::kBottomCentre, {-130, -26}, {230, 64}),
         "GET TICKETS", look::kGreen, 28)
      .whenClicked([s] { s->ticketStoreFtn(); });
  button(windowOf(none), "closeNoTicketBtn", UiPlacement::at(anchor::kBottomCentre, {130, -26}, {230, 64}),
         "CLOSE", look::kRed)
      .whenClicked([s] { s->closeInsufficientTicketFtn(); });

  // Item offers: a paid tab and a free tab, each with its footer.
  SceneObject& items = popup(root, "itemOfferPanel", {900, 480}, "", "paidItemBtn", "closeItemBtn");
  m.itemOfferPanel = &items;
  SceneObject& w = windowOf(items);
  // Makes one tab and returns its text and footer bar, which the caller stores in the script so
  // that it can recolour them. The pointers stay good after the return because both belong to the
  // scene.
  const auto tab = [&](const char* name, const char* label, const char* textName, const char* footerName,
                       float x, std::function<void()> fn) {
    UiButton& b = button(w, name, UiPlacement::at(anchor::kTopCentre, {x, 22}, {300, 64}), "", look::kPlate);
    b.whenClicked(std::move(fn));
    UiText& t = text(b.object(), textName, UiPlacement::stretch(), label, 32);
    UiImage& f = UiFactory::image(b.object(), footerName, UiPlacement::band(1.0f, 0, 8), palette::kWhite);
    return std::pair<UiText*, UiImage*>{&t, &f};
  };
  auto [paidText, paidFooter] =
      tab("paidItemBtn", "FOR CASH", "paidText", "paidFooter", -160, [s] { s->paidItemFtn(); });
  auto [freeText, freeFooter] =
      tab("freeItemBtn", "FOR VIDEOS", "freeText", "freeFooter", 160, [s] { s->freeItemFtn(); });
  m.paidText = paidText;
  m.paidFooter = paidFooter;
  m.freeText = freeText;
  m.freeFooter = freeFooter;
  // The two looks of a tab's footer: gold for the chosen tab, white at a quarter of full strength
  // for the other.
  m.selectedFooter = {"selectedFooter", look::kGold, ""};
  m.normalFooter = {"normalFooter", {1, 1, 1, 0.25f}, ""};
  m.selectedColor = look::kGold;
  // This list, the two name lists and cashAmounts are read with the same index and must keep the
  // same order: index 4 is BULLETS, "bulletsVideo", "bullet_coin" and an amount of 15.
  const char* stock[] = {"BOOSTS", "SHIELDS", "HELMETS", "TIMERS", "BULLETS", "MISSILES"};
  // The buttons' names pick the offer: videos by what the name holds, cash offers by the exact name.
  const char* videoNames[] = {"boostVideo", "shieldVideo",  "helmetVideo",
                              "timerVideo", "bulletsVideo", "missileVideo"};
  const char* cashNames[] = {"boost_coin", "shield_coin", "helmet_coin",
                             "timer_coin", "bullet_coin", "missile_coin"};
  const int cashAmounts[] = {2, 1, 2, 3, 15, 2};
  // Pass 0 builds the free page and pass 1 the paid one.
  for (int paid = 0; paid < 2; ++paid) {
    // Both pages cover the same area under the tabs, so they can be shown just one at a time.
    SceneObject& page =
        UiFactory::panel(w, paid ? "paidItemPanel" : "freeItemPanel", UiPlacement::stretch(30, 110, 30, 110))
            .object();
    // The page is there to hold buttons and to be switched as one, so its colour, border and
    // shadow are taken away and the window shows through.
    page.get<UiPanel>()->setColour(Vec4(0.0f));
    page.get<UiPanel>()->look().borderWidth = 0.0f;
    page.get<UiPanel>()->look().shadow = false;
    for (int i = 0; i < 6; ++i) {
      const std::string name = paid ? cashNames[i] : videoNames[i];
      // Three columns and two rows: i % 3 is the column and i / 3, a whole-number division, the
      // row. Item 4 lands in column 1 of row 1, at x = 290 and y = 130.
      UiButton& b = button(
          page, name,
          UiPlacement::at(anchor::kTopLeft, {10.0f + 280.0f * (i % 3), 20.0f + 110.0f * (i / 3)}, {260, 90}),
          std::string(stock[i]) + (paid ? "\n$500" : "\nVIDEO"), paid ? palette::kSunOrange : look::kGreen,
          26);
      // The handlers copy the name and amount, since the loop's values are gone by the time of the
      // click. The $500 in the caption is not passed, so it has to be kept in step with what
      // purchaseWithCoins charges.
      if (paid)
        b.whenClicked([o, name, n = cashAmounts[i]] { o->purchaseWithCoins(name, n); });
      else
        b.whenClicked([o, name] { o->mediationVideoFtn(name); });
    }
    (paid ? m.paidItemPanel : m.freeItemPanel) = &page;
  }
  close(w, "closeItemBtn", [s] { s->closeItemOfferFtn(); });
}

void buildExitAndLoading(MenuUi& ui) {
  MainMenuScript& m = *ui.menu;
  MainMenuScript* s = &m;
  SceneObject& quit = popup(*ui.root, "quitPanel", {560, 300}, "LEAVE THE GAME?", "noExitBtn", "noExitBtn");
  m.quitPanel = &quit;
  button(windowOf(quit), "yesExitBtn", UiPlacement::at(anchor::kBottomCentre, {-130, -34}, {220, 70}), "YES",
         look::kRed)
      .whenClicked([s] { s->YesExitBtn(); });
  button(windowOf(quit), "noExitBtn", UiPlacement::at(anchor::kBottomCentre, {130, -34}, {220, 70}), "NO",
         look::kGreen)
      .whenClicked([s] { s->CloseBundlePanelAllBtn(); });

  // Covers the whole canvas; rounded corners and a border would show at the screen's edges, so
  // both are set to zero.
  UiPanel& loading = UiFactory::panel(*ui.root, "progressPanel", UiPlacement::stretch());
  loading.setColour({0.06f, 0.03f, 0.01f, 0.92f});
  loading.look().cornerRadius = 0.0f;
  loading.look().borderWidth = 0.0f;
  // Given no button names, unlike the menu's own scope, because this panel has no buttons.
  loading.object().add<UiFocusScope>();
  text(loading.object(), "progressText", UiPlacement::at(anchor::kCentre, {0, 0}, {600, 90}), "LOADING...",
       64, look::kGold);
  loading.object().setActive(false);
  m.progressPanel = &loading.object();
}

} // namespace

// The order matters: components first, then the canvas, then the panels that join the two.
void buildMainMenuScene(Engine& engine) {
  buildBackdrop(engine);

  // The calendars come before the menu, so a new profile's first daily ticket is its seed ticket.
  SceneObject& calendars = engine.createObject("dailyBonusSystem");
  calendars.add<dailyBonus>();
  MenuUi ui;
  ui.bonus = &calendars.add<fiveDayBonus>();
  // Each user gets an emitter of its own on the shared object, so setting "click" for the offers
  // does not replace the bonus's "coin".
  ui.bonus->getSound = &calendars.add<SoundEmitter>();
  ui.bonus->getSound->setClip("coin");
  inappObject(engine);
  // Built 200 below the road, out of the menu camera's sight; what the player sees of the spin are
  // the canvas tiles that SpinReelView works.
  ui.spin = &buildSpinReel(engine, {0.0f, -200.0f, 0.0f});
  ui.offers = &calendars.add<searchInapp>();
  ui.offers->clickSound = &calendars.add<SoundEmitter>();
  ui.offers->clickSound->setClip("click");

  SceneObject& controller = engine.createObject("MainMenu");
  ui.menu = &controller.add<MainMenuScript>();
  ui.menu->audioSource = &controller.add<SoundEmitter>();
  SceneObject& music = engine.createObject("BgMusic");
  SoundEmitter& tune = music.add<SoundEmitter>();
  tune.setClip("menuMusic");
  tune.source().setLoop(true);
  tune.source().setVolume(0.5f);
  // The script gets the object and not the emitter, so it can switch the music as a whole.
  ui.menu->BgMusic = &music;

  Canvas& canvas = UiFactory::canvas(engine, "mainMenuUI");
  ui.root = &canvas.object();
  // Neither button exists yet at this point; both are made in buildButtonBar under these exact
  // names.
  ui.root->add<UiFocusScope>("playBtn", "exitBtn");
  text(*ui.root, "titleText", UiPlacement::at(anchor::kTopLeft, {36, 20}, {560, 90}), "DUST RIDERS", 76,
       look::kGold)
      .setAlign(TextAlign::MiddleLeft);
  text(*ui.root, "subtitleText", UiPlacement::at(anchor::kTopLeft, {40, 100}, {560, 40}),
       "DESERT COMBAT RACING", 30, palette::kCream)
      .setAlign(TextAlign::MiddleLeft);
  MainMenuScript* s = ui.menu;
  // Offsets run from the right edge: the ticket plate covers -220 to -24 and the cash plate ends
  // at -236, which leaves 16 between them.
  ui.menu->cashText = &balance(*ui.root, "cashPlate", "cashText", "cashBtn", -236, 280, look::kGold);
  ui.menu->NoofTickets = &balance(*ui.root, "ticketPlate", "NoofTickets", "ticketBtn", -24, 196, look::kBlue);
  // The path repeats the plate and button names given to balance() just above, so this must follow
  // those calls and a rename has to be made in both places.
  ui.root->child("cashPlate/cashBtn")->get<UiButton>()->whenClicked([s] { s->CashPanelBtn(); });
  ui.root->child("ticketPlate/ticketBtn")->get<UiButton>()->whenClicked([s] { s->ticketStoreFtn(); });

  // From here on each pointer in MenuUi is needed: the root and the script by all four builders,
  // the bonus, offers and spin by buildRewardPanels.
  buildButtonBar(ui);
  buildRewardPanels(ui);
  buildSettings(ui);
  buildExitAndLoading(ui);
  look::adPlacements(engine);
}

} // namespace dr::game

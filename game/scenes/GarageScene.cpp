/*
 * Builds the garage menu: a 3D room with two display bikes on a turning stand, and over it a
 * canvas with tabs, item bars, a purchase row, a level map and pop-ups. The 3D part comes first,
 * then the controller's components, then the widgets, because the widget builders read the
 * component pointers held in Ui. Each builder creates its widgets and stores many of them in the
 * fields of storeBtnHandlers, weaponHandler or levelScript, which is how those components reach
 * them. Taps travel the other way, through lambdas that call methods of the same components.
 */
#include "game/scenes/GarageScene.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/UiFocusScope.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTyping.h"
#include "game/content/LevelTexts.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/Visuals.h"
#include "game/core/ProfileRules.h"
#include "game/menu/BackFromMenu.h"
#include "game/menu/MarkerPulse.h"
#include "game/menu/SceneLoader.h"
#include "game/menu/Shown.h"
#include "game/menu/TurningStand.h"
#include "game/menu/bikeSelection.h"
#include "game/menu/cameraMove.h"
#include "game/menu/levelScript.h"
#include "game/menu/menuBike2.h"
#include "game/menu/preferenceAndTexture.h"
#include "game/menu/storeBtnHandlers.h"
#include "game/menu/weaponHandler.h"
#include "game/player/RiderRigs.h"
#include "game/scenes/MenuLook.h"

#include <cctype>
#include <functional>
#include <string>

namespace dr::game {

namespace {

using look::button;
using look::popup;
using look::text;
using look::windowOf;

// --- 3D: the garage, the stand, the bikes, the camera ---

struct Garage {
  // These pointers do not own anything: the objects are created through the engine, and this
  // struct only carries them from buildGarage to the wiring in buildGarageScene.
  SceneObject* stand = nullptr;
  SceneObject* heavy = nullptr;
  SceneObject* harley = nullptr;
  cameraMove* camera = nullptr;
};

// The rig is a child of the stand, so it turns with it. The stand's disc is centred at y 0.15 and
// is 0.3 high, which puts its top at 0.3, the height the rig is raised by; change one with the
// other.
SceneObject& displayBike(Engine& engine, SceneObject& stand, const char* name, bool harley) {
  SceneObject& rig = engine.createObject(name, &stand);
  rig.transform().setLocalPosition({0.0f, 0.3f, 0.0f});
  const RiderModel model = buildRiderModel(rig, harley);
  menuBike2& show = rig.add<menuBike2>();
  show.anim = model.clips;
  // The RiderModel is a local that ends with this function. What menuBike2 keeps are the addresses
  // of the wheel objects' transforms, which belong to the scene and not to that local.
  show.frontWheel = &model.frontWheel->transform();
  show.rearWheel = &model.rearWheel->transform();
  // The emitter is only prepared here, with its clip, loop and volume; this function does not
  // start it. It is handed to menuBike2 through bikeSound.
  SoundEmitter& engineSound = engine.createObject("bikeSound", &rig).add<SoundEmitter>();
  engineSound.setClip(harley ? "harleyEngine" : "heavyBikeEngine");
  engineSound.source().setLoop(true);
  engineSound.source().setVolume(0.25f);
  show.bikeSound = &engineSound;
  return rig;
}

Garage buildGarage(Engine& engine) {
  Garage g;
  SceneObject& light = engine.createObject("light");
  light.add<SceneLighting>();
  SceneObject& room = engine.createObject("garage");
  // The floor slab is centred at y -0.05 and is 0.1 thick, so its surface lies at 0, and the
  // walls, 8 high and centred at 4, stand on it. There is no wall on the +z side, because all six
  // viewpoints look in from positive z.
  addVisualParts(room, {{"box", "seat", {0, -0.05f, 0}, {0, 0, 0}, {30, 0.1f, 30}},
                        {"box", "rock", {0, 4, -8}, {0, 0, 0}, {30, 8, 0.3f}},
                        {"box", "rock", {-9, 4, 0}, {0, 0, 0}, {0.3f, 8, 30}},
                        {"box", "rock", {9, 4, 0}, {0, 0, 0}, {0.3f, 8, 30}},
                        {"box", "barrel", {-4.5f, 0.6f, -6.5f}, {0, 20, 0}, {1.4f, 1.2f, 1.0f}},
                        {"box", "chrome", {4.5f, 1.0f, -7.0f}, {0, 0, 0}, {3.0f, 2.0f, 0.6f}}});
  SceneObject& stand = engine.createObject("bikeModel");
  addVisualParts(stand, {{"cylinder", "chrome", {0, 0.15f, 0}, {0, 0, 0}, {3.2f, 0.3f, 3.2f}}});
  stand.add<TurningStand>();
  g.stand = &stand;
  g.heavy = &displayBike(engine, stand, "heavyBike", false);
  g.harley = &displayBike(engine, stand, "harleyBike", true);

  // Viewpoints and look targets in pairs: the heavy bike, the Harley, the paint, the shirt, the
  // weapons, the map.
  const Vec3 points[][2] = {{{0.5f, 1.5f, 3.7f}, {-0.7f, 0.9f, 0}},  {{0.6f, 1.6f, 4.1f}, {-0.7f, 0.9f, 0}},
                            {{1.6f, 1.2f, 2.8f}, {-0.5f, 0.7f, 0}},  {{0.7f, 1.8f, 2.1f}, {-0.3f, 1.4f, 0}},
                            {{-1.6f, 1.7f, 3.0f}, {-0.3f, 1.2f, 0}}, {{0.0f, 4.5f, 7.0f}, {0.0f, 0.5f, 0}}};
  SceneObject& cameraObject = engine.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.add<SceneCamera>().farClip = 200.0f;
  // The camera starts on the first pair, so the view already faces the heavy bike before any
  // cameraSwitchFtn call.
  cameraObject.transform().setPosition(points[0][0]);
  cameraObject.transform().lookAt(points[0][1]);
  g.camera = &cameraObject.add<cameraMove>();
  // Both lists are filled in the same pass, so cameras[i] and carsTar[i] stay a pair. The tabs and
  // the RACE button pass these positions as plain numbers: 2 for the paint, 3 for the shirt, 4 for
  // both weapon tabs, 5 for the map. A pair inserted in the middle shifts them, and the bound of 6
  // must match the number of rows in points.
  for (int i = 0; i < 6; ++i) {
    SceneObject& at = engine.createObject("camPoint" + std::to_string(i));
    at.transform().setPosition(points[i][0]);
    SceneObject& look = engine.createObject("camTarget" + std::to_string(i));
    look.transform().setPosition(points[i][1]);
    g.camera->cameras.push_back(&at);
    g.camera->carsTar.push_back(&look);
  }
  return g;
}

// --- The garage's canvas ---

struct Ui {
  // The working set passed from builder to builder. It lives on the stack of buildGarageScene, so
  // click handlers must copy the pointers they need out of it and never hold a reference to it.
  // The map pointer stays null until buildLevelMap sets it.
  SceneObject* root = nullptr;
  storeBtnHandlers* store = nullptr;
  weaponHandler* shop = nullptr;
  levelScript* map = nullptr;
  cameraMove* camera = nullptr;
};

// An item button of a bar: a face in the item's colour, its label, the highlight band along its foot
// and a lock tag, hidden once the item is owned.
struct ItemButton {
  UiButton* button = nullptr;
  UiImage* highlight = nullptr;
  SceneObject* lock = nullptr;
};

// The step is the distance between the left edges of neighbouring buttons, and 12 units of it are
// the gap. With the default 124 a button is 112 wide and index 2 starts at 16 + 248 = 264. Five of
// them end at 16 + 496 + 112 = 624, inside the default bar width of 660. The label is a separate
// text because it needs a larger bottom margin, which keeps it clear of the highlight.
ItemButton itemButton(SceneObject& bar, const std::string& name, int index, Vec4 face,
                      const std::string& label, float step = 124.0f) {
  ItemButton b;
  const float width = step - 12.0f;
  b.button = &button(bar, name, UiPlacement::at(anchor::kMiddleLeft, {16.0f + step * index, -4}, {width, 96}),
                     "", face, 22);
  text(b.button->object(), "label", UiPlacement::stretch(4, 4, 4, 18), label, 21);
  b.highlight = &UiFactory::image(b.button->object(), "highlight", UiPlacement::band(1.0f, -8, 8, 10, 10),
                                  palette::kWhite);
  // The tag overlaps the button's top right corner, so it must not catch the pointer; otherwise a
  // tap on the tag would not reach the button below it.
  UiPanel& lock = look::plate(b.button->object(), "lock",
                              UiPlacement::at(anchor::kTopRight, {6, -12}, {58, 26}), look::kPlate);
  lock.setCatchesPointer(false);
  text(lock.object(), "lockText", UiPlacement::stretch(), "LOCK", 16, look::kGold);
  b.lock = &lock.object();
  return b;
}

// The cast to unsigned char is required, because std::toupper is undefined for negative values and
// a plain char may be negative. The string is taken by value, so the caller's copy keeps its case.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An empty price adds no line break, so an item without a price shows its label alone: "RED" with
// "" stays "RED", while "RED" with "$5" becomes two lines.
std::string withPrice(const std::string& label, const std::string& price) {
  return price.empty() ? label : label + "\n" + price;
}

// An invisible holder that fills its parent and lets pointers through.
SceneObject& holder(SceneObject& parent, const char* name) {
  // The border and the shadow are switched off as well as the colour, since a clear fill alone
  // would leave them to their own settings. As the holder spans its parent, one that caught the
  // pointer would block the widgets underneath.
  UiPanel& p = UiFactory::panel(parent, name, UiPlacement::stretch());
  p.setColour(Vec4(0.0f));
  p.look().borderWidth = 0.0f;
  p.look().shadow = false;
  p.setCatchesPointer(false);
  return p.object();
}

// A bar along the bottom of the screen holding item buttons; hidden until its tab opens.
SceneObject& bar(SceneObject& parent, const char* name, float width = 660.0f) {
  // The left offset of 240 clears the column of tabs, which ends at 24 + 196 = 220. Bars share
  // this one place, so two that are open together cover each other.
  UiPanel& p = look::plate(parent, name, UiPlacement::at(anchor::kBottomLeft, {240, -20}, {width, 128}));
  p.object().setActive(false);
  return p.object();
}

// Draws a caption, a dark track and a gold fill placed exactly over the track. The caption is 34
// high and the track 22, so the track is lowered by 6 to centre it on the caption. The fill is a
// share from 0 to 1: 0.8 shows 120 of the 150 units. The fill image is returned so that a caller
// can change it later; the weapon panels keep it, the bike panels do not.
UiImage& meter(SceneObject& parent, const char* label, const char* name, float y, float fill) {
  text(parent, std::string(name) + "Label", UiPlacement::at(anchor::kTopLeft, {18, y}, {112, 34}), label, 24,
       palette::kSand)
      .setAlign(TextAlign::MiddleLeft);
  UiFactory::image(parent, std::string(name) + "Back",
                   UiPlacement::at(anchor::kTopLeft, {132, y + 6}, {150, 22}), palette::kTrack);
  UiImage& m =
      UiFactory::image(parent, name, UiPlacement::at(anchor::kTopLeft, {132, y + 6}, {150, 22}), look::kGold);
  m.setFillMethod(FillMethod::Horizontal);
  m.setFillAmount(fill);
  return m;
}

// Each specs panel gets the same corner and size, so panels shown together hide one another and
// their owner has to switch between them. The top offset of 110 keeps them below the cash plate,
// which ends at 20 + 66 = 86.
SceneObject& specsPanel(SceneObject& parent, const char* name, const char* title) {
  SceneObject& p =
      look::plate(parent, name, UiPlacement::at(anchor::kTopRight, {-24, 110}, {300, 196})).object();
  text(p, std::string(name) + "Title", UiPlacement::at(anchor::kTopCentre, {0, 10}, {280, 44}), title, 32,
       look::kGold);
  return p;
}

// The handlers capture the component pointer itself, copied from ui, because ui is gone by the
// time a button is tapped.
void buildTopBar(Ui& ui) {
  storeBtnHandlers* s = ui.store;
  button(*ui.root, "homeBtn", UiPlacement::at(anchor::kTopLeft, {24, 20}, {150, 64}), "HOME", look::kBlue, 30)
      .whenClicked([s] { s->home(); });
  button(*ui.root, "backBtn", UiPlacement::at(anchor::kTopLeft, {186, 20}, {150, 64}), "BACK",
         palette::kSunOrange, 30)
      .whenClicked([s] { s->backBtn(); });
  text(*ui.root, "garageTitle", UiPlacement::at(anchor::kTopCentre, {0, 20}, {400, 70}), "GARAGE", 56,
       look::kGold);
  SceneObject& plate =
      look::plate(*ui.root, "cashPlate", UiPlacement::at(anchor::kTopRight, {-24, 20}, {260, 66})).object();
  UiFactory::image(plate, "coinIcon", UiPlacement::at(anchor::kMiddleLeft, {14, 0}, {40, 40}), look::kGold)
      .setShape(ImageShape::Disc);
  UiText& cash = text(plate, "cash", UiPlacement::at(anchor::kMiddleLeft, {64, 0}, {140, 56}), "0", 38);
  cash.setAlign(TextAlign::MiddleLeft);
  // The shop is given the label here; the "0" is only what it shows until something writes a
  // balance.
  ui.shop->cash = &cash;
  button(plate, "cashBundleBtn", UiPlacement::at(anchor::kMiddleRight, {-8, 0}, {50, 50}), "+", look::kGreen,
         40)
      .whenClicked([s] { s->cashBundleFtn(); });
}

// Each tab's handler does three things: it tells the store which tab is current, opens the
// matching choices and moves the camera. The handlers are std::function values copied by
// whenClicked's caller from a local array, so they hold pointers to the components and nothing
// from this function's stack.
void buildTabs(Ui& ui) {
  storeBtnHandlers* s = ui.store;
  cameraMove* cam = ui.camera;
  SceneObject& column =
      look::plate(*ui.root, "characteristics", UiPlacement::at(anchor::kTopLeft, {24, 110}, {196, 416}))
          .object();
  struct Tab {
    const char* name;
    const char* label;
    std::function<void()> open;
  };
  // The row's position is the number its handler gives to SwitchCharacteristic, from 0 for BIKE to
  // 4 for GUNS, so reordering the rows means changing those numbers too. MELEE and GUNS share one
  // viewpoint and differ in the option they pass to changeStoreOptionsFtn, 0 or 1.
  const Tab tabs[] = {
      {"bikeTab", "BIKE",
       [s, cam] {
         s->PanelsOff();
         s->SwitchCharacteristic(0);
         // The store's bike number is read at the moment of the tap, not while building, so the
         // camera follows the bike selected by then. It is used directly as a viewpoint index,
         // where 0 is the heavy bike and 1 the Harley.
         cam->cameraSwitchFtn(s->bike);
       }},
      {"colourTab", "PAINT",
       [s, cam] {
         s->SwitchCharacteristic(1);
         s->bikeClicked();
         cam->cameraSwitchFtn(2);
       }},
      {"shirtTab", "SHIRT",
       [s, cam] {
         s->SwitchCharacteristic(2);
         s->shirtClicked();
         cam->cameraSwitchFtn(3);
       }},
      {"meleeTab", "MELEE",
       [s, cam] {
         s->SwitchCharacteristic(3);
         s->changeStoreOptionsFtn(0);
         cam->cameraSwitchFtn(4);
       }},
      {"gunTab", "GUNS",
       [s, cam] {
         s->SwitchCharacteristic(4);
         s->changeStoreOptionsFtn(1);
         cam->cameraSwitchFtn(4);
       }},
  };
  for (int i = 0; i < 5; ++i) {
    UiButton& b =
        button(column, tabs[i].name, UiPlacement::at(anchor::kTopCentre, {0, 16.0f + 80.0f * i}, {164, 66}),
               tabs[i].label, i == 0 ? look::kBlue : palette::kSunOrange, 30);
    b.whenClicked(tabs[i].open);
    // The first tab gets no outline, so outlineImages has four entries and is shifted by one:
    // entry 0 belongs to PAINT and entry 3 to GUNS.
    if (i == 0) continue;
    UiImage& outline =
        UiFactory::image(b.object(), "outline", UiPlacement::band(1.0f, -4, 8, 8, 8), look::kGold);
    outline.setCatchesPointer(false);
    outline.object().setActive(false);
    ui.store->outlineImages.push_back(&outline.object());
  }
}

void buildBikeChoice(Ui& ui) {
  storeBtnHandlers& s = *ui.store;
  storeBtnHandlers* p = &s;
  UiButton& left = button(*ui.root, "arrowLeft", UiPlacement::at(anchor::kCentre, {-330, -40}, {84, 100}),
                          "<", palette::kSunOrange, 60);
  left.whenClicked([p] { p->previousBike(); });
  UiButton& right = button(*ui.root, "arrowRight", UiPlacement::at(anchor::kCentre, {190, -40}, {84, 100}),
                           ">", palette::kSunOrange, 60);
  right.whenClicked([p] { p->nextBike(); });
  s.arrowLeft = &left.object();
  s.arrowRight = &right.object();

  // The holder lets the store show or hide both bikes' figures at once through bikeSpecs, while
  // heavyBikeSpecs and harleyBikeSpecs switch between the two panels inside it.
  SceneObject& specs = holder(*ui.root, "bikeSpecs");
  s.bikeSpecs = &specs;
  SceneObject& heavy = specsPanel(specs, "heavyBikeSpecs", "HEAVY BIKE");
  // These fills are fixed numbers for display, not read from the catalogue. A new row goes 40
  // units further down: the third one already ends at 144 + 34 = 178 of the panel's 196.
  meter(heavy, "SPEED", "heavySpeed", 64, 0.8f);
  meter(heavy, "GRIP", "heavyGrip", 104, 0.6f);
  meter(heavy, "ARMOUR", "heavyArmour", 144, 0.7f);
  SceneObject& harley = specsPanel(specs, "harleyBikeSpecs", "HARLEY");
  meter(harley, "SPEED", "harleySpeed", 64, 0.7f);
  meter(harley, "GRIP", "harleyGrip", 104, 0.8f);
  meter(harley, "ARMOUR", "harleyArmour", 144, 0.9f);
  s.heavyBikeSpecs = &heavy;
  s.harleyBikeSpecs = &harley;
}

// Builds a small tree: bikePanel holds bikeImage with the two colour bars and shirtImage with the
// shirt bar. A bar is visible only when it and the holders above it are active, so opening one
// takes the right state at each level.
void buildOutfitBars(Ui& ui) {
  storeBtnHandlers& s = *ui.store;
  weaponHandler& shop = *ui.shop;
  weaponHandler* w = &shop;
  storeBtnHandlers* p = &s;
  SceneObject& outfit = holder(*ui.root, "bikePanel");
  s.bikePanel = &outfit;
  SceneObject& colours = holder(outfit, "bikeImage");
  SceneObject& shirts = holder(outfit, "shirtImage");
  shop.bikeImage = &colours;
  shop.shirtImage = &shirts;

  // One pass per bike. The flag selects the catalogue list, the bar, the highlight list and the
  // lock fields, so both bars are built by the same steps.
  for (bool harley : {false, true}) {
    SceneObject& b = bar(colours, harley ? "harleybikeColorPanel" : "heavybikeColorPanel");
    const auto& items = harley ? shop::harleyColours() : shop::heavyColours();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const shop::OutfitItem& item = items[i];
      const ItemButton ib = itemButton(b, item.name, static_cast<int>(i), bikePaint(item.name),
                                       withPrice(upper(item.name), item.priceText));
      // The name and price are joined into the single string that bikeClicked expects. The handler
      // captures its own copy, so it does not depend on the loop's variables.
      const std::string argument = shop::buttonArgument(item.name, item.priceText);
      ib.button->whenClicked([w, p, argument] {
        p->SpraySound();
        w->bikeClicked(argument);
      });
      (harley ? shop.harleybikeBarImage : shop.heavybikeBarImage).push_back(ib.highlight);
      // Links a colour name to the shop's field for its lock tag. Grey, red and blue have one
      // field for each bike, while black and orange have a single field whichever bike is being
      // built. If both lists offered one of those two, the Harley pass, which runs last, would
      // take the field over.
      const std::pair<const char*, SceneObject**> locks[] = {
          {"grey", harley ? &shop.greyHarleyLock : &shop.greyBikeLock},
          {"red", harley ? &shop.redHarleyLock : &shop.redBikeLock},
          {"blue", harley ? &shop.blueHarleyLock : &shop.blueBikeLock},
          {"black", &shop.blackBikeLock},
          {"orange", &shop.orangeHarleyLock},
      };
      // The tag starts hidden and the shop reaches it through the field found below. A colour that
      // matches no row keeps a tag that no field points to, so a new lockable colour needs a row
      // here.
      ib.lock->setActive(false);
      for (const auto& [colour, slot] : locks)
        if (item.name == colour) *slot = ib.lock;
    }
    (harley ? s.harleybikeColorPanel : s.heavybikeColorPanel) = &b;
  }

  // Shirts use a narrower step of 99 and so are 87 wide; ten of them end at 16 + 891 + 87 = 994,
  // inside the bar's 1016.
  SceneObject& shirtBar = bar(shirts, "shirtPanel", 1016);
  const auto& items = shop::shirts();
  // Shirts are numbered from 1 in the label and in shirtColour, while the lists count from 0: the
  // first item is "SHIRT 1" and its highlight and lock tag are entry 0 of bikerBarImage and
  // shirtsLock. Unlike the paints' tags, these are not hidden here.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const shop::OutfitItem& item = items[i];
    const ItemButton ib =
        itemButton(shirtBar, item.name, static_cast<int>(i), shirtColour(static_cast<int>(i) + 1),
                   withPrice("SHIRT " + std::to_string(i + 1), item.priceText), 99.0f);
    const std::string argument = shop::buttonArgument(item.name, item.priceText);
    ib.button->whenClicked([w, argument] { w->shirt2Clicked(argument); });
    shop.bikerBarImage.push_back(ib.highlight);
    shop.shirtsLock.push_back(ib.lock);
  }
  s.shirtPanel = &shirtBar;
}

// The catalogue is one list for both bars, so each slot has its own counter and an item's index is
// its place within its own bar. The array of melee highlights has five places, so the catalogue
// may hold at most five melee items unless it grows too.
void buildWeaponBars(Ui& ui) {
  storeBtnHandlers& s = *ui.store;
  weaponHandler& shop = *ui.shop;
  weaponHandler* w = &shop;
  SceneObject& melee = bar(*ui.root, "batPanel");
  SceneObject& guns = bar(*ui.root, "pistolPanel");
  s.batPanel = &melee;
  s.pistolPanel = &guns;
  int meleeIndex = 0, gunIndex = 0;
  UiImage* meleeImages[5] = {};
  for (const shop::WeaponItem& item : shop::weapons()) {
    const bool isMelee = item.slot == shop::WeaponSlot::Melee;
    const int index = isMelee ? meleeIndex++ : gunIndex++;
    const Vec4 face = item.name == "yellowBat" ? bikePaint("yellow")
                      : item.name == "redBat"  ? bikePaint("red")
                      : item.name == "blueBat" ? bikePaint("blue")
                      : isMelee                ? palette::kSand
                                               : look::kGrey;
    // Weapon prices get their dollar sign here, whereas outfit prices are shown as the catalogue
    // has them. An empty price must stay empty, or withPrice would add a line holding only "$".
    const std::string price = item.priceText.empty() ? "" : "$" + item.priceText;
    const ItemButton ib =
        itemButton(isMelee ? melee : guns, item.buttonName, index, face, withPrice(item.label, price));
    const std::string argument = shop::buttonArgument(item.name, item.priceText);
    const std::string& name = item.name;
    // Capturing name by value copies the string even though name is a reference, so the handler
    // owns its text. The returns only end the handler early. A name that matches none of the five
    // falls through to BatClicked, which is how the coloured bats are handled, and a new weapon
    // would land there as well.
    ib.button->whenClicked([w, name, argument] {
      if (name == "freeBat") return w->freeBatClicked();
      if (name == "axe") return w->axeClicked();
      if (name == "pistol") return w->pistolClicked();
      if (name == "shotgun") return w->shotGunClicked();
      if (name == "missile") return w->missileClicked();
      w->BatClicked(argument);
    });
    // The place in this array follows the catalogue's order, and the lines after the loop rely on
    // it: 0 is the free bat, 1 the axe, 2 yellow, 3 red and 4 blue. Reordering the melee items
    // would attach highlights to the wrong bats.
    if (isMelee) meleeImages[index] = ib.highlight;
    if (!isMelee) shop.pistolBarImage.push_back(ib.highlight);
    const std::pair<const char*, SceneObject**> locks[] = {
        {"axe", &shop.axeLock},         {"yellowBat", &shop.batYellowLock}, {"redBat", &shop.batRedLock},
        {"blueBat", &shop.batBlueLock}, {"pistol", &shop.pistolLock},       {"shotgun", &shop.shotgunLock},
        {"missile", &shop.missileLock},
    };
    // The free bat has no row in the table, so its tag stays hidden and no field refers to it.
    ib.lock->setActive(false);
    for (const auto& [weapon, slot] : locks)
      if (item.name == weapon) *slot = ib.lock;
  }
  // The melee highlights in the order the shop reads them: free bat, blue, red, yellow (the axe's is
  // found by its button's name).
  shop.batBarImage = {meleeImages[0], meleeImages[4], meleeImages[3], meleeImages[2]};

  // The two meters are returned through references to pointers, which lets one helper fill the
  // shop's fields directly while the panel itself is the return value.
  const auto specs = [&](const char* name, const char* title, UiImage*& dmg, UiImage*& rng,
                         const char* first) {
    SceneObject& p = specsPanel(*ui.root, name, title);
    // The result is used without a test, so the name passed as first must exist in the catalogue.
    // It only supplies the opening values: the free bat's for melee, the pistol's for guns.
    const shop::WeaponItem* start = shop::weapon(first);
    dmg = &meter(p, "DAMAGE", (std::string(name) + "Damage").c_str(), 70, start->damage);
    rng = &meter(p, "RANGE", (std::string(name) + "Range").c_str(), 116, start->range);
    p.setActive(false);
    return &p;
  };
  s.batSpecs = specs("batSpecs", "MELEE", shop.batDamage, shop.batrange, "freeBat");
  s.weaponSpecs = specs("weaponSpecs", "GUNS", shop.damage, shop.range, "pistol");
}

// The buttons are stacked upwards from the bottom right corner. CANCEL covers 80 to 140 units
// above the edge and RACE 24 to 120, so the two overlap. For that reason BUY and CANCEL start
// hidden while RACE is shown.
void buildPurchaseRow(Ui& ui) {
  storeBtnHandlers& s = *ui.store;
  weaponHandler& shop = *ui.shop;
  weaponHandler* w = &shop;
  storeBtnHandlers* p = &s;
  SceneObject& row = holder(*ui.root, "purchaseRow");
  UiText& price = text(row, "priceText", UiPlacement::at(anchor::kBottomRight, {-24, -240}, {300, 56}), "",
                       44, look::kGold);
  price.setAlign(TextAlign::MiddleRight);
  shop.priceText = &price;
  UiButton& buy = button(row, "buyNowBtn", UiPlacement::at(anchor::kBottomRight, {-24, -160}, {300, 74}),
                         "BUY", look::kGreen, 40);
  buy.whenClicked([w] { w->bikeBuyBtn(); });
  UiButton& cancel =
      button(row, "closePurchaseBtn", UiPlacement::at(anchor::kBottomRight, {-24, -80}, {300, 60}), "CANCEL",
             look::kRed, 30);
  cancel.whenClicked([w] { w->cancelBikeCostume(); });
  UiButton& next = button(row, "nextItem", UiPlacement::at(anchor::kBottomRight, {-24, -24}, {300, 96}),
                          "RACE", look::kGreen, 52);
  // The camera pointer is copied into the handler because ui does not outlive the build. Viewpoint
  // 5 is the one for the map.
  next.whenClicked([p, cam = ui.camera] {
    p->nextBtnFtn();
    cam->cameraSwitchFtn(5);
  });
  buy.object().setActive(false);
  cancel.object().setActive(false);
  // The store and the shop are given the same three objects, so either can switch them and the
  // other sees the change. Replacing a button means updating both.
  s.buyNowBtn = shop.buyItem = &buy.object();
  s.closePurchaseBtn = shop.closePurchase = &cancel.object();
  s.nextItem = shop.nextItem = &next.object();
}

void buildLevelMap(Ui& ui, Engine& engine) {
  storeBtnHandlers& s = *ui.store;
  // The top margin of 96 leaves the HOME and BACK buttons uncovered, since they end at 20 + 64 =
  // 84.
  UiPanel& panel = UiFactory::panel(*ui.root, "levelselection", UiPlacement::stretch(0, 96, 0, 0));
  panel.setColour({0.12f, 0.06f, 0.03f, 0.985f});
  panel.look().cornerRadius = 0.0f;
  SceneObject& map = panel.object();
  UiFocusScope& scope = map.add<UiFocusScope>();
  levelScript& m = map.add<levelScript>();
  ui.map = &m;
  m.focusScope = &scope;
  s.levelselection = &map;
  levelScript* lv = &m;
  text(map, "mapTitle", UiPlacement::at(anchor::kTopCentre, {-200, 10}, {500, 60}), "SELECT LEVEL", 46,
       look::kGold);

  const int perPage = 10;
  // A page is added as long as it has at least one level, and the inner loop stops at the last
  // level, so the final page may be partly filled. With 25 levels there would be pages 0, 1 and 2,
  // the last holding levels 21 to 25.
  for (int page = 0; page * perPage < kLevelCount; ++page) {
    SceneObject& group = holder(map, ("levelGroup" + std::to_string(page)).c_str());
    // A holder fills its parent by default; this gives the page a fixed area of five columns 140
    // apart and two rows 220 apart.
    group.get<UiRect>()->setPlacement(UiPlacement::at(anchor::kTopLeft, {110, 90}, {700, 440}));
    m.levelGroups.push_back(&group);
    for (int i = 0; i < perPage && page * perPage + i < kLevelCount; ++i) {
      const int level = page * perPage + i + 1;
      const std::string n = std::to_string(level);
      // The grid runs left to right, then down. On the first page i = 7 is level 8, in column 2 of
      // row 1, at x 280 and y 220.
      UiButton& b =
          button(group, "levelBtn" + n,
                 UiPlacement::at(anchor::kTopLeft, {140.0f * (i % 5), 220.0f * (i / 5)}, {124, 196}), "",
                 palette::kSunOrange);
      b.object().add<MarkerPulse>();
      b.whenClicked([lv, level] { lv->levelSelection(level); });
      text(b.object(), "label", UiPlacement::at(anchor::kTopCentre, {0, 40}, {110, 70}), n, 60);
      SceneObject& marker =
          UiFactory::image(b.object(), "levelMarker" + n,
                           UiPlacement::at(anchor::kBottomCentre, {0, -22}, {40, 40}), look::kGold)
              .object();
      marker.get<UiImage>()->setShape(ImageShape::Disc);
      marker.setActive(false);
      m.levelUnlockedImg.push_back(&marker);
      // The level's ring and padlock (preferenceAndTexture), around the number.
      SceneObject& ring =
          UiFactory::panel(b.object(), "level" + n, UiPlacement::at(anchor::kTopCentre, {0, 30}, {96, 90}))
              .object();
      ring.get<UiPanel>()->setColour(Vec4(0.0f));
      ring.get<UiPanel>()->look().borderWidth = 0.0f;
      ring.get<UiPanel>()->look().shadow = false;
      ring.get<UiPanel>()->setCatchesPointer(false);
      UiImage& circle = UiFactory::image(ring, "Ring", UiPlacement::stretch(), palette::kWhite);
      circle.setShape(ImageShape::Ring);
      circle.setRingWidth(6.0f);
      circle.setCatchesPointer(false);
      text(ring, "Lock", UiPlacement::at(anchor::kBottomCentre, {0, 40}, {110, 30}), "LOCKED", 20,
           look::kGold);
      // The component is added once its two children exist and is given no pointers to them, so
      // keep the names "Ring" and "Lock" in step with preferenceAndTexture.
      ring.add<preferenceAndTexture>();
      // The overlay of a locked level: a video opens it for one play.
      UiButton& lock = button(b.object(), "levelLock" + n, UiPlacement::stretch(), "", look::kLockShade);
      lock.face().borderColour = look::kGold;
      text(lock.object(), "label", UiPlacement::at(anchor::kBottomCentre, {0, -14}, {116, 60}),
           "WATCH\nVIDEO", 22, palette::kCream);
      lock.whenClicked([lv, level] { lv->LevelWithVideoFtn(level); });
      // These lists, like levelUnlockedImg, get one entry per level in rising order across the
      // pages, so level n is entry n - 1 in each. An entry skipped for one level would shift all
      // the later ones.
      m.levelLockBtns.push_back(&lock.object());
      m.levelNames.push_back(levels::levelName(level));
      m.levelDistance.push_back(levels::levelDistance(level));
      m.levelObjs.push_back(levels::levelObjective(level));
    }
    group.setActive(page == 0);
  }
  UiButton& prev = button(map, "prevLevelBtnGp", UiPlacement::at(anchor::kTopLeft, {20, 250}, {74, 110}), "<",
                          palette::kSunOrange, 56);
  prev.whenClicked([lv] { lv->PrevLevelGPBtn(); });
  UiButton& next = button(map, "nextLevelBtnGp", UiPlacement::at(anchor::kTopLeft, {822, 250}, {74, 110}),
                          ">", palette::kSunOrange, 56);
  next.whenClicked([lv] { lv->NextLevelGPBtn(); });
  m.prevLevelBtnGp = &prev.object();
  m.nextLevelBtnGp = &next.object();

  SceneObject& info =
      look::plate(map, "levelInfo", UiPlacement::at(anchor::kTopRight, {-24, 20}, {350, 470})).object();
  m.levelNameText = &text(info, "levelNameText", UiPlacement::at(anchor::kTopCentre, {0, 14}, {320, 50}), "",
                          36, look::kGold);
  m.levelDistText = &text(info, "levelDistText", UiPlacement::at(anchor::kTopCentre, {0, 62}, {320, 40}), "",
                          28, palette::kSand);
  m.levelObjText = &text(info, "levelObjText", UiPlacement::at(anchor::kTopCentre, {0, 112}, {310, 220}), "",
                         26, palette::kCream);
  m.levelObjText->style().wrap = true;
  m.levelObjText->setAlign(TextAlign::TopLeft);
  m.levelObjText->object().add<UiTyping>();
  SoundEmitter& typing = engine.createObject("typingSound", &map).add<SoundEmitter>();
  typing.setClip("typing");
  typing.source().setLoop(true);
  m.typingSound = &typing;
  UiButton& play = button(info, "playBtn", UiPlacement::at(anchor::kBottomCentre, {0, -20}, {300, 96}),
                          "PLAY", look::kGreen, 56);
  play.whenClicked([lv] { lv->PlayClicked(); });
  m.playBtn = &play.object();
  // The handler keeps the store's pointer and reads warningBox when tapped. The box is created
  // later, in buildPopups, so taking its address at this point would be too early.
  button(map, "launcherOfferBtn", UiPlacement::at(anchor::kBottomCentre, {-200, -24}, {560, 70}),
         "MISSILE LAUNCHER  $70,000", look::kRed, 30)
      .whenClicked([p = &s] { show(p->warningBox, true); });
  map.setActive(false);
}

// Needs the map to be built already, since the level script is copied out of ui here and kept by
// the launcher's handler. Coming last also places the pop-ups after the other widgets on the
// canvas.
void buildPopups(Ui& ui) {
  storeBtnHandlers& s = *ui.store;
  weaponHandler& shop = *ui.shop;
  storeBtnHandlers* p = &s;
  weaponHandler* w = &shop;
  levelScript* lv = ui.map;

  // The names passed to popup repeat those of the buttons made below, so rename them together. The
  // contents go into windowOf(poor), not into the pop-up's own object.
  SceneObject& poor = popup(*ui.root, "insufficientCash", {620, 320}, "NOT ENOUGH CASH", "yesBtn", "noBtn");
  text(windowOf(poor), "insufficientText", UiPlacement::at(anchor::kCentre, {0, -20}, {560, 60}),
       "Earn it in races or get more now.", 28, palette::kCream);
  button(windowOf(poor), "yesBtn", UiPlacement::at(anchor::kBottomCentre, {-140, -26}, {250, 66}), "GET CASH",
         look::kGreen, 30)
      .whenClicked([w] { w->YesInsufficientPanel(); });
  button(windowOf(poor), "noBtn", UiPlacement::at(anchor::kBottomCentre, {140, -26}, {250, 66}), "OK",
         look::kRed)
      .whenClicked([w] { w->noInsufficientPanel(); });
  shop.insufficientCash = &poor;

  SceneObject& cash = popup(*ui.root, "cashBundlePanel", {620, 360}, "FREE CASH", "closeCashBtn", "");
  look::comingButton(windowOf(cash), "cashVideoBtn", UiPlacement::at(anchor::kCentre, {0, -10}, {420, 80}),
                     "WATCH A VIDEO: +$300");
  button(windowOf(cash), "closeCashBtn", UiPlacement::at(anchor::kBottomCentre, {0, -26}, {240, 64}), "CLOSE",
         look::kRed)
      .whenClicked([p] { p->cashCloseFtn(); });
  s.cashBundlePanel = &cash;

  // The price appears as plain text here and on the map's offer button. Changing these words does
  // not change what BuyMissileLauncher does.
  SceneObject& offer = popup(*ui.root, "warningBox", {680, 380}, "MISSILE LAUNCHER", "buyLauncherBtn", "");
  UiText& pitch = text(windowOf(offer), "warningText", UiPlacement::at(anchor::kCentre, {0, -30}, {600, 120}),
                       "Homing missiles for every race. $70,000 buys it and takes you to the start.", 28,
                       palette::kCream);
  pitch.style().wrap = true;
  button(windowOf(offer), "buyLauncherBtn", UiPlacement::at(anchor::kBottomCentre, {-150, -26}, {270, 66}),
         "BUY & RIDE", look::kGreen, 30)
      .whenClicked([lv] { lv->BuyMissileLauncher(); });
  button(windowOf(offer), "closeWarningBtn", UiPlacement::at(anchor::kBottomCentre, {150, -26}, {270, 66}),
         "NO THANKS", look::kRed, 30)
      .whenClicked([p] { show(p->warningBox, false); });
  s.warningBox = &offer;

  UiPanel& loading = UiFactory::panel(*ui.root, "LevelLoading", UiPlacement::stretch());
  loading.setColour({0.06f, 0.03f, 0.01f, 0.94f});
  loading.look().cornerRadius = 0.0f;
  loading.look().borderWidth = 0.0f;
  loading.object().add<UiFocusScope>();
  text(loading.object(), "loadingText", UiPlacement::at(anchor::kCentre, {0, 0}, {700, 90}),
       "LOADING LEVEL...", 60, look::kGold);
  // The bar fills with the load; at 0.9 it gives way to the button, and the tap lets the race in.
  SceneObject& bar = UiFactory::image(loading.object(), "loadingBarBack",
                                      UiPlacement::at(anchor::kCentre, {0, 90}, {560, 30}), palette::kTrack)
                         .object();
  UiImage& fill = UiFactory::image(bar, "loadingBarImg", UiPlacement::stretch(), look::kGold);
  fill.setFillMethod(FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  UiButton& tap =
      button(loading.object(), "tapToContinueBtn", UiPlacement::at(anchor::kCentre, {0, 100}, {420, 80}),
             "TAP TO CONTINUE", look::kGreen, 36);
  // The panel is switched off before the loader is added, so the loader joins an inactive object
  // and has its fields set before the panel is first shown.
  loading.object().setActive(false);
  SceneLoader& loader = loading.object().add<SceneLoader>();
  // The loader is given the track, not the fill. The fill is the track's child, so hiding the
  // track removes the whole bar.
  loader.loadingBarImg = &bar;
  loader.tapToContinueBtn = &tap.object();
  // Here loader is a reference to the component on the panel, so the capture refers to that
  // component and not to a local, and it stays valid after this function returns.
  tap.whenClicked([&loader] { loader.TabToContinue(); });
  tap.object().setActive(false);
  lv->LevelLoading = &loading.object();
}

} // namespace

void buildGarageScene(Engine& engine) {
  const Garage g = buildGarage(engine);

  SceneObject& controller = engine.createObject("GarageController");
  controller.add<bikeSelection>();
  Ui ui;
  ui.store = &controller.add<storeBtnHandlers>();
  ui.shop = &controller.add<weaponHandler>();
  ui.camera = g.camera;
  storeBtnHandlers& s = *ui.store;
  SoundEmitter& own = controller.add<SoundEmitter>();
  // The store and the shop share one emitter, so a change either makes to its clip or settings
  // also affects the other.
  s.audioSource = ui.shop->audioSource = &own;
  s.heavyBike = g.heavy;
  s.harleyBike = g.harley;
  s.bikeModel = g.stand;
  // The two components are linked both ways: the store reaches the shop through weaponhandler, and
  // the shop reaches the store through dressPlayer.
  s.weaponhandler = ui.shop;
  s.camera = g.camera;
  ui.shop->dressPlayer = &s;
  SceneObject& music = engine.createObject("bgMusic");
  SoundEmitter& tune = music.add<SoundEmitter>();
  tune.setClip("menuMusic");
  tune.source().setLoop(true);
  tune.source().setVolume(0.5f);
  s.bgMusic = &music;

  Canvas& canvas = UiFactory::canvas(engine, "garageUI");
  ui.root = &canvas.object();
  // The name matches the RACE button made in buildPurchaseRow, so the two must be renamed
  // together.
  ui.root->add<UiFocusScope>("nextItem");
  buildTopBar(ui);
  buildTabs(ui);
  buildBikeChoice(ui);
  buildOutfitBars(ui);
  buildWeaponBars(ui);
  buildPurchaseRow(ui);
  buildLevelMap(ui, engine);
  buildPopups(ui);

  BackFromMenu& back = engine.createObject("BackFromMenu").add<BackFromMenu>();
  back.bikeSelectionModel = g.stand;
  // This copies the pointer that buildLevelMap stored in the store, so it has to come after that
  // call.
  back.levelSelection = s.levelselection;
  look::adPlacements(engine);
}

} // namespace dr::game

/*
 * Builds the whole race UI in code and hands back a RaceUi full of pointers to the pieces that
 * race code will drive. buildRaceUi makes an empty RaceUi, then buildHud and buildPanels fill it,
 * the first calling buildWeaponHud for the weapon and boost controls. Widgets go on three canvases
 * numbered 0, 10 and 20, so that panels cover the HUD and ad notices cover the panels. Within a
 * canvas the order of creation matters too, as later siblings lie over earlier ones. Apart from
 * the settings button, no button gets a click handler here; the rest are only exposed through
 * RaceUi.
 */
#include "game/scenes/DesertSceneUi.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFocusScope.h"
#include "game/content/Icons.h"
#include "game/content/LevelTable.h"
#include "game/content/PanelColours.h"
#include "game/menu/SettingsPanel.h"
#include "game/race/GameOverReason.h"

#include <string>

namespace dr::game {

namespace {

using namespace panelColours;

// A filled panel, by default in the HUD's plate colour; windows pass kWindow instead. Returning
// the panel rather than its object lets a caller go on to either one.
UiPanel& plate(SceneObject& parent, const char* name, const UiPlacement& at, Vec4 colour = kPlate) {
  UiPanel& p = UiFactory::panel(parent, name, at);
  p.setColour(colour);
  return p;
}

// The box is 420 wide and 1.3 times the letter size high, so size 64 gets 83.2. Text too long for
// it shrinks instead of spilling over, which also keeps it inside the 460-wide frames with 20 to
// spare on each side.
UiText& title(SceneObject& parent, const char* name, const std::string& text, float y, float size,
              Vec4 colour) {
  UiText& t = UiFactory::text(parent, name, UiPlacement::at(anchor::kTopCentre, {0, y}, {420, size * 1.3f}),
                              text, size);
  t.setColour(colour);
  t.style().shrinkToFit = true;
  return t;
}

// Each button is 84 high, so y values in a column must differ by more than that: the pause menu
// steps by 94 and leaves gaps of 10, the end panels step by 110 and leave 26.
UiButton& bigButton(SceneObject& parent, const char* name, const char* label, float y, Vec4 colour) {
  UiButton& b =
      UiFactory::button(parent, name, UiPlacement::at(anchor::kTopCentre, {0, y}, {360, 84}), label, 38);
  b.face().colour = colour;
  return b;
}

// A modal panel in the middle of the screen, over a dimmed backdrop, hidden until shown; keyboard
// and gamepad focus stays in it while it shows (the race keeps the Back key).
SceneObject& modal(SceneObject& canvas, const char* name, Vec2 size, Vec2 offset = {0, 0}) {
  // The backdrop, not the frame, is the object returned: switching it on or off takes the frame
  // and all its contents along. Callers put their widgets in the frame, which they fetch with
  // frameOf.
  UiPanel& backdrop = UiFactory::panel(canvas, name, UiPlacement::stretch());
  backdrop.object().add<UiFocusScope>();
  backdrop.setColour(kBackdrop);
  // Corners, border and shadow are cleared so that the backdrop is a flat sheet up to the window's
  // edges and not a giant framed plate.
  backdrop.look().cornerRadius = 0.0f;
  backdrop.look().borderWidth = 0.0f;
  backdrop.look().shadow = false;
  // The name "frame" is what frameOf looks up, so the two must change together.
  plate(backdrop.object(), "frame", UiPlacement::at(anchor::kCentre, offset, size), kWindow);
  backdrop.object().setActive(false);
  return backdrop.object();
}

// Takes only an object returned by modal(): the child is dereferenced unchecked, and panels made
// directly with plate or UiFactory::panel, such as statsPanel or victoryPanel, have no "frame".
SceneObject& frameOf(SceneObject& panel) { return *panel.child("frame"); }

// "label ..... value" in the statistics panel; returns the value text.
UiText& statLine(SceneObject& parent, const char* label, const char* name, float y) {
  // The value text takes the plain name and the label the name plus "Label", so "distance" also
  // yields "distanceLabel" and the two siblings stay distinct.
  UiText& l = UiFactory::text(parent, std::string(name) + "Label",
                              UiPlacement::at(anchor::kTopLeft, {34, y}, {260, 44}), label, 30);
  l.setAlign(TextAlign::MiddleLeft);
  l.setColour(palette::kSand);
  // Anchored to the right edge and aligned right, so a growing number extends towards the label
  // while its last digit stays put.
  UiText& v = UiFactory::text(parent, name, UiPlacement::at(anchor::kTopRight, {-34, y}, {200, 44}), "0", 34);
  v.setAlign(TextAlign::MiddleRight);
  return v;
}

// Beside the steering buttons: the left and right swings; at the bottom right the fire button with
// the bullets (or missiles) left and the boost button with its bar; the out-of-range warning over
// the road.
void buildWeaponHud(SceneObject& hud, RaceUi& ui) {
  // An invisible full-screen group: its children anchor to the screen as if they sat on the HUD
  // itself, and one setActive on weaponCanvas switches the swing and fire buttons together. The
  // boost gauge and range warning hang from the HUD instead and are not affected.
  SceneObject& weapons = UiFactory::panel(hud, "weaponButtons", UiPlacement::stretch()).object();
  weapons.get<UiPanel>()->setColour(Vec4(0.0f));
  weapons.get<UiPanel>()->look().borderWidth = 0.0f;
  weapons.get<UiPanel>()->look().shadow = false;
  // Without this the transparent sheet would take presses meant for whatever lies under it, over
  // the whole screen.
  weapons.get<UiPanel>()->setCatchesPointer(false);
  ui.weaponCanvas = &weapons;
  // Centred at -420 and 150 wide, it ends at -345, which leaves 20 before the left steering
  // button, whose edge is at -325. The right swing mirrors it.
  ui.swingLeftBtn = &UiFactory::button(
      weapons, "swingLeftBtn", UiPlacement::at(anchor::kBottomCentre, {-420, -20}, {150, 110}), "BAT", 34);
  ui.swingLeftBtn->face().colour = palette::kDesertRed;
  ui.swingRightBtn = &UiFactory::button(
      weapons, "swingRightBtn", UiPlacement::at(anchor::kBottomCentre, {420, -20}, {150, 110}), "BAT", 34);
  ui.swingRightBtn->face().colour = palette::kDesertRed;
  // Shares its bottom offset with the boost gauge: it takes up 24 to 174 from the right edge, and
  // the gauge starts at 190. Its lower edge at 240 clears the 64-high mode button below, which
  // ends at 224.
  ui.fireBtn = &UiFactory::button(weapons, "fireBtn",
                                  UiPlacement::at(anchor::kBottomRight, {-24, -240}, {150, 120}), "FIRE", 32);
  ui.fireBtn->face().colour = palette::kSunOrange;
  // A child of the fire button, pushed slightly past its top right corner like a badge, so it
  // moves and hides with the button.
  ui.bullets = &UiFactory::text(ui.fireBtn->object(), "bullets",
                                UiPlacement::at(anchor::kTopRight, {8, -14}, {60, 40}), "0", 30);
  ui.bullets->setColour(kGold);

  // The gauge nests three layers in a 120 square: the plate, a ring inset by 8 and a button inset
  // by 24. The ring is 14 thick and so ends 22 in, leaving 2 clear around the button; a thicker
  // ring needs a larger button inset.
  SceneObject& boost =
      plate(hud, "boostBG", UiPlacement::at(anchor::kBottomRight, {-190, -240}, {120, 120})).object();
  ui.boostFG = &UiFactory::image(boost, "boostFG", UiPlacement::stretch(8, 8, 8, 8), palette::kSunOrange);
  ui.boostFG->setShape(ImageShape::Ring);
  ui.boostFG->setRingWidth(14.0f);
  ui.boostFG->setFillMethod(FillMethod::Radial);
  ui.boostBtn = &UiFactory::button(boost, "boostBtn", UiPlacement::stretch(24, 24, 24, 24), "BOOST", 20);
  ui.boostBtn->face().colour = palette::kSunOrange;
  // Points to the plate that holds both ring and button, so hiding boostBG removes the whole
  // gauge.
  ui.boostBG = &boost;

  // Kept as the object and not as the text, since it is there to be switched on and off; its
  // wording is fixed.
  ui.outOfRangeLabel =
      &UiFactory::text(hud, "outOfRangeLabel", UiPlacement::at(anchor::kCentre, {0, -60}, {600, 80}),
                       "Out Of Range!!", 52)
           .object();
  ui.outOfRangeLabel->get<UiText>()->setColour(kRed);
  ui.outOfRangeLabel->setActive(false);
}

void buildHud(Engine& engine, RaceUi& ui) {
  Canvas& canvas = UiFactory::canvas(engine, "raceUI", 0);
  SceneObject& root = canvas.object();
  ui.raceUi = &root;
  // Everything on the HUD hangs from this transparent full-screen panel, so gamePlayPanel can be
  // hidden while the raceUi root stays active. Like the weapon group, it must let the pointer
  // through.
  SceneObject& hud = UiFactory::panel(root, "gamePlayPanel", UiPlacement::stretch()).object();
  hud.get<UiPanel>()->setColour(Vec4(0.0f));
  hud.get<UiPanel>()->look().borderWidth = 0.0f;
  hud.get<UiPanel>()->look().shadow = false;
  hud.get<UiPanel>()->setCatchesPointer(false);
  ui.gamePlayPanel = &hud;

  // Top left: level and coins.
  SceneObject& levelPlate =
      plate(hud, "levelPlate", UiPlacement::at(anchor::kTopLeft, {24, 20}, {210, 70})).object();
  UiFactory::text(levelPlate, "levelLabel", UiPlacement::at(anchor::kMiddleLeft, {14, 0}, {100, 50}), "LEVEL",
                  26)
      .setColour(palette::kSand);
  ui.levelTxt = &UiFactory::text(levelPlate, "levelTxt",
                                 UiPlacement::at(anchor::kMiddleRight, {-14, 0}, {80, 60}), "1", 46);
  ui.levelTxt->setColour(kGold);
  SceneObject& coinPlate =
      plate(hud, "coinPlate", UiPlacement::at(anchor::kTopLeft, {24, 100}, {210, 62})).object();
  UiImage& coin =
      UiFactory::image(coinPlate, "coinIcon", UiPlacement::at(anchor::kMiddleLeft, {12, 0}, {40, 40}), kGold);
  coin.setShape(ImageShape::Disc);
  ui.gamePlayCoins = &UiFactory::text(coinPlate, "gamePlayCoins",
                                      UiPlacement::at(anchor::kMiddleRight, {-14, 0}, {140, 54}), "0", 40);
  ui.gamePlayCoins->setAlign(TextAlign::MiddleRight);

  // Top centre: distance left, speed, health; short, so the far end of the road below stays clear.
  SceneObject& bar =
      UiFactory::panel(hud, "healthBarHud", UiPlacement::at(anchor::kTopCentre, {0, 8}, {440, 84})).object();
  bar.get<UiPanel>()->setColour(kPlate);
  ui.healthBarHud = &bar;
  ui.distanceText =
      &UiFactory::text(bar, "distanceText", UiPlacement::at(anchor::kTopLeft, {18, 4}, {220, 46}), "0 m", 40);
  ui.distanceText->setAlign(TextAlign::MiddleLeft);
  ui.speedText = &UiFactory::text(bar, "speedText", UiPlacement::at(anchor::kTopRight, {-18, 4}, {190, 46}),
                                  "0Km/h", 34);
  ui.speedText->setAlign(TextAlign::MiddleRight);
  ui.speedText->setColour(kGold);
  // An invisible group holding the label and the slider, so health can be hidden on its own while
  // distance and speed stay on the bar.
  SceneObject& health =
      UiFactory::panel(bar, "healthGroup", UiPlacement::at(anchor::kBottomCentre, {0, -4}, {404, 32}))
          .object();
  health.get<UiPanel>()->setColour(Vec4(0.0f));
  health.get<UiPanel>()->look().borderWidth = 0.0f;
  health.get<UiPanel>()->look().shadow = false;
  ui.healthGroup = &health;
  UiFactory::text(health, "healthLabel", UiPlacement::at(anchor::kMiddleLeft, {0, 0}, {100, 30}), "HEALTH",
                  20)
      .setColour(palette::kSand);
  // The range is 0 to 3 and the slider starts full, so writers must give health in those units: a
  // value of 2 fills two thirds of the bar.
  ui.healthSlider = &UiFactory::slider(
      health, "healthSlider", UiPlacement::at(anchor::kMiddleRight, {0, 0}, {290, 22}), 0.0f, 3.0f, 3.0f);
  // The slider serves purely as a gauge: the player can't drag it, and the missing knob keeps it
  // from looking as if they could.
  ui.healthSlider->setInteractable(false);
  ui.healthSlider->look().knob = false;
  ui.healthSlider->look().fillColour = kGreen;
  // Lies at 86 to 90, over the lower edge of the bar, which spans 8 to 92. It is a child of the
  // HUD and not of the bar, so hiding healthBarHud leaves it showing.
  ui.progressLine =
      &UiFactory::image(hud, "progressLine", UiPlacement::at(anchor::kTopCentre, {0, 86}, {400, 4}),
                        palette::kSunOrange)
           .object();

  // Top right: pause; below it the goal timer and the target-car counter.
  ui.pauseBtn = &UiFactory::button(hud, "pauseBtn", UiPlacement::at(anchor::kTopRight, {-24, 20}, {100, 100}),
                                   "II", 44);
  // Starts 140 from the right, past the pause button, which ends at 124. The timer's left edge is
  // thus at 290, the same as that of the 266-wide target counter below, so moving one breaks the
  // alignment.
  SceneObject& timer =
      plate(hud, "timeCounterImg", UiPlacement::at(anchor::kTopRight, {-140, 20}, {150, 100})).object();
  UiFactory::text(timer, "timeLabel", UiPlacement::at(anchor::kTopCentre, {0, 6}, {140, 30}), "TIME", 22)
      .setColour(palette::kSand);
  ui.timeCounterTxt = &UiFactory::text(timer, "timeCounterTxt",
                                       UiPlacement::at(anchor::kBottomCentre, {0, -6}, {140, 60}), "0", 48);
  ui.timeCounterTxt->setColour(kGold);
  ui.timeCounterImg = &timer;
  SceneObject& cars =
      plate(hud, "carHitCounterImg", UiPlacement::at(anchor::kTopRight, {-24, 130}, {266, 60})).object();
  UiFactory::text(cars, "carHitLabel", UiPlacement::at(anchor::kMiddleLeft, {14, 0}, {160, 50}), "TARGETS",
                  30)
      .setColour(palette::kSand);
  ui.carHitText = &UiFactory::text(cars, "carHitText",
                                   UiPlacement::at(anchor::kMiddleRight, {-14, 0}, {80, 54}), "0", 40);
  ui.carHitText->setColour(kGold);
  ui.carHitCounterImg = &cars;
  // A text in spite of its name; the object is stored because only its visibility is meant to
  // change. It starts hidden.
  ui.warningImg = &UiFactory::text(hud, "warningImg", UiPlacement::at(anchor::kCentre, {0, -120}, {600, 80}),
                                   "! INCOMING !", 56)
                       .object();
  ui.warningImg->get<UiText>()->setColour(kRed);
  ui.warningImg->setActive(false);

  // Bottom: the slow-motion gauge, the shield and one-wheel buttons, the steering buttons.
  SceneObject& slow =
      plate(hud, "timerBG", UiPlacement::at(anchor::kBottomLeft, {24, -150}, {120, 120})).object();
  ui.timerFG = &UiFactory::image(slow, "timerFG", UiPlacement::stretch(8, 8, 8, 8), kBlue);
  ui.timerFG->setShape(ImageShape::Ring);
  ui.timerFG->setRingWidth(14.0f);
  ui.timerFG->setFillMethod(FillMethod::Radial);
  ui.slowMotionBtn =
      &UiFactory::button(slow, "slowMotionBtn", UiPlacement::stretch(24, 24, 24, 24), "SLOW", 22);
  ui.slowMotionBtn->face().colour = kBlue;
  ui.timerBG = &slow;
  // Second in a row of three 120-wide squares placed at 24, 160 and 296, which leaves 16 between
  // neighbours.
  UiButton& shield = UiFactory::button(
      hud, "shieldBtn", UiPlacement::at(anchor::kBottomLeft, {160, -150}, {120, 120}), "SHIELD", 24);
  shield.face().colour = kGreen;
  // The one button is stored twice: shieldBtn is its object, for showing and hiding, and
  // shieldButton is the component, for clicks and state.
  ui.shieldBtn = &shield.object();
  ui.shieldButton = &shield;
  ui.noOfshield = &UiFactory::text(shield.object(), "noOfshield",
                                   UiPlacement::at(anchor::kTopRight, {6, -10}, {50, 40}), "", 30);
  ui.wheelingBtn =
      &UiFactory::button(hud, "wheelingBtn", UiPlacement::at(anchor::kBottomLeft, {296, -150}, {120, 120}),
                         "WHEELIE", 22)
           .object();
  // The two steering modes share a place: the button shown switches to the other mode.
  ui.tiltBtn = &UiFactory::button(hud, "tiltBtn",
                                  UiPlacement::at(anchor::kBottomRight, {-24, -160}, {150, 64}), "TILT", 28)
                    .object();
  ui.touchBtn =
      &UiFactory::button(hud, "touchBtn", UiPlacement::at(anchor::kBottomRight, {-24, -160}, {150, 64}),
                         "BUTTONS", 24)
           .object();
  // Only one of the two may be active, as they lie exactly on top of each other. The start shows
  // TILT, which means the race UI begins in button steering, with rightLeftControl visible.
  ui.touchBtn->setActive(false);
  SceneObject& steering =
      UiFactory::panel(hud, "rightLeftControl", UiPlacement::band(1.0f, -20, 130)).object();
  steering.get<UiPanel>()->setColour(Vec4(0.0f));
  steering.get<UiPanel>()->look().borderWidth = 0.0f;
  steering.get<UiPanel>()->look().shadow = false;
  // The group spans a strip of the screen, so it must pass the pointer on wherever there is no
  // steering button.
  steering.get<UiPanel>()->setCatchesPointer(false);
  ui.leftBtn = &UiFactory::button(steering, "leftBtn",
                                  UiPlacement::at(anchor::kBottomCentre, {-250, 0}, {150, 110}), "<", 60);
  ui.rightBtn = &UiFactory::button(steering, "rightBtn",
                                   UiPlacement::at(anchor::kBottomCentre, {250, 0}, {150, 110}), ">", 60);
  ui.rightLeftControl = &steering;
  buildWeaponHud(hud, ui);

  // Makes one notice per level up front, each with its goal text already filled in and hidden.
  // goalText therefore has to answer for every level from 1 to 30, and a longer level table needs
  // a higher limit here.
  for (int level = 1; level <= 30; ++level) {
    const std::string name = "levelNotify" + std::to_string(level);
    // Below the far end of the road, which sits higher on a tall window than the top-anchored HUD
    // does: so it hangs from the middle. The words wrap and shrink to stay inside at any size.
    SceneObject& n =
        plate(hud, name.c_str(), UiPlacement::at(anchor::kCentre, {0, -112}, {720, 76})).object();
    // The insets leave 684 by 64 for the words inside the 720 by 76 plate.
    UiText& t = UiFactory::text(n, "goal", UiPlacement::stretch(18, 6, 18, 6),
                                "LEVEL " + std::to_string(level) + ": " + levels::goalText(level), 32);
    t.setColour(kGold);
    t.style().wrap = true;
    t.style().shrinkToFit = true;
    n.setActive(false);
    // Pushed in level order into a list that starts empty, so level n is at index n - 1: the
    // notice for level 8 is levelWiseNotify[7].
    ui.levelWiseNotify.push_back(&n);
  }
}

// Creation order is part of the layout here. The statistics follow the end panels, the wallet
// follows the supply panels, and the settings follow the pause panel, because each has to lie over
// the earlier backdrops; a new panel must be inserted with that in mind.
void buildPanels(Engine& engine, RaceUi& ui) {
  Canvas& canvas = UiFactory::canvas(engine, "panelsUI", 10);
  SceneObject& root = canvas.object();

  // Pause (left) beside the statistics (right).
  ui.pausePanel = &modal(root, "pausePanel", {460, 590}, {-260, 0});
  // With an offset of -260 and a width of 460 the frame spans -490 to -30 from the middle; the
  // statistics span 30 to 490, so the pair is centred with 60 between them.
  SceneObject& pause = frameOf(*ui.pausePanel);
  title(pause, "pauseTitle", "PAUSED", 20, 64, kGold);
  // Four buttons from 100 in steps of 94 end at 466, just above the sensitivity label at 478. The
  // slider ends at 558 in a frame 590 high, so a fifth button needs a taller frame.
  ui.resumeBtn = &bigButton(pause, "resumeBtn", "RESUME", 100, kGreen);
  ui.restartBtn = &bigButton(pause, "restartBtn", "RESTART", 194, palette::kSunOrange);
  ui.settingsBtn = &bigButton(pause, "settingsBtn", "SETTINGS", 288, kBlue);
  ui.menuBtn = &bigButton(pause, "menuBtn", "MENU", 382, palette::kDesertRed);
  UiFactory::text(pause, "sensitivityLabel", UiPlacement::at(anchor::kTopCentre, {0, 478}, {360, 36}),
                  "TILT SENSITIVITY", 26)
      .setColour(palette::kSand);
  // The starting value 0.0055 lies 35% of the way from 0.002 to 0.012. It is a fixed start; no
  // stored preference is read here.
  ui.sensitivitySlider =
      &UiFactory::slider(pause, "sensitivitySlider", UiPlacement::at(anchor::kTopCentre, {0, 518}, {360, 40}),
                         0.002f, 0.012f, 0.0055f);

  // Same size and offset as the level-complete panel, so one statistics panel fits beside either.
  ui.gameOverPanel = &modal(root, "gameOverPanel", {460, 520}, {-260, 0});
  SceneObject& over = frameOf(*ui.gameOverPanel);
  title(over, "gameOverTitle", "GAME OVER", 36, 64, kRed);
  // Why: a crash, the clock, or the level's goal.
  auto& why = ui.gameOverPanel->add<GameOverReason>();
  // The component sits on the panel's backdrop object and is given plain pointers to two texts
  // inside the frame. They belong to the same panel, so these texts must not be removed while the
  // component still uses them.
  why.reasonText = &title(over, "gameOverReason", "", 126, 40, kGold);
  why.detailText = &UiFactory::text(over, "gameOverDetail",
                                    UiPlacement::at(anchor::kTopCentre, {0, 180}, {400, 64}), "", 26);
  why.detailText->setColour(palette::kSand);
  // The detail may be a whole sentence: it wraps and then shrinks within 400 by 64, ending at 244,
  // clear of the restart button at 270.
  why.detailText->style().wrap = true;
  why.detailText->style().shrinkToFit = true;
  ui.gameOverRestartBtn = &bigButton(over, "gameOverRestartBtn", "RESTART", 270, palette::kSunOrange);
  ui.gameOverMenuBtn = &bigButton(over, "gameOverMenuBtn", "MENU", 380, palette::kDesertRed);

  ui.levelCompletePanel = &modal(root, "levelCompletePanel", {460, 520}, {-260, 0});
  SceneObject& done = frameOf(*ui.levelCompletePanel);
  title(done, "levelCompleteTitle", "LEVEL COMPLETE", 36, 52, kGold);
  ui.nextBtn = &bigButton(done, "nextBtn", "NEXT LEVEL", 150, kGreen);
  ui.levelCompleteRestartBtn =
      &bigButton(done, "levelCompleteRestartBtn", "RESTART", 260, palette::kSunOrange);
  ui.levelCompleteMenuBtn = &bigButton(done, "levelCompleteMenuBtn", "MENU", 370, palette::kDesertRed);

  // Over the end panels' backdrops, beside them.
  UiPanel& stats = plate(root, "statsPanel", UiPlacement::at(anchor::kCentre, {260, 0}, {460, 520}), kWindow);
  // Not a modal: it has no backdrop, focus scope or "frame" of its own, so its rows go straight
  // into it. As a sibling of the panels it accompanies, it has to be shown and hidden separately
  // from them.
  ui.statsPanel = &stats.object();
  SceneObject& s = stats.object();
  title(s, "statsTitle", "RACE STATS", 24, 44, palette::kSand);
  ui.distance = &statLine(s, "DISTANCE", "distance", 100);
  ui.DistanceCash = &statLine(s, "DISTANCE CASH", "DistanceCash", 150);
  ui.coins = &statLine(s, "COINS", "coins", 200);
  ui.coinCash = &statLine(s, "COIN CASH", "coinCash", 250);
  ui.enemyHit = &statLine(s, "RIVALS DOWN", "enemyHit", 300);
  ui.enemyHitCash = &statLine(s, "RIVAL CASH", "enemyHitCash", 350);
  UiFactory::image(s, "statsRule", UiPlacement::at(anchor::kTopCentre, {0, 408}, {400, 4}),
                   palette::kSunOrange);
  // The total is set apart: the last row ends at 394, the rule lies at 408 to 412 and the total
  // starts at 430. Its size of 44 replaces the 34 that statLine gives.
  ui.score = &statLine(s, "TOTAL", "score", 430);
  ui.score->setColour(kGold);
  ui.score->setSize(44);
  stats.object().setActive(false);

  // Despite its name this holds the missile launcher offer, with a button to buy and one to
  // decline.
  ui.warningBox = &modal(root, "warningBox", {640, 380});
  SceneObject& offer = frameOf(*ui.warningBox);
  title(offer, "launcherTitle", "MISSILE LAUNCHER", 30, 54, kGold);
  // Level and price are literal words, not read from any table, so a change to either has to be
  // made here as well.
  UiFactory::text(offer, "launcherPrice", UiPlacement::at(anchor::kTopCentre, {0, 110}, {560, 60}),
                  "Blast through level 8 - 70000 cash", 32);
  UiButton& buy = UiFactory::button(
      offer, "buyLauncherBtn", UiPlacement::at(anchor::kBottomCentre, {-150, -40}, {260, 84}), "BUY", 40);
  buy.face().colour = kGreen;
  ui.buyLauncherBtn = &buy;
  ui.skipLauncherBtn =
      &UiFactory::button(offer, "skipLauncherBtn",
                         UiPlacement::at(anchor::kBottomCentre, {150, -40}, {260, 84}), "NO THANKS", 32);
  ui.skipLauncherBtn->face().colour = palette::kDesertRed;

  // Made after the launcher offer, so it can appear on top of it while that is still open.
  ui.notEnoughCash = &modal(root, "notEnoughCash", {560, 300});
  SceneObject& poor = frameOf(*ui.notEnoughCash);
  title(poor, "notEnoughCashTitle", "NOT ENOUGH CASH", 40, 50, kRed);
  ui.notEnoughCashOkBtn = &UiFactory::button(
      poor, "notEnoughCashOkBtn", UiPlacement::at(anchor::kBottomCentre, {0, -36}, {240, 84}), "OK", 40);

  // A banner near the top and not a modal: the race stays visible around it, and it neither dims
  // the screen nor holds focus.
  ui.victoryPanel =
      &UiFactory::panel(root, "victoryPanel", UiPlacement::at(anchor::kTopCentre, {0, 40}, {640, 160}))
           .object();
  ui.victoryPanel->get<UiPanel>()->setColour(kPlate);
  UiFactory::text(*ui.victoryPanel, "victoryText", UiPlacement::stretch(), "VICTORY!", 100).setColour(kGold);
  ui.victoryPanel->setActive(false);

  // The revival screen: the ring is the countdown, its parent the whole screen.
  UiPanel& revival = UiFactory::panel(root, "canvas", UiPlacement::at(anchor::kCentre, {0, 0}, {520, 520}));
  revival.setColour(kWindow);
  // This field named canvas is the revival window's object, not a Canvas component.
  ui.canvas = &revival.object();
  title(revival.object(), "revivalTitle", "REVIVE?", 28, 60, kGold);
  // A dim full ring lies behind the countdown ring as its track. Both share position, size and
  // width, so at a fill of 0.25 a quarter shows orange and the rest dim; change one and the other
  // must follow.
  UiImage& ringBack = UiFactory::image(revival.object(), "ringBack",
                                       UiPlacement::at(anchor::kCentre, {0, 10}, {250, 250}), kDim);
  ringBack.setShape(ImageShape::Ring);
  ringBack.setRingWidth(26.0f);
  ui.imageRefill =
      &UiFactory::image(revival.object(), "imageRefill",
                        UiPlacement::at(anchor::kCentre, {0, 10}, {250, 250}), palette::kSunOrange);
  ui.imageRefill->setShape(ImageShape::Ring);
  ui.imageRefill->setRingWidth(26.0f);
  ui.imageRefill->setFillMethod(FillMethod::Radial);
  // Starts empty, so the window doesn't open with a complete ring before the countdown sets a
  // value.
  ui.imageRefill->setFillAmount(0.0f);
  // "2X" beside a helmet: the helmets left to revive with.
  ui.helmetIcon = &UiFactory::image(revival.object(), "helmetIcon",
                                    UiPlacement::at(anchor::kCentre, {-50, 8}, {112, 112}), palette::kWhite);
  // Asks for the texture only if there is an asset service and it has a renderer; the null test
  // has to come first. Without them the UI is still built, and helmetIcon receives helmetTexture
  // as RaceUi initialised it.
  if (RenderAssets* assets = engine.services().renderAssets; assets && assets->renderer())
    ui.helmetTexture = assets->texture("helmetIcon", [] { return helmetIcon(128); }).value;
  ui.helmetIcon->setTexture(ui.helmetTexture);
  ui.Helmets = &UiFactory::text(revival.object(), "Helmets",
                                UiPlacement::at(anchor::kCentre, {50, 10}, {110, 70}), "0X", 50);
  ui.reviveBtn =
      &UiFactory::button(revival.object(), "reviveBtn",
                         UiPlacement::at(anchor::kBottomCentre, {0, -30}, {320, 90}), "REVIVE", 42);
  ui.reviveBtn->face().colour = kGreen;
  revival.object().setActive(false);

  // Follows the revival window in creation order, so the offer of helmets can lie over it.
  ui.bundlePanel = &modal(root, "bundlePanel", {600, 360});
  SceneObject& helmets = frameOf(*ui.bundlePanel);
  title(helmets, "bundleTitle", "OUT OF HELMETS", 34, 50, kGold);
  UiFactory::text(helmets, "bundleText", UiPlacement::at(anchor::kTopCentre, {0, 110}, {540, 60}),
                  "Get helmets to ride on", 32);
  ui.closeBundleBtn = &UiFactory::button(
      helmets, "closeBundleBtn", UiPlacement::at(anchor::kBottomCentre, {0, -36}, {260, 84}), "GIVE UP", 36);
  ui.closeBundleBtn->face().colour = palette::kDesertRed;
  // The amounts on the two helmet buttons are only words. Unlike the supply offers below, no
  // number is passed on through RaceUi, so the labels must be kept in step with what is really
  // granted; the same goes for the timer buttons.
  ui.helmetVideoBtn = &UiFactory::button(helmets, "helmetVideoBtn",
                                         UiPlacement::at(anchor::kTopCentre, {-140, 180}, {260, 80}),
                                         "VIDEO: +2 HELMETS", 28);
  ui.helmetCoinBtn =
      &UiFactory::button(helmets, "helmet_coin", UiPlacement::at(anchor::kTopCentre, {140, 180}, {260, 80}),
                         "$500: +2 HELMETS", 28);

  ui.timeSlowPanel = &modal(root, "timeSlowPanel", {600, 360});
  SceneObject& timers = frameOf(*ui.timeSlowPanel);
  title(timers, "timeSlowTitle", "OUT OF TIMERS", 34, 50, kBlue);
  UiFactory::text(timers, "timeSlowText", UiPlacement::at(anchor::kTopCentre, {0, 110}, {540, 60}),
                  "Slow motion needs a timer", 32);
  ui.closeTimerBtn = &UiFactory::button(
      timers, "closeTimerBtn", UiPlacement::at(anchor::kBottomCentre, {0, -36}, {260, 84}), "CLOSE", 36);
  ui.timerVideoBtn =
      &UiFactory::button(timers, "timerVideoBtn", UiPlacement::at(anchor::kTopCentre, {-140, 180}, {260, 80}),
                         "VIDEO: +3 TIMERS", 28);
  ui.timerCoinBtn =
      &UiFactory::button(timers, "timer_coin", UiPlacement::at(anchor::kTopCentre, {140, 180}, {260, 80}),
                         "$500: +3 TIMERS", 28);

  // The supply panels: the race stands still behind them, until a refill offer or CLOSE. A video
  // pays what its reward table says for its name; the cash offers give as much for 500.
  const struct {
    // The rows below are filled by position, so adding or moving a field means changing all four
    // of them.
    const char* panel;
    const char* title;
    const char* text;
    const char* close;
    // Address of the RaceUi field that receives the finished panel, which lets one loop fill four
    // differently named fields.
    SceneObject** into;
    // Doubles as the button's object name, by which the video reward is found, so renaming it here
    // alone would cut the button off from its reward.
    const char* video;
    const char* coin;
    // Used for both labels and for the cash offer. The video reward comes from its own table, so
    // the two have to agree for the label to be true.
    int amount;
    const char* what;
  } supplies[] = {
      {"boostPanel", "OUT OF BOOSTS", "Boosts refill from pickups", "boostBundleCloseBtn", &ui.boostPanel,
       "boostVideoBtn", "boost_coin", 2, "BOOSTS"},
      {"ammoPanel", "OUT OF BULLETS", "Ammo refills from pickups", "ammoBundleCloseBtn", &ui.ammoPanel,
       "bulletsVideoBtn", "bullet_coin", 15, "BULLETS"},
      {"shieldPanel", "OUT OF SHIELDS", "Shields refill from pickups", "shieldBundleCloseBtn",
       &ui.shieldPanel, "shieldVideoBtn", "shield_coin", 1, "SHIELD"},
      {"missilePanel", "OUT OF MISSILES", "Missiles refill from pickups", "missileBundleCloseBtn",
       &ui.missilePanel, "missileVideoBtn", "missile_coin", 2, "MISSILES"},
  };
  for (const auto& p : supplies) {
    *p.into = &modal(root, p.panel, {600, 360});
    // Reads back the pointer stored just before: the first star gives the RaceUi field, the second
    // the panel. The store must therefore come first.
    SceneObject& f = frameOf(**p.into);
    // Gives names such as "boostPanelTitle". The temporary string lives until title() returns,
    // long enough for the call but not for keeping the pointer.
    title(f, (std::string(p.panel) + "Title").c_str(), p.title, 34, 50, kGold);
    UiFactory::text(f, std::string(p.panel) + "Text",
                    UiPlacement::at(anchor::kTopCentre, {0, 110}, {540, 60}), p.text, 32);
    UiButton& close = UiFactory::button(
        f, p.close, UiPlacement::at(anchor::kBottomCentre, {0, -36}, {260, 84}), "CLOSE", 36);
    // All close buttons go in one list, in table order, so they can share one handler.
    ui.bundleCloseBtns.push_back(&close);
    // For the ammo row this gives "+15 BULLETS", and the buttons read "VIDEO: +15 BULLETS" and
    // "$500: +15 BULLETS".
    const std::string plus = "+" + std::to_string(p.amount) + " " + p.what;
    UiButton& video = UiFactory::button(
        f, p.video, UiPlacement::at(anchor::kTopCentre, {-140, 180}, {260, 80}), "VIDEO: " + plus, 28);
    UiButton& coin = UiFactory::button(f, p.coin, UiPlacement::at(anchor::kTopCentre, {140, 180}, {260, 80}),
                                       "$500: " + plus, 28);
    // Same order as bundleCloseBtns: index 0 is boosts, 1 bullets, 2 shields and 3 missiles.
    // Reordering the table shifts both lists.
    ui.supplyOffers.push_back({&video, &coin, p.amount});
  }
  // Over the supply panels' backdrops: the wallet.
  UiPanel& cash = plate(root, "cashBg", UiPlacement::at(anchor::kTopCentre, {0, 24}, {300, 70}), kWindow);
  // A separate sibling shared by the supply panels, so it has to be switched on and off alongside
  // whichever of them is open.
  ui.cashBg = &cash.object();
  UiFactory::text(cash.object(), "cashLabel", UiPlacement::at(anchor::kMiddleLeft, {14, 0}, {100, 50}),
                  "CASH", 26)
      .setColour(palette::kSand);
  ui.totalCoinsText = &UiFactory::text(cash.object(), "totalCoinsText",
                                       UiPlacement::at(anchor::kMiddleRight, {-14, 0}, {170, 56}), "0", 40);
  ui.totalCoinsText->setColour(kGold);
  cash.object().setActive(false);

  // Over the pause panel, which opens it.
  ui.settings = &addSettingsPanel(root);
  // The handler captures this pointer by value. Capturing ui by reference would be wrong, as it
  // refers to a local of buildRaceUi that is returned to the caller, while the click comes much
  // later.
  SettingsPanel* settings = ui.settings;
  ui.settingsBtn->whenClicked([settings] { settings->open(); });

  // Made last on this canvas, so it covers every other panel, settings included, with a nearly
  // opaque sheet (alpha 0.95).
  ui.loadingPanel = &UiFactory::panel(root, "loadingPanel", UiPlacement::stretch()).object();
  ui.loadingPanel->get<UiPanel>()->setColour({0.05f, 0.03f, 0.02f, 0.95f});
  UiFactory::text(*ui.loadingPanel, "loadingText", UiPlacement::at(anchor::kCentre, {0, 0}, {600, 100}),
                  "LOADING...", 72)
      .setColour(kGold);
  ui.loadingPanel->setActive(false);

  // A canvas of its own keeps the ad notices above even the loading sheet. Both are modals without
  // any button, so the player can't dismiss them: code has to hide them again.
  Canvas& ads = UiFactory::canvas(engine, "adsUI", 20);
  ui.adShowPanel = &modal(ads.object(), "adShowPanel", {560, 200});
  title(frameOf(*ui.adShowPanel), "adShowText", "AD COMING UP", 60, 52, palette::kSand);
  ui.adShowPanelopen = &modal(ads.object(), "adShowPanelopen", {560, 200});
  title(frameOf(*ui.adShowPanelopen), "adShowOpenText", "WELCOME BACK", 60, 52, palette::kSand);
}

} // namespace

// Returned by value, but the widgets themselves stay in the engine's scene: a copy of RaceUi
// points to the same objects, and its pointers hold only as long as those exist. Each call builds
// a complete new set of canvases, so call it once per scene.
RaceUi buildRaceUi(Engine& engine) {
  RaceUi ui;
  buildHud(engine, ui);
  buildPanels(engine, ui);
  return ui;
}

} // namespace dr::game

/*
 * Builds the advertising canvas once and then mirrors the ad service's state onto it. build()
 * creates all the parts hidden, keeps pointers to those that change and wires the buttons to the
 * service. Each frame onFrame() reads one AdScreen, switches the parts on or off and refills the
 * texts of those showing. A click changes nothing here directly: it goes to the service, and the
 * overlay follows when the service's screen does.
 */
#include "game/ads/AdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFocusScope.h"
#include "engine/ui/UiRect.h"
#include "game/content/HouseAds.h"
#include "game/content/PanelColours.h"

#include <cmath>

namespace dr::game {

namespace {

using namespace panelColours;

constexpr int kOverlayOrder = 200;     // above every scene's canvases
constexpr float kBelowTopRow = 128.0f; // reference pixels from the top for a top banner

// Adds a coloured text. Callers keep the returned reference only for texts that onFrame()
// rewrites; fixed captions are set here once.
UiText& words(SceneObject& parent, const char* name, const UiPlacement& at, const std::string& text,
              float size, Vec4 colour = {1, 1, 1, 1}) {
  UiText& t = UiFactory::text(parent, name, at, text, size);
  t.setColour(colour);
  return t;
}

// The standard 320 × 50 banner, kept clear of the top row of the HUD and the menus' corner
// buttons; a house banner has nothing to click, so pointers pass through it.
UiPlacement bannerPlace(BannerPosition p) {
  // Offsets grow to the right and downwards from the anchor, so the places at the bottom or right
  // edge use negative ones to stay inside the window.
  const Vec2 size{320, 50};
  switch (p) {
  case BannerPosition::TopLeft:
    return UiPlacement::at(anchor::kTopLeft, {8, kBelowTopRow}, size);
  case BannerPosition::TopCenter:
    return UiPlacement::at(anchor::kTopCentre, {0, kBelowTopRow}, size);
  case BannerPosition::BottomLeft:
    return UiPlacement::at(anchor::kBottomLeft, {8, -8}, size);
  case BannerPosition::BottomRight:
    return UiPlacement::at(anchor::kBottomRight, {-8, -8}, size);
  case BannerPosition::BottomCenter:
    return UiPlacement::at(anchor::kBottomCentre, {0, -8}, size);
  case BannerPosition::TopRight:
    // Leaves the switch for the return below, which also serves a value outside the listed ones.
    break;
  }
  return UiPlacement::at(anchor::kTopRight, {-8, kBelowTopRow}, size);
}

// Calls setActive() only on a change, as onFrame() asks for the same state in most frames; a null
// part is skipped.
void show(SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

} // namespace

AdOverlay& AdOverlay::build(Engine& engine) {
  Canvas& canvas = UiFactory::canvas(engine, "adOverlay", kOverlayOrder);
  SceneObject& root = canvas.object();
  AdOverlay& o = root.add<AdOverlay>();

  // Below the full-screen parts, which cover them. The mediation banner (top right where the game asks for
  // it) and the medium rectangle.
  UiPanel& bar = UiFactory::panel(root, "adBanner", bannerPlace(BannerPosition::TopRight));
  bar.setColour(kWindow);
  bar.setCatchesPointer(false);
  o.banner = &bar.object();
  o.bannerText = &words(bar.object(), "adBannerText", UiPlacement::stretch(8, 2, 8, 24), "", 19, kGold);
  o.bannerLine = &words(bar.object(), "adBannerLine", UiPlacement::stretch(8, 26, 8, 2), "", 15);
  UiPanel& box2 =
      UiFactory::panel(root, "adMrec", UiPlacement::at(anchor::kBottomLeft, {16, -16}, {300, 250}));
  box2.setColour(kWindow);
  o.mrec = &box2.object();
  words(box2.object(), "adMrecTag", UiPlacement::at(anchor::kTopLeft, {10, 8}, {60, 28}), "AD", 22, kGreen);
  o.mrecTitle = &words(box2.object(), "adMrecTitle", UiPlacement::at(anchor::kCentre, {0, -30}, {280, 60}),
                       "", 36, kGold);
  o.mrecLine =
      &words(box2.object(), "adMrecLine", UiPlacement::at(anchor::kCentre, {0, 40}, {280, 40}), "", 22);

  // Full-screen: the house ad fills the window; the close button sits top right as on any ad.
  UiPanel& full = UiFactory::panel(root, "adFullScreen", UiPlacement::stretch());
  full.setColour({0.06f, 0.03f, 0.01f, 0.97f});
  full.object().add<UiFocusScope>("adClose");
  o.fullScreen = &full.object();
  o.kindText = &words(full.object(), "adKind", UiPlacement::at(anchor::kTopCentre, {0, 30}, {700, 50}), "AD",
                      30, kGold);
  UiPanel& card =
      UiFactory::panel(full.object(), "adCard", UiPlacement::at(anchor::kCentre, {0, -20}, {760, 330}));
  card.setColour(kWindow);
  o.titleText = &words(card.object(), "adTitle", UiPlacement::at(anchor::kTopCentre, {0, 50}, {700, 90}), "",
                       72, kGold);
  o.lineText =
      &words(card.object(), "adLine", UiPlacement::at(anchor::kTopCentre, {0, 160}, {700, 60}), "", 38);
  words(card.object(), "adHouse", UiPlacement::at(anchor::kBottomCentre, {0, -40}, {700, 40}),
        "DUST RIDERS GARAGE", 26, kGreen);
  // Its right edge is 190 pixels in from the screen's. The close button reaches 24 + 150 = 174,
  // which leaves 16 between them.
  o.countdownText =
      &words(full.object(), "adCountdown", UiPlacement::at(anchor::kTopRight, {-190, 30}, {220, 50}), "", 30);
  o.progress =
      &UiFactory::image(full.object(), "adProgress", UiPlacement::band(1.0f, -24, 14, 80, 80), kGold);
  // Lets onFrame() grow the bar from left to right by setting only the fill amount.
  o.progress->setFillMethod(FillMethod::Horizontal, FillOrigin::Left);
  o.closeButton = &UiFactory::button(full.object(), "adClose",
                                     UiPlacement::at(anchor::kTopRight, {-24, 24}, {150, 64}), "CLOSE", 30);
  o.closeButton->face().colour = kRed;

  // The review dialog: small, in the middle, over a dimmed screen.
  UiPanel& dim = UiFactory::panel(root, "adReview", UiPlacement::stretch());
  dim.setColour(kBackdrop);
  dim.object().add<UiFocusScope>("reviewRate", "reviewLater");
  o.review = &dim.object();
  UiPanel& box =
      UiFactory::panel(dim.object(), "reviewBox", UiPlacement::at(anchor::kCentre, {0, 0}, {620, 300}));
  box.setColour(kWindow);
  words(box.object(), "reviewTitle", UiPlacement::at(anchor::kTopCentre, {0, 30}, {580, 60}),
        "ENJOYING THE RIDE?", 44, kGold);
  words(box.object(), "reviewText", UiPlacement::at(anchor::kTopCentre, {0, 100}, {580, 50}),
        "Rate Dust Riders in the store.", 30);
  // The two answers are 240 wide and centred 140 to either side of the middle, so they span -260
  // to -20 and 20 to 260, with a gap of 40 inside the 620-wide box.
  UiButton& rate =
      UiFactory::button(box.object(), "reviewRate",
                        UiPlacement::at(anchor::kBottomCentre, {-140, -30}, {240, 70}), "RATE NOW", 30);
  rate.face().colour = kGreen;
  UiButton& later =
      UiFactory::button(box.object(), "reviewLater",
                        UiPlacement::at(anchor::kBottomCentre, {140, -30}, {240, 70}), "NOT NOW", 30);
  later.face().colour = kBlue;

  // The click handlers hold the engine and look the service up when clicked, so a service that is
  // absent or replaced after build() is handled. The engine must outlive the buttons.
  Engine* e = &engine;
  auto ads = [e] { return e->services().ads; };
  o.closeButton->whenClicked([ads] {
    if (AdService* s = ads()) s->closeFullScreen();
  });
  rate.whenClicked([ads] {
    if (AdService* s = ads()) s->answerReview(true);
  });
  later.whenClicked([ads] {
    if (AdService* s = ads()) s->answerReview(false);
  });
  // Nothing shows until onFrame() finds it in the service's state.
  for (SceneObject* part : {o.fullScreen, o.review, o.banner, o.mrec}) part->setActive(false);
  return o;
}

void AdOverlay::inspect(Inspector& in) { DR_FIELD(in, showing); }

void AdOverlay::onFrame() {
  const AdService* ads = engine().services().ads;
  // Without a service a default AdScreen is used, so the code below needs no second check.
  const AdScreen s = ads ? ads->screen() : AdScreen{};
  showing = fullScreenName(s.fullScreen);

  // The review dialog shares the fullScreen value with the ads but has its own panel, so it must
  // not count as an ad here.
  const bool ad = s.fullScreen != AdScreen::FullScreen::None && s.fullScreen != AdScreen::FullScreen::Review;
  show(fullScreen, ad);
  show(review, s.fullScreen == AdScreen::FullScreen::Review);
  // Texts are refreshed only while their panel is up; a hidden panel keeps its old ones until it
  // shows again.
  if (ad) {
    const houseAds::HouseAd& house = houseAds::pick(s.creative);
    const bool video = s.fullScreen == AdScreen::FullScreen::Rewarded;
    kindText->setText(video ? "REWARDED VIDEO: WATCH TO THE END" : "AD");
    titleText->setText(house.title);
    lineText->setText(house.line);
    // Rounds up, so that 2.3 s reads 3 and 0 appears only at the end. The small subtraction
    // absorbs float error: 3.00005 would otherwise read 4 instead of 3.
    const int left = static_cast<int>(std::ceil(s.secondsLeft - 1e-4f));
    // A rewarded video shows its seconds throughout; the other ads show them only until they can
    // be closed, when the close button takes over.
    countdownText->setText(video        ? std::to_string(left) + " s"
                           : s.closable ? ""
                                        : "CLOSE IN " + std::to_string(left));
    // The share already watched: with 6 of 15 s left, 1 - 6 / 15 = 0.6. An ad without a duration
    // gives a full bar and avoids dividing by zero.
    const float done = s.seconds > 0.0f ? 1.0f - s.secondsLeft / s.seconds : 1.0f;
    progress->setFillAmount(done);
    show(&closeButton->object(), s.closable);
  }

  show(banner, s.bannerShown);
  if (s.bannerShown) {
    const houseAds::HouseAd& house = houseAds::pick(s.bannerCreative);
    bannerText->setText(house.title);
    bannerLine->setText(house.line);
    // Placed again each frame, because the service may move a banner that is already showing.
    if (UiRect* r = banner->get<UiRect>()) r->setPlacement(bannerPlace(s.bannerPosition));
  }
  // The rectangle is independent of the banner and the full-screen state, and has its own
  // creative.
  const bool rectangle = s.viewShown != 0;
  show(mrec, rectangle);
  if (rectangle) {
    const houseAds::HouseAd& house = houseAds::pick(s.viewCreative);
    mrecTitle->setText(house.title);
    mrecLine->setText(house.line);
  }
}

} // namespace dr::game

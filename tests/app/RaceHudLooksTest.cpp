// The race HUD as a newcomer sees it, measured on the drawn UI: the far end of the road stays clear
// of the HUD, and every level's notice keeps its words inside its box, at several window sizes.

#include "app/GameSession.h"
#include "engine/backends/HeadlessGui.h"
#include "engine/backends/ShapeDrawer.h"
#include "engine/backends/UiDrawer.h"
#include "engine/render/SceneCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiText.h"
#include "game/camera/PhycamViews.h"
#include "game/core/RaceState.h"
#include "game/race/CutSceneManager.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

namespace dr {
namespace {

const Vec2 kWindows[] = {{1280, 720}, {1920, 1080}, {800, 600}, {1024, 768}, {2560, 1080}, {640, 360}};

std::string sizeName(Vec2 w) { return std::to_string(int(w.x)) + "x" + std::to_string(int(w.y)); }

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

struct Race {
  app::GameSession session{{}};
  explicit Race(int level) {
    session.store().setInt("levels", level);
    session.engine().loadScene("desert");
    for (int i = 0; i < 60 * 10 && !game::shared::tiltControl::startTiltAfterCam; ++i) session.runFrame();
    session.runFrames(90); // the racing view settles
  }
  // Where the road's far end (straight ahead along +z) lands on a window of that size, top-left origin.
  Vec2 vanishingPoint(Vec2 window) {
    const SceneCamera* camera =
        session.engine().findComponent<game::PhycamViews>()->object().get<SceneCamera>();
    const CameraView view = camera->view();
    const Vec4 far = view.projectionMatrix(window.x / window.y) * view.viewMatrix() *
                     Vec4(view.position + Vec3(0.0f, 0.0f, 100000.0f), 1.0f);
    const Vec2 ndc = Vec2(far) / far.w;
    return {(ndc.x * 0.5f + 0.5f) * window.x, (0.5f - ndc.y * 0.5f) * window.y};
  }
};

TEST(RaceHud, TheFarEndOfTheRoadStaysClearOfTheHud) {
  Race race(1);
  ASSERT_TRUE(game::shared::tiltControl::startTiltAfterCam);
  UiSystem& ui = race.session.ui();
  ASSERT_TRUE(ui.isVisible("gamePlayPanel"));
  for (const float uiScale : {1.0f, UiSystem::kMaxUiScale})
    for (const Vec2 window : kWindows) {
      ui.setWindowSize(window);
      ui.setUiScale(uiScale);
      const Vec2 vp = race.vanishingPoint(window);
      // What lies up to 2-3 s ahead shows within a band above and below the far end of the road.
      const float s = window.y / 720.0f;
      const ScreenRect clear{vp.x - 90.0f * s, vp.y - 12.0f * s, 180.0f * s, 52.0f * s};
      ASSERT_GT(clear.y, 0.0f) << sizeName(window);
      for (const UiLayoutEntry& e : ui.layout().entries()) {
        if (e.depth == 0 || e.canvas->object().name() != "raceUI") continue;
        const bool paints = (e.panel && e.panel->look().colour.w > 0.0f) ||
                            (e.text && !e.text->text().empty()) || e.image || e.button || e.slider ||
                            e.toggle;
        if (!paints) continue;
        EXPECT_FALSE(overlaps(e.rect, clear)) << sizeName(window) << " at UI scale " << uiScale << ": "
                                              << e.object->path() << " covers the road "
                                              << "ahead at " << vp.x << "," << vp.y;
      }
    }
}

TEST(RaceHud, EveryLevelNoticeKeepsItsWordsInsideItsBox) {
  app::GameSession session({});
  session.engine().loadScene("desert");
  // The race UI (the notices' canvas) stays hidden through a level intro and the start camera.
  if (auto* intro = session.engine().findComponent<game::CutSceneManager>()) intro->skipIntro();
  session.runFrame();
  if (SceneObject* raceUi = session.engine().findIncludingInactive("raceUI")) raceUi->setActive(true);
  HeadlessGui gui;
  UiDrawer drawer(session.ui());
  drawer.setFonts(gui.fonts());
  const Vec4 marker{0.2f, 0.4f, 0.6f, 1.0f};
  const ImU32 markerU32 = ShapeDrawer::colour(marker);
  for (int level = 1; level <= 30; ++level) {
    const std::string name = "levelNotify" + std::to_string(level);
    SceneObject* notice = session.engine().findIncludingInactive(name);
    ASSERT_NE(notice, nullptr) << name;
    notice->setActive(true);
    notice->child("goal")->get<UiText>()->setColour(marker);
    for (const Vec2 window : kWindows) {
      session.ui().setWindowSize(window);
      const ScreenRect box = *session.ui().rectOf(name);
      gui.beginFrame(window);
      ImDrawList& list = gui.backgroundList();
      drawer.draw(list);
      Vec2 lo{1e9f}, hi{-1e9f};
      for (const ImDrawVert& v : list.VtxBuffer)
        if (v.col == markerU32) {
          lo = glm::min(lo, Vec2{v.pos.x, v.pos.y});
          hi = glm::max(hi, Vec2{v.pos.x, v.pos.y});
        }
      gui.endFrame();
      ASSERT_LT(lo.x, hi.x) << name << " drew nothing";
      EXPECT_TRUE(lo.x >= box.x && lo.y >= box.y && hi.x <= box.max().x && hi.y <= box.max().y)
          << name << " at " << sizeName(window) << ": words " << lo.x << ".." << hi.x << " x " << lo.y << ".."
          << hi.y << ", box " << box.x << ".." << box.max().x << " x " << box.y << ".." << box.max().y;
    }
    notice->setActive(false);
  }
}

} // namespace
} // namespace dr

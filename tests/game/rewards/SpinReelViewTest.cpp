// The spin panel draws the physics reel: the tile at its centre is the one under the pointer.

#include "game/rewards/SpinReelView.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/rewards/resetDailySpin.h"

#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

// The label of the shown tile that covers the pointer's x.
std::string centreLabel(MenuScenes& m) {
  const game::SpinReelView& view = m.the<game::SpinReelView>();
  for (UiImage* tile : view.tiles) {
    if (!tile->object().activeSelf()) continue;
    const UiPlacement& p = tile->object().get<UiRect>()->placement();
    if (p.position.x <= view.centreX && view.centreX <= p.position.x + p.size.x)
      return tile->transform().child(0)->object().get<UiText>()->text();
  }
  return "";
}

TEST(SpinReelView, TheCentreTileFollowsTheReel) {
  struct Case {
    int tilesPassed;
    const char* label;
  };
  const Case cases[] = {{0, "500 cash"}, {7, "2 boost"}, {11, "1 shield"}};
  for (const Case& c : cases) {
    MenuScenes m;
    ASSERT_TRUE(m.press("dailySpinBtn"));
    game::resetDailySpin& spin = m.the<game::resetDailySpin>();
    spin.object().get<RigidBody>()->teleport(spin.restPosition - Vec3(1.2f * c.tilesPassed, 0, 0),
                                             spin.transform().rotation());
    m.frames(1);
    EXPECT_EQ(centreLabel(m), c.label) << c.tilesPassed;
  }
}

} // namespace
} // namespace dr::test

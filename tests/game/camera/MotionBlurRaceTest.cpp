// The race camera's motion blur in a drawn race: what is blurred, and the player's setting
// switching both blurs at once.

#include "tests/game/DesertRace.h"

#include "engine/render/MotionBlurEffect.h"
#include "engine/render/ObjectBlur.h"
#include "game/camera/BoostBlur.h"
#include "game/opponents/RivalRacerAI.h"
#include "tests/engine/platform/FixedSettings.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

using dr::test::FixedSettings;

// Checks which objects carry motion blur in a drawn race and that the player's setting reaches the
// camera's two blur effects. The helper walks an object's whole tree and counts the nodes with an
// ObjectBlur, so a bike built from many parts gives a high number and plain scenery gives 0. Both
// tests begin a race, run frames and then read the state.
int blurredParts(SceneObject& root) {
  int n = root.get<ObjectBlur>() ? 1 : 0;
  for (Transform* c : root.transform().children()) n += blurredParts(c->object());
  return n;
}

TEST(MotionBlurRace, TheBikesAreBlurredAndTheRoadIsNot) {
  DesertRace race({.level = 8, .drawn = true});
  race.begin();
  race.frames(2);
  EXPECT_GT(blurredParts(race.bike()), 10);
  int rivals = 0;
  for (SceneObject* o : race.engine.objects())
    if (o->get<RivalRacerAI>()) {
      ++rivals;
      EXPECT_GT(blurredParts(*o), 5) << o->name();
    }
  EXPECT_EQ(rivals, 2);
  int cars = 0;
  // The comparison adds 1 for a car with at least one blurred part, so this counts cars and not
  // parts.
  for (SceneObject* o : race.engine.objects())
    if (o->name() == "laneCarBody" || o->name() == "targetCarBody") cars += blurredParts(*o) > 0;
  EXPECT_GT(cars, 0);
  SceneObject* finish = race.engine.find("levelClear");
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(blurredParts(*finish), 0);
  EXPECT_TRUE(race.engine.find("Main Camera")->get<MotionBlurEffect>()->blurring);
}

TEST(MotionBlurRace, TheSettingSwitchesBothBlursAtOnce) {
  DesertRace race({.level = 8, .drawn = true});
  FixedSettings settings;
  race.engine.services().settings = &settings;
  race.begin();
  // Without a boost BoostBlur would stay off whatever the setting says.
  shared::heavyBikeTurns::boostbool = true;
  SceneObject& camera = *race.engine.find("Main Camera");
  for (bool on : {true, false, true}) {
    settings.values.motionBlur = on;
    race.frames(1);
    EXPECT_EQ(camera.get<MotionBlurEffect>()->blurring, on);
    EXPECT_EQ(camera.get<BoostBlur>()->blurring, on);
  }
  // The settings object is destroyed before the race, so the engine must let go of it first.
  race.engine.services().settings = nullptr;
}

} // namespace

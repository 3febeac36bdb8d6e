/*
 * Drives an Engine frame by frame and compares the callbacks that Probe components write into a
 * string trace with the expected sequence. The tests cover creation, enabling, activity inherited
 * from parents, destruction, finds by name or tag, and prefab copies. Several clear the trace
 * after setup so that just the step under test is compared. Creation and enabling happen at once
 * on an active object outside a build, while start waits for a frame.
 */
#include "Probe.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dr;
using dr::test::Probe;
using Trace = std::vector<std::string>;

TEST(Lifecycle, FirstFrameRunsPhasesInOrder) {
  Engine engine;
  // A frame lasts 1/60 s, so a step of the same length makes the very first frame include one
  // physics step; the default of 0.02 s would leave "p.physics" out.
  engine.time().setFixedStep(1.0f / 60.0f);
  Trace log;
  SceneObject& o = engine.createObject("a");
  o.add<Probe>(&log);
  EXPECT_EQ(log, (Trace{"p.create", "p.enable"}));
  log.clear();
  engine.runFrame();
  EXPECT_EQ(log, (Trace{"p.start", "p.physics", "p.frame", "p.after", "p.gui"}));
}

TEST(Lifecycle, ComponentsOfOnePhaseRunInCreationOrder) {
  Engine engine;
  Trace log;
  engine.createObject("a").add<Probe>(&log, "1");
  engine.createObject("b").add<Probe>(&log, "2");
  log.clear();
  engine.runFrame();
  Trace frames;
  // The other phases are filtered out, leaving one entry per probe to compare.
  for (auto& l : log)
    if (l.ends_with(".frame")) frames.push_back(l);
  EXPECT_EQ(frames, (Trace{"1.frame", "2.frame"}));
}

TEST(Lifecycle, BuilderReferencesAreSetBeforeCreation) {
  Engine engine;
  Trace log;
  // Between beginBuild() and endBuild() onCreate is held back, which gives the builder time to set
  // peer after add() has returned.
  engine.beginBuild();
  SceneObject& a = engine.createObject("a");
  Probe& p = a.add<Probe>(&log);
  // The second probe has a null log, so the trace holds the callbacks of the first one alone.
  Probe& q = a.add<Probe>(nullptr);
  p.peer = &q;
  EXPECT_TRUE(log.empty());
  engine.endBuild();
  EXPECT_EQ(log, (Trace{"p.create+peer", "p.enable"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
  Engine engine;
  Trace log;
  SceneObject& parent = engine.createObject("parent");
  SceneObject& child = engine.createObject("child", &parent);
  // The parent must be inactive before the probe is added; otherwise add() would run create and
  // enable straight away.
  parent.setActive(false);
  child.add<Probe>(&log);
  engine.runFrame();
  EXPECT_TRUE(log.empty());
  // Activating the parent reaches the child's component inside this call, with no frame needed.
  parent.setActive(true);
  EXPECT_EQ(log, (Trace{"p.create", "p.enable"}));
  log.clear();
  parent.setActive(false);
  EXPECT_EQ(log, (Trace{"p.disable"}));
  // The child's own flag stays true; it is inactive just because its parent is.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
}

TEST(Lifecycle, DisabledComponentGetsNoFrameCallbacksAndStartsWhenEnabled) {
  Engine engine;
  Trace log;
  Probe& p = engine.createObject("a").add<Probe>(&log);
  // Disabling comes before the first frame, so start is still outstanding and runs in the first
  // frame after enabling, together with that frame's onFrame.
  p.setEnabled(false);
  engine.runFrames(3);
  EXPECT_EQ(p.frames, 0);
  EXPECT_FALSE(p.started());
  p.setEnabled(true);
  engine.runFrame();
  EXPECT_TRUE(p.started());
  EXPECT_EQ(p.frames, 1);
}

TEST(Lifecycle, DestroyIsImmediateForFindsAndIdempotent) {
  Engine engine;
  Trace log;
  SceneObject& a = engine.createObject("a");
  SceneObject& b = engine.createObject("b", &a);
  b.add<Probe>(&log);
  engine.runFrame();
  log.clear();
  engine.destroy(a);
  // The second call adds nothing to the trace: the child's probe is disabled and destroyed exactly
  // once.
  engine.destroy(a);
  EXPECT_EQ(log, (Trace{"p.disable", "p.destroy"}));
  EXPECT_EQ(engine.find("b"), nullptr);
  // Finds miss the objects immediately, but both still need the end of a frame before
  // objectCount() drops to 0.
  engine.runFrame();
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(Lifecycle, DestroyAfterDelayKeepsTheFirstRequest) {
  Engine engine;
  SceneObject& a = engine.createObject("a");
  engine.destroyAfter(a, 0.5f);
  // The longer delay does not replace the first: 0.5 s is 30 frames, so the object is there after
  // 29 (about 0.483 s) and gone after 31.
  engine.destroyAfter(a, 5.0f);
  engine.runFrames(29);
  EXPECT_NE(engine.find("a"), nullptr);
  engine.runFrames(2);
  EXPECT_EQ(engine.find("a"), nullptr);
}

TEST(Lifecycle, FindsSeeActiveObjectsOnly) {
  Engine engine;
  SceneObject& bike = engine.createObject("bikeParent");
  bike.setTag("Player");
  SceneObject& rig = engine.createObject("tallguy", &bike);
  // This child is switched off itself while its parent stays active, so a plain find misses it
  // both by name and by full path.
  engine.createObject("fatguy", &bike).setActive(false);
  SceneObject& car = engine.createObject("car1");
  car.setTag("car");
  engine.createObject("car2").setTag("car");
  rig.add<Probe>(nullptr);

  EXPECT_EQ(engine.find("bikeParent/tallguy"), &rig);
  EXPECT_EQ(engine.find("fatguy"), nullptr);
  EXPECT_EQ(engine.find("bikeParent/fatguy"), nullptr);
  EXPECT_NE(engine.findIncludingInactive("bikeParent/fatguy"), nullptr);
  EXPECT_EQ(engine.findWithTag("Player"), &bike);
  EXPECT_EQ(engine.findAllWithTag("car").size(), 2u);
  EXPECT_EQ(engine.findWithTag("jeep"), nullptr);
  EXPECT_NE(engine.findComponent<Probe>(), nullptr);
  // The rig's own flag is untouched, yet its Probe is no longer found because the parent above it
  // is inactive.
  bike.setActive(false);
  EXPECT_EQ(engine.findComponent<Probe>(), nullptr);
  // child() looks below a known object and returns inactive children too, unlike the engine-wide
  // finds.
  EXPECT_EQ(bike.child("fatguy")->name(), "fatguy");
}

TEST(Lifecycle, TagFindsFollowNewObjectsRetaggingAndDestruction) {
  Engine engine;
  SceneObject& first = engine.createObject("car1");
  first.setTag("car");
  // Searching before the second car exists makes sure a later search picks up objects tagged after
  // an earlier one.
  EXPECT_EQ(engine.findAllWithTag("car").size(), 1u);
  SceneObject& second = engine.createObject("car2");
  second.setTag("car");
  EXPECT_EQ(engine.findAllWithTag("car").size(), 2u);
  // Retagging moves the object from one tag's results to the other's, with no frame in between.
  first.setTag("chowkCar");
  EXPECT_EQ(engine.findWithTag("car"), &second);
  EXPECT_EQ(engine.findWithTag("chowkCar"), &first);
  engine.destroy(second);
  // The destroyed object is already missing from tag finds, before the frame that frees it.
  EXPECT_EQ(engine.findWithTag("car"), nullptr);
  engine.runFrame(); // frees it
  EXPECT_TRUE(engine.findAllWithTag("car").empty());
  EXPECT_EQ(engine.findAllWithTag("chowkCar"), std::vector<SceneObject*>{&first});
}

TEST(Lifecycle, PrefabCopiesArePlacedAndCreatedAfterBuilding) {
  Engine engine;
  Trace log;
  engine.prefabs().add("coin", [&log](Engine& e) -> SceneObject& {
    SceneObject& root = e.createObject("coin");
    e.createObject("sparkle", &root).add<Probe>(&log);
    // Runs while the prefab is being built: the probe has been added, but its onCreate has not run
    // yet.
    EXPECT_TRUE(log.empty());
    return root;
  });
  SceneObject& parent = engine.createObject("track");
  parent.transform().setPosition({0, 0, 100});
  // The position passed in is a world position even when a parent is given, so under a parent at z
  // 100 the local z becomes 3 - 100 = -97.
  SceneObject* copy = engine.instantiate("coin", {1, 2, 3}, identityRotation(), &parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(log, (Trace{"p.create", "p.enable"}));
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(copy->transform().localPosition(), Vec3(1, 2, -97));
  // An unknown prefab name gives null and leaves a log entry that contains the name.
  EXPECT_EQ(engine.instantiate("nothing"), nullptr);
  EXPECT_TRUE(engine.log().contains("nothing"));
}

TEST(Lifecycle, AppPauseReachesActiveComponents) {
  Engine engine;
  Trace log;
  engine.createObject("a").add<Probe>(&log);
  // Drops the create and enable entries, so the trace holds just the two pause calls.
  log.clear();
  engine.sendAppPause(true);
  engine.sendAppPause(false);
  EXPECT_EQ(log, (Trace{"p.pause", "p.resume"}));
}

TEST(Lifecycle, FrameCallbacksFollowEveryActivityChange) {
  Engine engine;
  SceneObject& parent = engine.createObject("parent");
  SceneObject& child = engine.createObject("child", &parent);
  Trace log; // outlives the probe, which the last step destroys
  Probe& p = child.add<Probe>(&log);
  int expected = 0;
  // Runs two frames and checks the running total of onFrame calls. The total is never reset, so it
  // goes 2, 2, 4, 4, 6, 6, 6 over the steps below.
  const auto run = [&](bool counts) {
    engine.runFrames(2);
    expected += counts ? 2 : 0;
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.frame"), expected);
  };
  run(true);
  parent.setActive(false);
  run(false);
  parent.setActive(true);
  run(true);
  p.setEnabled(false);
  run(false);
  p.setEnabled(true);
  // Detaching comes before the old parent is switched off, so the child stays active through it.
  child.transform().setParent(nullptr);
  parent.setActive(false);
  run(true); // no longer under the inactive parent
  // Moving under an inactive parent stops the callbacks just as deactivating the parent does.
  child.transform().setParent(&parent.transform());
  run(false);
  parent.setActive(true);
  engine.destroy(child);
  run(false);
}

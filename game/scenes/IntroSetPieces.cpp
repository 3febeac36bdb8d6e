/*
 * Builds the objects of the level intro and hands them to CutSceneManager as pointers. For each
 * entry it makes a set-piece with an anchor for each of two bikes, a clip player and a camera, and
 * stores them under the same index, so one entry number finds everything that belongs together.
 * The two dummy bikes and the look camera hang under the world, not under a set-piece, because the
 * entries share them. The cameras start switched off, so building the intro does not change the
 * view.
 */
#include "game/scenes/IntroSetPieces.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SceneCamera.h"
#include "game/content/IntroEntries.h"
#include "game/content/LevelTable.h"
#include "game/content/TrackPatches.h"
#include "game/content/Visuals.h"
#include "game/core/PhysicsLayers.h"
#include "game/race/AnimationEnd.h"
#include "game/race/CameraLookTarget.h"
#include "game/race/CutSceneManager.h"
#include "game/race/CutSceneTextureWork.h"
#include "game/race/RayCastHitDummyBikes.h"

#include <string>

namespace dr::game {

namespace {

// Far enough ahead of the start that the landing dummy never touches the waiting bike.
const Vec3 kSetPieceAt{patches::kRoadCentreX, 0.0f, levels::kTrackStartZ + 12.0f};
// Above the real cameras (0 the race camera, 1 the start camera).
constexpr float kCutSceneDepth = 2.0f;
// One above the cut-scene cameras, so the look camera ranks over them when both are on.
constexpr float kLookDepth = 3.0f;

// bikeCount is the bike's number, not a quantity: 1 or 2 goes into the name, and 2 turns on the
// harley dressing.
SceneObject& buildDummy(Engine& engine, SceneObject& world, int bikeCount) {
  SceneObject& dummy = engine.createObject("dummyBike" + std::to_string(bikeCount), &world);
  dummy.setLayer(layers::IntroDummy);
  // The box is 0.45 high around y = 0.45, so it spans 0.225 to 0.675 and its underside hangs clear
  // of the root's own height.
  dummy.add<BoxCollider>(Vec3{0.3f, 0.45f, 1.5f}).setCenter({0.0f, 0.45f, 0.0f});
  RigidBody& body = dummy.add<RigidBody>();
  body.setMass(30.0f);
  // Kinematic, so gravity and contacts leave the dummy where it is put until this is changed.
  body.setKinematic(true);
  dummy.add<ClipPlayer>();
  // Starts disabled, so the detector stays idle until it is switched on.
  dummy.add<RayCastHitDummyBikes>().setEnabled(false);
  dummy.add<CutSceneTextureWork>().harley = bikeCount == 2;
  SceneObject& looks = engine.createObject("body", &dummy);
  addVisualPartsIfDrawn(looks, bikeModel("yellow"));
  return dummy;
}

} // namespace

CutSceneManager& buildLevelIntro(Engine& engine, SceneObject& world) {
  // Paired with endBuild at the bottom; an early return added in between would leave the build
  // open.
  engine.beginBuild();
  SceneObject& root = engine.createObject("CutSceneManager", &world);
  CutSceneManager& intro = root.add<CutSceneManager>();
  for (int e = 0; e < intros::kEntries; ++e) {
    const auto i = static_cast<std::size_t>(e);
    SceneObject& piece = engine.createObject(intros::setPieceName(e), &root);
    piece.transform().setPosition(kSetPieceAt);
    addVisualPartsIfDrawn(piece, intros::setPieceModel(e));
    SceneObject& anchor = engine.createObject("anchor", &piece);
    anchor.transform().setLocalPosition(intros::anchorStart(e, 1));
    SceneObject& anchor2 = engine.createObject("anchorBike2", &piece);
    anchor2.transform().setLocalPosition(intros::anchorStart(e, 2));
    ClipPlayer& ride = piece.add<ClipPlayer>();
    ride.addClip(intros::entryClip(e));
    piece.add<AnimationEnd>();
    SceneObject& camera = engine.createObject("cutSceneCamera", &piece);
    camera.transform().setLocalPosition(intros::cameraPosition(e));
    camera.transform().setLocalEulerAngles(intros::cameraEuler(e));
    camera.add<SceneCamera>().depth = kCutSceneDepth;
    camera.setActive(false);
    intro.vehiclePosEntryWise[i] = &anchor;
    intro.vehiclePosEntryWiseBike2[i] = &anchor2;
    intro.totalEntriesObj[i] = &piece;
    intro.cutSceneCameras[i] = &camera;
  }
  // Slot 0 holds bike 1 and slot 1 holds bike 2, one less than the number in the name.
  intro.dummyBothBikes = {&buildDummy(engine, world, 1), &buildDummy(engine, world, 2)};
  SceneObject& look = engine.createObject("cameraLookTarget", &world);
  look.add<SceneCamera>().depth = kLookDepth;
  look.add<CameraLookTarget>();
  look.setActive(false);
  intro.cameraLookTarget = &look;
  engine.endBuild();
  return intro;
}

} // namespace dr::game

/*
 * Builds each track patch as an object tree and registers the patch builders and the vulture flock
 * by name. The patch tables give positions along the whole track, while children of a patch need
 * positions relative to it, so buildTrackPatch takes placedZ off the road's ends and hands it to
 * the helpers that place other children. Instantiating the patch at that same z brings them back
 * to their track positions. The flyover ramps are the exception: they get their own root and
 * unshifted positions.
 */
#include "game/scenes/TrackPatchPrefabs.h"

#include "engine/core/Engine.h"
#include "engine/physics/TriangleMeshCollider.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SceneLighting.h"
#include "game/content/TrackPatches.h"
#include "game/content/TrackVisuals.h"
#include "game/scenes/HurdlePieces.h"
#include "game/scenes/RoadItemsBuilder.h"
#include "game/track/LevelController.h"
#include "game/track/Rotating360.h"
#include "game/track/Spawner.h"
#include "game/track/chowkTrafficManagement.h"
#include "game/track/rampManagment.h"
#include "game/track/rotate.h"
#include "game/track/rotateAround.h"

#include <cmath>
#include <string>

namespace dr::game {

namespace {

using patches::TrackPatch;

// The drivable surface: flat, wider than any road, tagged "Road" for whatever looks for it.
void drivableRoad(Engine& engine, SceneObject& patch, float zStart, float zEnd) {
  std::vector<Vec3> v;
  std::vector<std::uint32_t> ix;
  // Rows are at most 28 units long: a stretch of 100 gives 4 rows of 25, so 10 vertices and 8
  // triangles. zEnd must lie beyond zStart, since 0 rows would make the division below 0 / 0.
  const int rows = static_cast<int>(std::ceil((zEnd - zStart) / 28.0f));
  for (int i = 0; i <= rows; ++i) {
    const float z = zStart + (zEnd - zStart) * static_cast<float>(i) / static_cast<float>(rows);
    v.push_back({patches::kDrivableMinX, 0.0f, z});
    v.push_back({patches::kDrivableMaxX, 0.0f, z});
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rows); ++i) {
    const std::uint32_t a = 2 * i;
    // Both triangles of a row are wound so that their normals point to +y by the right-hand rule;
    // row 1 uses 2, 4, 3 and 3, 4, 5.
    ix.insert(ix.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  SceneObject& road = engine.createObject("Road", &patch);
  road.setTag("Road");
  road.add<TriangleMeshCollider>(std::move(v), std::move(ix));
}

void roadLooks(Engine& engine, SceneObject& patch, const TrackPatch& p, float zStart, float zEnd) {
  if (!isDrawn(engine)) return;
  GroundLook look;
  look.meshName = "roadPiece" + std::to_string(p.index);
  look.road.width = p.road.width;
  look.road.lanes = p.road.lanes;
  look.road.asphalt = p.road.asphalt;
  look.road.paint = p.road.paint;
  look.road.kerbRed = p.road.kerbA;
  look.road.kerbWhite = p.road.kerbB;
  look.groundMaterial = p.ground;
  look.groundY = p.groundY;
  SceneObject& ground = engine.createObject("ground", &patch);
  addRoadGround(engine, ground, zStart, zEnd, patches::kRoadCentreX, look);
  if (!p.bridgeDeck) return;
  const std::vector<VisualPart> deck = bridgeDeckModel(patches::kGroundPiece, p.road.width + 2.2f);
  for (float z = zStart; z < zEnd; z += patches::kGroundPiece) {
    SceneObject& piece = engine.createObject("deck", &ground);
    piece.transform().setLocalPosition({patches::kRoadCentreX, 0.0f, z});
    addVisualParts(piece, deck);
  }
}

void windmillRotor(Engine& engine, SceneObject& windmill) {
  SceneObject& hub = engine.createObject("rotor", &windmill);
  hub.transform().setLocalPosition({0.0f, 9.1f, 0.55f});
  addVisualParts(hub, windmillRotorModel());
  Rotating360& spin = hub.add<Rotating360>();
  spin.Direction = 'z';
  spin.speed = 120.0f;
}

// Scenery is only looks: a game that does not draw makes none of it (nothing else reads it).
void prop(Engine& engine, SceneObject& patch, const char* model, int variant, Vec3 at, float yaw, float scale,
          float placedZ) {
  if (!isDrawn(engine)) return;
  SceneObject& o = engine.createObject(model, &patch);
  // Track z to patch z: a prop at 100 in a patch placed at -69 gets 169.
  o.transform().setLocalPosition({at.x, at.y, at.z - placedZ});
  o.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  o.transform().setLocalScale(Vec3(scale));
  addVisualParts(o, sceneryModel(model, variant));
  const std::string_view name = model;
  if (name == "windmill") windmillRotor(engine, o);
  if (name == "house" && variant == 2) {
    // A turbine vent on the flat roofs of the teal houses.
    SceneObject& vent = engine.createObject("vent", &o);
    vent.transform().setLocalPosition({0.0f, 8.6f, 2.5f});
    addVisualParts(vent, {{"cylinder", "steel", {0, 0.3f, 0}, {0, 0, 0}, {0.5f, 0.6f, 0.5f}},
                          {"box", "steel", {0, 0.65f, 0}, {0.7f, 0.08f, 0.12f}}});
    vent.add<rotate>();
  }
  if (name == "vultureSpawner") {
    Spawner& spawner = o.add<Spawner>();
    spawner.objectToSpawn = kVultureFlockPrefab;
    spawner.ObjectCount = 4;
    spawner.TimeSpawn = 2.0f;
    spawner.Radiun = 40;
  }
}

bool nearCrossroads(const TrackPatch& p, float z) {
  if (!p.crossroads) return false;
  // The limit is exclusive: with a street at 200, 208.9 counts as near and 209 does not.
  for (float c : patches::crossroadsSlots())
    if (std::fabs(z - c) < 9.0f) return true;
  return false;
}

void scatterProps(Engine& engine, SceneObject& patch, const TrackPatch& p, float placedZ) {
  // Each place always looks the same: its scenery has its own seed.
  Random random(1000u + static_cast<std::uint32_t>(p.index));
  for (const patches::PropRule& rule : p.props) {
    for (int side : {-1, 1}) {
      // Side 0 in a rule means both sides; otherwise only the matching pass runs. The sign then
      // mirrors the offset, so a lateral of 12 lands at the road centre minus or plus 12.
      if (rule.side != 0 && rule.side != side) continue;
      // Starts half a step in, so a spacing of 20 gives 10, 30, 50 from the road's start. The
      // spacing must be above 0 or the loop would not end.
      for (float z = patches::kRoadStartZ + rule.every * 0.5f; z < p.roadEndZ; z += rule.every) {
        // The draws come from one sequence, so their order and number decide the look of the props
        // after them. They are made before the crossroads test below, so a skipped place uses up
        // its numbers too and leaves the rest unchanged.
        const float lateral = random.range(rule.nearX, rule.farX);
        const float at = z + random.range(-rule.jitter, rule.jitter);
        const float scale = random.range(rule.minScale, rule.maxScale);
        const float yaw = rule.turn ? random.range(0.0f, 360.0f) : 0.0f;
        const int variant = random.range(0, sceneryVariants(rule.model));
        // Tests the jittered position, and only for rules that start nearer than 50 to the road
        // centre; scenery farther out may stand in line with the streets.
        if (rule.nearX < 50.0f && nearCrossroads(p, at)) continue;
        prop(engine, patch, rule.model, variant,
             {patches::kRoadCentreX + static_cast<float>(side) * lateral, 0.0f, at}, yaw, scale, placedZ);
      }
    }
  }
  for (const patches::Landmark& l : p.landmarks)
    prop(engine, patch, l.model, 0, l.at, l.yaw, l.scale, placedZ);
}

void crossroads(Engine& engine, SceneObject& patch, const TrackPatch& p, float placedZ) {
  if (!p.crossroads) return;
  if (isDrawn(engine)) {
    SceneObject& streets = engine.createObject("crossroads", &patch);
    for (float z : patches::crossroadsSlots()) {
      SceneObject& street = engine.createObject("crossStreet", &streets);
      street.transform().setLocalPosition({patches::kRoadCentreX, 0.0f, z - placedZ});
      addVisualParts(street, crossStreetModel());
    }
  }
  if (p.crossing.empty()) return;
  chowkTrafficManagement& shuffler = patch.add<chowkTrafficManagement>();
  SceneObject& traffic = engine.createObject("crossingTraffic", &patch);
  // Goes up by 2 per car: the crossings get 0, 2, 4, with one number left free after each.
  int serial = 0;
  for (const patches::CrossingCar& car : p.crossing) {
    shuffler.hurdles.push_back(
        &buildCrossing(engine, traffic, car, patches::kRoadStartZ - placedZ, serial, car.partner));
    serial += 2;
  }
}

void flyoverRamps(Engine& engine, SceneObject& patch, const TrackPatch& p) {
  if (p.ramps.x.empty()) return;
  // Its own root, named so that the bike's ramp ray knows whatever it hits under it for a ramp.
  SceneObject& ramps = engine.createObject("flyoverRamps");
  rampManagment& shuffler = patch.add<rampManagment>();
  int serial = 0;
  // startZ goes in without taking placedZ off, because the ramps' root is not a child of the
  // patch.
  for (float x : p.ramps.x)
    shuffler.hurdles.push_back(&buildFlyoverRamp(engine, ramps, {x, 0.0f, p.ramps.startZ}, serial++));
  ramps.setActive(false);
  shuffler.hurdlesParent = &ramps;
  shuffler.zPosition = p.ramps.startZ;
}

SceneObject& buildVultureFlock(Engine& engine) {
  engine.beginBuild();
  SceneObject& flock = engine.createObject("vultureFlock");
  flock.setTag("Enemy");
  SceneObject& centre = engine.createObject("centre", &flock);
  SceneObject& bird = engine.createObject("vulture", &flock);
  // The centre stays at the flock's origin, so the bird starts 0.8 units away from the object it
  // is given as its target.
  bird.transform().setLocalPosition({0.8f, 0.0f, 0.0f});
  addVisualPartsIfDrawn(bird, vultureModel());
  rotateAround& circle = bird.add<rotateAround>();
  circle.targetObj = &centre;
  engine.endBuild();
  return flock;
}

} // namespace

SceneObject& buildTrackPatch(Engine& engine, int index) {
  const TrackPatch& p = patches::patch(index);
  const float placedZ = patches::placedZ(p.index);
  engine.beginBuild();
  SceneObject& patch = engine.createObject("AllPatches" + std::to_string(p.index));
  patch.add<SceneLighting>().lighting = p.light;
  const float zStart = patches::kRoadStartZ - placedZ;
  const float zEnd = p.roadEndZ - placedZ;
  // A helper with nothing to add returns early by itself, so endBuild below is still reached; keep
  // the two calls paired.
  drivableRoad(engine, patch, zStart, zEnd);
  roadLooks(engine, patch, p, zStart, zEnd);
  scatterProps(engine, patch, p, placedZ);
  crossroads(engine, patch, p, placedZ);
  flyoverRamps(engine, patch, p);
  engine.endBuild();
  return patch;
}

void registerTrackPatches(PrefabLibrary& prefabs) {
  for (int i = 0; i < 5; ++i) {
    const std::string name = LevelController::kPatchPrefix + std::to_string(i);
    // A name already taken is left as it is, so a second call adds nothing new. The lambda copies
    // i because it may run after the loop has ended.
    if (!prefabs.has(name))
      prefabs.add(name, [i](Engine& engine) -> SceneObject& { return buildTrackPatch(engine, i); });
  }
  if (!prefabs.has(kVultureFlockPrefab)) prefabs.add(kVultureFlockPrefab, &buildVultureFlock);
}

} // namespace dr::game

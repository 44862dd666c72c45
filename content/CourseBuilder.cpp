/*
 * Builds the shooting range and hands its parts to the game. Build is the entry point: it makes
 * the main camera, then the fixed course, the themes, the lights and the camera and gun poses, and
 * ends with the player's stands and the cross hair. The three transforms the class exposes stay
 * null until Build has run. Fences, trees, hills and clouds hang under the first theme instead of
 * the course, so they show only while that theme's object is active.
 */
#include "content/CourseBuilder.h"

#include <array>
#include <string>

#include "content/Designer.h"
#include "content/SceneKit.h"
#include "content/TargetStandBuilder.h"
#include "content/Textures.h"
#include "content/ThemeContent.h"
#include "game/flow/GameManager.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/anim/Constraint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design;

// Ends of the lane and the fences, 53 apart and centred on 20.5; the gate stands inside that
// stretch and the backstop just beyond it.
constexpr float kRangeStartX = -6.0f;
constexpr float kRangeEndX = 47.0f;
constexpr float kFenceZ = 8.0f;
constexpr float kLaneHalfWidth = 1.6f;
constexpr float kFinishX = 40.0f;
constexpr float kBackstopX = 50.0f;

struct Tree {
    float x, z, height;
};
// Seven on each side, all at least 10.5 from the centre line so that they stand outside the fences
// at 8.
constexpr std::array<Tree, 14> kTrees = {{{-3, 11, 4.5f},
                                          {4, 13, 6.0f},
                                          {12, 10.5f, 5.0f},
                                          {19, 14, 6.5f},
                                          {27, 11, 4.8f},
                                          {35, 12.5f, 5.8f},
                                          {43, 10.5f, 5.2f},
                                          {-2, -12, 5.5f},
                                          {7, -10.5f, 4.6f},
                                          {15, -13, 6.2f},
                                          {23, -11, 5.0f},
                                          {31, -14, 6.8f},
                                          {38, -10.8f, 4.9f},
                                          {45, -12.5f, 5.6f}}};

// `stage` counts from 0 and is not checked, so it has to be a valid index of kStageCameraX.
Vec3 StandFoot(int stage) {
    return {kStageCameraX[stage] + kStandAhead, kStandY, 0};
}
}  // namespace

void CourseBuilder::Build(GameManager& game, TargetsManager& targets, ThemeManager& themes) {
    Scene& scene = kit_.scene();
    GameObject* camObject =
        kit_.Point("Main Camera", nullptr, kMenuCamera.position, kMenuCamera.euler);
    camObject->tag = "MainCamera";
    auto* camera = camObject->AddComponent<Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->nearClip = kCameraNear;
    camera->farClip = kCameraFar;
    camera->clearColor = kSky;
    camera_ = &camObject->transform();
    game.cam = camera_;

    GameObject* course = scene.CreateObject("Course");
    Ground(course);
    Backstop(course);
    Bench(course);
    FinishGate(course);

    GameObject* themeParent = scene.CreateObject("Themes");
    themes.themeParent = themeParent;
    Themes(themes, themeParent);

    Lights(course, game);
    Points(course, game);

    TargetStandBuilder(kit_).Build(game, targets);

    game.crossHair = CrossHair();
    game.crossHairDistance = kCrossHairDistance;
    game.camMoveToReloadPosDuration = kCamMoveToReloadPosDuration;
    game.camMoveToReloadEase = kCamMoveToReloadEase;
}

// The scale of 16 by 8 makes the ground 160 x 80, from x -60 to 100. What lies on it is stacked in
// thin steps, so that no two surfaces share a height and flicker: the lane's top is at 0.02, its
// edges at 0.03 and the firing lines at 0.035.
void CourseBuilder::Ground(GameObject* parent) {
    // The plane primitive is 10 x 10.
    kit_.Part("ground", parent, P::Plane, {20, kGroundY, 0}, {16, 1, 8}, kGrass);
    GameObject* lane = kit_.Part("lane", parent, P::Cube,
                                 {(kRangeStartX + kRangeEndX) * 0.5f, kGroundY + 0.01f, 0},
                                 {kRangeEndX - kRangeStartX, 0.02f, 2 * kLaneHalfWidth}, kLaneSand);
    // Its own material: each theme lays its own surface down the lane.
    lane->GetComponent<MeshRenderer>()->SetSharedMaterial(
        kit_.NamedMaterial(kLaneMaterial, kLaneSand));
    for (float z : {-kLaneHalfWidth, kLaneHalfWidth})
        kit_.Part("laneEdge", parent, P::Cube,
                  {(kRangeStartX + kRangeEndX) * 0.5f, kGroundY + 0.02f, z},
                  {kRangeEndX - kRangeStartX, 0.02f, 0.08f}, kFinishWhite);
    // A firing line painted across the lane at each stage.
    for (int stage = 0; stage < 3; ++stage)
        kit_.Part("firingLine" + std::to_string(stage + 1), parent, P::Cube,
                  {kStageCameraX[stage] + 0.9f, kGroundY + 0.025f, 0},
                  {0.12f, 0.02f, 2 * kLaneHalfWidth}, kStageMarker);
}

// From the front: planks from x 49.59 to 49.65, the wall from there to 49.95, and the berm from 50
// to 56. The planks touch the wall without sinking in.
void CourseBuilder::Backstop(GameObject* parent) {
    kit_.Part("berm", parent, P::Cube, {kBackstopX + 3, kGroundY + 4.5f, 0},
              {6, 9, 2 * kFenceZ + 8}, kBerm);
    kit_.Part("backstopWall", parent, P::Cube, {kBackstopX - 0.2f, kGroundY + 3, 0},
              {0.3f, 6, 2 * kFenceZ}, kWallWood);
    for (int i = 0; i < 9; ++i)
        kit_.Part("backstopPlank", parent, P::Cube,
                  {kBackstopX - 0.38f, kGroundY + 0.4f + 0.65f * static_cast<float>(i), 0},
                  {0.06f, 0.08f, 2 * kFenceZ}, kPostWood);
}

void CourseBuilder::Bench(GameObject* parent) {
    // The bench point is not turned, so a child's place is its world position minus kBenchCentre;
    // the gun rest is placed that way and stays under kGunRest even if the bench moves.
    GameObject* bench = kit_.Point("loadingBench", parent, kBenchCentre);
    kit_.Part("top", bench, P::Cube, {0, 0, 0}, kBenchSize, kWallWood);
    const float legH = kBenchCentre.y - kGroundY;
    const float legX = kBenchSize.x * 0.5f - 0.07f, legZ = kBenchSize.z * 0.5f - 0.08f;
    for (float x : {-legX, legX})
        for (float z : {-legZ, legZ})
            kit_.Part("leg", bench, P::Cube, {x, -legH * 0.5f, z}, {0.07f, legH, 0.07f}, kPostWood);
    // A padded rest the guns stand on while they wait.
    kit_.Part("gunRest", bench, P::Cube,
              {kGunRest.position.x - kBenchCentre.x, 0.09f, kGunRest.position.z - kBenchCentre.z},
              {0.12f, 0.1f, 0.28f}, kBoardEdge);
}

void CourseBuilder::FinishGate(GameObject* parent) {
    GameObject* gate = kit_.Point("finishGate", parent, {kFinishX, kGroundY, 0});
    constexpr float kHalf = 2.4f, kHeight = 4.6f;
    for (float z : {-kHalf, kHalf})
        kit_.Part("post", gate, P::Cube, {0, kHeight * 0.5f, z}, {0.25f, kHeight, 0.25f},
                  kFinishRed);
    constexpr int kColumns = 10, kRows = 2;
    // Ten cells of 0.48 fill the 4.8 between the posts exactly, and a change of kHalf or kColumns
    // keeps the banner closed. Rows go down from 4.35 to 3.87, and the parity of r + c alternates
    // the colours like a chessboard.
    const float cell = 2 * kHalf / kColumns;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            kit_.Part("check", gate, P::Cube,
                      {0, kHeight - 0.25f - cell * static_cast<float>(r),
                       -kHalf + cell * (static_cast<float>(c) + 0.5f)},
                      {0.08f, cell, cell}, (r + c) % 2 ? kFinishBlack : kFinishWhite);
}

// BuildThemeContent has to run before Scenery and leave at least one theme in the list, because
// front() on an empty one is undefined.
void CourseBuilder::Themes(ThemeManager& themes, GameObject* range) {
    BuildThemeContent(kit_, themes, range);
    Scenery(themes.themes.front().theme);
}

void CourseBuilder::Scenery(GameObject* parent) {
    // Fences along both sides of the range.
    for (float z : {-kFenceZ, kFenceZ}) {
        for (float h : {0.5f, 1.1f})
            kit_.Part("rail", parent, P::Cube,
                      {(kRangeStartX + kRangeEndX) * 0.5f, kGroundY + h, z},
                      {kRangeEndX - kRangeStartX, 0.12f, 0.08f}, kWallWood);
        // Posts every 4 from -6 to 46, fourteen a side. The steps are whole numbers, so the float
        // adds up without drift.
        for (float x = kRangeStartX; x <= kRangeEndX; x += 4.0f)
            kit_.Part("fencePost", parent, P::Cube, {x, kGroundY + 0.7f, z}, {0.15f, 1.4f, 0.15f},
                      kPostWood);
    }
    // Trunk and crown are sized as shares of the one height: for 6.0 the trunk's centre is 1.5 up
    // and the crown's 4.2.
    for (const Tree& t : kTrees) {
        GameObject* tree = kit_.Point("tree", parent, {t.x, kGroundY, t.z});
        kit_.Part("trunk", tree, P::Cylinder, {0, t.height * 0.25f, 0},
                  {0.35f, t.height * 0.25f, 0.35f}, kTrunk);
        kit_.Part("crown", tree, P::Sphere, {0, t.height * 0.7f, 0},
                  {t.height * 0.55f, t.height * 0.6f, t.height * 0.55f}, kLeaves);
    }
    // Centred 6 below the ground, so the hills' lower parts are buried and only the domes rise
    // behind the backstop.
    for (float z : {-55.0f, 0.0f, 50.0f})
        kit_.Part("hill", parent, P::Sphere, {125, kGroundY - 6, z}, {90, 34, 70}, kHill);
    constexpr std::array<Vec3, 5> kClouds = {
        {{70, 28, -20}, {90, 34, 15}, {60, 24, 40}, {110, 40, -45}, {80, 30, 60}}};
    for (const Vec3& c : kClouds) {
        GameObject* cloud = kit_.Point("cloud", parent, c);
        for (int i = 0; i < 3; ++i)
            kit_.Part("puff", cloud, P::Sphere, {0, static_cast<float>(i % 2), -5.0f + 5.0f * i},
                      {8, 4.5f, 9.0f - static_cast<float>(i % 2) * 2}, kCloud);
    }
}

void CourseBuilder::Lights(GameObject* parent, GameManager& game) {
    GameObject* sun = kit_.Point("sun", parent, {0, 20, 0}, kSunEuler);
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->color = kSunColor;
    light->intensity = kSunIntensity;

    // Counted from 0, so these are the second and third stage; the first gets no lamp. Each lamp
    // hangs 2 before its stand, facing +x and tilted 53 degrees down, a slope that drops about
    // 2.65 over that distance. It starts switched off and is handed to its stage.
    for (int stage : {1, 2}) {
        const Vec3 foot = StandFoot(stage);
        GameObject* lamp =
            kit_.Point("stageLight" + std::to_string(stage + 1), parent,
                       {foot.x - 2.0f, kGroundY + kStageLightHeight, 0}, {53, 90, 0});
        auto* spot = lamp->AddComponent<Light>();
        spot->type = LightType::Spot;
        spot->color = kStageLightColor;
        spot->intensity = kStageLightIntensity;
        spot->range = kStageLightRange;
        spot->spotAngle = kStageLightAngle;
        lamp->SetActive(false);
        (stage == 1 ? game.second : game.third).targetLight = lamp;
    }
}

void CourseBuilder::Points(GameObject* parent, GameManager& game) {
    GameObject* points = kit_.Point("coursePoints", parent, {0, 0, 0});
    // Makes a named point and returns its transform. The parent sits at the origin without a turn,
    // so the poses count as world coordinates.
    auto at = [&](const char* name, const Pose& pose) {
        return &kit_.Point(name, points, pose.position, pose.euler)->transform();
    };
    game.gunCameraFromRight = at("gunCameraFromRight", kCameraFromRight);
    game.gunCameraFromLeft = at("gunCameraFromLeft", kCameraFromLeft);
    const Vec3 stageEuler{kCameraPitch, 90, 0};
    game.firstGunCamTarget = at("firstGunCamTarget", {{kStageCameraX[0], kCameraY, 0}, stageEuler});
    // Kept as well for stageOneCamera(); both pointers lead to one transform, so moving it moves
    // it for both.
    stageOneCamera_ = game.firstGunCamTarget;
    game.second.targetTr = at("secondCamera", {{kStageCameraX[1], kCameraY, 0}, stageEuler});
    game.third.targetTr = at("thirdCamera", {{kStageCameraX[2], kCameraY, 0}, stageEuler});
    game.finish.targetTr = at("finishCamera", kFinishCamera);
    // Canted about its own bore, so the camera behind it sees the gun's side
    // and shape, not only its back; the bore and the shot keep their line.
    const Vec3 gunEuler{0, 90, kGunCant};
    // Each gun pose is kGunAtStage shifted along x by the stage's camera, so gun and camera keep
    // the same distance at the first three stages. This first one is not stored in the game here;
    // it is read through firingPose().
    firingPose_ = at("gunFiringPose", {kGunAtStage + Vec3(kStageCameraX[0], 0, 0), gunEuler});
    game.second.gunPos = at("secondGunPos", {kGunAtStage + Vec3(kStageCameraX[1], 0, 0), gunEuler});
    game.third.gunPos = at("thirdGunPos", {kGunAtStage + Vec3(kStageCameraX[2], 0, 0), gunEuler});
    game.finish.gunPos = at("finishGunPos", {kGunAtStage + Vec3(kStageCameraX[3], 0, 0), gunEuler});
    game.gunReloadCamPos = at("gunReloadCamPos", kGunReloadCamera);
    game.menuCamPos = at("menuCamPos", kMenuCamera);
    game.lookBossPos = at("lookBossPos", kLookBoss);
}

// Left hidden and outside the course's objects; the constraint is given no source here, and Build
// passes the object to the game.
GameObject* CourseBuilder::CrossHair() {
    GameObject* cross = kit_.scene().CreateObject("crossHair");
    auto* sprite = cross->AddComponent<SpriteRenderer>();
    sprite->sprite = CrossHairSprite();
    sprite->color = kCrossHairColor;
    sprite->size = {kCrossHairSize, kCrossHairSize};
    cross->AddComponent<ParentConstraint>();
    cross->SetActive(false);
    return cross;
}

}  // namespace rr

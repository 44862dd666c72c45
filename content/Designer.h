#pragma once
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

// Every value the scene sets for the game flow: poses, durations, eases,
// colours and the layout of the course. The course runs along +x; a yaw of 90
// faces down the range. Gun values live in GunCatalog.cpp.
namespace rr::design {

struct Pose {
    Vec3 position;
    Vec3 euler;  // degrees
};

// --- The course -------------------------------------------------------------
inline constexpr float kGroundY = -2.3f;
// Camera x of stage 1, 2, 3 and the finish; each stage's stand stands ahead of it.
inline constexpr float kStageCameraX[4] = {0.0f, 10.0f, 20.0f, 30.0f};
inline constexpr float kStandAhead = 12.0f;
inline constexpr float kStandY = -2.23f;  // the player's stands rest here
inline constexpr float kCameraY = 0.0f;
inline constexpr float kCameraPitch = 3.0f;  // a touch down, onto the boards
// Where the gun stands in front of the camera at every stage.
inline constexpr Vec3 kGunAtStage{1.45f, -0.55f, 0.0f};
inline constexpr float kGunCant = 18.0f;  // degrees about the bore

// The two side points: the camera looks past the gun from its right or its left.
inline constexpr Pose kCameraFromRight{{0.0f, kCameraY, -0.2f}, {kCameraPitch, 89.0f, 0.0f}};
inline constexpr Pose kCameraFromLeft{{0.0f, kCameraY, 0.2f}, {kCameraPitch, 91.0f, 0.0f}};

// Camera poses of the menus and the level start.
inline constexpr Pose kMenuCamera{{-1.8f, 0.6f, 0.45f}, {14.0f, 92.0f, 0.0f}};
inline constexpr Pose kGunReloadCamera{{0.75f, 0.45f, -0.08f}, {62.0f, 90.0f, 0.0f}};
inline constexpr Pose kLookBoss{{8.0f, 1.0f, -1.5f}, {5.0f, 88.0f, 0.0f}};
inline constexpr Pose kFinishCamera{{kStageCameraX[3], 0.4f, 0.0f}, {2.0f, 90.0f, 0.0f}};
inline constexpr float kCamMoveToReloadPosDuration = 1.2f;
inline constexpr Ease kCamMoveToReloadEase = Ease::InOutQuad;

inline constexpr float kCameraFieldOfView = 60.0f;
inline constexpr float kCameraNear = 0.05f;
inline constexpr float kCameraFar = 300.0f;

// The loading bench: guns wait here on a rest, side-on to the player with the
// muzzle to the right, the magazine and bullets on the bench in front.
inline constexpr Pose kGunRest{{1.6f, -1.25f, 0.0f}, {0.0f, 180.0f, 0.0f}};
inline constexpr Vec3 kBenchCentre{1.45f, -1.62f, -0.3f};
inline constexpr Vec3 kBenchSize{0.95f, 0.08f, 2.1f};

// --- The crosshair ------------------------------------------------------------
inline constexpr float kCrossHairDistance = 5.647f;
inline constexpr float kCrossHairSize = 0.32f;  // world units across
inline constexpr Color kCrossHairColor{1.0f, 0.25f, 0.2f, 0.95f};

// --- Colours ------------------------------------------------------------------
inline constexpr Color kSky{0.58f, 0.78f, 0.96f, 1};
inline constexpr Color kGrass{0.36f, 0.56f, 0.26f, 1};
inline constexpr Color kLaneSand{0.80f, 0.70f, 0.50f, 1};
inline constexpr const char* kLaneMaterial = "lane";
inline constexpr Color kBerm{0.50f, 0.36f, 0.24f, 1};
inline constexpr Color kWallWood{0.62f, 0.44f, 0.26f, 1};
inline constexpr Color kPostWood{0.42f, 0.28f, 0.16f, 1};
inline constexpr Color kBoard{0.93f, 0.90f, 0.82f, 1};
inline constexpr Color kBoardEdge{0.25f, 0.22f, 0.20f, 1};
inline constexpr Color kTrunk{0.40f, 0.27f, 0.16f, 1};
inline constexpr Color kLeaves{0.22f, 0.45f, 0.20f, 1};
inline constexpr Color kHill{0.42f, 0.60f, 0.42f, 1};
inline constexpr Color kFinishRed{0.85f, 0.15f, 0.12f, 1};
inline constexpr Color kFinishWhite{0.96f, 0.96f, 0.96f, 1};
inline constexpr Color kFinishBlack{0.08f, 0.08f, 0.08f, 1};
inline constexpr Color kStageMarker{0.95f, 0.78f, 0.15f, 1};
inline constexpr Color kCloud{0.97f, 0.98f, 1.0f, 1};
inline constexpr Color kAmbient{0.42f, 0.44f, 0.50f, 1};

// --- Lights -------------------------------------------------------------------
inline constexpr Vec3 kSunEuler{48.0f, 130.0f, 0.0f};
inline constexpr Color kSunColor{1.0f, 0.96f, 0.88f, 1};
inline constexpr float kSunIntensity = 1.05f;
// Lights over the stands of stages 2 and 3, lit while the stage is played.
inline constexpr float kStageLightHeight = 4.5f;
inline constexpr Color kStageLightColor{1.0f, 0.92f, 0.7f, 1};
inline constexpr float kStageLightIntensity = 2.2f;
inline constexpr float kStageLightRange = 9.0f;
inline constexpr float kStageLightAngle = 50.0f;

}  // namespace rr::design

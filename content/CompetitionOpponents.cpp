/*
 * Builds the rivals that race beside the player, each as a jointed figure of primitives on its own
 * sand strip. For each lane the figure comes first, because the animation clips address its joints
 * by path and the AI component needs its gun; then the bullet, the stops and the stands are made
 * and given to that AI. The clips key the same six joints, so no state leaves a limb where another
 * put it. The AIs are listed in the manager, their stands in the target list if there is one.
 */
#include <array>
#include <memory>
#include <string>

#include "content/CompetitionContent.h"
#include "content/CompetitionDesign.h"
#include "content/SceneKit.h"
#include "content/TargetStandBuilder.h"
#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/targets/TargetsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace rr {

namespace {
using P = PrimitiveType;
using Prop = AnimationClip::Property;
using namespace design::competition;

// A hanging arm, turned to reach forward for the rifle's fore-end.
constexpr Vec3 kArmDown{0, 0, 0};
constexpr Vec3 kArmToRifle{-75, 25, 0};
// Used on the right arm, which is modelled pointing forward: a positive pitch tips it down, here
// by 30 degrees, so the gun dips on the move.
constexpr Vec3 kArmLowered{30, 0, 0};

struct Rig {
    Transform* gun = nullptr;
};

// The figure faces its local +z (down the lane once the root turns to a yaw of 90).
Rig BuildFigure(SceneKit& kit, GameObject* root, const Figure& look) {
    // Hips and body are siblings under the root, so a clip can dip the body while the legs stay
    // put, and one that lifts the whole figure must move both. The clips' track paths use these
    // names, so a rename has to be made there too.
    GameObject* hips = kit.Point("hips", root, {0, kHipHeight, 0});
    for (const auto& [name, x] : {std::pair{"legL", -0.12f}, std::pair{"legR", 0.12f}}) {
        // Each leg hangs from its pivot at hip height. The boot's underside is 0.93 below it (0.88
        // plus half of 0.1), which leaves the sole 0.02 above the root, about level with the top
        // of the sand.
        GameObject* leg = kit.Point(name, hips, {x, 0, 0});
        kit.Part("thigh", leg, P::Cube, {0, -0.42f, 0}, {0.15f, 0.84f, 0.17f}, look.trousers);
        kit.Part("boot", leg, P::Cube, {0, -0.88f, 0.04f}, {0.16f, 0.1f, 0.26f}, kBoots);
    }
    GameObject* body = kit.Point("body", root, {0, kHipHeight, 0});
    kit.Part("torso", body, P::Cube, {0, 0.3f, 0}, {0.44f, 0.6f, 0.26f}, look.shirt);
    kit.Part("head", body, P::Sphere, {0, 0.78f, 0}, Vec3(0.28f), kSkin);
    kit.Part("cap", body, P::Cube, {0, 0.92f, 0.03f}, {0.3f, 0.07f, 0.34f}, look.cap);

    GameObject* armR = kit.Point("armR", body, {0.28f, kShoulderHeight, 0});
    kit.Part("sleeve", armR, P::Cube, {0, 0, 0.22f}, {0.11f, 0.11f, 0.44f}, look.shirt);
    kit.Part("hand", armR, P::Sphere, {0, 0, 0.46f}, Vec3(0.1f), kSkin);
    GameObject* gun = kit.Point("gun", armR, {0, 0.06f, 0.48f});
    // Only a figure with a rifle and no pistol gets the long gun. Its barrel runs from 0.24 behind
    // the gun's origin to 0.38 ahead of it, where the muzzle sits; the pistol's runs from 0 to
    // 0.22.
    const float length = look.hasRifle && !look.hasPistol ? 0.62f : 0.22f;
    const float back = look.hasRifle && !look.hasPistol ? 0.24f : 0.0f;
    // The muzzle comes first: the opponent fires from the gun's first child. Its turn
    // points the bullet down the lane.
    kit.Point("muzzle", gun, {0, 0.02f, length - back}, {0, 90, 0});
    kit.Part("barrel", gun, P::Cube, {0, 0.02f, length * 0.5f - back}, {0.06f, 0.07f, length},
             kGunMetal);
    kit.Part("grip", gun, P::Cube, {0, -0.06f, 0.02f}, {0.05f, 0.12f, 0.06f}, kGunMetal);

    GameObject* armL = kit.Point("armL", body, {-0.28f, kShoulderHeight, 0});
    kit.Part("sleeve", armL, P::Cube, {0, -0.22f, 0}, {0.11f, 0.44f, 0.11f}, look.shirt);
    kit.Part("hand", armL, P::Sphere, {0, -0.46f, 0}, Vec3(0.1f), kSkin);
    return {&gun->transform()};
}

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

// Standing and aiming: a slow breath, legs together.
std::shared_ptr<AnimationClip> AimClip(const char* name, const Vec3& leftArm) {
    // First and last keys agree, so the loop wraps without a jerk. Joints that stay still are
    // keyed as well, which puts the legs back upright after a run.
    const float t = kIdleCycleSeconds;
    const Vec3 hip{0, kHipHeight, 0};
    auto c = Clip(name, t, true);
    c->AddTrack("hips", Prop::LocalPosition, {{0, hip}, {t, hip}});
    c->AddTrack("body", Prop::LocalPosition,
                {{0, hip}, {t * 0.5f, hip - Vec3(0, 0.015f, 0)}, {t, hip}});
    c->AddTrack("hips/legL", Prop::LocalEuler, {{0, Vec3(0)}, {t, Vec3(0)}});
    c->AddTrack("hips/legR", Prop::LocalEuler, {{0, Vec3(0)}, {t, Vec3(0)}});
    c->AddTrack("body/armR", Prop::LocalEuler,
                {{0, Vec3(0)}, {t * 0.5f, {-2, 0, 0}}, {t, Vec3(0)}});
    c->AddTrack("body/armL", Prop::LocalEuler, {{0, leftArm}, {t, leftArm}});
    return c;
}

// Lifts hips and body together, from 0.95 to 1.30 at half time (0.175 s), with the legs tucked
// forward. The right arm ends lowered rather than back at its start, because the run that follows
// holds it there.
std::shared_ptr<AnimationClip> JumpClip(const Vec3& leftArm) {
    const float t = kJumpSeconds;
    const Vec3 hip{0, kHipHeight, 0};
    const Vec3 up = hip + Vec3(0, kJumpHeight, 0);
    auto c = Clip("Jump", t, false);
    c->AddTrack("hips", Prop::LocalPosition, {{0, hip}, {t * 0.5f, up}, {t, hip}});
    c->AddTrack("body", Prop::LocalPosition, {{0, hip}, {t * 0.5f, up}, {t, hip}});
    const Vec3 tuck{-40, 0, 0};
    c->AddTrack("hips/legL", Prop::LocalEuler, {{0, Vec3(0)}, {t * 0.5f, tuck}, {t, Vec3(0)}});
    c->AddTrack("hips/legR", Prop::LocalEuler, {{0, Vec3(0)}, {t * 0.5f, tuck}, {t, Vec3(0)}});
    c->AddTrack("body/armR", Prop::LocalEuler, {{0, Vec3(0)}, {t, kArmLowered}});
    c->AddTrack("body/armL", Prop::LocalEuler, {{0, leftArm}, {t, leftArm}});
    return c;
}

std::shared_ptr<AnimationClip> RunClip(bool rifle) {
    const float t = kRunCycleSeconds;
    const Vec3 hip{0, kHipHeight, 0};
    // Two bobs per cycle, one for each step: the figure is highest when the legs pass each other
    // and lowest when they are furthest apart.
    const Vec3 bob = hip + Vec3(0, 0.05f, 0);
    const Vec3 fwd{-kLegSwing, 0, 0}, back{kLegSwing, 0, 0};
    auto c = Clip("Run", t, true);
    c->AddTrack("hips", Prop::LocalPosition,
                {{0, hip}, {t * 0.25f, bob}, {t * 0.5f, hip}, {t * 0.75f, bob}, {t, hip}});
    c->AddTrack("body", Prop::LocalPosition,
                {{0, hip}, {t * 0.25f, bob}, {t * 0.5f, hip}, {t * 0.75f, bob}, {t, hip}});
    c->AddTrack("hips/legL", Prop::LocalEuler, {{0, fwd}, {t * 0.5f, back}, {t, fwd}});
    c->AddTrack("hips/legR", Prop::LocalEuler, {{0, back}, {t * 0.5f, fwd}, {t, back}});
    c->AddTrack("body/armR", Prop::LocalEuler, {{0, kArmLowered}, {t, kArmLowered}});
    // A rifle needs the left hand kept on it; otherwise the left arm swings against the left leg.
    if (rifle)
        c->AddTrack("body/armL", Prop::LocalEuler, {{0, kArmToRifle}, {t, kArmToRifle}});
    else
        c->AddTrack("body/armL", Prop::LocalEuler, {{0, back}, {t * 0.5f, fwd}, {t, back}});
    return c;
}

// Stances by trigger ("pistol", "rifle"), a jump that runs on into the run cycle,
// and "reset" back to the pistol stance.
Animator* BuildAnimator(GameObject* root, bool rifle) {
    auto* a = root->AddComponent<Animator>();
    a->speed = kAnimatorSpeed;
    a->AddState({"Pistol_Idle", AimClip("Pistol_Idle", kArmDown)});
    a->AddState({"Rifle_Idle", AimClip("Rifle_Idle", kArmToRifle)});
    a->AddState({"Jump", JumpClip(rifle ? kArmToRifle : kArmDown), 1.0f, "Run"});
    a->AddState({"Run", RunClip(rifle)});
    a->AddTransition("", "pistol", "Pistol_Idle");
    a->AddTransition("", "rifle", "Rifle_Idle");
    a->AddTransition("", "jump", "Jump");
    a->AddTransition("", "reset", "Pistol_Idle");
    a->defaultState = "Pistol_Idle";
    return a;
}
}  // namespace

std::array<EnemyAI*, 2> BuildCompetitionOpponents(SceneKit& kit, OpponentsManager& opponents,
                                                  TargetsManager* targets) {
    std::array<EnemyAI*, 2> out{};
    TargetStandBuilder standBuilder(kit);
    GameObject* lanes = kit.scene().CreateObject("OpponentLanes");
    for (int n = 0; n < kOpponents; ++n) {
        const auto i = static_cast<size_t>(n);
        const float z = kLaneZ[i];
        const Figure& look = kFigures[i];
        GameObject* lane = kit.Point("lane" + std::to_string(n + 1), lanes, {0, 0, 0});
        // The sand runs from 2 behind the start to 2 past the last stop plus kStandAhead: from -2
        // to 49.5, so 51.5 long and centred on 23.75.
        const float from = kStopX.front() - 2, to = kStopX.back() + kStandAhead + 2;
        kit.Part("sand", lane, P::Cube, {(from + to) * 0.5f, kLaneGroundY + 0.012f, z},
                 {to - from, 0.02f, 2 * kLaneHalfWidth}, kLaneSand);

        GameObject* root = kit.Point("Opponent" + std::to_string(n + 1), lane,
                                     {kStopX.front(), kLaneGroundY, z}, {0, 90, 0});
        const Rig rig = BuildFigure(kit, root, look);
        Animator* animator = BuildAnimator(root, look.hasRifle && !look.hasPistol);

        // A child of the lane, not of the gun, so a bullet in flight is not carried along by the
        // arm or the running figure.
        GameObject* bullet = kit.scene().CreateObject("opponentBullet", lane);
        bullet->transform().SetLocalScale({0.07f, 0.07f, 0.24f});
        bullet->AddComponent<MeshRenderer>(Mesh::Primitive(P::Sphere),
                                           kit.MaterialFor(kBulletGlow, true));
        bullet->SetActive(false);

        auto* ai = root->AddComponent<EnemyAI>();
        ai->animator = animator;
        ai->hasPistol = look.hasPistol;
        ai->hasRifle = look.hasRifle;
        ai->currentGun = rig.gun;
        ai->bullet = bullet;
        ai->oppNumber = n;
        ai->diffPlus = kDiffPlus;
        // Stop 0 is where the figure already stands, so the first place to head for is stop 1.
        ai->nextShootingPointIndex = 1;
        ai->startShootingTime = kStartShootingTime;
        ai->runningTime = kRunningTime;
        ai->stopAndShootTime = kStopAndShootTime;
        ai->randomMin = kRandomMin;
        ai->randomMax = kRandomMax;
        ai->firstPos = root->transform().position();
        ai->firstRot = {0, 90, 0};

        GameObject* stops = kit.Point("shootingPoints", lane, {0, 0, 0});
        GameObject* stands = kit.Point("stands", lane, {0, 0, 0});
        // Four stops but three stands: those at x 0, 10 and 20 get stands at 17.5, 27.5 and 37.5,
        // and the loop leaves before making one for x 30. Stop s and target s therefore belong
        // together.
        for (size_t s = 0; s < kStopX.size(); ++s) {
            GameObject* stop = kit.Point("stop" + std::to_string(s), stops,
                                         {kStopX[s], kLaneGroundY, z}, {0, 90, 0});
            ai->shootingPoints.push_back(&stop->transform());
            if (s + 1 == kStopX.size()) break;  // the finish has no stand
            GameObject* stand = standBuilder.OpponentStand(
                stands, "opponent" + std::to_string(n + 1) + "Stand" + std::to_string(s + 1),
                {kStopX[s] + kStandAhead, kStandRestY, z});
            // `targets` may be null; the stand is then still built and given to the opponent, only
            // not listed.
            if (targets) targets->allTargets.push_back(stand);
            ai->targets.push_back(stand);
        }
        opponents.allEnemies.push_back(ai);
        out[i] = ai;
    }
    return out;
}

}  // namespace rr

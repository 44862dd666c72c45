/*
 * Assembles a boss from primitive solids hung on a few joints, then animates those joints.
 * BuildBoss makes the root, the legs, and a torso joint that carries the head and both arms, and
 * lets the helpers add the face, the hat and the carried item. The two clips reach the joints by
 * path, "torso", "torso/armL" and "torso/armR", so joint names and track paths must change
 * together. Build and clips also share the rest pose through kHipY and kArmRest. Sizes are in
 * figure units; the scale on the root applies to the whole.
 */
#include "content/BossFigures.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/BonusDesign.h"
#include "content/BossArt.h"
#include "content/PlateKindsKit.h"
#include "game/bonus/Boss.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace rr {

namespace {
using P = PrimitiveType;
using namespace design::bonus;
using Prop = AnimationClip::Property;

constexpr Color kEye{0.08f, 0.08f, 0.10f, 1};
constexpr Color kWhiteOfEye{0.98f, 0.98f, 0.98f, 1};
constexpr Color kMouth{0.45f, 0.12f, 0.12f, 1};
constexpr Color kBoot{0.16f, 0.12f, 0.10f, 1};
// Height of the torso joint above the soles. Leg length, the joint and the torso tracks all derive
// from it, so changing it here keeps them in step.
constexpr float kHipY = 0.9f;
// Measured from the torso joint, not the ground: the shoulders are at 0.9 + 0.68 = 1.58 before
// scaling.
constexpr float kShoulderY = 0.68f;
// Arms hang a little out from the body at rest and go up over the head to show off.
constexpr float kArmRest = 8.0f;
// Degrees round z, with 0 hanging straight down, so 150 stops 30 short of straight up.
constexpr float kArmUp = 150.0f;

// The face looks along -z, so a boss turned to 90 degrees faces the player.
void Face(PlateKindsKit& kit, GameObject* head, const BossLook& look) {
    // The skull is 0.5 deep, so its front is at -0.25 and the features sit half sunk in it.
    const float f = -0.24f;
    for (float x : {-0.09f, 0.09f}) {
        kit.Solid("eyeWhite", head, P::Sphere, {x, 0.05f, f}, {0.1f, 0.1f, 0.05f}, kWhiteOfEye);
        // Set 0.02 further forward than the white: its front reaches -0.275 against -0.265, which
        // keeps the pupil visible.
        kit.Solid("eye", head, P::Sphere, {x, 0.05f, f - 0.02f}, {0.05f, 0.05f, 0.03f}, kEye);
        // Brows low in the middle: a rival, not a friend.
        kit.Solid("brow", head, P::Cube, {x, 0.13f, f + 0.01f}, {0.11f, 0.025f, 0.03f}, kEye,
                  {0, 0, x < 0 ? -14.0f : 14.0f});
    }
    // Green and blue are cut more than red, so the nose comes out a little redder than the skin.
    kit.Solid("nose", head, P::Sphere, {0, -0.02f, f - 0.02f}, {0.07f, 0.07f, 0.07f},
              {look.skin.r * 0.92f, look.skin.g * 0.85f, look.skin.b * 0.85f, 1});
    kit.Solid("mouth", head, P::Cube, {0, -0.11f, f + 0.02f}, {0.14f, 0.03f, 0.03f}, kMouth);
}

// Positions are relative to the head joint, the skull's centre, whose top is at 0.27. A part that
// wraps another is made slightly larger, often by 0.01 or 0.02, so that their surfaces don't
// coincide and flicker.
void HatOn(PlateKindsKit& kit, GameObject* head, const BossLook& look) {
    const Color& h = look.hatColor;
    const Color& a = look.accent;
    switch (look.hat) {
        case Hat::HardHat:
            kit.Solid("dome", head, P::Sphere, {0, 0.16f, 0}, {0.52f, 0.34f, 0.52f}, h);
            kit.Solid("brim", head, P::Cylinder, {0, 0.14f, -0.04f}, {0.6f, 0.02f, 0.62f}, h);
            kit.Solid("ridge", head, P::Cube, {0, 0.3f, 0}, {0.06f, 0.06f, 0.44f}, h);
            break;
        case Hat::TopHat:
            kit.Solid("brim", head, P::Cylinder, {0, 0.2f, 0}, {0.62f, 0.02f, 0.62f}, h);
            // A cylinder's y size is half its height, so 0.22 round a centre of 0.42 spans 0.20 to
            // 0.64 and the crown starts right at the brim.
            kit.Solid("crown", head, P::Cylinder, {0, 0.42f, 0}, {0.4f, 0.22f, 0.4f}, h);
            kit.Solid("band", head, P::Cylinder, {0, 0.26f, 0}, {0.41f, 0.04f, 0.41f}, a);
            break;
        case Hat::Ranger:
            kit.Solid("brim", head, P::Cylinder, {0, 0.18f, 0}, {0.8f, 0.02f, 0.8f}, h);
            kit.Solid("crown", head, P::Cylinder, {0, 0.3f, 0}, {0.42f, 0.12f, 0.42f}, h);
            kit.Solid("beard", head, P::Sphere, {0, -0.2f, -0.12f}, {0.4f, 0.3f, 0.3f}, a);
            break;
        case Hat::Cap:
            kit.Solid("cap", head, P::Sphere, {0, 0.15f, 0}, {0.5f, 0.28f, 0.5f}, h);
            kit.Solid("peak", head, P::Cube, {0, 0.13f, -0.3f}, {0.34f, 0.03f, 0.22f}, h);
            break;
        case Hat::Cowboy:
            kit.Solid("brim", head, P::Cylinder, {0, 0.18f, 0}, {0.9f, 0.02f, 0.7f}, h);
            kit.Solid("crown", head, P::Cube, {0, 0.32f, 0}, {0.38f, 0.24f, 0.44f}, h);
            kit.Solid("band", head, P::Cube, {0, 0.23f, 0}, {0.39f, 0.05f, 0.45f}, a);
            break;
        case Hat::Tricorn:
            for (float yaw : {0.0f, 120.0f, 240.0f}) {
                // Gives the direction in which this fold is pushed 0.24 outward: (0, 0, 0.24) for
                // yaw 0 and about (0.21, 0, -0.12) for yaw 120.
                const float r = glm::radians(yaw);
                kit.Solid("fold", head, P::Cube, {0, 0.24f, 0}, {0.62f, 0.14f, 0.06f}, h,
                          {0, yaw, 0}, {std::sin(r) * 0.24f, 0, std::cos(r) * 0.24f});
            }
            kit.Solid("crown", head, P::Sphere, {0, 0.24f, 0}, {0.44f, 0.22f, 0.44f}, h);
            kit.Solid("feather", head, P::Cube, {0.16f, 0.38f, 0.05f}, {0.04f, 0.3f, 0.04f}, a,
                      {0, 0, -30});
            break;
        case Hat::Horns:
            // The sign of x mirrors both the place and the tilt, so the two horns lean outward.
            for (float x : {-1.0f, 1.0f})
                kit.Solid("horn", head, P::Cylinder, {x * 0.26f, 0.22f, 0}, {0.09f, 0.16f, 0.09f},
                          a, {0, 0, -x * 35.0f});
            // Set back by 0.04, its front is at -0.23, behind the skull's -0.25, so the face stays
            // free of fur.
            kit.Solid("fur", head, P::Sphere, {0, 0.1f, 0.04f}, {0.56f, 0.5f, 0.54f}, look.shirt);
            break;
        case Hat::Goggles:
            kit.Solid("strap", head, P::Cylinder, {0, 0.08f, 0}, {0.52f, 0.04f, 0.52f}, a);
            // Turned 90 degrees round x so that the flat ends of the cylinders look forward.
            for (float x : {-0.1f, 0.1f})
                kit.Solid("lens", head, P::Cylinder, {x, 0.1f, -0.25f}, {0.12f, 0.03f, 0.12f}, h,
                          {90, 0, 0});
            kit.Solid("hair", head, P::Sphere, {0, 0.2f, 0.05f}, {0.5f, 0.26f, 0.46f},
                      {0.92f, 0.92f, 0.96f, 1});
            break;
        case Hat::Headdress:
            // The front of the cloth is at -0.19, so the face stands 0.06 proud of it.
            kit.Solid("cloth", head, P::Cube, {0, 0.05f, 0.06f}, {0.56f, 0.4f, 0.5f}, h);
            for (int i = 0; i < 3; ++i)
                kit.Solid("stripe", head, P::Cube,
                          {0, 0.12f - 0.12f * static_cast<float>(i), 0.06f}, {0.57f, 0.04f, 0.51f},
                          a);
            for (float x : {-0.3f, 0.3f})
                kit.Solid("lappet", head, P::Cube, {x, -0.28f, 0.02f}, {0.12f, 0.5f, 0.2f}, h);
            kit.Solid("cobra", head, P::Cylinder, {0, 0.3f, -0.22f}, {0.06f, 0.07f, 0.06f}, a);
            break;
        case Hat::Hood:
            // Larger than the skull but shifted back: its front is at -0.22, which leaves the face
            // looking out.
            kit.Solid("hood", head, P::Sphere, {0, 0.06f, 0.06f}, {0.56f, 0.56f, 0.56f}, h);
            kit.Solid("point", head, P::Cube, {0, 0.2f, 0.3f}, {0.16f, 0.16f, 0.3f}, h,
                      {-35, 0, 0});
            break;
    }
}

// What each boss carries in the right hand.
void Accessory(PlateKindsKit& kit, GameObject* hand, const BossLook& look, int index) {
    const Color& a = look.accent;
    // The item repeats after five bosses: indices 2 and 7 both get the star, told apart by their
    // accent colour. BuildBoss has already rejected an index outside the table.
    switch (index % 5) {
        case 0:  // a wrench, a whip handle, a lantern ...: a short tool
            kit.Solid("tool", hand, P::Cube, {0, -0.18f, -0.05f}, {0.06f, 0.42f, 0.06f}, a);
            kit.Solid("toolHead", hand, P::Cube, {0, -0.4f, -0.05f}, {0.18f, 0.08f, 0.08f}, a);
            break;
        case 1:
            kit.Solid("cane", hand, P::Cylinder, {0, -0.3f, -0.06f}, {0.05f, 0.36f, 0.05f}, a);
            kit.Solid("knob", hand, P::Sphere, {0, 0.05f, -0.06f}, {0.1f, 0.1f, 0.1f}, a);
            break;
        case 2:
            kit.Solid("star", hand, P::Cylinder, {0, 0, -0.1f}, {0.2f, 0.02f, 0.2f}, a, {90, 0, 0});
            break;
        case 3:
            kit.Solid("flask", hand, P::Sphere, {0, -0.08f, -0.08f}, {0.16f, 0.2f, 0.16f}, a);
            break;
        default:
            kit.Solid("bow", hand, P::Cube, {0, -0.1f, -0.1f}, {0.04f, 0.9f, 0.04f}, a, {0, 0, 10});
            break;
    }
}

// The first and last keys are equal, so the loop closes without a jump. Halfway through, the torso
// is 0.03 higher and the arms have opened from 8 to 13 degrees. Tracks hold whole local values,
// not offsets, hence the repeated kHipY.
std::shared_ptr<AnimationClip> IdleClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Idle";
    clip->length = kIdleSeconds;
    clip->loop = true;
    const float h = kIdleSeconds * 0.5f;
    clip->AddTrack("torso", Prop::LocalPosition,
                   {{0, {0, kHipY, 0}}, {h, {0, kHipY + 0.03f, 0}}, {kIdleSeconds, {0, kHipY, 0}}});
    clip->AddTrack(
        "torso/armL", Prop::LocalEuler,
        {{0, {0, 0, -kArmRest}}, {h, {0, 0, -kArmRest - 5}}, {kIdleSeconds, {0, 0, -kArmRest}}});
    clip->AddTrack(
        "torso/armR", Prop::LocalEuler,
        {{0, {0, 0, kArmRest}}, {h, {0, 0, kArmRest + 5}}, {kIdleSeconds, {0, 0, kArmRest}}});
    return clip;
}

// Arms rise in the first quarter, dip from 150 to 110 degrees at 1.6 quarters, are up again at
// 2.2, hold until 3.2 and come down by the end. The torso peaks at quarters 1 and 3. Start and end
// match the first key of Idle, so the way back to it is smooth.
std::shared_ptr<AnimationClip> ShowoffClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "showoff";
    clip->length = kShowoffSeconds;
    const float q = kShowoffSeconds * 0.25f;
    // Builds the keys for one arm; -1 is the left and 1 the right, mirrored by the sign of the
    // angle.
    auto arm = [&](float side) {
        const Vec3 rest{0, 0, side * kArmRest}, up{0, 0, side * kArmUp};
        return std::vector<AnimationClip::Key>{
            {0, rest},      {q, up},        {q * 1.6f, {0, 0, side * (kArmUp - 40)}},
            {q * 2.2f, up}, {q * 3.2f, up}, {kShowoffSeconds, rest}};
    };
    clip->AddTrack("torso/armL", Prop::LocalEuler, arm(-1));
    clip->AddTrack("torso/armR", Prop::LocalEuler, arm(1));
    // A stamp: the whole figure hops.
    clip->AddTrack("torso", Prop::LocalPosition,
                   {{0, {0, kHipY, 0}},
                    {q, {0, kHipY + 0.12f, 0}},
                    {q * 2, {0, kHipY, 0}},
                    {q * 3, {0, kHipY + 0.12f, 0}},
                    {kShowoffSeconds, {0, kHipY, 0}}});
    return clip;
}
}  // namespace

GameObject* BuildBoss(PlateKindsKit& kit, GameObject* parent, int index) {
    // Throws for an index outside the table, before an object is made.
    const BossLook& look = kBosses.at(static_cast<size_t>(index));
    SceneKit& k = kit.kit();
    GameObject* root =
        k.Point("boss" + std::to_string(index + 1), parent, kBossAt, {0, Boss::kRestYaw, 0});
    root->transform().SetLocalScale(Vec3(kBossScale));
    // Bulk widens the body, the legs and the distance between the arms; heights and the head stay
    // the same. At bulk 1 the legs are about 0.22 wide and centred 0.17 from the middle.
    const float w = 0.62f * look.bulk;
    for (float x : {-1.0f, 1.0f}) {
        // Spans 0.085 to 0.935, so it ends inside both the boot, which is 0.14 high, and the body,
        // which starts at 0.89. The overlap of 0.045 hides the 0.03 rise of the torso in Idle.
        kit.Solid("leg", root, P::Cube, {x * w * 0.28f, kHipY * 0.5f + 0.06f, 0},
                  {w * 0.36f, kHipY - 0.05f, 0.26f}, look.trousers);
        kit.Solid("boot", root, P::Cube, {x * w * 0.28f, 0.07f, -0.04f}, {w * 0.4f, 0.14f, 0.36f},
                  kBoot);
    }
    GameObject* torso = k.Point("torso", root, {0, kHipY, 0});
    kit.Solid("body", torso, P::Cube, {0, 0.38f, 0}, {w, 0.78f, 0.42f}, look.shirt);
    // Slightly wider and deeper than the body, so that it shows in front of the shirt. The buckle
    // in turn sits on the belt's front at -0.22.
    kit.Solid("belt", torso, P::Cube, {0, 0.04f, 0}, {w + 0.02f, 0.09f, 0.44f}, look.trousers);
    kit.Solid("buckle", torso, P::Cube, {0, 0.04f, -0.23f}, {0.12f, 0.07f, 0.02f}, look.accent);
    kit.Solid("badge", torso, P::Cylinder, {-w * 0.25f, 0.55f, -0.22f}, {0.12f, 0.01f, 0.12f},
              look.accent, {90, 0, 0});
    GameObject* head = k.Point("head", torso, {0, 1.0f, 0});
    kit.Solid("skull", head, P::Sphere, {0, 0, 0}, {0.5f, 0.54f, 0.5f}, look.skin);
    kit.Solid("neck", torso, P::Cylinder, {0, 0.8f, 0}, {0.18f, 0.06f, 0.18f}, look.skin);
    Face(kit, head, look);
    HatOn(kit, head, look);
    for (float x : {-1.0f, 1.0f}) {
        // The joint is at the shoulder and the sleeve and hand hang below it, so turning the joint
        // swings the whole arm.
        GameObject* arm = k.Point(x < 0 ? "armL" : "armR", torso,
                                  {x * (w * 0.5f + 0.1f), kShoulderY, 0}, {0, 0, x * kArmRest});
        kit.Solid("sleeve", arm, P::Cube, {0, -0.28f, 0}, {0.18f, 0.6f, 0.2f}, look.shirt);
        GameObject* hand =
            kit.Solid("hand", arm, P::Sphere, {0, -0.64f, 0}, {0.17f, 0.17f, 0.17f}, look.skin);
        // The item is a child of the right hand and so follows it through the clips.
        if (x > 0) Accessory(kit, hand, look, index);
    }

    // It sits on the root because the track paths begin with "torso", a direct child of this
    // object.
    auto* animator = root->AddComponent<Animator>();
    animator->AddState({"Idle", IdleClip()});
    animator->AddState({"showoff", ShowoffClip(), 1.0f, "Idle"});
    animator->AddTransition("", "showoff", "showoff");
    animator->defaultState = "Idle";

    // Boss gets its animator directly, and both portraits, which are painted here if this is the
    // first request for them.
    auto* boss = root->AddComponent<Boss>();
    boss->self = animator;
    boss->bossName = look.name;
    boss->bossImg = boss_art::Portrait(index, false);
    boss->bigBossImg = boss_art::Portrait(index, true);
    return root;
}

}  // namespace rr

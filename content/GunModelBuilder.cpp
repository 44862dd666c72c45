/*
 * Builds a gun's model out of boxes, cylinders, capsules and spheres, and reports where its
 * muzzle, magazine and scope view sit. Build picks the method for the gun's shape; that method
 * places its parts through Box, Tube, Rod, Pill and Ball, which create the part in the kit and
 * pass it to Paint for a material chosen by colour. Metal and Glow run afterwards and replace that
 * material. Magazine is a separate step that uses the size Build reported. Materials are shared
 * between parts by name, so what a name contains decides which parts may differ.
 */
#include "content/GunModelBuilder.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "content/GunDesign.h"
#include "content/SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace rr {

namespace {
using P = PrimitiveType;

// Finishes every gun shares: dark steel for pins, bores and small parts,
// black rubber pads, bright fibre sights and blue-tinted glass.
constexpr Color kSteel{0.13f, 0.13f, 0.15f, 1};
// Gets the polished glint through ShineOf, although IsPolishedFinish does not know it. Metal would
// therefore give it the duller steel one.
constexpr Color kBrightSteel{0.62f, 0.64f, 0.68f, 1};
// ShineOf answers null for this colour, so rubber parts keep the plain material the kit gave them.
constexpr Color kRubber{0.07f, 0.07f, 0.07f, 1};
constexpr Color kFibreSight{1.0f, 0.55f, 0.08f, 1};
constexpr Color kGreenSight{0.35f, 1.0f, 0.3f, 1};
constexpr Color kLens{0.35f, 0.65f, 0.95f, 1};
constexpr Color kMagazine{0.16f, 0.16f, 0.18f, 1};

// A darker or lighter tone of a finish, for panels and edges that must read
// apart from the part they sit on.
Color Shade(const Color& c, float f) {
    // Alpha is kept and nothing is clamped; the factors used here, 0.6 to 0.75, only darken. The
    // result is no longer a named finish: walnut at 0.6 becomes about 0.35, 0.20, 0.10, which
    // ShineOf treats as satin and Finish leaves without grain.
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Streaks along a face with a few darker growth rings, light around 1 so
// that the wood's colour tints it. Made once and shared.
std::shared_ptr<Texture> WoodGrain() {
    // The static makes the lambda run once; later calls hand out the same texture.
    static const std::shared_ptr<Texture> grain = [] {
        constexpr int kSize = 64;
        constexpr float kTau = 6.2831853f;
        auto t = std::make_shared<Texture>("gunWoodGrain", kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // u and v run from 0 to 63/64, and the waves below complete whole periods over
                // that square, so the texture repeats without a seam. Keep the multipliers of kTau
                // whole when changing them.
                const float u = static_cast<float>(x) / kSize;
                const float v = static_cast<float>(y) / kSize;
                // Shifts the rings up and down by at most 0.08 of the height, about five pixels,
                // so that they do not run dead straight.
                const float wobble =
                    0.06f * std::sin(u * kTau * 1.0f + 1.7f) + 0.02f * std::sin(u * kTau * 3.0f);
                // The sixth power narrows each wave into a thin line: the crest stays 1, but
                // halfway down 0.5 has already dropped to about 0.016. Four such rings fit the
                // height.
                const float ring =
                    std::pow(0.5f + 0.5f * std::sin((v + wobble) * kTau * 4.0f), 6.0f);
                const float streak = 0.04f * std::sin(v * kTau * 23.0f + 2.0f * std::sin(u * kTau));
                // Runs from about 0.74, a ring's crest in a dark streak, to 1.04 between rings in
                // a light one.
                const float g = 1.0f - 0.22f * ring + streak;
                t->SetPixel(x, y, {g, g, g, 1});
            }
        t->MarkChanged();
        return t;
    }();
    return grain;
}

// How a finish catches the light; none for rubber.
const design::gun::Shine* ShineOf(const Color& c) {
    // The order of these tests matters. Polished finishes also pass IsMetalFinish, so they must be
    // caught before the steel line, or chrome and gold would lose their sharp glint. Whatever is
    // left over, such as polymer, paint and shaded tones, is satin.
    if (c == kRubber) return nullptr;
    if (IsWoodFinish(c)) return &design::gun::kWood;
    if (c == kBrightSteel || IsPolishedFinish(c)) return &design::gun::kPolished;
    if (c == kSteel || c == kMagazine || IsMetalFinish(c)) return &design::gun::kSteel;
    return &design::gun::kSatin;
}

// How much lighter than its metal the light's streak along a barrel is.
constexpr float kSheen = 0.55f;

// How far the rifles' magazines bend forward over their lower part.
constexpr float kMagazineCurve = -16.0f;
}  // namespace

// Places the parts under `model` and returns the matching points. spec.size is not applied here,
// so parts and points share the same unscaled space.
GunModelBuilder::Points GunModelBuilder::Build(GameObject* model, const GunSpec& spec) {
    switch (spec.model) {
        case GunModel::Pistol:
            return Pistol(model, spec);
        case GunModel::Revolver:
            return Revolver(model, spec);
        case GunModel::MachinePistol:
            return MachinePistol(model, spec);
        case GunModel::PumpShotgun:
            return PumpShotgun(model, spec);
        case GunModel::DoubleBarrel:
            return DoubleBarrel(model, spec);
        case GunModel::Smg:
            return Smg(model, spec);
        case GunModel::Rifle:
            return Rifle(model, spec);
        case GunModel::Sniper:
            return Sniper(model, spec);
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new GunModel is left out.
    return Pistol(model, spec);
}

// `mag` is the magazine's centre, so the shape reaches half of size.y above and below it. Its seat
// and tilt in the gun are not applied here.
void GunModelBuilder::Magazine(GameObject* mag, const GunSpec& spec, const Vec3& size) {
    const float plate = 0.01f;
    if (spec.model == GunModel::Rifle) {
        // Straight where it enters the gun, then swept forward.
        const float upper = size.y * 0.55f;
        // With the rifle's height of 0.2, the straight part takes 0.11 and the bent part 0.09. The
        // joint then lies at 0.1 - 0.11 = -0.01, just below the centre.
        const float lower = size.y - upper;
        Box("body", mag, {0, size.y * 0.5f - upper * 0.5f, 0}, {size.x, upper, size.z}, kMagazine);
        GameObject* bend =
            kit_.Point("bend", mag, {0, size.y * 0.5f - upper, 0}, {kMagazineCurve, 0, 0});
        // Hung from the joint, so its top edge stays on the straight part while the turn carries
        // its foot forward. The floor plate shares that parent and tilts along.
        Box("lower", bend, {0, -lower * 0.5f, 0}, {size.x, lower, size.z}, kMagazine);
        Box("floorPlate", bend, {0, -lower, 0}, {size.x * 1.15f, plate, size.z * 1.1f},
            spec.accent);
        return;
    }
    Box("body", mag, {0, 0, 0}, size, kMagazine);
    // Centred on the bottom face, so half of the plate's thickness sinks into the body and half
    // shows below it.
    Box("floorPlate", mag, {0, -size.y * 0.5f, 0}, {size.x * 1.15f, plate, size.z * 1.1f},
        spec.accent);
}

// --- Models -------------------------------------------------------------------------

GunModelBuilder::Points GunModelBuilder::Pistol(GameObject* g, const GunSpec& s) {
    // Slide over a polymer frame, the grip raked back.
    Box("slide", g, {0, 0.052f, 0.065f}, {0.062f, 0.066f, 0.29f}, s.body);
    // Slightly wider than the slide, 0.066 against 0.062, so the strips stand proud by 0.002 a
    // side instead of sharing its faces and flickering.
    for (int i = 0; i < 2; ++i)
        Box("serration", g, {0, 0.055f, -0.035f - 0.022f * static_cast<float>(i)},
            {0.066f, 0.05f, 0.008f}, kSteel);
    Box("ejectionPort", g, {0.026f, 0.07f, 0.09f}, {0.014f, 0.022f, 0.055f}, kSteel);
    // Spans 0.20 to 0.23 along z while the slide ends at 0.21, so a short stub shows. Its front
    // end is the muzzle returned below.
    Tube("barrel", g, {0, 0.05f, 0.215f}, 0.03f, 0.03f, kSteel);
    Box("frame", g, {0, 0.004f, 0.045f}, {0.056f, 0.036f, 0.26f}, s.accent);
    Box("beavertail", g, {0, 0.012f, -0.09f}, {0.05f, 0.016f, 0.03f}, s.accent, {-20, 0, 0});
    // Deep enough to hide the round standing in the seated magazine.
    Box("grip", g, {0, -0.095f, -0.055f}, {0.058f, 0.17f, 0.086f}, s.grip, {14, 0, 0});
    // Takes the grip's 14 degree tilt and is 0.003 wider a side; a different angle would let it
    // cut through the grip.
    Box("gripPanel", g, {0, -0.1f, -0.056f}, {0.064f, 0.12f, 0.06f}, Shade(s.grip, 0.7f),
        {14, 0, 0});
    Box("basePlate", g, {0, -0.179f, -0.071f}, {0.062f, 0.014f, 0.084f}, kSteel, {14, 0, 0});
    Box("hammer", g, {0, 0.062f, -0.088f}, {0.018f, 0.03f, 0.016f}, kSteel, {-15, 0, 0});
    TriggerGroup(g, {0, -0.055f, 0.05f}, 0.075f, s.accent);
    // Glow replaces the material, so the body colour handed to Box never shows. The same goes for
    // the other sights and the lenses.
    Glow(Box("frontSight", g, {0, 0.092f, 0.19f}, {0.01f, 0.014f, 0.014f}, s.body), kFibreSight);
    Box("rearSight", g, {0, 0.093f, -0.07f}, {0.042f, 0.016f, 0.014f}, kSteel);
    // In order: muzzle, magazine seat, its tilt and its size. The magazine leans by the grip's 14
    // degrees and is smaller than the grip in all three directions, so it stays inside. scopeEye
    // keeps its zero default.
    return {{0, 0.05f, 0.23f}, {0, -0.115f, -0.06f}, {14, 0, 0}, {0.045f, 0.15f, 0.065f}};
}

// Its magazine is the speed loader, turned by 90 degrees so that its 0.03 height lies along the
// barrel, just behind the drum.
GunModelBuilder::Points GunModelBuilder::Revolver(GameObject* g, const GunSpec& s) {
    Box("frame", g, {0, 0.04f, 0.02f}, {0.046f, 0.1f, 0.16f}, s.body);
    // The drum, wider than the frame, with flutes cut along it.
    Tube("cylinder", g, {0, 0.045f, 0.03f}, 0.1f, 0.09f, s.accent);
    // Each strip passes right through the drum and shows on both sides, so three of them at 0, 60
    // and 120 degrees give six flutes.
    for (int i = 0; i < 3; ++i)
        Box("flute", g, {0, 0.045f, 0.03f}, {0.104f, 0.014f, 0.064f}, kSteel,
            {0, 0, 60.0f * static_cast<float>(i)});
    Metal(Tube("barrel", g, {0, 0.07f, 0.225f}, 0.036f, 0.27f, s.body), s.body);
    Sheen(g, {0, 0.07f, 0.225f}, 0.036f, 0.27f, s.body);
    Tube("ejectorHousing", g, {0, 0.04f, 0.16f}, 0.024f, 0.14f, s.body);
    Box("rib", g, {0, 0.092f, 0.22f}, {0.016f, 0.012f, 0.27f}, s.body);
    Glow(Box("frontSight", g, {0, 0.103f, 0.34f}, {0.008f, 0.022f, 0.025f}, s.body), kFibreSight);
    Box("topStrap", g, {0, 0.095f, 0.03f}, {0.03f, 0.012f, 0.12f}, s.body);
    Box("hammer", g, {0, 0.095f, -0.062f}, {0.018f, 0.045f, 0.024f}, kSteel, {-25, 0, 0});
    Box("hammerSpur", g, {0, 0.12f, -0.08f}, {0.022f, 0.01f, 0.026f}, kSteel, {-25, 0, 0});
    // A curved wooden grip: a rounded upper part and a heel swept back.
    Box("gripFrame", g, {0, -0.03f, -0.055f}, {0.03f, 0.07f, 0.05f}, s.body, {18, 0, 0});
    // The capsule's y size is half its height, so 0.075 makes this part 0.15 tall.
    Pill("grip", g, {0, -0.07f, -0.072f}, {0.052f, 0.075f, 0.072f}, s.grip, {18, 0, 0});
    Pill("gripHeel", g, {0, -0.125f, -0.1f}, {0.054f, 0.04f, 0.07f}, s.grip, {34, 0, 0});
    TriggerGroup(g, {0, -0.05f, 0.02f}, 0.06f, s.body);
    // A speed loader drops the rounds into the cylinder.
    return {{0, 0.07f, 0.36f}, {0, 0.045f, -0.04f}, {90, 0, 0}, {0.08f, 0.03f, 0.08f}};
}

GunModelBuilder::Points GunModelBuilder::MachinePistol(GameObject* g, const GunSpec& s) {
    // Starts from the finished pistol and its points, so a change to Pistol shows here too. Only
    // the muzzle and the magazine's seat and size are replaced; the tilt stays.
    Points m = Pistol(g, s);
    // A ported compensator on the muzzle, a fore grip and a fire selector.
    Box("compensator", g, {0, 0.05f, 0.25f}, {0.058f, 0.058f, 0.06f}, s.accent);
    Box("port", g, {0, 0.08f, 0.25f}, {0.03f, 0.006f, 0.034f}, kSteel);
    Box("rail", g, {0, -0.018f, 0.14f}, {0.042f, 0.012f, 0.07f}, kSteel);
    Pill("foreGrip", g, {0, -0.065f, 0.15f}, {0.032f, 0.045f, 0.032f}, s.grip);
    Box("fireSelector", g, {0.034f, 0.015f, -0.01f}, {0.008f, 0.018f, 0.028f}, s.accent);
    // The compensator's front face: its centre at 0.25 plus half its length, 0.03.
    m.muzzle = {0, 0.05f, 0.28f};
    // The long magazine shows below the grip.
    m.magazineSize = {0.045f, 0.24f, 0.065f};
    // The longer magazine is seated lower so that its top ends about where the pistol's does. The
    // extra length goes downwards, out of the grip.
    m.magazineSeat = {0, -0.15f, -0.07f};
    return m;
}

// The returned magazine is the side saddle: 0.025 thick and centred at x 0.045, it lies against
// the receiver's right face at 0.033. The muzzle is the barrel's end, 0.52 + 0.38 = 0.90.
GunModelBuilder::Points GunModelBuilder::PumpShotgun(GameObject* g, const GunSpec& s) {
    Box("receiver", g, {0, 0.025f, 0.02f}, {0.066f, 0.1f, 0.26f}, s.body);
    Box("ejectionPort", g, {0.033f, 0.045f, 0.04f}, {0.006f, 0.024f, 0.07f}, kSteel);
    // Tube has already painted the part by its colour. A polymer-coloured body, as on ShotGun3,
    // would leave the barrel satin, so Metal puts steel over it.
    Metal(Tube("barrel", g, {0, 0.045f, 0.52f}, 0.04f, 0.76f, s.body), s.body);
    Box("rib", g, {0, 0.068f, 0.52f}, {0.012f, 0.008f, 0.74f}, kSteel);
    Glow(Ball("bead", g, {0, 0.075f, 0.88f}, 0.014f, s.body), kFibreSight);
    // The tube magazine under the barrel, the pump riding on it.
    Tube("tube", g, {0, 0.0f, 0.44f}, 0.034f, 0.6f, s.body);
    Tube("tubeCap", g, {0, 0.0f, 0.75f}, 0.038f, 0.025f, kSteel);
    Box("barrelBand", g, {0, 0.024f, 0.72f}, {0.02f, 0.05f, 0.02f}, s.body);
    Tube("pump", g, {0, 0.004f, 0.43f}, 0.062f, 0.2f, s.accent);
    // Rings at z 0.38, 0.43 and 0.48, a little thicker than the pump so that they stand out from
    // it.
    for (int i = 0; i < 3; ++i)
        Tube("pumpRidge", g, {0, 0.004f, 0.38f + 0.05f * static_cast<float>(i)}, 0.067f, 0.01f,
             Shade(s.accent, 0.6f));
    TriggerGroup(g, {0, -0.07f, -0.05f}, 0.07f, s.body);
    // Wooden stock: the wrist behind the receiver, dropping to the butt.
    Box("wrist", g, {0, 0.0f, -0.15f}, {0.05f, 0.08f, 0.1f}, s.grip, {-14, 0, 0});
    Box("stock", g, {0, -0.035f, -0.34f}, {0.056f, 0.11f, 0.34f}, s.accent, {-6, 0, 0});
    Box("stockToe", g, {0, -0.085f, -0.42f}, {0.054f, 0.07f, 0.2f}, s.accent, {-14, 0, 0});
    Box("buttPad", g, {0, -0.068f, -0.52f}, {0.06f, 0.17f, 0.025f}, kRubber, {-6, 0, 0});
    // Shells go into a side saddle on the receiver.
    return {{0, 0.045f, 0.9f}, {0.045f, 0.02f, 0.02f}, {0, 0, 0}, {0.025f, 0.07f, 0.16f}};
}

GunModelBuilder::Points GunModelBuilder::DoubleBarrel(GameObject* g, const GunSpec& s) {
    Box("action", g, {0, 0.02f, 0.0f}, {0.08f, 0.085f, 0.15f}, s.body);
    for (int side = -1; side <= 1; side += 2) {
        // Half of the barrels' 0.042 diameter, so the two tubes just touch on the centre line.
        // Change both numbers together.
        const float x = 0.021f * static_cast<float>(side);
        Metal(Tube("barrel", g, {x, 0.04f, 0.455f}, 0.042f, 0.77f, s.body), s.body);
        Sheen(g, {x, 0.04f, 0.455f}, 0.042f, 0.77f, s.body);
        Tube("bore", g, {x, 0.04f, 0.837f}, 0.028f, 0.006f, kRubber);
        Box("hammer", g, {x, 0.07f, -0.06f}, {0.012f, 0.032f, 0.02f}, kSteel, {-25, 0, 0});
    }
    Box("rib", g, {0, 0.064f, 0.45f}, {0.014f, 0.008f, 0.76f}, s.body);
    Glow(Ball("bead", g, {0, 0.074f, 0.82f}, 0.014f, s.body), kFibreSight);
    Box("forend", g, {0, 0.002f, 0.24f}, {0.07f, 0.045f, 0.22f}, s.accent);
    // Laid across the gun by the turn about z; at 0.084 it shows 0.002 past each side of the
    // action.
    Rod("hinge", g, {0, 0.0f, 0.075f}, 0.02f, 0.084f, kSteel, {0, 0, 90});
    Box("topLever", g, {0, 0.068f, -0.05f}, {0.016f, 0.008f, 0.05f}, kBrightSteel);
    // Two triggers, one a barrel.
    TriggerGroup(g, {0, -0.065f, -0.02f}, 0.075f, s.body);
    // Level with the trigger TriggerGroup places and 0.0175 behind it, still above the guard's
    // bar.
    Box("rearTrigger", g, {0, -0.04f, -0.045f}, {0.01f, 0.034f, 0.01f}, kSteel, {-12, 0, 0});
    Box("wrist", g, {0, -0.02f, -0.14f}, {0.048f, 0.075f, 0.16f}, s.grip, {-10, 0, 0});
    Box("stock", g, {0, -0.055f, -0.34f}, {0.056f, 0.12f, 0.3f}, s.accent, {-7, 0, 0});
    Box("buttPad", g, {0, -0.075f, -0.495f}, {0.058f, 0.15f, 0.02f}, kRubber, {-7, 0, 0});
    // The muzzle lies midway between the barrels, not in either. The shells sit on the right,
    // against the forend's side at x 0.035.
    return {{0, 0.04f, 0.84f}, {0.047f, 0.02f, 0.26f}, {0, 0, 0}, {0.025f, 0.06f, 0.14f}};
}

GunModelBuilder::Points GunModelBuilder::Smg(GameObject* g, const GunSpec& s) {
    Box("receiver", g, {0, 0.035f, 0.06f}, {0.062f, 0.09f, 0.34f}, s.body);
    Box("magwell", g, {0, -0.02f, 0.1f}, {0.052f, 0.05f, 0.075f}, s.body);
    // A short barrel in a vented shroud.
    Tube("shroud", g, {0, 0.04f, 0.3f}, 0.05f, 0.14f, s.accent);
    // The vents are dark strips slightly wider than the shroud, not real holes.
    for (int i = 0; i < 2; ++i)
        Box("vent", g, {0, 0.04f, 0.27f + 0.06f * static_cast<float>(i)}, {0.052f, 0.012f, 0.03f},
            kSteel);
    Tube("barrel", g, {0, 0.04f, 0.41f}, 0.024f, 0.12f, kSteel);
    Box("frontSight", g, {0, 0.08f, 0.34f}, {0.008f, 0.03f, 0.012f}, s.accent);
    Box("rearSight", g, {0, 0.09f, -0.07f}, {0.032f, 0.022f, 0.016f}, s.accent);
    Box("cockingHandle", g, {-0.04f, 0.055f, 0.16f}, {0.022f, 0.012f, 0.02f}, kSteel);
    Box("grip", g, {0, -0.075f, -0.06f}, {0.048f, 0.13f, 0.065f}, s.grip, {16, 0, 0});
    TriggerGroup(g, {0, -0.055f, 0.0f}, 0.07f, s.body);
    Pill("foreGrip", g, {0, -0.035f, 0.27f}, {0.034f, 0.05f, 0.034f}, s.grip);
    // A folding wire stock, opened.
    Tube("stockBarTop", g, {0, 0.05f, -0.25f}, 0.014f, 0.26f, kSteel);
    Tube("stockBarLow", g, {0, -0.01f, -0.25f}, 0.014f, 0.26f, kSteel);
    Box("buttPlate", g, {0, 0.02f, -0.385f}, {0.05f, 0.1f, 0.02f}, kRubber);
    // The top of the magazine reaches y -0.02, about halfway up into the magwell, so no gap shows
    // at its mouth.
    return {{0, 0.04f, 0.47f}, {0, -0.12f, 0.1f}, {4, 0, 0}, {0.04f, 0.2f, 0.055f}};
}

GunModelBuilder::Points GunModelBuilder::Rifle(GameObject* g, const GunSpec& s) {
    Box("lowerReceiver", g, {0, 0.0f, 0.06f}, {0.058f, 0.07f, 0.3f}, s.body);
    Box("upperReceiver", g, {0, 0.06f, 0.08f}, {0.064f, 0.06f, 0.34f}, s.body);
    Box("magwell", g, {0, -0.045f, 0.13f}, {0.054f, 0.05f, 0.1f}, s.body);
    // Round handguard, gas block with the front sight, barrel and brake.
    Tube("handguard", g, {0, 0.045f, 0.42f}, 0.075f, 0.34f, s.accent);
    // Takes the same position, diameter and length as the handguard; move or resize the two
    // together.
    Sheen(g, {0, 0.045f, 0.42f}, 0.075f, 0.34f, s.accent);
    Tube("barrel", g, {0, 0.04f, 0.7f}, 0.026f, 0.24f, kSteel);
    Box("gasBlock", g, {0, 0.07f, 0.61f}, {0.02f, 0.05f, 0.025f}, s.body);
    Box("frontSight", g, {0, 0.105f, 0.61f}, {0.008f, 0.026f, 0.008f}, kSteel);
    // Starts at 0.82, where the barrel ends, and runs to 0.89, the muzzle returned below.
    Tube("muzzleBrake", g, {0, 0.04f, 0.855f}, 0.036f, 0.07f, kSteel);
    // Carry handle with the rear sight over the receiver.
    Box("handlePostRear", g, {0, 0.11f, -0.04f}, {0.022f, 0.04f, 0.025f}, s.body);
    Box("handlePostFront", g, {0, 0.11f, 0.18f}, {0.022f, 0.04f, 0.025f}, s.body);
    Box("handle", g, {0, 0.138f, 0.07f}, {0.026f, 0.02f, 0.25f}, s.body);
    Box("rearSight", g, {0, 0.155f, -0.035f}, {0.016f, 0.016f, 0.02f}, kSteel);
    Box("chargingHandle", g, {0, 0.09f, -0.085f}, {0.04f, 0.012f, 0.02f}, kSteel);
    Box("grip", g, {0, -0.085f, -0.03f}, {0.048f, 0.13f, 0.066f}, s.grip, {18, 0, 0});
    TriggerGroup(g, {0, -0.07f, 0.04f}, 0.08f, s.body);
    Pill("foreGrip", g, {0, -0.035f, 0.46f}, {0.034f, 0.045f, 0.034f}, s.grip);
    // Buffer tube and stock.
    Tube("bufferTube", g, {0, 0.04f, -0.16f}, 0.04f, 0.16f, kSteel);
    Box("stock", g, {0, 0.025f, -0.33f}, {0.056f, 0.1f, 0.22f}, s.body, {-4, 0, 0});
    Box("buttPad", g, {0, 0.015f, -0.445f}, {0.062f, 0.14f, 0.02f}, kRubber);
    // The seat's tilt of -6 adds to the bend Magazine gives a rifle, so the lower half leans 22
    // degrees forward in the gun.
    return {{0, 0.04f, 0.89f}, {0, -0.13f, 0.13f}, {-6, 0, 0}, {0.045f, 0.2f, 0.09f}};
}

GunModelBuilder::Points GunModelBuilder::Sniper(GameObject* g, const GunSpec& s) {
    // A bolt action bedded in a full-length stock.
    Tube("receiver", g, {0, 0.035f, 0.03f}, 0.06f, 0.3f, s.body);
    Box("bedding", g, {0, -0.01f, 0.03f}, {0.07f, 0.07f, 0.3f}, s.grip);
    Box("forend", g, {0, 0.0f, 0.36f}, {0.066f, 0.066f, 0.42f}, s.grip);
    Box("grip", g, {0, -0.075f, -0.16f}, {0.05f, 0.12f, 0.07f}, s.grip, {20, 0, 0});
    Box("wrist", g, {0, -0.005f, -0.17f}, {0.056f, 0.06f, 0.12f}, s.grip);
    Box("buttStock", g, {0, -0.02f, -0.4f}, {0.062f, 0.13f, 0.36f}, s.grip);
    Box("cheekRest", g, {0, 0.058f, -0.4f}, {0.052f, 0.04f, 0.2f}, Shade(s.grip, 0.75f));
    Box("buttPad", g, {0, -0.025f, -0.592f}, {0.066f, 0.15f, 0.025f}, kRubber);
    Metal(Tube("barrel", g, {0, 0.035f, 0.66f}, 0.03f, 0.7f, s.accent), s.accent);
    Sheen(g, {0, 0.035f, 0.66f}, 0.03f, 0.7f, s.accent);
    // Continues the barrel from its end at 1.01 to 1.13, which is the muzzle. Lengthening the
    // barrel means moving the suppressor and the muzzle as well.
    Metal(Tube("suppressor", g, {0, 0.035f, 1.07f}, 0.05f, 0.12f, s.accent), s.accent);
    // Bolt handle on the right, ending in a round knob.
    Tube("boltShroud", g, {0, 0.035f, -0.135f}, 0.045f, 0.035f, s.body);
    // At 75 degrees the rod's outer end falls at about x 0.084, y 0.017, where the knob is
    // centred. Change the angle or length and the knob has to follow.
    Rod("boltHandle", g, {0.055f, 0.025f, -0.095f}, 0.012f, 0.06f, kBrightSteel, {0, 0, 75});
    Ball("boltKnob", g, {0.085f, 0.017f, -0.095f}, 0.03f, kBrightSteel);
    // The big scope: objective bell, turrets, eyepiece and two lenses.
    Metal(Tube("scopeBody", g, {0, 0.125f, 0.06f}, 0.05f, 0.3f, s.accent), s.accent);
    Sheen(g, {0, 0.125f, 0.06f}, 0.05f, 0.3f, s.accent);
    Metal(Tube("scopeBell", g, {0, 0.125f, 0.25f}, 0.085f, 0.08f, s.accent), s.accent);
    // Stands 0.003 in front of the bell's end, or the bell's own cap would hide the glowing disc.
    // The eye lens does the same at the rear.
    Glow(Tube("objectiveLens", g, {0, 0.125f, 0.291f}, 0.07f, 0.004f, s.accent), kLens);
    Metal(Tube("eyepiece", g, {0, 0.125f, -0.12f}, 0.068f, 0.07f, s.accent), s.accent);
    Glow(Tube("eyeLens", g, {0, 0.125f, -0.156f}, 0.056f, 0.004f, s.accent), kLens);
    Rod("turretTop", g, {0, 0.16f, 0.05f}, 0.032f, 0.03f, s.accent, {0, 0, 0});
    Rod("turretSide", g, {0.035f, 0.125f, 0.05f}, 0.032f, 0.03f, s.accent, {0, 0, 90});
    Box("mountFront", g, {0, 0.085f, 0.14f}, {0.026f, 0.035f, 0.026f}, kSteel);
    Box("mountRear", g, {0, 0.085f, -0.04f}, {0.026f, 0.035f, 0.026f}, kSteel);
    // A folded-down bipod under the forend's tip.
    Box("bipodMount", g, {0, -0.042f, 0.52f}, {0.03f, 0.02f, 0.03f}, kSteel);
    // The opposite turns spread the feet to about 0.038 either side, while the tops nearly meet
    // under the mount.
    Rod("bipodLeft", g, {-0.022f, -0.11f, 0.52f}, 0.012f, 0.13f, kSteel, {0, 0, -14});
    Rod("bipodRight", g, {0.022f, -0.11f, 0.52f}, 0.012f, 0.13f, kSteel, {0, 0, 14});
    TriggerGroup(g, {0, -0.075f, -0.08f}, 0.07f, s.body);
    Points m{{0, 0.035f, 1.13f}, {0, -0.065f, 0.06f}, {0, 0, 0}, {0.045f, 0.09f, 0.1f}};
    // The scope's view starts at its front lens and reaches past the muzzle.
    m.scopeEye = {0, 0.125f, 0.32f};
    // The other models leave scopeEye at zero, so zero means that the gun has no scope view.
    return m;
}

// --- Shared parts ---------------------------------------------------------------------

void GunModelBuilder::TriggerGroup(GameObject* g, const Vec3& at, float length,
                                   const Color& guard) {
    // `at` is the guard's bottom bar; its front post rises to the frame.
    Box("triggerGuard", g, at, {0.014f, 0.01f, length}, guard);
    // Centred 0.022 above the bar with a height of 0.045, so its foot meets the bar. The trigger
    // stands a tenth of the length behind the middle, whatever the guard's length.
    Box("triggerGuardFront", g, at + Vec3(0, 0.022f, length * 0.5f), {0.014f, 0.045f, 0.01f}, guard,
        {-10, 0, 0});
    Box("trigger", g, at + Vec3(0, 0.025f, -length * 0.1f), {0.009f, 0.036f, 0.01f}, kSteel,
        {-12, 0, 0});
}

void GunModelBuilder::Sheen(GameObject* g, const Vec3& at, float diameter, float length,
                            const Color& c) {
    // The strip's top lies at 0.51 of the diameter, just outside the round surface at 0.5, so it
    // shows along the crown while most of it is buried. It is a little shorter than the tube so
    // that it ends before the rims.
    Box("sheen", g, at + Vec3(0, diameter * 0.46f, 0),
        {diameter * 0.28f, diameter * 0.1f, length * 0.96f},
        Color::Lerp(c, Color::White(), kSheen));
}

GameObject* GunModelBuilder::Box(const std::string& name, GameObject* g, const Vec3& at,
                                 const Vec3& size, const Color& c, const Vec3& euler) {
    // The colour goes to the kit as well as to Paint because rubber keeps the kit's material. The
    // other four part helpers do likewise.
    return Paint(kit_.Part(name, g, P::Cube, at, size, c, euler), c);
}

GameObject* GunModelBuilder::Tube(const std::string& name, GameObject* g, const Vec3& at,
                                  float diameter, float length, const Color& c) {
    return Paint(kit_.Tube(name, g, at, diameter, length, c), c);
}

GameObject* GunModelBuilder::Rod(const std::string& name, GameObject* g, const Vec3& at,
                                 float diameter, float length, const Color& c, const Vec3& euler) {
    // The cylinder primitive stands 2 high.
    return Paint(kit_.Part(name, g, P::Cylinder, at, {diameter, length * 0.5f, diameter}, c, euler),
                 c);
}

GameObject* GunModelBuilder::Pill(const std::string& name, GameObject* g, const Vec3& at,
                                  const Vec3& size, const Color& c, const Vec3& euler) {
    // The capsule primitive stands 2 high: `size.y` is half its height.
    return Paint(kit_.Part(name, g, P::Capsule, at, size, c, euler), c);
}

GameObject* GunModelBuilder::Ball(const std::string& name, GameObject* g, const Vec3& at,
                                  float diameter, const Color& c) {
    return Paint(kit_.Part(name, g, P::Sphere, at, Vec3(diameter), c), c);
}

GameObject* GunModelBuilder::Paint(GameObject* part, const Color& c) {
    return Finish(part, c, ShineOf(c));
}

// Meant for parts that are metal by nature. Do not pass a wood colour: Finish would pick the
// shared grain material and write steel's glint into it, changing every wooden part.
GameObject* GunModelBuilder::Metal(GameObject* part, const Color& c) {
    return Finish(part, c, IsPolishedFinish(c) ? &design::gun::kPolished : &design::gun::kSteel);
}

GameObject* GunModelBuilder::Finish(GameObject* part, const Color& c,
                                    const design::gun::Shine* shine) {
    if (!shine) return part;
    // One material a finish and colour, kept apart from the scenery's own
    // materials of that colour so that only the guns shine.
    std::shared_ptr<Material> m;
    if (IsWoodFinish(c)) {
        // The name carries no shine, as wood comes here with a single one.
        m = kit_.NamedMaterial(fmt::format("gunWood {:.3f},{:.3f},{:.3f}", c.r, c.g, c.b), c);
        if (!m->baseMap()) m->SetTexture(Material::kBaseMap, WoodGrain());
    } else {
        // The shine belongs in the name because one colour can need two: polymer is satin on a
        // grip, "shine 0.12/14", and steel on a barrel, "shine 0.40/24". Under one name, the last
        // part painted would set the glint for both.
        m = kit_.NamedMaterial(fmt::format("gun {:.3f},{:.3f},{:.3f} shine {:.2f}/{:.0f}", c.r, c.g,
                                           c.b, shine->specular, shine->shininess),
                               c);
    }
    // Written again for each part, but parts that share a name bring the same values.
    m->specular = shine->specular;
    m->shininess = shine->shininess;
    // The part must already carry a MeshRenderer; the result is used without a check.
    part->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
    return part;
}

// Has to come last on a part, since a later Paint or Metal would replace the glowing material.
void GunModelBuilder::Glow(GameObject* part, const Color& c) {
    part->GetComponent<MeshRenderer>()->SetSharedMaterial(kit_.MaterialFor(c, true));
}

}  // namespace rr

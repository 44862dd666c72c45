#pragma once
#include <array>

#include "platform/core/Math.h"

// Every value the scene sets for the logs theme: the log holder on the
// stand's logs variant with its sawhorse rests and post, and the log
// templates with their painted targets and pieces. Variant space is the
// stand's: +x down the range (away from the shooter), +y up, +z across the
// lane; the variant rests one unit above the stand's foot.
namespace rr::design::logs {

// --- The log holder (stand c(2) c(0)) -----------------------------------------------
inline constexpr Vec3 kHolderAt{-0.05f, 0, 0};
inline constexpr float kGroundY = -1.0f;  // the stand's foot, in holder space
// Where a log is built (c(2) c(0) c(2)): the centre of the log.
inline constexpr Vec3 kLogAt{0, 0.72f, 0};
// The sawhorses at the log's ends (c(0), c(1)).
inline constexpr float kRestZ = 0.62f;
inline constexpr Vec3 kBeamSize{0.46f, 0.07f, 0.09f};
inline constexpr float kLegWidth = 0.06f;
inline constexpr float kLegSplayDegrees = 12.0f;
inline constexpr float kLegFootX = 0.2f;
// The post under the log's middle, hidden while the log lies broken.
inline constexpr float kPostWidth = 0.09f;
inline constexpr Color kRestWood{0.55f, 0.40f, 0.24f, 1};
inline constexpr Color kPostWood{0.36f, 0.24f, 0.14f, 1};

// --- The logs -------------------------------------------------------------------
inline constexpr float kLogRadius = 0.2f;
inline constexpr float kLogLength = 1.7f;
inline constexpr int kPieces = 5;
inline constexpr float kPieceMass = 1.2f;
inline constexpr int kSplinters = 3;
inline constexpr Vec3 kSplinterSize{0.05f, 0.05f, 0.3f};
inline constexpr float kSplinterMass = 0.3f;
// The painted targets nailed on the log's front, at c(1) c(3) and c(1) c(4).
inline constexpr float kTargetRadius = 0.16f;
inline constexpr float kTargetDepth = 0.04f;
inline constexpr float kTargetZ = 0.42f;
inline constexpr float kTargetAhead = 0.03f;  // in front of the bark
// A fresh face is a little dull; every hit paints it bright.
inline constexpr Color kFreshFace{0.78f, 0.74f, 0.70f, 1};
inline constexpr Color kFaceBoard{0.80f, 0.64f, 0.42f, 1};
inline constexpr int kFacePixels = 128;
inline constexpr Color kFaceInk{0.12f, 0.10f, 0.09f, 1};
inline constexpr Color kFaceCream{0.97f, 0.93f, 0.84f, 1};

struct Variant {
    const char* name;
    Color bark;
    Color cut;                  // the sawn end faces
    Color knot;                 // bark marks
    Color paint;                // the targets' rings
    std::array<int, 2> points;  // of the targets at c(1) c(3) and c(1) c(4)
};
inline constexpr std::array<Variant, 2> kVariants = {{
    {"oakLog",
     {0.40f, 0.27f, 0.16f, 1},
     {0.86f, 0.70f, 0.46f, 1},
     {0.26f, 0.17f, 0.10f, 1},
     {0.84f, 0.16f, 0.13f, 1},
     {10, 20}},
    {"birchLog",
     {0.90f, 0.88f, 0.82f, 1},
     {0.92f, 0.80f, 0.58f, 1},
     {0.16f, 0.15f, 0.14f, 1},
     {0.15f, 0.42f, 0.78f, 1},
     {15, 25}},
}};

}  // namespace rr::design::logs

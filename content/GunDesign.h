#pragma once

// How the guns' surfaces catch the light: the strength of each finish's
// glint and its shininess (the higher, the smaller and sharper the glint).
namespace rr::design::gun {

struct Shine {
    float specular;
    float shininess;
};

// Blued and bare steel: barrels, pins, triggers, magazines, mounts.
inline constexpr Shine kSteel{0.4f, 24};
// Chrome, gold and polished steel: a small bright glint.
inline constexpr Shine kPolished{0.6f, 48};
// Polymer and painted finishes: a faint satin sheen.
inline constexpr Shine kSatin{0.12f, 14};
// Oiled wood: weak and broad.
inline constexpr Shine kWood{0.1f, 8};

}  // namespace rr::design::gun

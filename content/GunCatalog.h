#pragma once
#include <string>
#include <vector>

#include "game/economy/GunType.h"
#include "platform/core/Math.h"

namespace rr {

// How a gun's model is put together from primitives.
enum class GunModel {
    Pistol,
    Revolver,
    MachinePistol,
    PumpShotgun,
    DoubleBarrel,
    Smg,
    Rifle,
    Sniper
};

// The designer values of one of the player's guns.
struct GunSpec {
    std::string name;
    GunType type;
    GunModel model;
    float rateOfFire;   // seconds between shots of continuous fire
    int magazineSlots;  // 1: every bullet drops into one slot; 3: one slot each
    float size;         // scales the model
    Color body, accent, grip;
    std::string shotSound;
    std::string bulletTag;
};

// The seventeen guns in shop order; guns of one kind are consecutive.
const std::vector<GunSpec>& GunCatalog();

// Whether one of the catalogue's finishes is wood, whose parts show a grain.
bool IsWoodFinish(const Color& finish);
// Whether one is bare or plated metal, and whether that metal is polished
// bright (chrome, gold).
bool IsMetalFinish(const Color& finish);
bool IsPolishedFinish(const Color& finish);

}  // namespace rr

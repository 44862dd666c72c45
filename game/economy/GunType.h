#pragma once
#include <string_view>

namespace rr {

// A shop gun's kind; guns of one kind are consecutive in shop order.
enum class GunType {
    PISTOL = 0,
    SHOTGUN = 1,
    SMG = 2,
    ASSAULT_RIFLE = 3,
    SNIPER_RIFLE = 4,
};

inline constexpr int kGunTypes = 5;

// The kind's name as the code spells it (ASSAULT_RIFLE).
constexpr std::string_view GunTypeName(GunType type) {
    switch (type) {
        case GunType::PISTOL:
            return "PISTOL";
        case GunType::SHOTGUN:
            return "SHOTGUN";
        case GunType::SMG:
            return "SMG";
        case GunType::ASSAULT_RIFLE:
            return "ASSAULT_RIFLE";
        case GunType::SNIPER_RIFLE:
            return "SNIPER_RIFLE";
    }
    return "PISTOL";
}

}  // namespace rr

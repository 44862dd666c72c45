#pragma once

namespace rr {

// A shop gun's kind; guns of one kind are consecutive in shop order.
enum class GunType {
    PISTOL = 0,
    SHOTGUN = 1,
    SMG = 2,
    ASSAULT_RIFLE = 3,
    SNIPER_RIFLE = 4,
};

}  // namespace rr

/*
 * Holds the table of the player's guns, with each one's handling, colours, sound and bullet tag,
 * and tells which colours count as wood, metal or polished metal. The table takes its colours from
 * the constants at the top, and the three finish tests compare against those same constants, so a
 * colour doubles as a material tag. The model builder leans on this: it picks a part's glint, and
 * the grain for wood, from the colour alone. Nothing has to be called first.
 */
#include "content/GunCatalog.h"

namespace rr {

namespace {
// Light enough that the guns' edges and parts read against a dark room and
// catch the stage lights; the darkest finish still shows its shape.
constexpr Color kGunMetal{0.40f, 0.42f, 0.46f, 1};
constexpr Color kBlued{0.26f, 0.31f, 0.42f, 1};
constexpr Color kChrome{0.72f, 0.73f, 0.76f, 1};
// No finish test below accepts this one, so a part in it gets the satin sheen unless the builder
// asks for metal outright, as it does for barrels.
constexpr Color kPolymer{0.20f, 0.20f, 0.22f, 1};
// The one colour IsWoodFinish accepts. Another wood has to be added there as well, or its parts
// come out satin and without grain.
constexpr Color kWalnut{0.58f, 0.34f, 0.16f, 1};
constexpr Color kTan{0.72f, 0.60f, 0.42f, 1};
constexpr Color kOlive{0.33f, 0.38f, 0.22f, 1};
constexpr Color kGold{0.86f, 0.68f, 0.22f, 1};
constexpr Color kRed{0.70f, 0.14f, 0.12f, 1};
constexpr Color kTeal{0.10f, 0.50f, 0.52f, 1};
constexpr Color kSnow{0.88f, 0.89f, 0.90f, 1};
}  // namespace

// The table is built on the first call and then kept until the program ends, so references to its
// entries stay valid between calls.
const std::vector<GunSpec>& GunCatalog() {
    // Slow guns (above 0.5 s between shots) make the opponents score less in
    // the log and archery themes; the machine guns are the fast ones.
    static const std::vector<GunSpec> guns = {
        // Pistols
        {"Scout 9", GunType::PISTOL, GunModel::Pistol, 0.40f, 1, 1.0f, kGunMetal, kPolymer,
         kPolymer, "shot", "pistolBullet"},
        {"SM250", GunType::PISTOL, GunModel::Revolver, 0.60f, 1, 1.05f, kChrome, kGunMetal, kWalnut,
         "shotHeavy", "pistolBullet"},
        {"Desert Hawk", GunType::PISTOL, GunModel::Pistol, 0.52f, 1, 1.2f, kGold, kGunMetal,
         kPolymer, "shotHeavy", "pistolBullet"},
        {"Viper Auto", GunType::PISTOL, GunModel::MachinePistol, 0.18f, 1, 1.0f, kPolymer, kRed,
         kPolymer, "shot", "pistolBullet"},
        // Shotguns
        {"Pump 12", GunType::SHOTGUN, GunModel::PumpShotgun, 0.70f, 3, 1.0f, kBlued, kWalnut,
         kWalnut, "shotHeavy", "shotgunShell"},
        {"Double Deuce", GunType::SHOTGUN, GunModel::DoubleBarrel, 0.85f, 3, 1.0f, kGunMetal,
         kWalnut, kWalnut, "shotHeavy", "shotgunShell"},
        {"ShotGun3", GunType::SHOTGUN, GunModel::PumpShotgun, 0.55f, 3, 1.05f, kPolymer, kOlive,
         kPolymer, "shotHeavy", "shotgunShell"},
        // SMGs
        {"Hornet", GunType::SMG, GunModel::Smg, 0.12f, 1, 1.0f, kPolymer, kGunMetal, kPolymer,
         "shot", "smgBullet"},
        {"Stinger", GunType::SMG, GunModel::Smg, 0.10f, 1, 0.95f, kTan, kPolymer, kPolymer, "shot",
         "smgBullet"},
        {"Buzzsaw", GunType::SMG, GunModel::Smg, 0.14f, 1, 1.1f, kTeal, kPolymer, kPolymer, "shot",
         "smgBullet"},
        // Assault rifles
        {"Ranger", GunType::ASSAULT_RIFLE, GunModel::Rifle, 0.25f, 3, 1.0f, kPolymer, kGunMetal,
         kPolymer, "shot", "rifleBullet"},
        {"Falcon", GunType::ASSAULT_RIFLE, GunModel::Rifle, 0.20f, 3, 1.05f, kTan, kPolymer,
         kPolymer, "shot", "rifleBullet"},
        {"Bulldog", GunType::ASSAULT_RIFLE, GunModel::Rifle, 0.34f, 3, 1.1f, kOlive, kGunMetal,
         kWalnut, "shotHeavy", "rifleBullet"},
        {"Tempest", GunType::ASSAULT_RIFLE, GunModel::Rifle, 0.16f, 3, 1.0f, kSnow, kPolymer,
         kPolymer, "shot", "rifleBullet"},
        // Sniper rifles
        {"Longshot", GunType::SNIPER_RIFLE, GunModel::Sniper, 0.90f, 3, 1.0f, kOlive, kPolymer,
         kOlive, "shotHeavy", "sniperBullet"},
        {"Hawkeye", GunType::SNIPER_RIFLE, GunModel::Sniper, 1.10f, 3, 1.1f, kGunMetal, kPolymer,
         kWalnut, "shotHeavy", "sniperBullet"},
        {"Whisper", GunType::SNIPER_RIFLE, GunModel::Sniper, 0.75f, 3, 0.95f, kPolymer, kTeal,
         kPolymer, "shotHeavy", "sniperBullet"},
    };
    return guns;
}

bool IsWoodFinish(const Color& finish) {
    return finish == kWalnut;
}

// Polished finishes count as metal too, so code that treats chrome and gold apart has to ask
// IsPolishedFinish first, as ShineOf in the model builder does.
bool IsMetalFinish(const Color& finish) {
    return finish == kGunMetal || finish == kBlued || IsPolishedFinish(finish);
}

bool IsPolishedFinish(const Color& finish) {
    return finish == kChrome || finish == kGold;
}

}  // namespace rr

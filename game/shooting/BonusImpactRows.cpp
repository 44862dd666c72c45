/*
 * Answers a projectile's hits on bonus objects, each handler working on the Impact of one contact.
 * Points and money are paid only while the mechanic is BONUS and a BonusLevelManager exists; the
 * flap turn, sign flash, haptics and impact effects run regardless. A flap's points are drawn at
 * random, while signs and archery pieces carry theirs in GainBonus.
 */
#include "game/shooting/BonusImpactRows.h"

#include <array>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/GainBonus.h"
#include "game/shooting/Impact.h"
#include "game/shooting/ShootingBullet.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace rr::bonus_rows {

namespace {
// A flap folds down at once and stands up again two seconds later.
constexpr Vec3 kFlapDown{0, 0, -90};
constexpr Vec3 kFlapUp{0, 0, 0};
constexpr float kFlapTurn = 0.2f;
constexpr float kFlapStayDown = 2.0f;
constexpr std::array<int, 5> kFlapPoints{10, 15, 30, 25, 20};
constexpr float kFlapFont = 50.0f;
constexpr float kSignFont = 35.0f;
constexpr float kArcheryFont = 40.0f;
constexpr Color kSignFlash{0, 1, 0, 1};
constexpr float kSignFlashSeconds = 0.3f;

bool InBonus(const Impact& i) {
    return i.mechanic() == MechanicState::BONUS && BonusLevelManager::Instance;
}

// Shows the points at the projectile and bursts money where it struck.
void PayAt(Impact& i, int point, float font) {
    // The manager is dereferenced unchecked, so callers must have passed InBonus first.
    BonusLevelManager& bonus = *BonusLevelManager::Instance;
    bonus.ShowPoint(i.bullet.transform(), point, font);
    bonus.PlayBonusMoneyParticleAt(i.other.transform().position());
}

int PointOf(const Impact& i) {
    const auto* gain = i.other.GetComponent<GainBonus>();
    return gain ? gain->point : 0;
}
}  // namespace

void PickupBurst(Impact& i) {
    if (InBonus(i))
        BonusLevelManager::Instance->PlayBonusMoneyParticleAt(i.other.transform().position());
}

void FlapHit(Impact& i) {
    Transform& flap = i.other.transform();
    Tweens::Rotate(flap, kFlapDown, kFlapTurn);
    // The delay counts from the hit: 2.0 + 0.2 = 2.2 s, which leaves two full seconds down after
    // the fall.
    Tweens::Rotate(flap, kFlapUp, kFlapTurn).SetDelay(kFlapStayDown + kFlapTurn);
    if (InBonus(i)) {
        const int pick = i.engine().random.Range(0, static_cast<int>(kFlapPoints.size()));
        PayAt(i, kFlapPoints[static_cast<size_t>(pick)], kFlapFont);
    }
    i.Haptic(HapticKind::Medium);
    i.PlayMetalImpact();
}

void SignHit(Impact& i) {
    if (InBonus(i)) PayAt(i, PointOf(i), kSignFont);
    if (auto* face = i.other.GetComponent<SpriteRenderer>()) {
        // The sign may be gone before the flash ends, so the second tween starts only if the Ref
        // still holds. It fades to white, not to whatever colour the sign had before.
        Ref<SpriteRenderer> held(face);
        UiTweens::ColorTo(*face, kSignFlash, kSignFlashSeconds).OnComplete([held] {
            if (SpriteRenderer* f = held.get())
                UiTweens::ColorTo(*f, Color::White(), kSignFlashSeconds);
        });
    }
    i.Haptic(HapticKind::Medium);
    i.PlayWoodImpact();
}

void ArcheryPieceHit(Impact& i) {
    if (InBonus(i)) PayAt(i, PointOf(i), kArcheryFont);
}

}  // namespace rr::bonus_rows

// The game's impact table: one list of rows keyed by the touched object's tag,
// in the order they are tested. Each target kind adds its rows here, at its
// place in the list, calling that kind's own operations; rows of one tag stay
// together and the first row whose condition holds applies. A tag with no row
// only retires the projectile.
#include <string>
#include "game/shooting/BonusImpactRows.h"
#include "game/shooting/Impact.h"
#include "game/shooting/ImpactTable.h"
#include "game/shooting/ShootingBullet.h"
#include "game/shooting/ShotRules.h"

#include "game/flow/GameManager.h"
#include "game/targets/ArcheryTarget.h"
#include "game/targets/BarrelGroup.h"
#include "game/targets/BottleGroup.h"
#include "game/targets/BreakableFarmGroup.h"
#include "game/targets/BreakableRopeObj.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/MetalPointGroup.h"
#include "game/targets/PlateTarget.h"
#include "game/targets/Target.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/WoodenTarget.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {

constexpr float kScaleDownObstaclesDelay = 0.5f;
constexpr const char* kHeadShotText = "HEADSHOT!";

bool IsSpray(const Impact& i) {
    return i.mechanic() == MechanicState::SPRAY;
}

bool IsBreakableTheme(int kind) {
    return kind == shot::kFarmTheme || kind == shot::kCellTheme;
}

void StopMoving(Target& stand) {
    if (stand.currentThemeTarget) Tweens::KillTarget(stand.currentThemeTarget);
}

// --- "zeroPoint": the board around a target, a miss ------------------------

bool BoardInBreakableTheme(const Impact& i) {
    return !IsSpray(i) && IsBreakableTheme(i.themeKind());
}

// In the farm and cell themes the board ends the stage and counts what the
// projectile broke on its way; only a clean miss is reported.
void BoardAfterBreakables(Impact& i) {
    Target* stand = i.other.GetComponent<Target>();
    if (!stand) stand = i.TargetInParents();
    if (stand) stand->plusScoreAnim();
    if (!i.bullet.istrig) i.SendMiss();
    i.Haptic(HapticKind::Selection);
}

bool BoardElsewhere(const Impact& i) {
    return !IsSpray(i) && !IsBreakableTheme(i.themeKind());
}

void BoardMiss(Impact& i) {
    i.SendMiss();
    i.Haptic(HapticKind::Failure);
    i.PlayMetalImpact();
    if (Target* stand = i.other.GetComponent<Target>()) {
        stand->plusScoreAnim();
        StopMoving(*stand);
    } else if (Target* above = i.TargetInParents()) {
        above->plusScoreAnim();
        above->PlayMetalImpactAt(i.bullet.gameObject());
        StopMoving(*above);
    }
}

// --- "shotCatcher": the single shot of a stage flew past everything -------------

bool SingleShotPending(const Impact& i) {
    return i.mechanic() == MechanicState::NORMAL && GameManager::Instance &&
           GameManager::Instance->gameState == GameState::SHOOTING_END;
}

// Counts as a miss on the stage's stand, as the board would: the stand goes
// down and the course goes on instead of waiting for a shot that never lands.
void CaughtMiss(Impact& i) {
    auto* gm = GameManager::Instance;
    const int stage = i.stage();
    if (stage < 0 || static_cast<size_t>(stage) >= gm->targets.size()) return;
    GameObject* standObject = gm->targets[static_cast<size_t>(stage)];
    Target* stand = standObject ? standObject->GetComponent<Target>() : nullptr;
    if (!stand) return;
    i.SendMiss();
    i.Haptic(HapticKind::Failure);
    stand->plusScoreAnim();
    StopMoving(*stand);
}

// --- "targetCircle": a score ring of the classic target ------------------------

bool HasRing(const Impact& i) {
    return i.other.GetComponent<TargetCircle>() != nullptr;
}

void RingHit(Impact& i) {
    TargetCircle& ring = *i.other.GetComponent<TargetCircle>();
    i.Haptic(HapticKind::Rigid);
    i.PlayWoodImpact();
    i.PlayerScores(ring.GetPointFromTarget());
    const bool headShot = ring.point >= shot::kHeadShotPoints &&
                          i.themeKind() == shot::kClassicTheme && i.stage() == shot::kThirdStage;
    if (UIManager::Instance)
        UIManager::Instance->OpenFeedbackText(static_cast<float>(ring.point),
                                              headShot ? kHeadShotText : "");
    if (headShot) i.Haptic(HapticKind::Heavy);
    if (Target* stand = i.TargetInParents()) {
        stand->Schedule("ScaleDownObstacles", kScaleDownObstaclesDelay);
        StopMoving(*stand);
    }
}

void RingWithoutScore(Impact& i) {
    i.Haptic(HapticKind::Rigid);
}

template <class Group>
Group* GroupOfParent(const Impact& i) {
    Transform* parent = i.other.transform().parent();
    return parent ? parent->gameObject()->GetComponent<Group>() : nullptr;
}

// --- "Pickup": a bottle of a bottle arrangement ----------------------------------

void BottleHit(Impact& i) {
    if (auto* group = GroupOfParent<BottleGroup>(i)) {
        i.Haptic(HapticKind::Medium);
        group->TriggerAfterShooting();
    }
    bonus_rows::PickupBurst(i);
}

// --- "woodenTarget": a painted target on a log -------------------------------------

bool HasWoodenTarget(const Impact& i) {
    return i.other.GetComponent<WoodenTarget>() != nullptr;
}

void WoodenTargetHit(Impact& i) {
    i.Haptic(HapticKind::Selection);
    i.other.GetComponent<WoodenTarget>()->AddPointToGroup();
    i.WoodenImpact();
}

// --- "cityTarget": an object thrown up by the city stand ---------------------------

constexpr float kCityLabelRise = 1.0f;
constexpr float kCityLabelSeconds = 1.0f;

bool HasCityBrekable(const Impact& i) {
    return i.other.GetComponent<CityBrekable>() != nullptr;
}

void CityHit(Impact& i) {
    const int point = i.other.GetComponent<CityBrekable>()->point;
    i.Haptic(HapticKind::Medium);
    i.PlayerScores(point);
    GameManager* gm = GameManager::Instance;
    Scene& scene = *i.other.scene();
    if (!gm || gm->pointCity.empty() || !scene.HasTemplate(gm->pointCity)) return;
    const Transform& at = i.bullet.transform();
    GameObject* label = scene.Instantiate(gm->pointCity, at.position(), at.rotation());
    if (auto* text = label->GetComponent<WorldText>()) text->SetText("+" + std::to_string(point));
    Ref<GameObject> held(label);
    Tweens::MoveY(label->transform(), kCityLabelRise, kCityLabelSeconds)
        .SetRelative()
        .SetTarget(label)
        .OnComplete([held] {
            if (GameObject* l = held.get()) l->scene()->Destroy(l);
        });
}

// --- passages: breakable farm and cell objects ---------------------------------------

constexpr int kPassagePoints = 50;

// A farm object sits on a holder of the farm group.
void FarmPassage(Impact& i) {
    Transform* group = i.other.transform().Ancestor(2);
    if (auto* farm = group ? group->gameObject()->GetComponent<BreakableFarmGroup>() : nullptr)
        farm->AddPoint(kPassagePoints);
}

void RopePassage(Impact& i) {
    if (auto* rope = i.other.GetComponent<BreakableRopeObj>()) rope->AddPoint(kPassagePoints);
}

// --- "metalTargetObj": a metal plate with a printed value ---------------------

bool HasMetalGroup(const Impact& i) {
    return GroupOfParent<MetalPointGroup>(i) != nullptr;
}

void MetalPlateHit(Impact& i) {
    i.Haptic(HapticKind::Selection);
    GroupOfParent<MetalPointGroup>(i)->AddPoint(MetalPointGroup::PrintedValue(i.other));
    i.WoodenImpact();
}

// --- "barrelTarget": a drum of a barrel stack -------------------------------------

bool HasBarrelGroup(const Impact& i) {
    return GroupOfParent<BarrelGroup>(i) != nullptr;
}

// Every hit sets the stack free and counts the broken drums a second later.
void BarrelHit(Impact& i) {
    BarrelGroup& group = *GroupOfParent<BarrelGroup>(i);
    group.ActivateAllBarrels();
    i.Haptic(HapticKind::Selection);
    group.Schedule("CalculatePoints", BarrelGroup::kCountDelay);
    i.WoodenImpact();
}

// --- "archeryTargetObj": the painted face of an archery target ------------------

bool HasArcheryTarget(const Impact& i) {
    return i.other.GetComponent<ArcheryTarget>() != nullptr;
}

void ArcheryHit(Impact& i) {
    i.other.GetComponent<ArcheryTarget>()->CountPoints();
    i.Haptic(HapticKind::Selection);
    i.WoodenImpact();
}

// --- "plateTargetObj": a clay plate of a plate wheel ------------------------------

bool HasPlateTarget(const Impact& i) {
    return i.other.GetComponent<PlateTarget>() != nullptr;
}

void PlateHit(Impact& i) {
    i.other.GetComponent<PlateTarget>()->CheckPlates();
    i.Haptic(HapticKind::Selection);
}

constexpr ImpactRow kContactRows[] = {
    {shot::kBoardTag, BoardInBreakableTheme, BoardAfterBreakables, "board after breakables"},
    {shot::kBoardTag, BoardElsewhere, BoardMiss, "board miss"},
    {shot::kBoardTag, IsSpray, nullptr, "board in spray"},
    {shot::kCatcherTag, SingleShotPending, CaughtMiss, "caught miss"},
    {shot::kRingTag, HasRing, RingHit, "ring"},
    {shot::kRingTag, nullptr, RingWithoutScore, "ring without score"},
    {BottleGroup::kBottleTag, nullptr, BottleHit, "bottle"},
    {WoodenTarget::kTag, HasWoodenTarget, WoodenTargetHit, "log target"},
    {MetalPointGroup::kPlateTag, HasMetalGroup, MetalPlateHit, "metal plate"},
    {BarrelGroup::kBarrelTag, HasBarrelGroup, BarrelHit, "barrel"},
    {ArcheryTarget::kPieceTag, HasArcheryTarget, ArcheryHit, "archery target"},
    {PlateTarget::kPlateTag, HasPlateTarget, PlateHit, "plate"},
    {CityBrekable::kTag, HasCityBrekable, CityHit, "city object"},
    {bonus_rows::kFlapTag, nullptr, bonus_rows::FlapHit, "bonus flap"},
    {bonus_rows::kSignTag, nullptr, bonus_rows::SignHit, "bonus sign"},
    {bonus_rows::kArcheryTag, nullptr, bonus_rows::ArcheryPieceHit, "bonus archery piece"},
};

constexpr ImpactRow kPassageRows[] = {
    {shot::kFarmBreakableTag, nullptr, FarmPassage, "farm object"},
    {shot::kRopeBreakableTag, nullptr, RopePassage, "cell object"},
};

}  // namespace

const ImpactTable& ImpactTable::Game() {
    // Passages through breakable triggers join with the breakable objects.
    static const ImpactTable table(kContactRows, kPassageRows);
    return table;
}

}  // namespace rr

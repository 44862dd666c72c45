/*
 * Runs a set of bobbing plates that gather points until enough hits have landed. AddPoint keeps
 * the sum and the hit count, and at the required count darkens the plates and schedules
 * NextStageFromMetal, which pays the sum. The hit count stays at its limit after that, so further
 * hits are ignored until Reset prepares the plates for another level. OnStart and Reset share the
 * painting and bobbing helpers, but the printed values are drawn at start and kept by Reset.
 */
#include "game/targets/MetalPointGroup.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <utility>

#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/GroupStageEnd.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
// The first three plates are red, the rest blue; broken plates go dark.
constexpr int kLastRedPlate = 2;
constexpr Color kRedPlate{1, 0, 0, 1};
constexpr Color kBluePlate{0, 0, 1, 1};
constexpr Color kDarkPlate{0.2f, 0.2f, 0.2f, 1};
constexpr float kPopupFade = 0.2f;
// The first variant always prints 50 on its second plate.
constexpr int kFixedSecondValue = 50;

void SetColliders(GameObject& plate, bool on) {
    for (Collider* c : plate.GetComponents<Collider>()) c->SetEnabled(on);
}

// The text is expected on the plate's first child; a plate without children, or whose first child
// has no text, yields null.
WorldText* Label(const GameObject& plate) {
    if (plate.transform().childCount() == 0) return nullptr;
    return plate.transform().GetChild(0)->gameObject()->GetComponent<WorldText>();
}

// Falls back to variant 0 when there is no targets manager.
int Variant() {
    return TargetsManager::Instance ? TargetsManager::Instance->GetObjectIndexRespectToTheme() : 0;
}

void Record(Engine& engine, const char* kind, nlohmann::json fields) {
    if (auto* trace = engine.Get<Trace>(); trace && trace->enabled())
        trace->Write(kind, std::move(fields));
}
}  // namespace

void MetalPointGroup::DeclareOperations(OperationTable<MetalPointGroup>& ops) {
    ops.Add("AddPoint", &MetalPointGroup::AddPoint);
    ops.Add("NextStageFromMetal", &MetalPointGroup::NextStageFromMetal);
    ops.Add("SetRateOf", &MetalPointGroup::SetRateOf);
    ops.Add("Reset", &MetalPointGroup::Reset);
}

// Rejects a null entry as well as a bad index, so callers can use the reference without a check.
GameObject& MetalPointGroup::Plate(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= targets.size() ||
        !targets[static_cast<size_t>(index)])
        throw ContentError(fmt::format("MetalPointGroup on '{}': no targets[{}] ({} plates)",
                                       gameObject()->name, index, targets.size()));
    return *targets[static_cast<size_t>(index)];
}

Target& MetalPointGroup::Stand() const {
    // The group sits three levels below its stand.
    Transform* stand = transform().Ancestor(3);
    Target* target = stand ? stand->gameObject()->GetComponent<Target>() : nullptr;
    if (!target)
        throw ContentError(fmt::format(
            "MetalPointGroup on '{}': no stand with a Target three levels up", gameObject()->name));
    return *target;
}

void MetalPointGroup::SetPopupText(const char* text) {
    if (!plusScore) return;
    if (auto* label = plusScore->GetComponent<WorldText>()) label->SetText(text);
}

void MetalPointGroup::PaintWood() {
    if (!targetWoodmat) return;
    const int variant = Variant();
    // The colour list needs an entry for the current variant; a gap is reported before the list is
    // read.
    if (variant < 0 || static_cast<size_t>(variant) >= targetWoodColors.size())
        throw ContentError(fmt::format("MetalPointGroup on '{}': no targetWoodColors[{}] ({})",
                                       gameObject()->name, variant, targetWoodColors.size()));
    targetWoodmat->color = targetWoodColors[static_cast<size_t>(variant)];
}

void MetalPointGroup::ColourPlate(GameObject& plate, int index) {
    if (auto* look = plate.GetComponent<MeshRenderer>())
        look->material().color = index <= kLastRedPlate ? kRedPlate : kBluePlate;
}

// The tween names just its low end, so the plate has to be placed at kBobHighY first. The random
// delay of up to a second keeps the plates from moving in step.
void MetalPointGroup::StartBobbing(GameObject& plate) {
    Tweens::LocalMoveY(plate.transform(), kBobLowY, targetMoveTime)
        .SetLoops(kInfiniteLoops, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad)
        .SetDelay(engine().random.Range(0.0f, 1.0f));
}

// Range leaves out its upper bound for whole numbers, as Shuffle also relies on. The first plate
// therefore shows 10, 20 or 30, the second 10 or 20 outside variant 0, and the third 30, 40 or 50.
// Further plates keep their text.
void MetalPointGroup::PrintValues() {
    auto print = [&](int index, int value) {
        // Plate() would throw for a missing plate; a group with fewer plates is accepted here.
        if (static_cast<size_t>(index) >= targets.size()) return;
        if (WorldText* label = Label(Plate(index))) label->SetText(std::to_string(value));
    };
    Random& random = engine().random;
    print(0, 10 * random.Range(1, 4));
    print(1, Variant() == 0 ? kFixedSecondValue : 10 * random.Range(1, 3));
    if (targets.size() >= 3) print(2, 10 * random.Range(3, 6));
}

// Reads leading digits, so "30" gives 30 and "20x" gives 20. Text that is empty, starts with a
// plus sign or holds a number too large for an int gives 0.
int MetalPointGroup::PrintedValue(const GameObject& plate) {
    const WorldText* label = Label(plate);
    if (!label) return 0;
    int value = 0;
    const std::string& text = label->text;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

void MetalPointGroup::OnStart() {
    SetPopupText("0");
    if (plusScore) {
        if (auto* label = plusScore->GetComponent<WorldText>())
            UiTweens::Fade(*label, 1.0f, kPopupFade);
        plusScore->transform().SetLocalPosition(kPopupAt);
    }
    PaintWood();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        GameObject& plate = Plate(i);
        ColourPlate(plate, i);
        SetColliders(plate, true);
        Vec3 p = plate.transform().localPosition();
        // Just the height changes; the depth the plate was placed at stays until Reset deals out
        // new ones.
        p.y = kBobHighY;
        plate.transform().SetLocalPosition(p);
        StartBobbing(plate);
    }
    PrintValues();
}

void MetalPointGroup::SetRateOf() {
    Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
    // No gun in hand counts as a rate of 0. A rate exactly equal to kSlowGunRate takes the fast
    // gun's hit count.
    const float rate = gun ? gun->rateOfFire : 0.0f;
    requiredBulletForNextStage = rate > kSlowGunRate ? kSlowGunHits : kFastGunHits;
}

void MetalPointGroup::AddPoint(int point) {
    // Enough hits already: the plates are dark until the level reset.
    if (sumOfBulletsCollided >= requiredBulletForNextStage) return;
    // Read again on each accepted hit, so the requirement follows the gun in hand.
    SetRateOf();
    if (plusScore) {
        plusScore->SetActive(true);
        plusScore->transform().SetLocalPosition(kPopupAt);
    }
    sumOfPoints += point;
    ++sumOfBulletsCollided;
    SetPopupText(std::to_string(sumOfPoints).c_str());
    if (source && metalSound) source->PlayOneShot(metalSound);
    Record(engine(), "groupHit",
           {{"group", "metal"},
            {"object", gameObject()->name},
            {"point", point},
            {"sum", sumOfPoints},
            {"hits", sumOfBulletsCollided},
            {"required", requiredBulletForNextStage}});

    // If three hits are required, points of 30, 20 and 50 make 100, and the third hit passes this
    // line to close the plates; a fourth is turned away at the top.
    if (sumOfBulletsCollided != requiredBulletForNextStage) return;
    if (source && metalCrushed) source->PlayOneShot(metalCrushed);
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        GameObject& plate = Plate(i);
        Tweens::KillTarget(&plate);
        // The stage end is still a delay away, so the colliders go off now to keep the dark plates
        // from being hit.
        SetColliders(plate, false);
        if (auto* look = plate.GetComponent<MeshRenderer>()) look->material().color = kDarkPlate;
    }
    Schedule("NextStageFromMetal", kStageEndDelay);
}

void MetalPointGroup::NextStageFromMetal() {
    // Looked up first, so a missing stand throws before any state has changed.
    Target& stand = Stand();
    CancelCalls("NextStageFromMetal");
    if (plusScore) plusScore->SetActive(false);
    GroupStageEnd::Finish(engine(), *gameObject(), stand, "metal", sumOfPoints);
    // The hit count is left alone on purpose of the check in AddPoint: clearing it here would open
    // the plates to hits again before Reset.
    sumOfPoints = 0;
}

void MetalPointGroup::Reset() {
    // There must be at least one depth per plate; spare depths are allowed, and the shuffle
    // decides which are used.
    if (positions.size() < targets.size())
        throw ContentError(fmt::format("MetalPointGroup on '{}': no positions[{}] ({} depths)",
                                       gameObject()->name, positions.size(), positions.size()));
    SetRateOf();
    SetPopupText("0");
    if (plusScore) plusScore->SetActive(false);
    sumOfPoints = 0;
    sumOfBulletsCollided = 0;
    // Shuffles the stored list itself, so the next reset starts from this order.
    Shuffle(positions);
    PaintWood();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        GameObject& plate = Plate(i);
        ColourPlate(plate, i);
        SetColliders(plate, true);
        const Vec3 p = plate.transform().localPosition();
        // Depths 1, 2, 3 shuffled to 3, 1, 2 put plate 0 at 3, plate 1 at 1 and plate 2 at 2; the
        // sideways position is kept.
        plate.transform().SetLocalPosition({p.x, kBobHighY, positions[static_cast<size_t>(i)]});
        // The last level's bob may still run (a stage left unfinished): one bob at a time.
        Tweens::KillTarget(&plate);
        StartBobbing(plate);
    }
}

// Fills the places from the front, swapping each with a random one from itself to the end. For
// three entries, place 0 draws from 0 to 2 and place 1 from 1 to 2, which settles the last. A list
// of one or none is left as it is.
void MetalPointGroup::Shuffle(std::vector<float>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = engine().random.Range(i, n);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

}  // namespace rr

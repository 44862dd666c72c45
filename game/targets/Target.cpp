/*
 * Drives one stand through a stage: it shows the variant of the current theme, picks movement and
 * obstacles from the level, and at the end credits the score and lowers the stand. The theme
 * switch has to come first, since the reset and the movement patterns work on the variant it
 * stores. Level, theme and game mode are read from shared managers, with fallbacks when one is
 * absent. The sway, bob and circle tweens carry a common id, by which the reset stops them.
 */
#include "game/targets/Target.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <string>

#include "game/competition/ScoreboardManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/BreakableFarmGroup.h"
#include "game/targets/BreakableRopeObj.h"
#include "game/targets/ScorePopup.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr int kLogTheme = 2;
constexpr int kFarmTheme = 3;
constexpr int kCityTheme = 4;
constexpr int kGarageTheme = 5;
constexpr int kCellTheme = 6;
constexpr int kArcheryTheme = 8;
// Lies outside the 0 to 4 that LevelCode's modulo gives, so it falls to the default case in
// DecideObstaclesViaLevel.
constexpr int kLateLevelCode = 99;
// At this level the stand shows neither movement nor obstacle.
constexpr int kQuietLevel = 13;
// At this level the first obstacle is shown whatever the shared counter says.
constexpr int kFirstObstacleLevel = 4;
// Bodies on these layers never meet: the obstacles sit on the second.
constexpr int kDefaultLayer = 0;
constexpr int kObstacleLayer = 9;

// Sway across the stand and bob up and down, in the variant's local space.
constexpr float kSwayStart = -0.5f, kSwayEnd = 0.5f;
constexpr float kBobStart = 0.5f, kBobEnd = 1.2f;
// The circle: around local (x, 1, 0), radius 0.5, points k = 1 ... 6 of eight
// taken at 45 * k radians.
constexpr float kCircleCentreY = 1.0f;
constexpr float kCircleRadius = 0.5f;
constexpr float kCircleStepRadians = 45.0f;
constexpr int kCirclePathResolution = 10;

// The farm holders (children 3, 7, 8 of the farm variant's first child).
constexpr int kFarmHolderA = 3, kFarmHolderB = 7, kFarmHolderC = 8;
constexpr float kFarmNear = 0.35f, kFarmLow = -1.0f;
constexpr float kFarmSeconds = 2.0f, kFarmShortSeconds = 1.5f;

// The obstacle holder rests at its origin and slides one unit aside after a hit.
constexpr float kObstacleAside = 1.0f;
constexpr float kObstacleAsideDelay = 0.7f;
constexpr float kObstacleAsideSeconds = 0.5f;

// Fetches a list entry that the content must provide. A negative index, one past the end or a null
// entry throws, so callers can use the reference unchecked.
template <class T>
T& At(const std::vector<T*>& list, int index, const GameObject* owner, const char* field) {
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)])
        throw ContentError(fmt::format("Target on '{}': no {}[{}] ({} entries)",
                                       owner ? owner->name : "?", field, index, list.size()));
    return *list[static_cast<size_t>(index)];
}
}  // namespace

void Target::DeclareOperations(OperationTable<Target>& ops) {
    ops.Add("ScaleDownObstacles", &Target::ScaleDownObstacles);
    ops.Add("ChangeTargetTheme", &Target::ChangeTargetTheme);
    ops.Add("ResetCurrentTarget", &Target::ResetCurrentTarget);
    ops.Add("DecideObstaclesViaLevel", &Target::DecideObstaclesViaLevel);
    ops.Add("SetMovementPatern", &Target::SetMovementPatern);
    ops.Add("SetRandomObstacle", &Target::SetRandomObstacle);
    ops.Add("MovementPattern0", &Target::MovementPattern0);
    ops.Add("MovementPattern1", &Target::MovementPattern1);
    ops.Add("MovementPattern2", &Target::MovementPattern2);
    ops.Add("MovementPattern3", &Target::MovementPattern3);
    ops.Add("MovementPattern4", &Target::MovementPattern4);
    ops.Add("FarmMovementPattern", &Target::FarmMovementPattern);
    ops.Add("plusScoreAnim", &Target::plusScoreAnim);
    ops.Add("SetScore", &Target::SetScore);
}

void Target::OnCreate() {
    moveTime = 1.5f;
    isDown = true;
}

void Target::OnStart() {
    isDown = true;
    if (auto* world = engine().Get<PhysicsWorld>())
        world->SetLayerCollision(kDefaultLayer, kObstacleLayer, false);
}

int Target::ThemeKind() {
    return ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
}

int Target::CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
}

bool Target::IsSprayLevel() {
    return GameManager::Instance && GameManager::Instance->mechanicState == MechanicState::SPRAY;
}

// Below kLateLevel the codes repeat every five levels: level 0 gives 1, level 3 gives 4, level 4
// gives 0 and level 5 gives 1 again.
int Target::LevelCode(int currentLevel) {
    return currentLevel < kLateLevel ? (currentLevel + 1) % 5 : kLateLevelCode;
}

void Target::ChangeTargetTheme() {
    const int k = ThemeKind();
    // Throws on a missing variant before anything is switched, so the stand keeps its old look in
    // that case.
    currentThemeTarget = &At(targets, k, gameObject(), "targets");
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i]) targets[i]->SetActive(static_cast<int>(i) == k);
}

void Target::ResetCurrentTarget() {
    // A zero firstPosition_ means the rest position is not recorded yet. It is taken here before
    // the variant is moved back, and later resets reuse it.
    if (currentThemeTarget && firstPosition_ == Vec3(0))
        firstPosition_ = currentThemeTarget->transform().localPosition();
    // The tweens must die before the position is restored below, or a running one would move the
    // variant off it again.
    Tweens::Kill(TweenId(kMoveTweenId));
    Tweens::Kill(TweenId(kMoveTweenText));
    for (GameObject* o : obstacles)
        if (o) {
            o->SetActive(false);
            o->transform().SetLocalScale({1, 1, 1});
        }
    if (currentThemeTarget) currentThemeTarget->transform().SetLocalPosition(firstPosition_);
    isDown = true;
}

void Target::DecideObstaclesViaLevel() {
    if (ThemeKind() == kFarmTheme) {
        FarmMovementPattern();
        return;
    }
    const bool spray = IsSprayLevel();
    // Below kLateLevel, level 0 (code 1) is plain unless it is a spray level, level 1 (code 2)
    // only moves, level 2 (code 3) has an obstacle and in a spray level also moves, and level 3
    // (code 4) has only the obstacle. Both helpers may still decline for certain themes or levels.
    switch (LevelCode(CurrentLevel())) {
        case 1:
            if (spray) SetMovementPatern();
            break;
        case 2:
            SetMovementPatern();
            break;
        case 3:
            SetRandomObstacle();
            if (spray) SetMovementPatern();
            break;
        case 4:
            SetRandomObstacle();
            break;
        default:  // 0 and the late levels
            SetMovementPatern();
            SetRandomObstacle();
            break;
    }
}

void Target::SetMovementPatern() {
    const int kind = ThemeKind();
    if (kind == kCityTheme || kind == kGarageTheme || kind == kCellTheme) return;
    // Below kLateLevel the draw starts at 1, so standing still is not among the outcomes; from
    // that level on 0 can come up.
    const int pattern =
        CurrentLevel() < kLateLevel ? engine().random.Range(1, 4) : engine().random.Range(0, 4);
    switch (pattern) {
        case 1:
            MovementPattern1();
            break;
        case 2:
            MovementPattern2();
            break;
        case 3:
            MovementPattern3();
            break;
        default:  // 0: the variant stays still
            break;
    }
}

void Target::MovementPattern0() {}

void Target::MovementPattern4() {}

void Target::MovementPattern1() {
    if (!currentThemeTarget) return;
    // The callback runs later, so it holds a Ref that turns empty if the variant is destroyed, and
    // a copy of the time instead of this Target.
    Ref<GameObject> shown(currentThemeTarget);
    const float loopSeconds = moveTime;
    Tweens::LocalMoveZ(currentThemeTarget->transform(), kSwayStart, moveTime * 0.5f)
        .SetEase(Ease::InOutQuad)
        .SetId(kMoveTweenId)
        .OnComplete([shown, loopSeconds] {
            if (!shown) return;
            Tweens::LocalMoveZ(shown->transform(), kSwayEnd, loopSeconds)
                .SetEase(Ease::InOutQuad)
                .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                .SetId(kMoveTweenId);
        });
}

void Target::MovementPattern2() {
    if (!currentThemeTarget) return;
    Ref<GameObject> shown(currentThemeTarget);
    const float loopSeconds = moveTime;
    Tweens::LocalMoveY(currentThemeTarget->transform(), kBobStart, moveTime * 0.5f)
        .SetEase(Ease::InOutQuad)
        .SetId(kMoveTweenId)
        .OnComplete([shown, loopSeconds] {
            if (!shown) return;
            Tweens::LocalMoveY(shown->transform(), kBobEnd, loopSeconds)
                .SetEase(Ease::InOutQuad)
                .SetLoops(kInfiniteLoops, LoopType::Yoyo)
                .SetId(kMoveTweenId);
        });
}

void Target::MovementPattern3() {
    if (!currentThemeTarget) return;
    const float x = currentThemeTarget->transform().localPosition().x;
    // Points 1 ... 6 of the eight; the first and the last are left out.
    std::array<Vec3, 6> loop{};
    for (int k = 1; k <= 6; ++k) {
        const float a = kCircleStepRadians * static_cast<float>(k);
        loop[static_cast<size_t>(k - 1)] = {x, kCircleCentreY + kCircleRadius * std::sin(a),
                                            kCircleRadius * std::cos(a)};
    }
    Ref<GameObject> shown(currentThemeTarget);
    // A lap takes twice moveTime: 3 seconds at 1.5, after 0.75 seconds to reach the first point.
    const float lapSeconds = moveTime * 2.0f;
    Tweens::LocalMove(currentThemeTarget->transform(), loop[0], moveTime * 0.5f)
        .SetId(kMoveTweenId)
        .OnComplete([shown, loop, lapSeconds] {
            if (!shown) return;
            Tweens::Path(shown->transform(), loop, lapSeconds, true, TweenSpace::Local,
                         kCirclePathResolution)
                .SetEase(Ease::Linear)
                .SetLoops(kInfiniteLoops, LoopType::Restart)
                .SetId(kMoveTweenId);
        });
}

// At checks only the farm variant; below it the content must have a first child with at least nine
// children, as the highest index used is 8.
Transform& Target::FarmHolder(int child) const {
    return *At(targets, kFarmTheme, gameObject(), "targets")
                .transform()
                .GetChild(0)
                ->GetChild(child);
}

// Picks one of two motions for three holders. Each holder is first set to one end and then tweened
// to the other, because Yoyo swings between the start position and the target.
void Target::FarmMovementPattern() {
    Transform& a = FarmHolder(kFarmHolderA);
    Transform& b = FarmHolder(kFarmHolderB);
    Transform& c = FarmHolder(kFarmHolderC);
    auto loop = [](Tween t) { t.SetEase(Ease::Linear).SetLoops(kInfiniteLoops, LoopType::Yoyo); };
    auto setZ = [](Transform& t, float z) {
        Vec3 p = t.localPosition();
        p.z = z;
        t.SetLocalPosition(p);
    };
    auto setY = [](Transform& t, float y) {
        Vec3 p = t.localPosition();
        p.y = y;
        t.SetLocalPosition(p);
    };
    if (engine().random.Range(0, 2) == 0) {  // sideways
        setZ(a, -kFarmNear);
        setZ(b, kFarmNear);
        setZ(c, kFarmNear);
        loop(Tweens::LocalMoveZ(a, kFarmNear, kFarmSeconds));
        loop(Tweens::LocalMoveZ(b, -kFarmNear, kFarmSeconds));
        loop(Tweens::LocalMoveZ(c, -kFarmNear, kFarmSeconds));
    } else {  // up and down
        setY(a, -kFarmNear);
        setY(b, kFarmLow);
        setY(c, -kFarmNear);
        loop(Tweens::LocalMoveY(a, kFarmLow, kFarmSeconds));
        loop(Tweens::LocalMoveY(b, -kFarmNear, kFarmSeconds));
        // The shorter time takes c out of step with a: their round trips last 3 and 4 seconds, so
        // they are back at the start together every 12.
        loop(Tweens::LocalMoveY(c, kFarmLow, kFarmShortSeconds));
    }
}

void Target::SetRandomObstacle() {
    const int kind = ThemeKind();
    const int level = CurrentLevel();
    // In a spray level only the log, garage and archery themes keep their obstacle.
    const bool sprayKeeps = kind == kLogTheme || kind == kGarageTheme || kind == kArcheryTheme;
    if ((IsSprayLevel() && !sprayKeeps) || kind == kCellTheme || level == kQuietLevel) return;
    // Resumes the obstacle tweens that ScaleDownObstacles paused; the next line takes back its
    // slide to the side.
    Tweens::Play(TweenId(kObstacleTweenId));
    if (obstacle) obstacle->transform().SetLocalPosition({0, 0, 0});
    const int which =
        level == kFirstObstacleLevel
            ? 0
            : (TargetsManager::Instance ? TargetsManager::Instance->currentObstacleIndex : 0);
    // Only switches one on; hiding the previous obstacle is left to ResetCurrentTarget, so
    // skipping that reset could leave two showing.
    At(obstacles, which, gameObject(), "obstacles").SetActive(true);
}

void Target::ScaleDownObstacles() {
    Tweens::Pause(TweenId(kObstacleTweenId));
    if (!obstacle) return;
    // The slide is over 1.2 seconds after the call: 0.7 of delay and 0.5 of motion.
    Tweens::LocalMoveX(obstacle->transform(), kObstacleAside, kObstacleAsideSeconds)
        .SetDelay(kObstacleAsideDelay);
}

// Only the farm and cell themes add up a sum here. For the others it stays 0, yet the popup, the
// feedback text and the scoreboard still get it.
void Target::SetScore() {
    const int kind = ThemeKind();
    int sum = 0;
    std::string text = "0";
    if (kind == kFarmTheme) {
        Transform& farm = *At(targets, kFarmTheme, gameObject(), "targets").transform().GetChild(0);
        if (auto* group = farm.gameObject()->GetComponent<BreakableFarmGroup>())
            sum = group->sumOfPoints;
        text = std::to_string(sum);
    } else if (kind == kCellTheme) {
        // Searches the whole scene, not just this stand, so every tagged rope object found counts
        // towards the sum.
        for (GameObject* o : scene().FindAllWithTag(BreakableRopeObj::kTag))
            if (auto* rope = o->GetComponent<BreakableRopeObj>()) sum += rope->sumOfPoints;
        text = std::to_string(sum);
    }
    if (plusScore) ScorePopup::Show(*plusScore, text);
    if (UIManager::Instance) UIManager::Instance->OpenFeedbackText(static_cast<float>(sum), "");
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->PlayerGainScore(sum);
}

// The score is credited at once, while the stand goes down only after the popup animation, about a
// second later.
void Target::plusScoreAnim() {
    SetScore();
    // The stand may be destroyed during the animation; the Ref then stops the callback from
    // touching it.
    Ref<Target> self(this);
    auto lower = [self] {
        if (!self) return;
        if (TargetsManager::Instance) TargetsManager::Instance->GetDownTarget(self->targetParent);
        self->ScaleDownObstacles();
    };
    // Without a popup the stage still ends, at once.
    if (plusScore)
        ScorePopup::Animate(*plusScore, lower);
    else
        lower();
}

// One effect is reused for each hit: it is moved to the bullet and then played. Without an effect
// or a bullet nothing happens.
void Target::PlayMetalImpactAt(GameObject* bullet) {
    if (!exp || !bullet) return;
    exp->transform().SetPosition(bullet->transform().position());
    exp->Play();
}

void Target::PlayWoodenImpactAt(GameObject* bullet) {
    if (!woodenImpact || !bullet) return;
    woodenImpact->transform().SetPosition(bullet->transform().position());
    woodenImpact->Play();
}

}  // namespace rr

/*
 * Runs a bonus level from build to teardown, with bonusIndex choosing the row of the cycle that is
 * played. StartBonusLevel shows the environment, creates the set piece with its bodies frozen and
 * readies the boss; ActiveBonusObjects later lets the bodies move. While the level runs, ShowPoint
 * adds up the player's points and passes the total to the UI, and BossLevelEnded records both
 * scores before it raises the result. DeleteBonusLvl puts the theme, camera and opponents back. It
 * reads bonusIndex to decide what to clean up, so its result depends on whether IncreaseBonusIndex
 * has already run.
 */
#include "game/bonus/BonusLevelManager.h"

#include <exception>

#include <fmt/format.h>

#include "game/bonus/Boss.h"
#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/Destruction.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Constraint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
using B = BossState;
// The label rises this far over this long, then goes.
constexpr float kLabelRise = 3.0f;
constexpr float kLabelSeconds = 1.3f;
// A label appears this far to the side of what scored.
constexpr Vec3 kLabelOffset{-1, 0, 0};
// Above this many points the hold-to-fire hint has done its job.
constexpr int kHintDonePoints = 150;
// An id handed to TutorialManager, not a text shown to the player.
constexpr const char* kHoldHint = "2";
// The flaps of bonus level 1, turned back at its teardown.
constexpr const char* kFlapTag = "bonus2";
// Differs from the boss's tag "Pickup2", which keeps the objects of the two sides apart within one
// set piece.
constexpr const char* kPlayerPickupTag = "Pickup";
constexpr const char* kEndlessScoreTags[] = {"bonus2", "bonus3", "bonusarcher"};
constexpr int kFlapLevel = 1;
constexpr Vec3 kDoubleBurst{2, 2, 2};
constexpr Vec3 kPlainBurst{1, 1, 1};

// Lets callers pass scene references and list entries that may be null.
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// The row number is the bonusIndex. Row 3, for example, shows environment 3 without nature fog,
// builds bonusLvlObjects[4] and has a crusher boss. A CRUSHER row needs a set piece, because
// Boss::Crush does nothing without one. Two rows may share a set piece, as 5 and 8 do.
const std::array<BonusLevelManager::Row, BonusLevelManager::kBossCount>& BonusLevelManager::Rows() {
    static const std::array<Row, kBossCount> rows{{
        {0, false, 0, B::CRUSHER},
        {1, true, -1, B::HOUSE},
        {2, true, -1, B::SHOOTER},
        {3, false, 4, B::CRUSHER},
        {4, false, -1, B::SHOOTER},
        {5, true, 3, B::CRUSHER},
        {6, true, 1, B::CRUSHER},
        {7, false, 2, B::SHOOTER},
        {8, false, 3, B::CRUSHER},
        {9, true, -1, B::SHOOTER},
    }};
    return rows;
}

void BonusLevelManager::DeclareOperations(OperationTable<BonusLevelManager>& ops) {
    ops.Add("StartBonusLevel", &BonusLevelManager::StartBonusLevel);
    ops.Add("SetCameraForBonus", &BonusLevelManager::SetCameraForBonus);
    ops.Add("ActiveBonusObjects", &BonusLevelManager::ActiveBonusObjects);
    ops.Add("IncreaseBonusIndex", &BonusLevelManager::IncreaseBonusIndex);
    ops.Add("DeleteBonusLvl", &BonusLevelManager::DeleteBonusLvl);
    ops.Add("ResetBonusLevel", &BonusLevelManager::ResetBonusLevel);
}

void BonusLevelManager::OnCreate() {
    ClaimInstance(this);
    // The limits must be read before the loop below copies them into the bosses, since
    // OpenBossInBonus later takes the running limit from the Boss and not from bossLimit.
    ReadBossLimits();
    for (size_t k = 0; k < allBoses.size() && k < bossLimit.size(); ++k)
        if (auto* boss = allBoses[k] ? allBoses[k]->GetComponent<Boss>() : nullptr)
            boss->limit = bossLimit[k];
    // Read here, not when the scene starts: a game launched on a bonus level
    // builds it from the level manager's start, which may come first.
    ReadStoredBonusIndex();
}

void BonusLevelManager::ReadBossLimits() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    // A failed read keeps the built-in limits: a limit of 0 would end the level on the first tick.
    try {
        // Keys count from 1 and the array from 0, so "bossLimit4" fills bossLimit[3]. If a read
        // throws, the values stored before it stay and the rest keep their defaults.
        for (int k = 0; k < kBossCount; ++k) {
            const std::string key = fmt::format("bossLimit{}", k + 1);
            const int def = kDefaultBossLimits[static_cast<size_t>(k)];
            const int value = remote->GetInt(key, def);
            if (value <= 0) {
                Log::Warnf("BonusLevelManager: {} = {} cannot be reached, keeping {}", key, value,
                           def);
                continue;
            }
            bossLimit[static_cast<size_t>(k)] = value;
        }
    } catch (const std::exception& e) {
        Log::Errorf("BonusLevelManager: remote config failed, keeping the built-in boss limits: {}",
                    e.what());
    }
}

// The one place "bonusI" is read.
void BonusLevelManager::ReadStoredBonusIndex() {
    auto* store = engine().Get<SettingsStore>();
    if (!store) return;
    // Only a negative value is refused here. One past the end of the cycle is kept as it is, and
    // StartBonusLevel turns it into 0.
    const int stored = store->GetInt(kBonusIndexKey, 0);
    if (stored < 0) {
        Log::Warnf("BonusLevelManager: stored {} = {} is no bonus level, starting from 0",
                   kBonusIndexKey, stored);
        bonusIndex = 0;
        return;
    }
    bonusIndex = stored;
}

int BonusLevelManager::EnvironmentCount() const {
    return enviroments.empty() ? kBossCount : static_cast<int>(enviroments.size());
}

Boss* BonusLevelManager::CurrentBossScript() const {
    return currentBoss ? currentBoss->GetComponent<Boss>() : nullptr;
}

void BonusLevelManager::SetCrossHairDistance(float distance) {
    if (auto* gm = GameManager::Instance) {
        // The distance is stored first, then the current gun's crosshair is set again under the
        // new value.
        gm->crossHairDistance = distance;
        gm->SetCrossHairForCurrentGun();
    }
}

// Can be called again while a bonus level is up: the points start from 0 and the old set piece is
// replaced. The argument has no effect.
void BonusLevelManager::StartBonusLevel(int /*inc*/) {
    xl = true;
    totalPointEarnedInBonus = 0;
    if (bonusIndex == 1 || bonusIndex == 5) SetCrossHairDistance(kFarCrossHairDistance);
    // An index outside the cycle restarts it; with ten environments a stored 12 plays level 0. The
    // corrected value is not written to the store here.
    if (bonusIndex < 0 || bonusIndex >= EnvironmentCount()) bonusIndex = 0;
    // All environments go off first, so whichever one was shown before cannot overlap the one
    // chosen below.
    for (GameObject* env : enviroments) SetActive(env, false);
    if (TargetsManager::Instance) TargetsManager::Instance->CloseAll();

    // A rebuild (the fail screen, a replay) starts from a clean set piece.
    if (currentBonusLvl) {
        scene().Destroy(currentBonusLvl);
        currentBonusLvl = nullptr;
    }
    // The references belong to the destroyed set piece. The flag must drop as well, or
    // ActiveBonusObjects would return at once and the new bodies would stay frozen.
    setPieceBodies_.clear();
    setPieceAwake_ = false;
    // The environment list may be longer than the table, so an index that passed the wrap check
    // can still have no row.
    if (bonusIndex < kBossCount) {
        const Row& row = Rows()[static_cast<size_t>(bonusIndex)];
        if (static_cast<size_t>(row.environment) < enviroments.size())
            SetActive(enviroments[static_cast<size_t>(row.environment)], true);
        ApplyEnvironmentLook(row.environment);
        // Only rows with natureFog switch the fog on and colour it; how near it starts and ends
        // comes from the environment's look.
        if (row.natureFog) {
            RenderSettings& look = RenderSettings::Of(engine());
            look.fog = true;
            look.fogColor = natureFogColor;
        }
        if (row.setPiece >= 0 && static_cast<size_t>(row.setPiece) < bonusLvlObjects.size()) {
            // A missing template is logged and leaves currentBonusLvl null, so the level still
            // starts, without a set piece.
            const std::string& name = bonusLvlObjects[static_cast<size_t>(row.setPiece)];
            if (scene().HasTemplate(name))
                currentBonusLvl = scene().Instantiate(name);
            else
                Log::Errorf("BonusLevelManager: no set-piece template '{}'", name);
        }
        if (static_cast<size_t>(bonusIndex) < allBoses.size())
            OpenBossInBonus(bonusIndex, row.action);
    }
    if (currentBonusLvl) {
        // Frozen until the first shooting frame.
        for (Rigidbody* body : currentBonusLvl->GetComponentsInChildren<Rigidbody>(true)) {
            body->SetKinematic(true);
            // Remembered so that the bodies can be released later without searching the set piece
            // again.
            setPieceBodies_.emplace_back(body);
        }
    }
    if (auto* gm = GameManager::Instance) {
        gm->SetMechanicState(MechanicState::BONUS);
        gm->SetGameState(GameState::BONUS_LEVEL_STARTED);
    }
    if (ThemeManager::Instance) SetActive(ThemeManager::Instance->themeParent, false);
    SetActive(bonusEnvironment, true);
    if (OpponentsManager::Instance)
        for (EnemyAI* e : OpponentsManager::Instance->allEnemies)
            if (e) e->gameObject()->SetActive(false);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled()) {
        Boss* boss = CurrentBossScript();
        trace->Write("bonusLevel", {{"op", "start"},
                                    {"bonusIndex", bonusIndex},
                                    {"boss", boss ? boss->bossName : std::string()},
                                    {"limit", currentBossLimit},
                                    {"setPiece", currentBonusLvl != nullptr}});
    }
}

void BonusLevelManager::ApplyEnvironmentLook(int environment) {
    if (environment < 0 || static_cast<size_t>(environment) >= enviromentLooks.size()) return;
    const BonusLook& look = enviromentLooks[static_cast<size_t>(environment)];
    // Cameras that clear in another mode are left alone, as the colour is meant for those that
    // clear to one.
    for (Camera* camera : scene().FindComponents<Camera>(true))
        if (camera->clearMode == Camera::ClearMode::Color) camera->clearColor = look.clearColor;
    RenderSettings& settings = RenderSettings::Of(engine());
    settings.ambientColor = look.ambient;
    settings.fogStart = look.fogStart;
    settings.fogEnd = look.fogEnd;
}

void BonusLevelManager::RestoreThemeLook() {
    auto* themes = ThemeManager::Instance;
    RenderSettings& look = RenderSettings::Of(engine());
    // Without a valid current theme there is nothing to restore from, so the fog is just switched
    // off.
    if (!themes || themes->themes.empty() || themes->currentTheme < 0 ||
        static_cast<size_t>(themes->currentTheme) >= themes->themes.size()) {
        look.fog = false;
        return;
    }
    const Theme& t = themes->themes[static_cast<size_t>(themes->currentTheme)];
    look.fog = t.useFog;
    if (t.useFog) look.fogColor = t.fogColor;
    // The theme's event sets its sky and ambient light again.
    t.themeEvent.Raise();
}

void BonusLevelManager::OpenBossInBonus(int val, BossState state) {
    // All bosses are hidden before the index is checked, so a bad index or an empty slot leaves
    // none on screen and currentBoss unchanged.
    for (GameObject* b : allBoses) SetActive(b, false);
    if (val < 0 || static_cast<size_t>(val) >= allBoses.size() ||
        !allBoses[static_cast<size_t>(val)])
        return;
    currentBoss = allBoses[static_cast<size_t>(val)];
    currentBoss->SetActive(true);
    if (Boss* boss = CurrentBossScript()) {
        // The limit is copied, so a later change to the boss's own limit does not reach the
        // player's score display.
        currentBossLimit = boss->limit;
        boss->currentState = state;
        // Crush, House and Shoot return at once while this is true, so it has to be cleared for
        // the boss to act again.
        boss->bossInAction = false;
        boss->bossPoint = 0;
    }
}

void BonusLevelManager::SetCameraForBonus() {
    auto* gm = GameManager::Instance;
    Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
    // Needs the game's camera, a current gun and the pivot together; if one is missing, nothing is
    // changed.
    if (!gm || !gm->cam || !gun || !cameraPivotForBonus) return;
    cameraPivotForBonus->SetPosition(gun->transform().position());
    cameraPivotForBonus->SetEulerAngles(gun->transform().eulerAngles());
    if (auto* turn = cameraPivotForBonus->gameObject()->GetComponent<RotationConstraint>()) {
        // Old sources are dropped so that the gun of an earlier bonus level has no more pull on
        // the pivot.
        turn->sources.clear();
        turn->SetSource(0, {gun->gameObject(), 1.0f});
        turn->constraintActive = true;
    }
    // The camera turns with the gun, so the player looks where the gun points.
    gm->cam->SetParent(cameraPivotForBonus, true);
}

void BonusLevelManager::ActiveBonusObjects() {
    // Releases the bodies once per set piece. Later calls return early and do not touch bodies
    // that something else has made kinematic since.
    if (!currentBonusLvl || setPieceAwake_) return;
    setPieceAwake_ = true;
    for (const Ref<Rigidbody>& body : setPieceBodies_)
        if (Rigidbody* b = body.get()) b->SetKinematic(false);
}

void BonusLevelManager::ShowPoint(const Transform& pos, int point, float fontSize) {
    // The labels are used in turn: with three of them the order is 0, 1, 2, 0. A burst of hits can
    // therefore show several at once before the oldest is taken back.
    const int i = currentPointTextIndex_;
    if (!bonusPointTexts.empty() && static_cast<size_t>(i) < bonusPointTexts.size()) {
        // A label still rising from an earlier hit must lose its tween first, or two tweens would
        // move it. Activating it comes after, so a hide run by the old tween cannot have the last
        // word.
        Tweens::Kill(TweenId(i), true);
        Transform* label = bonusPointTexts[static_cast<size_t>(i)];
        label->gameObject()->SetActive(true);
        label->SetPosition(pos.position() + kLabelOffset);
        if (auto* text = label->gameObject()->GetComponent<WorldText>()) {
            text->color = Color::White();
            // Sixteen characters are enough: a plus sign and the longest 32-bit int,
            // "-2147483648", make twelve. There is no terminator, so the end pointer gives the
            // length.
            char digits[16];
            const auto end = fmt::format_to_n(digits, sizeof digits, "+{}", point);
            text->text.assign(digits, end.out);
            text->fontSize = fontSize;
        }
        // The tween may finish after the label is gone, so the callback holds a Ref and checks it
        // instead of keeping a bare pointer.
        Ref<GameObject> held(label->gameObject());
        Tweens::MoveY(*label, kLabelRise, kLabelSeconds)
            .SetRelative()
            .SetEase(Ease::OutQuart)
            .SetId(TweenId(i))
            .OnComplete([held] {
                if (GameObject* l = held.get()) l->SetActive(false);
            });
        currentPointTextIndex_ = i + 1 >= static_cast<int>(bonusPointTexts.size()) ? 0 : i + 1;
    }
    // Counted even when there are no labels to show it. The hint closes above 150, so a total of
    // exactly 150 leaves it open.
    totalPointEarnedInBonus += point;
    if (totalPointEarnedInBonus > kHintDonePoints && TutorialManager::Instance)
        TutorialManager::Instance->CloseTutorialById(kHoldHint);
    if (UIManager::Instance)
        UIManager::Instance->PlayerLevelScoreCalculation(
            static_cast<float>(totalPointEarnedInBonus), static_cast<float>(currentBossLimit));
}

void BonusLevelManager::IncreaseBonusIndex() {
    // Wraps at the end of the cycle: with ten environments, 9 becomes 10 and then 0.
    ++bonusIndex;
    if (bonusIndex >= EnvironmentCount()) bonusIndex = 0;
    if (auto* store = engine().Get<SettingsStore>()) {
        // The index in memory has moved on already, so a failed save affects only the next launch.
        store->SetInt(kBonusIndexKey, bonusIndex);
        // The boss beaten must stay beaten if the game is killed now.
        if (!store->Save())
            Log::Error("BonusLevelManager: the next boss could not be saved to disk");
    }
}

void BonusLevelManager::DeleteBonusLvl() {
    SetCrossHairDistance(kNormalCrossHairDistance);
    if (currentBonusLvl) {
        scene().Destroy(currentBonusLvl);
        currentBonusLvl = nullptr;
    }
    setPieceBodies_.clear();
    setPieceAwake_ = false;
    // A running tween would turn the flap again after the reset, so it is killed before the angles
    // are set.
    if (bonusIndex == kFlapLevel)
        for (GameObject* flap : scene().FindAllWithTag(kFlapTag)) {
            Tweens::KillTarget(&flap->transform());
            flap->transform().SetEulerAngles({0, 0, 0});
        }
    // Rows 1 to 5 use the environment of their own number, so bonusIndex can serve as the list
    // index. The others are switched off by the next StartBonusLevel.
    if (bonusIndex >= 1 && bonusIndex <= 5 && static_cast<size_t>(bonusIndex) < enviroments.size())
        SetActive(enviroments[static_cast<size_t>(bonusIndex)], false);

    if (cameraPivotForBonus)
        if (auto* turn = cameraPivotForBonus->gameObject()->GetComponent<RotationConstraint>())
            turn->constraintActive = false;
    if (auto* gm = GameManager::Instance; gm && gm->cam) {
        GameObject* camera = gm->cam->gameObject();
        // A constraint left on the camera could keep driving it, so it is removed before the
        // camera is detached and moved to the menu position.
        if (auto* follow = camera->GetComponent<ParentConstraint>()) scene().Destroy(follow);
        gm->cam->SetParent(nullptr, true);
        if (gm->menuCamPos)
            gm->cam->SetPositionAndRotation(gm->menuCamPos->position(), gm->menuCamPos->rotation());
    }
    SetActive(bonusEnvironment, false);
    if (ThemeManager::Instance) SetActive(ThemeManager::Instance->themeParent, true);
    RestoreThemeLook();
    if (OpponentsManager::Instance)
        for (EnemyAI* e : OpponentsManager::Instance->allEnemies)
            if (e) e->gameObject()->SetActive(true);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("bonusLevel", {{"op", "teardown"}, {"bonusIndex", bonusIndex}});
}

void BonusLevelManager::PlayBonusMoneyParticleAt(const Vec3& pos) {
    if (!bonusMoneyParticle) return;
    Transform& t = bonusMoneyParticle->transform();
    // The burst is twice as large on bonus level 1. The scale is set on each call because the same
    // particle system serves all levels.
    t.SetLocalScale(bonusIndex == kFlapLevel ? kDoubleBurst : kPlainBurst);
    t.SetPosition(pos);
    bonusMoneyParticle->gameObject()->SetActive(true);
    bonusMoneyParticle->Play();
}

bool BonusLevelManager::PlayerCanStillScore() const {
    if (currentBonusLvl) {
        // One unbroken pickup is enough. The tag test leaves out the boss's objects, which do not
        // help the player.
        for (Destruction* d : currentBonusLvl->GetComponentsInChildren<Destruction>())
            if (d->gameObject()->tag == kPlayerPickupTag && !d->isCrushed) return true;
    }
    // The search covers the whole scene, so pieces inside a hidden environment turn up too;
    // activeInHierarchy rules those out.
    for (const char* tag : kEndlessScoreTags)
        for (GameObject* o : scene().FindAllWithTag(tag))
            if (o->activeInHierarchy()) return true;
    return false;
}

// Only records and announces the result; advancing the cycle and tearing down are separate calls.
// The scores are copied before the event is raised, so listeners can read them even if the boss is
// reset. Without a boss script its score counts as 0.
void BonusLevelManager::BossLevelEnded(bool won) {
    Boss* boss = CurrentBossScript();
    endedPlayerPoints = totalPointEarnedInBonus;
    endedBossPoints = boss ? boss->bossPoint : 0;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("bonusLevel", {{"op", "end"},
                                    {"bonusIndex", bonusIndex},
                                    {"boss", boss ? boss->bossName : std::string()},
                                    {"won", won},
                                    {"player", totalPointEarnedInBonus},
                                    {"bossPoint", boss ? boss->bossPoint : 0},
                                    {"limit", currentBossLimit}});
    (won ? playerBeatBoss : playerLostToBoss).Raise();
}

}  // namespace rr

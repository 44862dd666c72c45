/*
 * Carries a level from the menu to its end as a chain in which finished camera and gun moves
 * trigger the next step. StartLevel brings the camera to the loading pose, where the mechanic
 * decides what starts: clock, opponents, countdown or gun. NextStage then moves on one stage at a
 * time and hands over to SHOOTING_START, until the finish leads through CheckAIS to the delayed
 * GameEnd. The steps share the game state, the mechanic and the stage number, and SetGameState
 * passes state changes on to targets, crosshair and HUD. ResetGameManager must run before a
 * finished course can end a second time.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <exception>

#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Boss.h"
#include "game/competition/OpponentsManager.h"
#include "game/competition/ScoreboardManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/HubGateway.h"
#include "game/flow/LevelManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/TargetsManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Constraint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
// The course's own moves between stages; the scene sets only the points.
constexpr Vec3 kStageJump{4, 0, 0};
constexpr float kStageJumpPower = 2.0f;
constexpr float kStageJumpSeconds = 1.0f;
constexpr float kShakeDegrees = 3.0f;
constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeLoops = 4;
constexpr float kStageMoveSeconds = 1.0f;
constexpr float kGunToStageSeconds = 0.5f;
constexpr float kGameEndDelay = 0.4f;
// A boss level opens on the boss: the reload move waits, the boss turns to the player.
constexpr float kBossViewHold = 3.0f;
// Counted from StartLevel. The reload move waits 3 s and takes 1 s by default, so the boss begins
// to turn just as the camera arrives.
constexpr float kBossTurnDelay = 4.0f;
constexpr float kBossTurnSeconds = 0.6f;
constexpr Vec3 kBossFacing{0, 90, 0};
constexpr int kCityTheme = 4;
}  // namespace

void GameManager::DeclareOperations(OperationTable<GameManager>& ops) {
    // CheckAIS schedules this operation by its name, so the two strings must stay the same.
    ops.Add("GameEnd", &GameManager::GameEnd);
    ops.Add("StartLevel", &GameManager::StartLevel);
    ops.Add("NextStage", &GameManager::NextStage);
    ops.Add("CheckAIS", &GameManager::CheckAIS);
    ops.Add("SetCrossHairForCurrentGun", &GameManager::SetCrossHairForCurrentGun);
    ops.Add("ResetGameManager", &GameManager::ResetGameManager);
}

void GameManager::OnCreate() {
    ClaimInstance(this);
    // Must happen before OnStart, where AlignStagePoints uses the configured side.
    ReadRemoteConfig();
}

void GameManager::ReadRemoteConfig() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    // The fields are set one by one, so an exception keeps those already read and leaves the rest
    // at their defaults.
    try {
        crateToShop = remote->GetInt("CrateToShop", 0);
        gunCameraPositionLeftRight = remote->GetInt("GunCameraPositionLeftRight", 0);
        showInterBeforeGiveGunLevel = remote->GetBool("showInterBeforeGiveGunLevel", false);
    } catch (const std::exception& e) {
        Log::Errorf("GameManager: remote config failed, keeping defaults: {}", e.what());
    }
}

void GameManager::OnStart() {
    AlignStagePoints();
    currentStage = 0;
    // Written directly, because SetGameState would return early if the state were already the
    // menu. This also means no HUD refresh here; the trace line is written separately.
    gameState = GameState::IN_MAIN_MENU;
    IsWeReachedTheEnd = false;
    TraceState(gameState, true);
    if (GunManager::Instance) GunManager::Instance->GetCurrentGun();
}

// Copies depth and rotation from the chosen side point and keeps x and y. With a side point at z =
// -3, a stage point at (12, 1, 0) moves to (12, 1, -3). The finish point is left as the scene
// placed it.
void GameManager::AlignStagePoints() {
    Transform* side = gunCameraPositionLeftRight != 0 ? gunCameraFromLeft : gunCameraFromRight;
    if (!side) return;
    const Vec3 sidePos = side->position();
    const Vec3 sideEuler = side->eulerAngles();
    for (Transform* point : {firstGunCamTarget, second.targetTr, third.targetTr}) {
        if (!point) continue;
        Vec3 p = point->position();
        p.z = sidePos.z;
        point->SetPosition(p);
        point->SetEulerAngles(sideEuler);
    }
}

Gun* GameManager::CurrentGun() const {
    return GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
}

// Stage 0 has no record, because the first stage is reached from the loading pose and not through
// NextStage. Callers must expect nullptr for it.
const Stage* GameManager::StageRecord(int stage) const {
    switch (stage) {
        case 1:
            return &second;
        case 2:
            return &third;
        case kFinishStage:
            return &finish;
        default:
            return nullptr;
    }
}

void GameManager::StartLevel() {
    SetGameState(GameState::LEVEL_STARTED);
    if (auto* haptics = engine().Get<Haptics>()) haptics->Play(HapticKind::Selection);
    const MechanicState m = mechanicState;
    if (!cam || !gunReloadCamPos) {
        Log::Error("GameManager: the camera or its loading pose is missing from the scene");
        return;
    }
    // This move and the delayed one below drive the same camera. They stay apart only while
    // camMoveToReloadPosDuration is no longer than kBossViewHold; with the default the boss view
    // is reached after 1 s and held for 2 more.
    if (m == MechanicState::BONUS && lookBossPos) {
        Tweens::Move(*cam, lookBossPos->position(), camMoveToReloadPosDuration)
            .SetEase(camMoveToReloadEase);
        Tweens::Rotate(*cam, lookBossPos->eulerAngles(), camMoveToReloadPosDuration)
            .SetEase(camMoveToReloadEase);
        auto* bonus = BonusLevelManager::Instance;
        if (GameObject* boss = bonus ? bonus->currentBoss : nullptr) {
            auto* script = boss->GetComponent<Boss>();
            Animator* animator =
                script && script->self ? script->self : boss->GetComponent<Animator>();
            if (animator) animator->SetTrigger("showoff");
            Tweens::Rotate(boss->transform(), kBossFacing, kBossTurnSeconds)
                .SetDelay(kBossTurnDelay);
        }
    }
    const float delay = m == MechanicState::BONUS ? kBossViewHold : 0.0f;
    Tweens::Move(*cam, gunReloadCamPos->position(), camMoveToReloadPosDuration)
        .SetEase(camMoveToReloadEase)
        .SetDelay(delay);
    Ref<GameManager> self(this);
    // The completion hangs on the turn alone. Move and turn share duration and delay, so both are
    // done when it fires; keep them equal if either is changed.
    Tweens::Rotate(*cam, gunReloadCamPos->eulerAngles(), camMoveToReloadPosDuration)
        .SetEase(camMoveToReloadEase)
        .SetDelay(delay)
        .OnComplete([self] {
            if (self) self->CameraArrivedAtReloadPose();
        });
}

void GameManager::StartOpponents() {
    if (OpponentsManager::Instance) OpponentsManager::Instance->StartEnemyAIs();
}

// Starts what the mechanic needs once the camera is in place. NORMAL and SPRAY start the clock,
// while BONUS shows a countdown instead. BONUS and SPRAY send the gun on at once; NORMAL does so
// here only if the gun has already been reloaded.
void GameManager::CameraArrivedAtReloadPose() {
    Gun* gun = CurrentGun();
    if (mechanicState == MechanicState::NORMAL) {
        // The opponents wait until the player has done the loading hint once.
        auto* tutorial = TutorialManager::Instance;
        auto* store = engine().Get<SettingsStore>();
        // The id of the first tutorial element doubles as its settings key, and a stored 1 means
        // the hint was done.
        if (tutorial && !tutorial->tutorialElements.empty() && store &&
            store->GetInt(tutorial->tutorialElements.front().id, 0) == 1)
            StartOpponents();
    }
    if (mechanicState == MechanicState::NORMAL || mechanicState == MechanicState::SPRAY) {
        if (ScoreboardManager::Instance) ScoreboardManager::Instance->StartTimeRecorder();
    } else if (mechanicState == MechanicState::BONUS) {
        if (UIManager::Instance) UIManager::Instance->CountDown();
        if (gun) gun->AfterCompleteReload(gun->gunMovDuration, true, false);
    }
    if (mechanicState == MechanicState::SPRAY) {
        StartOpponents();
        if (gun) gun->AfterCompleteReload(gun->gunMovDuration, true, false);
    }
    if (mechanicState == MechanicState::NORMAL && gun && gun->isReloadedOnce) {
        StartOpponents();
        gun->AfterCompleteReload(gun->gunMovDuration, true, true);
    }
}

void GameManager::SetGameState(GameState state) {
    // Setting the current state again has no effect at all: no trace, no target raised, no HUD
    // refresh.
    if (state == gameState) return;
    const GameState from = gameState;
    gameState = state;
    TraceState(from, false);
    switch (state) {
        case GameState::SHOOTING_START:
            if (crossHair) crossHair->SetActive(true);
            if ((mechanicState == MechanicState::NORMAL || mechanicState == MechanicState::SPRAY) &&
                TargetsManager::Instance && !targets.empty()) {
                // Limits the index when there are fewer stands than stages: with two targets,
                // stage 2 raises target 1 again.
                const int i = std::min(currentStage, static_cast<int>(targets.size()) - 1);
                TargetsManager::Instance->GetUpTarget(targets[static_cast<size_t>(i)]);
            }
            break;
        case GameState::SHOOTING_END:
            if (crossHair) crossHair->SetActive(false);
            // The end of shooting must also close a sniper scope, so it shares the step below. A
            // bonus level's end closes the scope but leaves the crosshair alone.
            [[fallthrough]];
        case GameState::BONUS_LEVEL_END:
            if (Gun* gun = CurrentGun(); gun && gun->imSniper) gun->CloseSniperScope();
            break;
        default:
            break;
    }
    // Comes last, so the HUD is refreshed with the new state set and the crosshair and scope
    // already handled.
    if (UIManager::Instance) UIManager::Instance->UpdateUI();
}

void GameManager::SetMechanicState(MechanicState state) {
    // Setting the same mechanic again leaves the gun's pending calls running.
    if (state == mechanicState) return;
    const MechanicState from = mechanicState;
    mechanicState = state;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("mechanic",
                     {{"mechanic", MechanicStateName(state)}, {"from", MechanicStateName(from)}});
    // Stops a continuous fire in progress.
    if (Gun* gun = CurrentGun()) gun->CancelCalls();
}

void GameManager::NextStage() {
    if (!cam) return;
    // The stage number goes up before the jump starts, so other code sees the new stage while the
    // camera is still in the air. The first call makes it 1, which selects the record named
    // second; it never passes 3.
    currentStage = std::min(currentStage + 1, kFinishStage);
    const int stage = currentStage;
    // The stage is captured by value, so the landing belongs to this jump even if currentStage has
    // changed by then. The Ref guards against the manager being gone.
    Ref<GameManager> self(this);
    Tweens::Jump(*cam, cam->position() + kStageJump, kStageJumpPower, 1, kStageJumpSeconds)
        .OnComplete([self, stage] {
            if (self) self->CameraArrivedAtStage(stage);
        });
}

void GameManager::CameraArrivedAtStage(int stage) {
    const Stage* record = StageRecord(stage);
    if (!record || !record->targetTr || !cam) return;
    // A sideways shake that runs during the move to the stage point. It turns the camera while the
    // other tween changes its position, so the two do not compete.
    Tweens::Rotate(*cam, cam->eulerAngles() + Vec3(0, kShakeDegrees, 0), kShakeSeconds)
        .SetLoops(kShakeLoops, LoopType::Yoyo);
    Ref<GameManager> self(this);
    Tween move = Tweens::Move(*cam, record->targetTr->position(), kStageMoveSeconds);
    // At the finish there is nothing left to shoot, so the gun is not moved and the level is wound
    // up instead.
    if (stage == kFinishStage) {
        move.OnComplete([self] {
            if (self) self->CheckAIS();
        });
        return;
    }
    move.OnComplete([self, stage] {
        if (!self) return;
        // Needs no null check: the same stage number was looked up before the move began, and the
        // records are members of this object.
        const Stage* s = self->StageRecord(stage);
        if (s->targetLight) s->targetLight->SetActive(true);
        Gun* gun = self->CurrentGun();
        // Without a gun or a place for it there is no move to wait for. Going on directly keeps
        // the course from stalling before SHOOTING_START.
        if (!gun || !s->gunPos) {
            self->GunArrivedAtStage();
            return;
        }
        Tweens::Move(gun->transform(), s->gunPos->position(), kGunToStageSeconds)
            .OnComplete([self] {
                if (self) self->GunArrivedAtStage();
            });
    });
}

void GameManager::GunArrivedAtStage() {
    auto* theme = ThemeManager::Instance;
    auto* board = ScoreboardManager::Instance;
    // Reports a miss when the player reaches a new stage in the city theme with a score still at
    // 0. The level is sent as 0 if there is no LevelManager.
    if (theme && board && theme->GetCurrentThemeIndex() == kCityTheme && board->player.score == 0) {
        if (auto* analytics = engine().Get<Analytics>())
            analytics->CustomEvent(
                "miss", LevelManager::Instance ? LevelManager::Instance->currentLevel : 0);
    }
    // Raised before the state changes, so its listeners run before the crosshair appears and the
    // next target comes up.
    if (Gun* gun = CurrentGun()) gun->beforeShoot.Raise();
    SetGameState(GameState::SHOOTING_START);
}

void GameManager::CheckAIS() {
    // Ends the level once. Calls before the finish are ignored, and gameFinished_ stops a repeat
    // from scheduling a second GameEnd or showing a second ad.
    if (currentStage != kFinishStage || gameFinished_) return;
    Schedule("GameEnd", kGameEndDelay);
    if (cam) cam->gameObject()->SetActive(true);
    gameFinished_ = true;
    auto* ui = UIManager::Instance;
    if (!ui || ui->InterAdShowWay != 1) return;
    // The fill is compared exactly: at 0.99 the crate counts as unfinished and the ad is shown. At
    // 1.0 the ad is shown only if showInterBeforeGiveGunLevel is set.
    if (showInterBeforeGiveGunLevel || ui->GetCrateFillValue() != 1.0f) {
        if (auto* hub = HubGateway::Of(engine())) {
            hub->ShowInterstitial();
        } else {
            Log::Warn("GameManager: no service hub to show the interstitial");
        }
    } else if (ScoreboardManager::Instance) {
        // A level that completes a crate skips the ad; the race clock stops now.
        ScoreboardManager::Instance->CancelCalls();
    }
}

void GameManager::GameEnd() {
    SetGameState(GameState::LEVEL_END);
    // Stops the clock in the cases where CheckAIS left it running, such as after an ad.
    if (ScoreboardManager::Instance) ScoreboardManager::Instance->CancelCalls();
}

// Places the crosshair in front of the muzzle and ties it to the gun. It must run again when the
// current gun changes, because source and offset belong to one gun.
void GameManager::SetCrossHairForCurrentGun() {
    Gun* gun = CurrentGun();
    if (!crossHair || !gun || !gun->shootingBullet) return;
    auto* constraint = crossHair->GetComponent<ParentConstraint>();
    if (!constraint) {
        Log::Errorf("GameManager: the crosshair '{}' has no parent constraint", crossHair->name);
        return;
    }
    Constraint::Source source{gun->gameObject(), 1.0f};
    // Switched off while position, offset and source are changed, so the constraint does not act
    // on a half-updated setup.
    constraint->constraintActive = false;
    const Transform& muzzle = *gun->shootingBullet;
    const Vec3 pos = muzzle.position() + muzzle.forward() * crossHairDistance;
    crossHair->transform().SetPosition(pos);
    const Transform& gt = gun->transform();
    // The offset is stored in the gun's own axes, so the crosshair swings with the gun as it
    // turns. For an unrotated gun at (1, 0, 0) and a crosshair at (1, 0, 6), it is (0, 0, 6).
    constraint->SetTranslationOffset(0, glm::inverse(gt.rotation()) * (pos - gt.position()));
    constraint->SetSource(0, source);
    constraint->constraintActive = true;
}

// Prepares the course for another run by resetting the stage, the camera, the stage lights and the
// finish guard. It leaves gameState and mechanicState as they are, so the caller has to set those.
void GameManager::ResetGameManager() {
    IsWeReachedTheEnd = false;
    if (second.targetLight) second.targetLight->SetActive(false);
    if (third.targetLight) third.targetLight->SetActive(false);
    if (cam && menuCamPos)
        cam->SetPositionAndRotation(menuCamPos->position(), menuCamPos->rotation());
    currentStage = 0;
    gameFinished_ = false;
    for (const char* tag : {"Logs", "LogsCrushed"})
        for (GameObject* o : scene().FindAllWithTag(tag)) scene().Destroy(o);
}

// Reads the new state from gameState, so callers must assign it first and pass the old one as
// from. At scene start there is no previous state, and a sceneStart mark is written instead.
void GameManager::TraceState(GameState from, bool sceneStart) const {
    auto* trace = engine().Get<Trace>();
    if (!trace || !trace->enabled()) return;
    nlohmann::json fields{{"state", GameStateName(gameState)}};
    if (sceneStart)
        fields["sceneStart"] = true;
    else
        fields["from"] = GameStateName(from);
    trace->Write("gameState", fields);
}

}  // namespace rr

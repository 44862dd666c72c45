#pragma once
#include <string>
#include <vector>

#include "game/flow/GameState.h"
#include "game/flow/MechanicState.h"
#include "game/flow/Stage.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"
#include "platform/tween/Ease.h"

namespace rr {

class GameObject;
class Gun;
class Transform;

// Runs a level's course: menu -> gun loading pose -> stage 1 -> stage 2 ->
// stage 3 -> finish. Holds the game state and the level's mechanic; every
// state change goes through SetGameState, which refreshes the HUD. The course
// is driven by tween completions and the one delayed call "GameEnd".
class GameManager : public Component, public Singleton<GameManager> {
  public:
    // The course never goes past the finish.
    static constexpr int kFinishStage = 3;

    GameState gameState = GameState::IN_MAIN_MENU;
    MechanicState mechanicState = MechanicState::NORMAL;
    int currentStage = 0;  // 0 during stage 1, 1 and 2 at stages 2 and 3, 3 at the finish

    // The chosen side point gives the depth (z) and rotation of every stage camera point.
    Transform* gunCameraFromLeft = nullptr;
    Transform* gunCameraFromRight = nullptr;
    Transform* firstGunCamTarget = nullptr;
    Stage second, third, finish;

    GameObject* crossHair = nullptr;  // a sprite with a parent constraint
    float crossHairDistance = 5.647f;
    Transform* cam = nullptr;
    std::vector<GameObject*> targets;  // the player's stands, index = stage

    float camMoveToReloadPosDuration = 1.0f;
    Ease camMoveToReloadEase = Ease::OutQuad;
    Transform* gunReloadCamPos = nullptr;
    Transform* menuCamPos = nullptr;
    Transform* lookBossPos = nullptr;

    // While true the player's race time stands still; nothing in the course sets it.
    bool IsWeReachedTheEnd = false;
    std::string pointCity;  // template of the floating score label of city hits
    GameObject* firstImpShop = nullptr;

    // Remote configuration, read once on creation.
    int crateToShop = 0;
    int gunCameraPositionLeftRight = 0;  // 0: right side point, anything else: left
    bool showInterBeforeGiveGunLevel = false;

    static void DeclareOperations(OperationTable<GameManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // The main menu's play control.
    void StartLevel();
    void SetGameState(GameState state);
    GameState GetGameState() const { return gameState; }
    MechanicState GetMechanicState() const { return mechanicState; }
    int GetCurrentStage() const { return currentStage; }
    void SetMechanicState(MechanicState state);
    // The player's stand of the current stage went down.
    void NextStage();
    // The camera reached the finish.
    void CheckAIS();
    // The delayed call "GameEnd".
    void GameEnd();
    void SetCrossHairForCurrentGun();
    void ResetGameManager();

    bool gameFinished() const { return gameFinished_; }

  private:
    void ReadRemoteConfig();
    void AlignStagePoints();
    void CameraArrivedAtReloadPose();
    void CameraArrivedAtStage(int stage);
    void GunArrivedAtStage();
    void StartOpponents();
    Gun* CurrentGun() const;
    const Stage* StageRecord(int stage) const;
    void TraceState(GameState from, bool sceneStart) const;

    bool gameFinished_ = false;
};

}  // namespace rr

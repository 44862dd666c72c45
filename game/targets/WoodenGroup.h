#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class AudioClip;
class AudioSource;
class GameObject;
class Renderer;

// The log holder of a logs stand: adds up the hits on the current log, bursts
// it after enough hits (4 with a slow gun, 15 with a fast one), and pays the
// log's whole sum a second later when the stage ends.
class WoodenGroup : public Component {
  public:
    static constexpr const char* kTag = "woodenGroup";
    static constexpr int kSlowGunHits = 4;
    static constexpr int kFastGunHits = 15;
    // Guns slower than this between automatic shots break logs quickly.
    static constexpr float kSlowGunAbove = 0.3f;

    int sumOfPoints = 0;
    int sumOfBulletsCollided = 0;
    int requiredBulletForNextStage = kFastGunHits;
    GameObject* plusScore = nullptr;  // running sum
    Renderer* stick = nullptr;        // the post the log rests on
    std::shared_ptr<AudioClip> woodSound, woodCrushed;
    AudioSource* source = nullptr;

    static void DeclareOperations(OperationTable<WoodenGroup>& ops);

    void OnStart() override;

    void AddPoint(int point, Renderer* logParent, GameObject* logCrushed, GameObject* par);
    void NextStageFromWood();
    void SetRateOf();
    void Reset();
};

}  // namespace rr

#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class AudioClip;
class AudioSource;
class GameObject;
class Material;
class Target;

// A row of bobbing metal plates with printed point values, three levels below
// a stand. Every hit adds the value printed on the plate; after four hits with
// a slow gun (seven with a faster one) the plates go dark and, a second
// later, the stage ends and the sum goes to the player. The printed values
// are drawn once per scene; every level reshuffles the plates' depths.
class MetalPointGroup : public Component {
  public:
    static constexpr const char* kGroupTag = "metalTargetParent";
    static constexpr const char* kPlateTag = "metalTargetObj";
    // Guns slower than this (seconds between shots) need fewer hits.
    static constexpr float kSlowGunRate = 0.3f;
    static constexpr int kSlowGunHits = 4;
    static constexpr int kFastGunHits = 7;
    static constexpr float kStageEndDelay = 1.0f;
    // The plates bob from this local height down to kBobLowY and back.
    static constexpr float kBobHighY = 1.0f;
    static constexpr float kBobLowY = 0.2f;
    static constexpr Vec3 kPopupAt{0, 5.5f, 0};

    int sumOfPoints = 0;
    int sumOfBulletsCollided = 0;
    int requiredBulletForNextStage = kFastGunHits;
    GameObject* plusScore = nullptr;   // the running-sum popup, a world text
    float targetMoveTime = 2.0f;       // one bob of a plate
    std::vector<GameObject*> targets;  // the plates; child 0 of each carries its printed value
    std::shared_ptr<AudioClip> metalSound, metalCrushed;
    AudioSource* source = nullptr;
    std::vector<float> positions;             // local depths (z) handed out to the plates
    std::shared_ptr<Material> targetWoodmat;  // shared by the variants, recoloured per variant
    std::vector<Color> targetWoodColors{{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};

    static void DeclareOperations(OperationTable<MetalPointGroup>& ops);

    void OnStart() override;

    // A hit on a plate printed with `point`.
    void AddPoint(int point);
    void SetRateOf();
    // The delayed call a second after the last counted hit.
    void NextStageFromMetal();
    // Level reset: counts cleared, depths reshuffled, plates bobbing again.
    void Reset();
    // In place: each entry swaps with one drawn from itself onwards.
    void Shuffle(std::vector<float>& list);

    // The value printed on a plate (its first child's label); 0 when it has none.
    static int PrintedValue(const GameObject& plate);

  private:
    GameObject& Plate(int index) const;
    void PaintWood();
    void ColourPlate(GameObject& plate, int index);
    void StartBobbing(GameObject& plate);
    void PrintValues();
    void SetPopupText(const char* text);
    Target& Stand() const;
};

}  // namespace rr

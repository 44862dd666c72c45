#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;

// Raises and lowers the target stands, fills a raised stand with the current
// theme's content and lays every stand down at the level reset. Lowering one
// of the player's stands moves the course on to the next stage. Each theme
// position cycles through its content variants, one step per completed level.
class TargetsManager : public Component, public Singleton<TargetsManager> {
  public:
    // The player's stands stand at this world height and hide below -3.
    static constexpr float kPlayerStandY = -2.23f;
    static constexpr float kPlayerHiddenY = -32.23f;
    static constexpr float kHiddenBelowY = -3.0f;
    // Opponents' stands rise and sink by this much.
    static constexpr float kOpponentDrop = 30.0f;
    static constexpr int kThemePositions = 10;
    // The one theme position whose variant is always 0.
    static constexpr int kUnlimitedPosition = 6;
    static constexpr const char* kObstacleKey = "currentObstacleIndex";

    std::vector<GameObject*> allTargets;  // every stand, the player's and the opponents'
    // Variant counters of theme positions 0 ... 9 ("theme1Index" ... "theme10Index").
    std::array<int, kThemePositions> themeIndex{};
    // Variant counts of the positions; the entry of position 6 is not used.
    std::array<int, kThemePositions> themeIndexLimit{};
    int currentObstacleIndex = 0;

    // What a theme kind builds on a raised stand, for the player and for an opponent.
    using Builder = void (TargetsManager::*)(GameObject* stand);
    struct ThemeBuilders {
        Builder player = nullptr;
        Builder opponent = nullptr;
    };
    // The builders of theme kind `kind`; none for kinds without content yet or past the list.
    static ThemeBuilders BuildersFor(int kind);

    static void DeclareOperations(OperationTable<TargetsManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    void GetUpTarget(GameObject* stand);
    // Lowers one of the player's stands once per raise and moves the course on.
    void GetDownTarget(GameObject* stand);
    void GetUpTargetAI(GameObject* stand);
    void GetDownTargetAI(GameObject* stand);
    void GetUpAnim(GameObject* tr);
    void CloseAll();
    void ResetTargets();
    int GetObjectIndexRespectToTheme();
    void IncreaseNumbers();
    void IncreaseCurrentObstacleIndex();

    // The classic theme: shows visual variant `index` of the stand's rings.
    void SetFirstThemeTargetVisual(GameObject* stand, int index);

    static std::string ThemeIndexKey(int position);
    int inLevelIndexForTargets() const { return inLevelIndexForTargets_; }

  private:
    void BuildClassic(GameObject* stand);
    void RunBuilder(GameObject* stand, bool forPlayer);
    void TraceStand(const GameObject& stand, const char* move, bool player) const;

    int inLevelIndexForTargets_ = 0;
};

}  // namespace rr

#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/targets/Bottles.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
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
    static constexpr int kThemeKinds = 10;
    // The cell builds from its counter alone: its variant index is always 0.
    static constexpr int kUnlimitedKind = 6;
    static constexpr const char* kObstacleKey = "currentObstacleIndex";

    std::vector<GameObject*> allTargets;  // every stand, the player's and the opponents'
    // Variant counters of theme positions 0 ... 9 ("theme1Index" ... "theme10Index").
    std::array<int, kThemePositions> themeIndex{};
    // Variant counts of the theme kinds, as the content built them. A
    // position's counter cycles within the count of the kind played there,
    // whatever the remote play order put at that position.
    std::array<int, kThemeKinds> variantLimits{};
    int currentObstacleIndex = 0;

    // Templates of the theme builders, by variant (farm, city and cell by
    // their own indices).
    std::vector<Bottles> bottles;
    std::vector<std::string> logs;
    std::vector<std::string> breakables;             // farm objects 0, 1, 2
    std::vector<std::string> jumpObjectsBreakables;  // city objects 0 ... 10
    std::vector<std::string> ropeObjectsBreakables;  // cell objects 0, 1, 2
    std::vector<std::string> barrels;
    std::vector<std::string> archeryTargets;
    std::vector<std::string> plateTargets;
    GameObject* bottlesTr = nullptr;  // anchor of the last bottle build
    GameObject* logTr = nullptr;      // anchor of the last log build

    // Guns slower than this between automatic shots are slow for the city.
    static constexpr float kCitySlowGunAbove = 0.15f;
    static constexpr float kCityCancelDelay = 2.0f;
    static constexpr int kCityLayer = 10;
    // How long a stand whose content failed stays up before its stage ends.
    static constexpr float kBrokenStandSeconds = 0.5f;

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
    void SetGarageVisuals(GameObject* stand, int index);
    void SetBottles(GameObject* stand);
    // Not used by the stands' raise: a garage stand with bottles.
    void SetBottlesForGarage(GameObject* stand);
    void SetWooden(GameObject* stand, bool ai);
    void SetBreakablesFarm(GameObject* stand);
    void SetBrekablesForCity(GameObject* stand);
    void InstantiateCityObjs();
    void InstantiateCityObjs2();
    void InstantiateCityObjs3();
    void InstantiateCityObjs4();
    void InstantiateCityObjs5();
    void CancelCityInvoke();
    // The stage of a player's stand whose content failed to build ends empty.
    void SkipBrokenStand();
    void SetRopeForCell(GameObject* stand, bool ai);
    void SetCell1();
    void SetCell2();
    void SetCell3();
    void SetBarrelsForParking(GameObject* stand);
    void SetArcheryTargets(GameObject* stand);
    void SetPlateTargets(GameObject* stand);

    int cityInvokeIndex() const { return cityInvokeIndex_; }
    // The city spawner's method for a theme5Index value.
    static const char* CityMethodFor(int counter);

    static std::string ThemeIndexKey(int position);
    int inLevelIndexForTargets() const { return inLevelIndexForTargets_; }

    struct CityThrow {
        const char* method;
        float period;
        int slowLimit, fastLimit;
        int objects;
        int firstTemplate, endTemplate;           // template index drawn from [first, end)
        std::array<std::array<int, 2>, 3> force;  // upward force drawn per object
    };

  private:
    void BuildClassic(GameObject* stand);
    void BuildGarage(GameObject* stand);
    void BuildWoodenPlayer(GameObject* stand);
    void BuildWoodenOpponent(GameObject* stand);
    void BuildCellPlayer(GameObject* stand);
    void BuildCellOpponent(GameObject* stand);
    void ThrowCityObjects(const CityThrow& spec);
    void PlaceBottles(GameObject* stand, GameObject* anchor, GameObject* parent, GameObject* popup);
    void HangOnRope(const std::string& name, GameObject* rope, bool ropePose);
    GameObject* PlaceGroup(const std::vector<std::string>& list, GameObject* holder,
                           const Vec3& localPosition);
    // The entry, nullptr (with a warning) when the scene has none of this
    // list; an index past a non-empty list is a content error.
    const std::string* TemplateAt(const std::vector<std::string>& list, int index,
                                  const char* listName) const;
    // False when the stand's content could not be built (logged, nothing thrown).
    bool RunBuilder(GameObject* stand, bool forPlayer);
    void TraceStand(const GameObject& stand, const char* move, bool player) const;

    int inLevelIndexForTargets_ = 0;
    GameObject* breakableCity1TrGlobal_ = nullptr;
    GameObject* rope1TrGlobal_ = nullptr;
    GameObject* rope2TrGlobal_ = nullptr;
    GameObject* rope3TrGlobal_ = nullptr;
    int cityInvokeIndex_ = 0;
    Ref<GameObject> brokenStand_;
};

}  // namespace rr

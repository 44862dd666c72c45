/*
 * Raises and lowers target stands and fills each raised one with content for the current theme. A
 * raise goes through RunBuilder, which looks up the theme kind's builder for the player or the
 * opponent; the builder picks its content by a per-theme counter and places it under fixed child
 * indices of the stand. A lowered player's stand is counted, and in some mechanic states moves the
 * game to its next stage. The city theme works on a timer instead: scheduled calls throw objects
 * until a limit ends the stage. The counters are loaded in OnCreate and stored when they are
 * increased, while ResetTargets clears what a level left behind.
 */
#include "game/targets/TargetsManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/ArcheryGroup.h"
#include "game/targets/BarrelGroup.h"
#include "game/targets/BottleGroup.h"
#include "game/targets/BreakableFarmGroup.h"
#include "game/targets/BreakableRopeObj.h"
#include "game/targets/BrekableFarmObjsController.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/MetalPointGroup.h"
#include "game/targets/PlateTargetGroup.h"
#include "game/targets/RopeGroup.h"
#include "game/targets/RopeUtil.h"
#include "game/targets/Target.h"
#include "game/targets/TargetCircle.h"
#include "game/targets/ThemeManager.h"
#include "game/targets/WoodenGroup.h"
#include "game/targets/WoodenTarget.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"

namespace rr {

namespace {
constexpr float kLyingZ = -90.0f;
constexpr float kPlayerRaiseSeconds = 0.2f;
constexpr float kOpponentRaiseSeconds = 0.5f;
constexpr float kLowerSeconds = 0.5f;
constexpr float kSinkSeconds = 0.5f;
constexpr float kUprightSeconds = 0.3f;
// The classic stand: child 0 is the classic variant, its child 1 holds the ring sets.
constexpr int kClassicVariant = 0;
constexpr int kClassicVisuals = 1;
// Where each theme's builder works inside a stand (child indices).
constexpr int kBottlesVariant = 1, kBottleAnchor = 2, kBottlePopup = 10;
constexpr int kLogsVariant = 2, kLogHolder = 0, kLogAnchor = 2;
constexpr int kLogTargets = 1, kLogTargetA = 3, kLogTargetB = 4;
constexpr int kFarmVariant = 3, kFarmGroup = 0;
// Holders and anchors pair up by position: an object is created at anchor 9 and parented to holder
// 3, at 10 for holder 7, at 11 for holder 8. Both index the children of the farm group, not of the
// stand.
constexpr std::array<int, 3> kFarmHolders = {3, 7, 8};
constexpr std::array<int, 3> kFarmAnchors = {9, 10, 11};
// Farm objects per variant, at the three anchors.
constexpr std::array<std::array<int, 3>, 4> kFarmVariants = {
    {{0, 1, 0}, {1, 2, 1}, {0, 1, 2}, {2, 0, 1}}};
constexpr int kCityVariant = 4, kCityAnchor = 4;
constexpr int kGarageVariant = 5, kGarageVisuals = 1, kGarageBottleAnchor = 2, kGaragePopup = 7;
constexpr int kCellVariant = 6, kCellRopes = 3;
constexpr int kParkingVariant = 7, kBarrelLot = 1, kBarrelHolder = 0;
constexpr int kArcheryVariant = 8, kArcheryHolder = 1;
constexpr int kPlatesVariant = 9, kPlateHolder = 1;
constexpr Vec3 kArcheryAt{0, 0.53f, 0};
constexpr Vec3 kPlatesAt{0, 0.577f, 0};
// Stored counters the city and cell read directly, positions 4 and 6.
constexpr int kCityCounter = 4, kCellCounter = 6;
// The thrown objects turn to face along the course and spin as they fly.
constexpr Vec3 kCityEuler{0, 90, 0};
constexpr float kCityLaunchDelay = 0.01f;
constexpr int kCityTorqueLow = 150, kCityTorqueHigh = 350;
// Offsets from the first object, not from the anchor. With a first offset of (-0.5, 0.5, -0.5) the
// second object ends at anchor + (0, 0.9, 0) and the third at anchor + (-0.5, 1.1, -0.5).
constexpr Vec3 kSecondFromFirst{0.5f, 0.4f, 0.5f};
constexpr Vec3 kThirdFromFirst{0, 0.6f, 0};

// Dereferences the child at once, so the index has to exist in the stand's content; the
// k...Variant, holder and anchor constants above must follow any change to the stand's hierarchy.
Transform& ChildAt(Transform& parent, int index) {
    return *parent.GetChild(index);
}

// The stand's own Euler x and y with z replaced: 0 stands, -90 lies flat.
Vec3 WithZ(const Transform& t, float z) {
    const Vec3 e = t.eulerAngles();
    return {e.x, e.y, z};
}

// Gives null both for a null stand and for one without a Target, which lets callers cover the two
// cases with one test.
Target* TargetOf(GameObject* stand) {
    return stand ? stand->GetComponent<Target>() : nullptr;
}

void SetStandCollider(GameObject& stand, bool on) {
    if (auto* collider = stand.GetComponent<Collider>()) collider->SetEnabled(on);
}
}  // namespace

// Positions count from 0 but the stored names count from 1: position 4 is kept under
// "theme5Index". Changing the format would lose the progress already stored.
std::string TargetsManager::ThemeIndexKey(int position) {
    return fmt::format("theme{}Index", position + 1);
}

namespace {
// By theme5Index 0, 1, 2, 4 and any other value (index 3 here).
constexpr int kCityOther = 3;
// The row order matters twice: the InstantiateCityObjs methods pick their row by index, and
// ThrowCityObjects uses the row's position to read kCityFirstOffset. The method names must match
// those registered in DeclareOperations, since throws are scheduled and cancelled by that text.
// Unused force pairs are {0, 0}, as a row with one object reads just the first pair.
const std::array<TargetsManager::CityThrow, 5> kCityThrows = {{
    {"InstantiateCityObjs", 1.0f, 7, 10, 1, 0, 3, {{{320, 380}, {0, 0}, {0, 0}}}},
    {"InstantiateCityObjs2", 1.4f, 6, 8, 2, 3, 5, {{{320, 380}, {250, 300}, {0, 0}}}},
    {"InstantiateCityObjs3", 1.5f, 6, 8, 3, 5, 8, {{{320, 380}, {250, 300}, {270, 300}}}},
    {"InstantiateCityObjs4", 1.0f, 7, 10, 1, 8, 11, {{{320, 380}, {0, 0}, {0, 0}}}},
    {"InstantiateCityObjs5", 1.0f, 12, 15, 1, 3, 11, {{{320, 380}, {0, 0}, {0, 0}}}},
}};
// The first object's offset from the anchor, by call kind.
constexpr std::array<Vec3, 5> kCityFirstOffset = {
    {{0, 0.5f, 0}, {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0, 0.5f, 0}, {0, 0.5f, 0}}};

// The counter is not wrapped here. Values 0, 1, 2 and 4 have their own row; 3, 5 and everything
// above, as well as negative values, fall to row 3, "InstantiateCityObjs4".
const TargetsManager::CityThrow& CityThrowFor(int counter) {
    switch (counter) {
        case 0:
            return kCityThrows[0];
        case 1:
            return kCityThrows[1];
        case 2:
            return kCityThrows[2];
        case 4:
            return kCityThrows[4];
        default:
            return kCityThrows[kCityOther];
    }
}
}  // namespace

// A kind outside the table gives an empty pair. RunBuilder takes a null builder as nothing to
// build, not as a failure, which is also how the opponent's city stand passes.
TargetsManager::ThemeBuilders TargetsManager::BuildersFor(int kind) {
    // Player's stand, opponent's stand.
    using T = TargetsManager;
    static const std::array<ThemeBuilders, kThemePositions> table = {{
        {&T::BuildClassic, &T::BuildClassic},                  // 0 classic
        {&T::SetBottles, &T::SetBottles},                      // 1 bottles
        {&T::BuildWoodenPlayer, &T::BuildWoodenOpponent},      // 2 logs
        {&T::SetBreakablesFarm, &T::SetBreakablesFarm},        // 3 farm
        {&T::SetBrekablesForCity, nullptr},                    // 4 city: the player's only
        {&T::BuildGarage, &T::BuildGarage},                    // 5 garage
        {&T::BuildCellPlayer, &T::BuildCellOpponent},          // 6 cell
        {&T::SetBarrelsForParking, &T::SetBarrelsForParking},  // 7 parking
        {&T::SetArcheryTargets, &T::SetArcheryTargets},        // 8 archery
        {&T::SetPlateTargets, &T::SetPlateTargets},            // 9 plates
    }};
    if (kind < 0 || kind >= static_cast<int>(table.size())) return {};
    return table[static_cast<size_t>(kind)];
}

// Schedule, ScheduleRepeating and CancelCalls in this class name their methods by these texts, so
// a renamed operation has to change here and at the calls together.
void TargetsManager::DeclareOperations(OperationTable<TargetsManager>& ops) {
    ops.Add("CloseAll", &TargetsManager::CloseAll);
    ops.Add("ResetTargets", &TargetsManager::ResetTargets);
    ops.Add("IncreaseNumbers", &TargetsManager::IncreaseNumbers);
    ops.Add("IncreaseCurrentObstacleIndex", &TargetsManager::IncreaseCurrentObstacleIndex);
    ops.Add("InstantiateCityObjs", &TargetsManager::InstantiateCityObjs);
    ops.Add("InstantiateCityObjs2", &TargetsManager::InstantiateCityObjs2);
    ops.Add("InstantiateCityObjs3", &TargetsManager::InstantiateCityObjs3);
    ops.Add("InstantiateCityObjs4", &TargetsManager::InstantiateCityObjs4);
    ops.Add("InstantiateCityObjs5", &TargetsManager::InstantiateCityObjs5);
    ops.Add("CancelCityInvoke", &TargetsManager::CancelCityInvoke);
    ops.Add("SkipBrokenStand", &TargetsManager::SkipBrokenStand);
    ops.Add("SetCell1", &TargetsManager::SetCell1);
    ops.Add("SetCell2", &TargetsManager::SetCell2);
    ops.Add("SetCell3", &TargetsManager::SetCell3);
}

// A counter that was never stored starts at 0. Without a settings store the members keep their
// initial values and the game runs without saved progress.
void TargetsManager::OnCreate() {
    ClaimInstance(this);
    if (auto* store = engine().Get<SettingsStore>()) {
        for (int p = 0; p < kThemePositions; ++p)
            themeIndex[static_cast<size_t>(p)] = store->GetInt(ThemeIndexKey(p), 0);
        currentObstacleIndex = store->GetInt(kObstacleKey, 0);
    }
}

void TargetsManager::OnStart() {
    inLevelIndexForTargets_ = 0;
    CloseAll();
}

// Lays the stands flat without counting them in inLevelIndexForTargets_ and without calling
// NextStage, so it can run at start and at a level reset without moving the game on. Heights are
// left as they are.
void TargetsManager::CloseAll() {
    for (GameObject* stand : allTargets) {
        if (!stand) continue;
        // A zero-length turn: the stand lies down on the next frame, where it is.
        Tweens::Rotate(stand->transform(), WithZ(stand->transform(), kLyingZ), 0.0f);
        if (Target* target = TargetOf(stand)) target->ResetCurrentTarget();
    }
}

// Returns false just when a builder threw ContentError; a missing builder counts as success. Other
// exception types pass through to the caller. Without a ThemeManager the classic kind 0 is built.
bool TargetsManager::RunBuilder(GameObject* stand, bool forPlayer) {
    const int kind = ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
    const ThemeBuilders builders = BuildersFor(kind);
    const Builder build = forPlayer ? builders.player : builders.opponent;
    if (!build) return true;
    // A fault in the theme's content costs this stand, never the game.
    try {
        (this->*build)(stand);
        return true;
    } catch (const ContentError& e) {
        Log::Errorf("TargetsManager: {}; the stand '{}' is skipped", e.what(),
                    stand ? stand->name : std::string("?"));
        // Whatever the builder had created before it threw stays in the scene. GetUpTarget reacts
        // to this result by scheduling SkipBrokenStand, while GetUpTargetAI ignores it and leaves
        // the stand up.
        return false;
    }
}

// Runs kBrokenStandSeconds after a failed build. If the stand was destroyed or has gone down in
// the meantime, nothing happens, so the stage is not advanced twice. Otherwise shooting is closed
// and the gun's pending calls are cancelled before GetDownTarget, which may start the next stage.
void TargetsManager::SkipBrokenStand() {
    GameObject* stand = brokenStand_.get();
    brokenStand_ = {};
    Target* target = TargetOf(stand);
    if (!target || target->isDown) return;
    auto* gm = GameManager::Instance;
    if (gm && gm->gameState == GameState::SHOOTING_START) gm->SetGameState(GameState::SHOOTING_END);
    if (Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr)
        gun->CancelCalls();
    GetDownTarget(stand);
}

// isDown is cleared first, so a second call for a stand that is already up returns at once and
// builds no second set of content.
void TargetsManager::GetUpTarget(GameObject* stand) {
    Target* target = TargetOf(stand);
    if (!target || !target->isDown) return;
    target->isDown = false;
    // Must come before RunBuilder: the city builder switches this collider off again, and enabling
    // it afterwards would undo that.
    SetStandCollider(*stand, true);
    Transform& t = stand->transform();
    // A stand that had sunk after its last lowering jumps back to standing height before it turns
    // up. One that CloseAll merely laid flat is above the limit and keeps its height.
    if (t.position().y < kHiddenBelowY) {
        Vec3 p = t.position();
        p.y = kPlayerStandY;
        t.SetPosition(p);
    }
    Tweens::Rotate(t, WithZ(t, 0.0f), kPlayerRaiseSeconds);
    const bool built = RunBuilder(stand, true);
    // Obstacles are chosen after the content is in place, and are left out for a stand whose build
    // failed.
    if (built) target->DecideObstaclesViaLevel();
    TraceStand(*stand, "up", true);
    if (!built) {
        // Nothing to shoot at: the stage ends empty a moment later.
        brokenStand_ = Ref<GameObject>(stand);
        Schedule("SkipBrokenStand", kBrokenStandSeconds);
    }
}

// Ends a player's stand, whether called from a ring's popup, the city timer or SkipBrokenStand.
// The isDown test makes the count and the stage change happen once per raise, even if two of these
// callers fire for the same stand.
void TargetsManager::GetDownTarget(GameObject* stand) {
    Target* target = TargetOf(stand);
    if (!target || target->isDown) return;
    target->isDown = true;
    SetStandCollider(*stand, false);
    // PlaceBottles reads this count to choose the arrangement of the next stand. It is raised
    // before NextStage, so a stand raised from within that call already sees the new value.
    ++inLevelIndexForTargets_;
    Transform& t = stand->transform();
    // The sink starts when the turn has ended, half a second later. The Ref lets the callback
    // notice that the stand was destroyed by then.
    Ref<GameObject> lowered(stand);
    Tweens::Rotate(t, WithZ(t, kLyingZ), kLowerSeconds).OnComplete([lowered] {
        if (lowered) Tweens::MoveY(lowered->transform(), kPlayerHiddenY, kSinkSeconds);
    });
    TraceStand(*stand, "down", true);
    // In any other mechanic state the stand still goes down and is counted, but the stage is not
    // advanced from here.
    auto* gm = GameManager::Instance;
    if (gm &&
        (gm->mechanicState == MechanicState::NORMAL || gm->mechanicState == MechanicState::SPRAY))
        gm->NextStage();
}

// The opponent's counterpart of GetUpTarget. It neither reads nor sets isDown, leaves the collider
// alone and picks no obstacles. The height is restored by adding kOpponentDrop, the same distance
// GetDownTargetAI took away, so opponent stands may sit at different heights.
void TargetsManager::GetUpTargetAI(GameObject* stand) {
    if (!stand) return;
    Transform& t = stand->transform();
    if (t.position().y < kHiddenBelowY) {
        Vec3 p = t.position();
        p.y += kOpponentDrop;
        t.SetPosition(p);
    }
    Tweens::Rotate(t, WithZ(t, 0.0f), kOpponentRaiseSeconds);
    RunBuilder(stand, false);
    TraceStand(*stand, "up", false);
}

// Does not count the stand and does not advance the stage; those belong to the player's side. Call
// it once per raise: with no isDown test, each completed lowering takes another kOpponentDrop off
// the height.
void TargetsManager::GetDownTargetAI(GameObject* stand) {
    if (!stand) return;
    Ref<GameObject> lowered(stand);
    Tweens::Rotate(stand->transform(), WithZ(stand->transform(), kLyingZ), kLowerSeconds)
        .OnComplete([lowered] {
            // The end height is worked out here, after the turn, from where the stand is at that
            // moment rather than where it was when the lowering began.
            if (!lowered) return;
            const float y = lowered->transform().position().y - kOpponentDrop;
            Tweens::MoveY(lowered->transform(), y, kSinkSeconds);
        });
    TraceStand(*stand, "down", false);
}

// Turns the stand upright and does nothing else: no content is built and isDown does not change.
void TargetsManager::GetUpAnim(GameObject* tr) {
    if (tr) Tweens::Rotate(tr->transform(), WithZ(tr->transform(), 0.0f), kUprightSeconds);
}

// Prepares the stands for another level. Stands are laid flat first, then each kind of content is
// found by its tag and told to reset itself; an object that has the tag but not the component is
// passed over.
void TargetsManager::ResetTargets() {
    CloseAll();
    // Back to 0 so that the first stand of the new level gets the first bottle arrangement.
    inLevelIndexForTargets_ = 0;
    for (GameObject* ring : scene().FindAllWithTag("targetCircle")) {
        auto* circle = ring->GetComponent<TargetCircle>();
        if (!circle) continue;
        circle->ResetTargetCircle();
        // ResetTargetCircle restores the sprite's colour but not the popup, so a popup still
        // showing is hidden here.
        if (circle->plusScore) circle->plusScore->SetActive(false);
    }
    for (GameObject* o : scene().FindAllWithTag(BottleGroup::kGroupTag))
        if (auto* group = o->GetComponent<BottleGroup>()) group->ResetBottles();
    for (GameObject* o : scene().FindAllWithTag(WoodenGroup::kTag))
        if (auto* group = o->GetComponent<WoodenGroup>()) group->Reset();
    for (GameObject* o : scene().FindAllWithTag(BreakableFarmGroup::kGroupTag))
        if (auto* group = o->GetComponent<BreakableFarmGroup>()) group->Reset();
    // Reused variants must take hits again next level; built copies must not pile up.
    for (GameObject* o : scene().FindAllWithTag(MetalPointGroup::kGroupTag))
        if (auto* group = o->GetComponent<MetalPointGroup>()) group->Reset();
    for (GameObject* o : scene().FindAllWithTag(BreakableRopeObj::kTag))
        if (auto* rope = o->GetComponent<BreakableRopeObj>()) rope->Reset();
    for (GameObject* o : scene().FindAllWithTag(BarrelGroup::kGroupTag))
        if (auto* group = o->GetComponent<BarrelGroup>()) group->DestroyBarrels();
    for (GameObject* o : scene().FindAllWithTag(ArcheryGroup::kGroupTag))
        if (auto* group = o->GetComponent<ArcheryGroup>()) group->ResetArcheryGroup();
    for (GameObject* o : scene().FindAllWithTag(PlateTargetGroup::kGroupTag))
        if (auto* group = o->GetComponent<PlateTargetGroup>()) group->ResetPlateGroup();
}

// The counter belongs to the theme's position, its limit to the theme's kind, and the two numbers
// may differ. This is more than a getter, as it sets a counter that has run out back to 0. With a
// limit of 4, a counter of 3 returns 3, while 4 is reset and returns 0.
int TargetsManager::GetObjectIndexRespectToTheme() {
    const ThemeManager* themes = ThemeManager::Instance;
    const int p = themes ? themes->currentTheme : 0;
    const int kind = themes ? themes->GetCurrentThemeIndex() : 0;
    if (p < 0 || p >= kThemePositions) return 0;
    // For the unlimited kind the answer is 0 and its counter is left to grow, since code that
    // needs it reads themeIndex directly.
    if (kind < 0 || kind >= kThemeKinds || kind == kUnlimitedKind) return 0;
    int& counter = themeIndex[static_cast<size_t>(p)];
    if (counter >= 0 && counter < variantLimits[static_cast<size_t>(kind)]) return counter;
    // At or past the limit: start the cycle again (the stored value catches up
    // at the next completed level).
    counter = 0;
    return 0;
}

// Counts up without a limit and stores the raw value; wrapping is left to
// GetObjectIndexRespectToTheme when the index is next read. Called for an invalid theme position
// it changes nothing.
void TargetsManager::IncreaseNumbers() {
    const int p = ThemeManager::Instance ? ThemeManager::Instance->currentTheme : 0;
    if (p < 0 || p >= kThemePositions) return;
    const int value = ++themeIndex[static_cast<size_t>(p)];
    if (auto* store = engine().Get<SettingsStore>()) store->SetInt(ThemeIndexKey(p), value);
}

// Wraps by the number of obstacles on the first stand, which stands in for all of them. With 3
// obstacles, index 2 becomes 3 and then 0. With no stand, or one without a Target, the count is 0
// and the index ends at 0.
void TargetsManager::IncreaseCurrentObstacleIndex() {
    ++currentObstacleIndex;
    size_t count = 0;
    if (Target* first = allTargets.empty() ? nullptr : TargetOf(allTargets.front()))
        count = first->obstacles.size();
    // The cast turns a negative index into a huge one, so a bad stored value also comes back to 0.
    if (static_cast<size_t>(currentObstacleIndex) >= count) currentObstacleIndex = 0;
    if (auto* store = engine().Get<SettingsStore>())
        store->SetInt(kObstacleKey, currentObstacleIndex);
}

// Player and opponent share the builder and the counter, so both see the same ring set.
void TargetsManager::BuildClassic(GameObject* stand) {
    SetFirstThemeTargetVisual(stand, GetObjectIndexRespectToTheme());
}

// The index is used as a child position, so the holder needs at least as many ring sets as the
// limit for the classic kind allows.
void TargetsManager::SetFirstThemeTargetVisual(GameObject* stand, int index) {
    if (!stand) return;
    Transform* holder = stand->transform().GetChild(kClassicVariant)->GetChild(kClassicVisuals);
    GameObject* shown = holder->GetChild(index)->gameObject();
    // The set that stays shown is left on: switching it off and on again would
    // take its rings' colliders out of the physics world and rebuild them.
    for (Transform* child : holder->children())
        if (child->gameObject() != shown) child->gameObject()->SetActive(false);
    shown->SetActive(true);
}

// Tells two cases apart. An empty list is allowed: it is logged and gives null, and the caller
// builds nothing. An index outside a filled list is a content fault and throws, which RunBuilder
// catches for the builders it runs. The pointer leads into the list itself, so it holds until that
// list is changed.
const std::string* TargetsManager::TemplateAt(const std::vector<std::string>& list, int index,
                                              const char* listName) const {
    // A scene without this theme's content builds nothing for it.
    if (list.empty()) {
        Log::Warnf("TargetsManager: no {} in this scene; the stand stays empty", listName);
        return nullptr;
    }
    // The sign is tested before the cast, which would otherwise hide a negative index in a large
    // number.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw ContentError(fmt::format("TargetsManager on '{}': {} has no entry {} (it holds {})",
                                       gameObject()->name, listName, index, list.size()));
    return &list[static_cast<size_t>(index)];
}

// Hides all the visuals and then shows one, so exactly one is on at the end, whichever was on
// before.
void TargetsManager::SetGarageVisuals(GameObject* stand, int index) {
    if (!stand) return;
    Transform* holder = stand->transform().GetChild(kGarageVariant)->GetChild(kGarageVisuals);
    for (Transform* child : holder->children()) child->gameObject()->SetActive(false);
    holder->GetChild(index)->gameObject()->SetActive(true);
}

void TargetsManager::BuildGarage(GameObject* stand) {
    SetGarageVisuals(stand, GetObjectIndexRespectToTheme());
}

// Chooses in two steps: the theme counter gives the variant, and the number of player stands
// lowered so far gives the stage within it. With three stages, counts 0, 1 and 2 give stages 0, 1
// and 2, and a count of 3 gives min(3, 2) = 2. An empty stage list throws first, because size() -
// 1 would wrap around.
void TargetsManager::PlaceBottles(GameObject* stand, GameObject* anchor, GameObject* parent,
                                  GameObject* popup) {
    const int variant = GetObjectIndexRespectToTheme();
    if (bottles.empty()) {
        Log::Warn("TargetsManager: no bottles in this scene; the stand stays empty");
        return;
    }
    if (variant < 0 || static_cast<size_t>(variant) >= bottles.size())
        throw ContentError(fmt::format("TargetsManager on '{}': bottles has no variant {}",
                                       gameObject()->name, variant));
    const std::vector<std::string>& stages = bottles[static_cast<size_t>(variant)].bottles;
    if (stages.empty())
        throw ContentError(fmt::format("TargetsManager on '{}': bottles variant {} is empty",
                                       gameObject()->name, variant));
    // An opponent may raise a stand after the player's third went down: it
    // gets the last arrangement again.
    const size_t stage = std::min(static_cast<size_t>(inLevelIndexForTargets_), stages.size() - 1);
    bottlesTr = anchor;
    GameObject* group = scene().Instantiate(stages[stage], anchor->transform().position(),
                                            anchor->transform().rotation());
    group->transform().SetParent(&parent->transform(), true);
    // The group gets its stand and popup here because the template cannot know which stand it is
    // placed on.
    if (auto* g = group->GetComponent<BottleGroup>()) {
        g->targetParent = stand;
        g->plusScore = popup;
    }
}

// The popup is a child of the stand itself, while the anchor and the new group's parent lie inside
// the bottles variant.
void TargetsManager::SetBottles(GameObject* stand) {
    if (!stand) return;
    Transform& variant = ChildAt(stand->transform(), kBottlesVariant);
    PlaceBottles(stand, ChildAt(variant, kBottleAnchor).gameObject(), variant.gameObject(),
                 ChildAt(stand->transform(), kBottlePopup).gameObject());
}

void TargetsManager::SetBottlesForGarage(GameObject* stand) {
    if (!stand) return;
    Transform& variant = ChildAt(stand->transform(), kGarageVariant);
    PlaceBottles(stand, ChildAt(variant, kGarageBottleAnchor).gameObject(), variant.gameObject(),
                 ChildAt(stand->transform(), kGaragePopup).gameObject());
}

void TargetsManager::BuildWoodenPlayer(GameObject* stand) {
    SetWooden(stand, false);
}

void TargetsManager::BuildWoodenOpponent(GameObject* stand) {
    SetWooden(stand, true);
}

// Places one log under the holder and links its two faces to the holder's WoodenGroup. The
// player's and the opponent's stands differ in a single point, the SetRateOf call at the end.
void TargetsManager::SetWooden(GameObject* stand, bool ai) {
    if (!stand) return;
    Transform& holder = ChildAt(ChildAt(stand->transform(), kLogsVariant), kLogHolder);
    Transform& anchor = ChildAt(holder, kLogAnchor);
    logTr = anchor.gameObject();
    const std::string* name = TemplateAt(logs, GetObjectIndexRespectToTheme(), "logs");
    if (!name) return;
    GameObject* log = scene().Instantiate(*name, anchor.position(), anchor.rotation());
    // Parenting with the keep-pose flag can change the local scale, so the template's value is
    // saved before and written back after. The log then has the same local scale under any holder.
    const Vec3 templateScale = log->transform().localScale();
    log->transform().SetParent(&holder, true);
    log->transform().SetLocalScale(templateScale);
    auto* group = holder.gameObject()->GetComponent<WoodenGroup>();
    Transform& faces = ChildAt(log->transform(), kLogTargets);
    for (int i : {kLogTargetA, kLogTargetB})
        if (auto* face = ChildAt(faces, i).gameObject()->GetComponent<WoodenTarget>())
            face->woodenGroup = group;
    // The link to the faces above comes first. SetRateOf is left out for the opponent.
    if (!ai && group) group->SetRateOf();
}

// The variant picks a row of kFarmVariants, and the row names the template for each of the three
// places. Variant 1 is {1, 2, 1}: template 1 at anchors 9 and 11, template 2 at anchor 10. The
// range is checked before anything is created, so a bad variant leaves no half-filled stand.
void TargetsManager::SetBreakablesFarm(GameObject* stand) {
    if (!stand) return;
    Transform& farm = ChildAt(ChildAt(stand->transform(), kFarmVariant), kFarmGroup);
    const int variant = GetObjectIndexRespectToTheme();
    if (variant < 0 || static_cast<size_t>(variant) >= kFarmVariants.size())
        throw ContentError(fmt::format("TargetsManager on '{}': no farm variant {} (0 ... {})",
                                       gameObject()->name, variant, kFarmVariants.size() - 1));
    for (size_t i = 0; i < kFarmAnchors.size(); ++i) {
        Transform& anchor = ChildAt(farm, kFarmAnchors[i]);
        const std::string* name =
            TemplateAt(breakables, kFarmVariants[static_cast<size_t>(variant)][i], "breakables");
        if (!name) return;
        GameObject* o = scene().Instantiate(*name, anchor.position(), anchor.rotation());
        o->transform().SetParent(&ChildAt(farm, kFarmHolders[i]), true);
        // The anchor decides x, while height and depth come from the object's own settings. An
        // object without the controller stays where the anchor put it.
        if (auto* pose = o->GetComponent<BrekableFarmObjsController>()) {
            const Vec3 p = o->transform().localPosition();
            o->transform().SetLocalPosition({p.x, pose->yPos, pose->zpos});
        }
    }
}

// Names the call that SetBrekablesForCity would schedule for this counter; 2 gives
// "InstantiateCityObjs3".
const char* TargetsManager::CityMethodFor(int counter) {
    return CityThrowFor(counter).method;
}

void TargetsManager::SetBrekablesForCity(GameObject* stand) {
    if (!stand) return;
    // Bullets reach only the thrown objects, which fly through each other.
    SetStandCollider(*stand, false);
    if (auto* world = engine().Get<PhysicsWorld>())
        world->SetLayerCollision(kCityLayer, kCityLayer, false);
    // Two levels below the stand; CancelCityInvoke climbs the same two levels to find the stand
    // again. If the anchor moves in the hierarchy, both places must change.
    breakableCity1TrGlobal_ =
        ChildAt(ChildAt(stand->transform(), kCityVariant), kCityAnchor).gameObject();
    // Set to 0 before scheduling, so the new run has its full number of calls.
    cityInvokeIndex_ = 0;
    const CityThrow& spec = CityThrowFor(themeIndex[kCityCounter]);
    // The first throw is due without delay, then one per period, until CancelCityInvoke stops
    // them.
    ScheduleRepeating(spec.method, 0.0f, spec.period);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("citySpawner", {{"method", spec.method}, {"period", spec.period}});
}

void TargetsManager::InstantiateCityObjs() {
    ThrowCityObjects(kCityThrows[0]);
}
void TargetsManager::InstantiateCityObjs2() {
    ThrowCityObjects(kCityThrows[1]);
}
void TargetsManager::InstantiateCityObjs3() {
    ThrowCityObjects(kCityThrows[2]);
}
void TargetsManager::InstantiateCityObjs4() {
    ThrowCityObjects(kCityThrows[kCityOther]);
}
void TargetsManager::InstantiateCityObjs5() {
    ThrowCityObjects(kCityThrows[4]);
}

// Each scheduled call throws one batch, except that the call reaching the limit ends the run
// instead. The counter goes up before the test, so a limit of 7 means six batches, and the seventh
// call schedules the end.
void TargetsManager::ThrowCityObjects(const CityThrow& spec) {
    ++cityInvokeIndex_;
    Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr;
    // rateOfFire above kCitySlowGunAbove counts as slow, and so does having no gun. The choice
    // decides how many batches come before the end.
    const bool slow = !gun || gun->rateOfFire > kCitySlowGunAbove;
    if (cityInvokeIndex_ >= (slow ? spec.slowLimit : spec.fastLimit)) {
        Schedule("CancelCityInvoke", kCityCancelDelay);
        return;
    }
    if (!breakableCity1TrGlobal_) return;
    const Transform& anchor = breakableCity1TrGlobal_->transform();
    // The row's position is taken from its address, so spec must be an element of kCityThrows
    // itself; a copy would give a meaningless index.
    const size_t kindIndex = static_cast<size_t>(&spec - kCityThrows.data());
    std::vector<Ref<GameObject>> thrown;
    std::vector<int> forces;
    Vec3 first{0, 0, 0};
    for (int i = 0; i < spec.objects; ++i) {
        const int pick = engine().random.Range(spec.firstTemplate, spec.endTemplate);
        const auto& range = spec.force[static_cast<size_t>(i)];
        // Drawn now and kept in the same order as the objects, so forces[i] belongs to thrown[i]
        // when the launch runs later.
        forces.push_back(engine().random.Range(range[0], range[1]));
        const std::string* name = TemplateAt(jumpObjectsBreakables, pick, "jumpObjectsBreakables");
        if (!name) return;
        GameObject* o = scene().Instantiate(*name, anchor.position(), anchor.rotation());
        Vec3 at;
        if (i == 0) {
            at = anchor.position() + kCityFirstOffset[kindIndex];
            first = at;
        } else {
            at = first + (i == 1 ? kSecondFromFirst : kThirdFromFirst);
        }
        o->transform().SetPosition(at);
        // Held still while it is placed, scaled and turned; the delayed launch below releases it.
        if (auto* body = o->GetComponent<Rigidbody>()) body->SetKinematic(true);
        if (auto* city = o->GetComponent<CityBrekable>())
            o->transform().SetLocalScale(city->_scale);
        o->transform().SetEulerAngles(kCityEuler);
        thrown.emplace_back(o);
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("cityThrow", {{"call", cityInvokeIndex_}, {"objects", spec.objects}});
    Random* random = &engine().random;
    // The lists are captured by value because this method has returned by the time the call runs.
    // Refs are used since an object may be gone by then, and such an object is skipped, as is one
    // without a body. The manager itself is not captured; the engine's random generator is, by
    // pointer.
    Tweens::Call(kCityLaunchDelay, [thrown, forces, random] {
        for (size_t i = 0; i < thrown.size(); ++i) {
            GameObject* o = thrown[i].get();
            auto* body = o ? o->GetComponent<Rigidbody>() : nullptr;
            if (!body) continue;
            body->SetKinematic(false);
            body->AddForce({0, static_cast<float>(forces[i]), 0});
            const int t1 = random->Range(kCityTorqueLow, kCityTorqueHigh);
            const int t2 = random->Range(kCityTorqueLow, kCityTorqueHigh);
            body->AddTorque({static_cast<float>(t1), 0, static_cast<float>(t2)});
        }
    });
}

// Ends the city stage. All five methods are cancelled, so it need not know which one was running.
// GetDownTarget ignores a stand that is already down, so a repeated call does not count it twice.
void TargetsManager::CancelCityInvoke() {
    for (const CityThrow& spec : kCityThrows) CancelCalls(spec.method);
    cityInvokeIndex_ = 0;
    if (breakableCity1TrGlobal_)
        if (Transform* stand = breakableCity1TrGlobal_->transform().Ancestor(2))
            GetDownTarget(stand->gameObject());
    if (GameManager::Instance) GameManager::Instance->SetGameState(GameState::SHOOTING_END);
    if (Gun* gun = GunManager::Instance ? GunManager::Instance->GetCurrentGun() : nullptr)
        gun->CancelCalls();
}

void TargetsManager::BuildCellPlayer(GameObject* stand) {
    SetRopeForCell(stand, false);
}

void TargetsManager::BuildCellOpponent(GameObject* stand) {
    SetRopeForCell(stand, true);
}

namespace {
// Switches the rope's mesh and leaves the object active, so whatever else hangs on it keeps
// working. A missing rope, RopeUtil or mesh is passed over.
void ShowRope(GameObject* rope, bool shown) {
    auto* util = rope ? rope->GetComponent<RopeUtil>() : nullptr;
    if (util && util->ropeMesh) util->ropeMesh->SetEnabled(shown);
}
}  // namespace

// Remembers this stand's three ropes and then hangs objects on them. SetCell1, SetCell2 and
// SetCell3 work on the ropes remembered last, so this has to run before them. The opponent's stand
// gets no objects: its second and third ropes are hidden and its swings paused.
void TargetsManager::SetRopeForCell(GameObject* stand, bool ai) {
    if (!stand) return;
    Transform& cell = ChildAt(stand->transform(), kCellVariant);
    auto* ropes = ChildAt(cell, kCellRopes).gameObject()->GetComponent<RopeGroup>();
    if (!ropes) {
        Log::Warnf("TargetsManager: stand '{}' has no cell ropes; it stays empty", stand->name);
        return;
    }
    rope1TrGlobal_ = ropes->ropeTr;
    rope2TrGlobal_ = ropes->ropeTr2;
    rope3TrGlobal_ = ropes->ropeTr3;
    // Collected before anything is hung, so the animations of objects created further down are not
    // started or paused here.
    auto swings = cell.gameObject()->GetComponentsInChildren<TweenAnimation>(true);
    if (ai) {
        ShowRope(rope2TrGlobal_, false);
        ShowRope(rope3TrGlobal_, false);
        for (TweenAnimation* swing : swings) swing->Pause();
        return;
    }
    for (TweenAnimation* swing : swings) swing->Play();
    // Reads the stored counter directly, without a wrap: 0 and 1 have their own layout, and 2 and
    // above keep the one with three ropes.
    switch (themeIndex[kCellCounter]) {
        case 0:
            SetCell1();
            break;
        case 1:
            SetCell2();
            break;
        default:
            SetCell3();
            break;
    }
}

// Creates a copy beside the rope, under the same parent, which is why the rope's local values can
// be used for it unchanged. By default place and scale come from the object's BreakableRopeObj, or
// stay as they are after parenting if it has none; ropePose takes the rope's instead. The rotation
// comes from the rope in both cases.
void TargetsManager::HangOnRope(const std::string& name, GameObject* rope, bool ropePose) {
    if (!rope) return;
    Transform& r = rope->transform();
    GameObject* o = scene().Instantiate(name, r.position(), r.rotation());
    o->transform().SetParent(r.parent(), true);
    auto* hang = o->GetComponent<BreakableRopeObj>();
    Vec3 at = hang ? hang->decidedLocalPos : o->transform().localPosition();
    Vec3 scale = hang ? hang->decidedLocalScale : o->transform().localScale();
    if (ropePose) {
        at = r.localPosition();
        scale = r.localScale();
    }
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalEulerAngles(r.localEulerAngles());
    o->transform().SetLocalScale(scale);
}

// Layout with template 0 on the first two ropes; the third rope is hidden. With an empty template
// list it returns early and leaves the rope meshes as they were.
void TargetsManager::SetCell1() {
    const std::string* found = TemplateAt(ropeObjectsBreakables, 0, "ropeObjectsBreakables");
    if (!found) return;
    const std::string& name = *found;
    HangOnRope(name, rope1TrGlobal_, false);
    // The second copy takes the rope's own place and size.
    HangOnRope(name, rope2TrGlobal_, true);
    ShowRope(rope2TrGlobal_, true);
    ShowRope(rope3TrGlobal_, false);
}

// Like SetCell1 but with template 1, and both copies use the place and size decided by the
// template.
void TargetsManager::SetCell2() {
    const std::string* found = TemplateAt(ropeObjectsBreakables, 1, "ropeObjectsBreakables");
    if (!found) return;
    const std::string& name = *found;
    HangOnRope(name, rope1TrGlobal_, false);
    HangOnRope(name, rope2TrGlobal_, false);
    ShowRope(rope2TrGlobal_, true);
    ShowRope(rope3TrGlobal_, false);
}

// One copy of template 2 per rope. HangOnRope passes over a rope that is missing, so a stand with
// fewer ropes still gets the others.
void TargetsManager::SetCell3() {
    const std::string* found = TemplateAt(ropeObjectsBreakables, 2, "ropeObjectsBreakables");
    if (!found) return;
    const std::string& name = *found;
    for (GameObject* rope : {rope1TrGlobal_, rope2TrGlobal_, rope3TrGlobal_})
        HangOnRope(name, rope, false);
    ShowRope(rope2TrGlobal_, true);
    ShowRope(rope3TrGlobal_, true);
}

// Shared by the barrel, archery and plate builders. Returns null when the list is empty; a bad
// index throws from TemplateAt.
GameObject* TargetsManager::PlaceGroup(const std::vector<std::string>& list, GameObject* holder,
                                       const Vec3& localPosition) {
    const std::string* name = TemplateAt(list, GetObjectIndexRespectToTheme(), "group templates");
    if (!name) return nullptr;
    // The world pose given here does not last. Scale, rotation and position are written again
    // after parenting, because they are local values and count from the new parent. The template's
    // own root scale is replaced by 1.
    GameObject* group = scene().Instantiate(*name, Vec3{0, 0, 0}, Quat{1, 0, 0, 0});
    group->transform().SetParent(&holder->transform(), true);
    group->transform().SetLocalScale({1, 1, 1});
    group->transform().SetLocalEulerAngles({0, 0, 0});
    group->transform().SetLocalPosition(localPosition);
    return group;
}

// The barrel holder lies three levels down, one more than for archery and plates, and the group
// sits exactly on it.
void TargetsManager::SetBarrelsForParking(GameObject* stand) {
    if (!stand) return;
    Transform& holder =
        ChildAt(ChildAt(ChildAt(stand->transform(), kParkingVariant), kBarrelLot), kBarrelHolder);
    PlaceGroup(barrels, holder.gameObject(), {0, 0, 0});
}

// The group is raised 0.53 above its holder, in the holder's own units; plates use 0.577 in the
// same way.
void TargetsManager::SetArcheryTargets(GameObject* stand) {
    if (!stand) return;
    Transform& holder = ChildAt(ChildAt(stand->transform(), kArcheryVariant), kArcheryHolder);
    PlaceGroup(archeryTargets, holder.gameObject(), kArcheryAt);
}

void TargetsManager::SetPlateTargets(GameObject* stand) {
    if (!stand) return;
    Transform& holder = ChildAt(ChildAt(stand->transform(), kPlatesVariant), kPlateHolder);
    PlaceGroup(plateTargets, holder.gameObject(), kPlatesAt);
}

// Writes nothing unless tracing is on. GetDownTarget calls this after counting, so the first stand
// lowered in a level is written with lowered = 1. For the opponent's stands the number is still
// the player's count.
void TargetsManager::TraceStand(const GameObject& stand, const char* move, bool player) const {
    auto* trace = engine().Get<Trace>();
    if (!trace || !trace->enabled()) return;
    trace->Write("stand", {{"stand", stand.name},
                           {"move", move},
                           {"player", player},
                           {"lowered", inLevelIndexForTargets_}});
}

}  // namespace rr

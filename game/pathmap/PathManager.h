#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Animator;
class Button;
class GameObject;
class RoadStripRenderer;
class SplineFollower;
class Transform;
class WorldText;

// The path map between levels (off unless remote configuration enables it):
// a road of level nodes in blocks of `maxLevel`, theme blocks along it,
// bosses and cups on the boss nodes, and the man who walks from the node of
// the level just played to the next one. After a boss level he takes that
// league's cup first.
class PathManager : public Component, public Singleton<PathManager> {
  public:
    // The map's root, shown while the map is open.
    GameObject* pathScene = nullptr;
    Animator* man = nullptr;                // triggers "pistol", "reset", "pickup"; state "Idle"
    SplineFollower* manFollower = nullptr;  // taken from the man at start
    Transform* manHand = nullptr;
    GameObject* manGun = nullptr;
    RoadStripRenderer* pathLine = nullptr;  // drawn up to the man
    // The map's view rides along the road with the man (not turning with him).
    SplineFollower* viewFollower = nullptr;
    // Node i at its own fraction of the road. Child 2: the flat marker, 3: the
    // every-fifth marker, 5: the cup holder (nodes 4, 9, 14, ... carry one).
    std::vector<SplineFollower*> nodes;
    std::vector<WorldText*> nodeTexts;
    std::vector<GameObject*> themes;  // one scenery block per theme kind
    std::vector<Animator*> bosses;    // two sets of five; trigger "defeat", state "Idle"
    Button* nextButton = nullptr;

    int maxLevel = 35;  // nodes on the map: 5 x the themes in play, set at start
    bool comingFromCrateOpening = false;
    // Set once the player has watched a rewarded ad for a claim; the map then
    // asks for no interstitial for the rest of the run.
    bool comeFromRw = false;
    int durationInt = 1;  // seconds before the next button works (remote "NextDurationPath")
    Transform* currentCupParent = nullptr;
    int nodeIndexForCupParenting = 0;

    // Designer values (set by content/).
    float walkSeconds = 2.0f;
    float walkDelay = 1.0f;
    float ceremonyWalkDelay = 8.0f;
    float rotationBackSeconds = 0.5f;
    Vec3 pickupTurn{0, 245, 0};
    Vec3 faceCameraTurn{0, 180, 0};
    float faceCameraDelay = 1.5f;
    float faceCameraSeconds = 0.8f;
    float captionShownY = -100;
    float captionHiddenY = 700;
    float captionSlideSeconds = 0.5f;
    float captionSwapAt = 5.0f;
    float captionSwapBackAt = 5.4f;
    float captionSwapSeconds = 0.3f;
    float captionSwapX = 500;
    Color cupNodeTint{0.79f, 0.258f, 1, 1};
    Color nodeTint{1, 1, 1, 1};
    // Where a boss stands, in its node's frame (beside the road).
    Vec3 bossOffset{3, 0, 0};
    float themeSpacing = 50;
    float themeOffsetX = -5;

    static void DeclareOperations(OperationTable<PathManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // Opens the map and plays the walk. The crate opening and a shop opened
    // from it call it with `afterCrate`: the level counter has moved on then.
    void OpenPathScene(bool afterCrate);
    void OpenPathScene() { OpenPathScene(false); }
    void ClosePathScene();
    void InteractableNext();
    void GoToCurrentLevel();
    void SortThemes();
    void CheckTheme();

    bool isOpen() const;
    // The level (counter from 0) the map was opened for, the node the man
    // started from, and whether the cup ceremony runs.
    int playedLevel() const { return playedLevel_; }
    int startNode() const { return startNode_; }
    bool ceremony() const { return ceremony_; }
    // The man has reached the next node since the map was opened.
    bool arrived() const { return arrived_; }
    // The first level number of the map block that holds `level` (from 0).
    int LabelBase(int level) const;
    // Index in `bosses` of the figure standing on node `node` of the block
    // of `level`, or -1 when that node is no boss level.
    int BossOnNode(int level, int node) const;

    static constexpr const char* kTweenId = "pathMap";

  private:
    void Reset();
    void PlaceNodes(int level);
    void StartCeremony(int node);
    void StartWalk(int from, bool afterCeremony);
    void SlideCaption(float y);
    void SetCaptionText(const std::string& text);
    void MoveMan(float fraction);
    float NodeFraction(int node) const;
    Transform* CupHolder(int node) const;
    bool BossLevelNode(int base, int node) const { return (base + node) % 10 == 0; }

    int playedLevel_ = 0;
    int startNode_ = 0;
    bool ceremony_ = false;
    bool arrived_ = false;
    // Bumped at every open and close, so a callback of an earlier opening
    // does nothing.
    int openSerial_ = 0;
};

}  // namespace rr

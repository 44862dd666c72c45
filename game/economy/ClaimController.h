#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class RectTransform;
class Text;

// The claim area of the level-complete screen: a selector sweeps without end
// over a bar of seven multiplier zones (2x 3x 4x 5x 4x 3x 2x). The player
// either takes the plain amount, or freezes the selector and watches a
// rewarded ad to take the amount times the zone under it. The plain-claim
// button only shows after a short delay, so the multiplied offer is seen
// first. The money itself is paid by UIManager's coin animation.
class ClaimController : public Component {
  public:
    // The id of the sweep; each Init starts one, every claim pauses all of them.
    static constexpr const char* kSweepId = "selectorTw";
    // The selector sweeps between these anchored x positions.
    static constexpr float kSweepFrom = -390.0f;
    static constexpr float kSweepTo = 390.0f;
    static constexpr int kZones = 7;

    RectTransform* selector = nullptr;
    std::vector<Text*> texts;  // the seven zone labels, left to right
    // The multiplier under the selector; 0 until the selector first enters a
    // zone, then kept from one claim to the next.
    int currentMultiple = 0;
    Text* multiplyTxt = nullptr;
    Text* sumOfALLTxt = nullptr;
    Text* normalMoney = nullptr;
    GameObject* normalClaimBtn = nullptr;
    int initMoney = 0;
    // Seconds before the plain-claim button shows (remote "NormalClaimTimer").
    float normalClaimTimer = 1.0f;

    static void DeclareOperations(OperationTable<ClaimController>& ops);

    void OnCreate() override;

    // Offers `revenue` when the claim area slides in: hides the plain claim
    // for `normalClaimTimer` seconds and starts a new sweep.
    void Init(int revenue);
    void ClaimMultiply();
    void ClaimMultiplyCallback(bool isRewarded);
    void ClaimNormal();
    void OpenNormalClaim();
    // Flashes one zone label, unless it is flashing already.
    void TextAnim(Text* label);

    // Lights the zone under the selector and shows its multiplier and sum;
    // nothing changes at either end of the bar. Run on every sweep update.
    void UpdateZone();

    // The zone (0 to 6) of an anchored x, or -1 at or past either end.
    static int ZoneAt(float x);
    // The multiplier of a zone (0 to 6).
    static int MultiplierOf(int zone);

    // A rewarded ad is being asked for and has not answered yet.
    bool awaitingReward() const { return awaitingReward_; }

    // This offer has been paid (either way); a second claim pays nothing.
    bool paid() const { return paid_; }

  private:
    // The screen's money went out another way (NEXT pays the plain amount too).
    static bool LevelEndPaid();

    bool awaitingReward_ = false;
    bool paid_ = false;
};

}  // namespace rr

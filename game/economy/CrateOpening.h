#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class RectTransform;
class Transform;

// The crate a full crate meter opens: a crate in 3D filmed by its own camera,
// the chains fall, the lid swings, the camera closes in on the prize (the
// next gun of the shop's order, or money once every gun is owned), and the
// prize is claimed free, for a rewarded ad, or declined. Then the game goes
// on to the shop, the path map or the main menu.
class CrateOpening : public Component, public Singleton<CrateOpening> {
  public:
    // Paid instead of a gun when every gun is owned.
    static constexpr int kMoneyPrize = 5000;

    // Where the crate stands: the camera filming it, its two poses, the lid,
    // the chains, the prizes inside and the screen's buttons. Set by content.
    Transform* cam = nullptr;
    Transform* firstCamPosition = nullptr;
    Transform* lastCamPosition = nullptr;
    Transform* crateCap = nullptr;
    Transform* lockChains = nullptr;
    GameObject* moneyGroup = nullptr;
    std::vector<GameObject*> guns;  // one display model per gun number
    RectTransform* claimButtonNormal = nullptr;
    RectTransform* claimButton = nullptr;
    RectTransform* nothanks = nullptr;
    GameObject* unlockedTxt = nullptr;

    // The motions and waits of the opening, set by content.
    float openDelay = 1.0f;
    float chainsTurn = -175.0f;
    float chainsSeconds = 1.0f;
    float capTurn = 125.0f;
    float capDelay = 1.0f;
    float capSeconds = 2.0f;
    float camMoveSeconds = 2.0f;
    float camTurnSeconds = 1.5f;
    float buttonHiddenY = -1200.0f;
    float buttonShownY = 0.0f;
    float buttonDelay = 2.0f;
    float buttonSlide = 0.5f;
    float noThanksDelay = 2.0f;
    // Guns that give way 2 puts first in the order and gives free.
    std::vector<int> freeGiveWayGuns{5, 7, 10};

    int gunIndex = 0;
    int GunGiveWays = 1;  // "GunGiveWay": 0 free, 1 for an ad, 2 free for three guns
    int giveOfferCounter = -1;
    int offerableGunIndex = 0;

    static void DeclareOperations(OperationTable<CrateOpening>& ops);

    void OnCreate() override;
    void OnStart() override;

    void StartCrateOpening();
    void DecideGun();
    void OpenCrate();
    void OpenUISRespectToRemote(int val);
    void OpenZeroWayUIS();
    void OpenFirstwayUIS();
    void OpenSecondWayUIS();
    void OpenNoThanks();
    void ClaimCaseItemNormal();
    void CloseCrateOpeningScreen();
    void ClaimCaseItem();
    void ClaimCaseItemCallback(bool isRewarded);
    void ClaimNoThanks();
    void ResetCrateOpening();
    void ChangeGunOrderRespectToGiveWay();
    void OpenCrateOpeningScreen();

    // The crate screen is up, from the start until a claim or a decline.
    bool isOpen() const { return open_; }
    bool moneyPrize() const;
    // A rewarded claim was asked for and its answer has not come yet.
    bool awaitingReward() const { return awaitingReward_; }

  private:
    GameObject* Screen() const;
    void SlideIn(RectTransform* button, bool withNoThanks, bool setOffer);
    void Claim();
    void GoOn();
    void Close();
    void TraceCrate(const char* what) const;

    bool open_ = false;
    bool awaitingReward_ = false;
};

}  // namespace rr

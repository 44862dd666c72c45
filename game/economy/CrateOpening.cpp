/*
 * Takes one crate from shut to claimed: StartCrateOpening resets the buttons, raises open_ and
 * picks the prize, and a delayed OpenCrate plays the motions and slides in the button that the
 * give way calls for. Claim and ClaimNoThanks both end it through Close and GoOn, then put the
 * crate back in its shut pose. open_ is the guard they share: delayed calls, slide callbacks and
 * late ad answers check it and do nothing once the crate is closed. The prize is held in gunIndex
 * and in whether moneyGroup is active, which DecideGun sets and the claim reads.
 */
#include "game/economy/CrateOpening.h"

#include <algorithm>
#include <exception>

#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayerData.h"
#include "game/pathmap/PathManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/services/Analytics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "services/OstrelAdaptor.h"
#include "services/RewardedType.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

namespace {
// Lid and chains rest at this local rotation with the crate shut.
constexpr Vec3 kShutEuler{0, -90, 0};
constexpr Vec3 kLocalForward{0, 0, 1};

void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetActive(RectTransform* rt, bool on) {
    if (rt) rt->gameObject()->SetActive(on);
}
void SetInteractable(RectTransform* rt, bool on) {
    if (auto* b = rt ? rt->GetComponent<Button>() : nullptr) b->SetInteractable(on);
}
bool Shown(const GameObject* o) {
    return o && o->activeSelf();
}

Zorvad::UnlockAdaptor* Ledger() {
    auto* hub = Zorvad::ZRVManager::instance;
    return hub ? hub->unlock.get() : nullptr;
}

int CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
}
}  // namespace

void CrateOpening::DeclareOperations(OperationTable<CrateOpening>& ops) {
    ops.Add("StartCrateOpening", &CrateOpening::StartCrateOpening);
    ops.Add("DecideGun", &CrateOpening::DecideGun);
    ops.Add("OpenCrate", &CrateOpening::OpenCrate);
    ops.Add("OpenUISRespectToRemote", &CrateOpening::OpenUISRespectToRemote);
    ops.Add("OpenZeroWayUIS", &CrateOpening::OpenZeroWayUIS);
    ops.Add("OpenFirstwayUIS", &CrateOpening::OpenFirstwayUIS);
    ops.Add("OpenSecondWayUIS", &CrateOpening::OpenSecondWayUIS);
    ops.Add("OpenNoThanks", &CrateOpening::OpenNoThanks);
    ops.Add("ClaimCaseItemNormal", &CrateOpening::ClaimCaseItemNormal);
    ops.Add("CloseCrateOpeningScreen", &CrateOpening::CloseCrateOpeningScreen);
    ops.Add("ClaimCaseItem", &CrateOpening::ClaimCaseItem);
    ops.Add("ClaimCaseItemCallback", &CrateOpening::ClaimCaseItemCallback);
    ops.Add("ClaimNoThanks", &CrateOpening::ClaimNoThanks);
    ops.Add("ResetCrateOpening", &CrateOpening::ResetCrateOpening);
    ops.Add("ChangeGunOrderRespectToGiveWay", &CrateOpening::ChangeGunOrderRespectToGiveWay);
    ops.Add("OpenCrateOpeningScreen", &CrateOpening::OpenCrateOpeningScreen);
}

void CrateOpening::OnCreate() {
    ClaimInstance(this);
    giveOfferCounter = -1;
}

void CrateOpening::OnStart() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    try {
        GunGiveWays = remote->GetInt("GunGiveWay", 1);
    } catch (const std::exception& e) {
        Log::Errorf("CrateOpening: remote config failed, keeping give way {}: {}", GunGiveWays,
                    e.what());
    }
}

// The screen is the first child, so hiding it leaves this component's own object active, and the
// order of the children matters.
GameObject* CrateOpening::Screen() const {
    const Transform& t = gameObject()->transform();
    return t.childCount() > 0 ? t.GetChild(0)->gameObject() : nullptr;
}

bool CrateOpening::moneyPrize() const {
    return Shown(moneyGroup);
}

void CrateOpening::StartCrateOpening() {
    auto* shop = ShopManager::Instance;
    // Done before DecideGun asks for the next gun, so the free guns come first. The size is
    // compared first because std::equal would otherwise read past the end of a shorter order.
    if (GunGiveWays == 2 && shop) {
        const auto& order = shop->gunOrder;
        if (order.size() < freeGiveWayGuns.size() ||
            !std::equal(freeGiveWayGuns.begin(), freeGiveWayGuns.end(), order.begin()))
            ChangeGunOrderRespectToGiveWay();
    }
    SetActive(unlockedTxt, false);
    // Both buttons are parked at the hidden height and locked; SlideIn later brings in one and
    // unlocks it on arrival.
    for (RectTransform* b : {claimButton, claimButtonNormal}) {
        if (!b) continue;
        b->SetAnchoredPosition({b->anchoredPosition().x, buttonHiddenY});
        SetInteractable(b, false);
    }
    SetActive(nothanks, false);
    // A crate started again before it was left: nothing of the last one goes on.
    CancelCalls();
    Tweens::KillTarget(this);
    OpenCrateOpeningScreen();
    DecideGun();
    Schedule("OpenCrate", openDelay);
    TraceCrate("start");
}

void CrateOpening::DecideGun() {
    Zorvad::BoolArray owned;
    if (auto* ledger = Ledger()) {
        try {
            if (auto flags = ledger->GetAllItems(Zorvad::RewardedType::Gun)) owned = *flags;
        } catch (const std::exception& e) {
            Log::Errorf("CrateOpening: the unlock ledger could not be read: {}", e.what());
        }
    }
    const auto notOwned = std::count(owned.begin(), owned.end(), false);
    // An empty list also counts zero missing guns, so it is excluded: with no ledger data the
    // shop's next gun decides, while {true, true, true} means money.
    const bool money = !owned.empty() && notOwned == 0;
    SetActive(moneyGroup, money);
    for (size_t i = 0; i < owned.size() && i < guns.size(); ++i) SetActive(guns[i], false);
    if (money) return;
    const int next = ShopManager::Instance ? ShopManager::Instance->GetNextGunIndex() : -1;
    // A negative index, from the shop or for want of one, also falls back to the money prize;
    // gunIndex then keeps its earlier value.
    if (next < 0) {
        SetActive(moneyGroup, true);
        return;
    }
    if (static_cast<size_t>(next) < guns.size()) SetActive(guns[static_cast<size_t>(next)], true);
    gunIndex = next;
}

void CrateOpening::OpenCrate() {
    if (!open_) return;
    if (lockChains)
        Tweens::Spin(*lockChains, kLocalForward, chainsTurn, chainsSeconds)
            .SetEase(Ease::OutBounce);
    // With the default timings the lid starts at 1 s, just as the chains stop, and ends at 3 s.
    if (crateCap)
        Tweens::Spin(*crateCap, kLocalForward, capTurn, capSeconds)
            .SetDelay(capDelay)
            .SetEase(Ease::OutBounce);
    if (cam && lastCamPosition) {
        Tweens::Move(*cam, lastCamPosition->position(), camMoveSeconds);
        Tweens::Rotate(*cam, lastCamPosition->eulerAngles(), camTurnSeconds);
    }
    OpenUISRespectToRemote(GunGiveWays);
    TraceCrate("open");
}

void CrateOpening::OpenUISRespectToRemote(int val) {
    switch (val) {
        case 0:
            OpenZeroWayUIS();
            break;
        case 1:
            OpenFirstwayUIS();
            break;
        case 2:
            OpenSecondWayUIS();
            break;
        default:
            Log::Warnf("CrateOpening: give way {} brings in no button", val);
            break;
    }
}

void CrateOpening::OpenZeroWayUIS() {
    int count = 2;
    if (auto* remote = engine().Get<RemoteConfig>()) {
        try {
            count = remote->GetInt("offerLevelCount", 2);
        } catch (const std::exception& e) {
            Log::Errorf("CrateOpening: remote config failed, the skin offer waits {}: {}", count,
                        e.what());
        }
    }
    giveOfferCounter = count;
    offerableGunIndex = gunIndex;
    SlideIn(claimButtonNormal, false, true);
}

void CrateOpening::OpenFirstwayUIS() {
    SlideIn(claimButton, true, false);
}

void CrateOpening::OpenSecondWayUIS() {
    // With the default list, gun 7 gets the free button and gun 3 the rewarded one with its
    // decline button.
    const bool free = std::find(freeGiveWayGuns.begin(), freeGiveWayGuns.end(), gunIndex) !=
                      freeGiveWayGuns.end();
    if (free)
        SlideIn(claimButtonNormal, false, false);
    else
        SlideIn(claimButton, true, false);
}

void CrateOpening::SlideIn(RectTransform* button, bool withNoThanks, bool /*setOffer*/) {
    if (!button) return;
    Ref<CrateOpening> self(this);
    // The button becomes pressable only when the slide ends, so a tap in mid-motion claims
    // nothing. The decline button, where one is wanted, waits noThanksDelay more: with the
    // defaults, 2 + 0.5 + 2 = 4.5 s after OpenCrate.
    UiTweens::AnchorPosY(*button, buttonShownY, buttonSlide)
        .SetDelay(buttonDelay)
        .SetEase(Ease::OutBack)
        .SetTarget(this)
        .OnComplete([self, button, withNoThanks] {
            if (!self || !self->open_) return;
            SetActive(self->unlockedTxt, true);
            if (withNoThanks) self->Schedule("OpenNoThanks", self->noThanksDelay);
            SetInteractable(button, true);
        });
}

void CrateOpening::OpenNoThanks() {
    if (open_) SetActive(nothanks, true);
}

void CrateOpening::ClaimCaseItemNormal() {
    Claim();
}

// Pays the prize just like the free button; declining goes through ClaimNoThanks instead.
void CrateOpening::CloseCrateOpeningScreen() {
    Claim();
}

void CrateOpening::ClaimCaseItem() {
    if (!open_) return;
    // Sent on the tap, before the ad is asked for, so it counts attempts and not rewards paid.
    if (auto* analytics = engine().Get<Analytics>())
        analytics->CustomEvent("claimGunWithRw", CurrentLevel());
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::OstrelAdaptor* ads = hub ? hub->ad.get() : nullptr;
    if (!ads) {
        Log::Warn("CrateOpening: no ads adaptor for the crate's rewarded claim");
        return;
    }
    awaitingReward_ = true;
    try {
        ads->ShowRewarded(Zorvad::RewardedType::CaseItem, this, "ClaimCaseItemCallback", -1);
    } catch (const std::exception& e) {
        awaitingReward_ = false;
        Log::Errorf("CrateOpening: the crate's rewarded ad failed: {}", e.what());
    }
}

void CrateOpening::ClaimCaseItemCallback(bool isRewarded) {
    awaitingReward_ = false;
    // A late answer (the crate was claimed or declined meanwhile) pays nothing.
    if (!isRewarded || !open_) return;
    Claim();
}

void CrateOpening::Claim() {
    // Pays once: a second tap, or a tap after an ad already paid, finds the crate closed.
    if (!open_) return;
    const bool money = moneyPrize();
    // Closed before paying, so a claim re-entered during the payout meets open_ already false.
    Close();
    if (money) {
        if (PlayerData::Instance) PlayerData::Instance->IncreaseDollar(kMoneyPrize);
    } else if (ShopManager::Instance) {
        // No gun number is passed, so the shop's order must not change between DecideGun and here
        // if the gun given is to be the one shown.
        ShopManager::Instance->BuyNextGunByOrder();
    }
    TraceCrate(money ? "claimMoney" : "claimGun");
    GoOn();
    ResetCrateOpening();
    SetActive(unlockedTxt, false);
}

void CrateOpening::ClaimNoThanks() {
    if (!open_) return;
    Close();
    TraceCrate("noThanks");
    GoOn();
    if (auto* shop = ShopManager::Instance) {
        const int next = shop->GetNextGunIndex();
        if (next != -1) {
            // Moves the declined gun to the back: {3, 4, 6} with next 3 becomes {4, 6, 3}. GoOn
            // has already run, so a shop opened there was called up with the old order.
            auto& order = shop->gunOrder;
            order.erase(std::remove(order.begin(), order.end(), next), order.end());
            order.push_back(next);
        }
    }
    ResetCrateOpening();
    SetActive(unlockedTxt, false);
}

// Stops the pending calls and the button slides; the lid, chains and camera have their own targets
// and run on until ResetCrateOpening kills them.
void CrateOpening::Close() {
    open_ = false;
    CancelCalls();
    Tweens::KillTarget(this);
    SetActive(Screen(), false);
}

void CrateOpening::GoOn() {
    auto* gm = GameManager::Instance;
    const int level = CurrentLevel();
    const int toShop = gm ? gm->crateToShop : 0;
    // The shop is chosen up to level crateToShop * 5 - 2: level 3 for a value of 1, level 8 for 2.
    // A value of at least 1 also proves that gm is not null, which the next line relies on.
    if (toShop >= 1 && toShop * 5 - 2 >= level && ShopManager::Instance) {
        SetActive(gm->firstImpShop, true);
        ShopManager::Instance->ShowShop();
    } else if (UIManager::Instance && UIManager::Instance->ShowPathScene && PathManager::Instance) {
        PathManager::Instance->OpenPathScene(true);
    } else if (gm) {
        gm->SetGameState(GameState::IN_MAIN_MENU);
    }
}

void CrateOpening::ResetCrateOpening() {
    // Here and below, the tween is killed before the pose is set, or its next update would
    // overwrite it. With the default timings the button is ready at 2.5 s while the lid still
    // moves until 3 s.
    if (cam && firstCamPosition) {
        Tweens::KillTarget(cam);
        cam->SetPositionAndRotation(firstCamPosition->position(), firstCamPosition->rotation());
    }
    if (crateCap) {
        Tweens::KillTarget(crateCap);
        crateCap->SetLocalEulerAngles(kShutEuler);
    }
    if (lockChains) {
        Tweens::KillTarget(lockChains);
        lockChains->SetLocalEulerAngles(kShutEuler);
    }
}

void CrateOpening::ChangeGunOrderRespectToGiveWay() {
    auto* shop = ShopManager::Instance;
    if (!shop) return;
    auto& order = shop->gunOrder;
    // Erasing first avoids duplicates, and the rest keep their order: {3, 5, 4, 7} with the free
    // guns {5, 7, 10} becomes {5, 7, 10, 3, 4}. A free gun missing from the order is added, which
    // is why 10 appears.
    for (int g : freeGiveWayGuns)
        order.erase(std::remove(order.begin(), order.end(), g), order.end());
    order.insert(order.begin(), freeGiveWayGuns.begin(), freeGiveWayGuns.end());
}

void CrateOpening::OpenCrateOpeningScreen() {
    open_ = true;
    SetActive(Screen(), true);
}

// Writes -1 for the gun when money is the prize, as gunIndex may still hold an earlier crate's
// gun. Claim calls this after Close, which leaves moneyGroup's own flag alone.
void CrateOpening::TraceCrate(const char* what) const {
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("crate", {{"event", what},
                               {"giveWay", GunGiveWays},
                               {"gun", moneyPrize() ? -1 : gunIndex},
                               {"money", moneyPrize()},
                               {"level", CurrentLevel()}});
}

}  // namespace rr

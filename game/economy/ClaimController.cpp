/*
 * Runs the offer at the end of a level: a looping tween moves the selector, updates turn its x
 * position into a zone and a multiplier, and one of two claims hands the payout to UIManager. Init
 * has to come first, since it stores the amount and clears the flags of the previous offer. Both
 * claims freeze the sweep and then check paid_ and UIManager's levelEndPaid, so one offer pays at
 * most once whichever way it goes out. The ad splits the multiplied claim in two: ClaimMultiply
 * asks for it and ClaimMultiplyCallback pays when a reward is reported.
 */
#include "game/economy/ClaimController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>

#include "game/pathmap/PathManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "services/OstrelAdaptor.h"
#include "services/RewardedType.h"
#include "services/ZRVManager.h"

namespace rr {

namespace {

// Left edge of each zone; a zone runs up to the next edge (the last one up to
// the sweep's end). The zones are of unequal width on purpose: 5x is narrow.
constexpr std::array<float, ClaimController::kZones> kZoneFrom{-390, -310, -190, -73, 41, 158, 275};
// Runs parallel to kZoneFrom: index 3, from -73 up to 41, pays 5x. Both arrays have to change
// together.
constexpr std::array<int, ClaimController::kZones> kZoneMultiplier{2, 3, 4, 5, 4, 3, 2};

constexpr float kSweepSeconds = 1.4f;
constexpr float kSweepDelay = 0.1f;

// The flash of a zone label as the selector enters it.
constexpr Vec3 kFlashPunch{0.2f, 0.2f, 0.2f};
constexpr float kFlashSeconds = 0.2f;
constexpr int kFlashVibrato = 10;
constexpr float kFlashElasticity = 1.0f;
constexpr Color kFlashColor{0, 1, 0, 1};
constexpr float kFlashBackSeconds = 0.1f;

// A watched ad never pays less than the narrowest offer on the bar, even when
// the selector had not reached its first zone yet.
constexpr int kLowestMultiplier = 2;

}  // namespace

// Schedule and ShowRewarded reach two of these methods by the string given here, so a renamed
// entry has to change at those calls too.
void ClaimController::DeclareOperations(OperationTable<ClaimController>& ops) {
    ops.Add("ClaimMultiply", &ClaimController::ClaimMultiply);
    ops.Add("ClaimMultiplyCallback", &ClaimController::ClaimMultiplyCallback);
    ops.Add("ClaimNormal", &ClaimController::ClaimNormal);
    ops.Add("OpenNormalClaim", &ClaimController::OpenNormalClaim);
}

void ClaimController::OnCreate() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    try {
        normalClaimTimer = remote->GetFloat("NormalClaimTimer", normalClaimTimer);
    } catch (const std::exception& e) {
        Log::Errorf("ClaimController: remote config failed, keeping {} s: {}", normalClaimTimer,
                    e.what());
    }
}

int ClaimController::ZoneAt(float x) {
    if (!(x > kSweepFrom && x < kSweepTo)) return -1;  // also refuses NaN
    // Walks right while the next edge is at or left of x: for x = 50 it passes -310, -190, -73 and
    // 41, stops at 158 and answers 4, a 4x zone. An x exactly on an inner edge belongs to the zone
    // on its right.
    int zone = 0;
    while (zone + 1 < kZones && x >= kZoneFrom[static_cast<size_t>(zone + 1)]) ++zone;
    return zone;
}

int ClaimController::MultiplierOf(int zone) {
    if (zone < 0 || zone >= kZones) return 0;
    return kZoneMultiplier[static_cast<size_t>(zone)];
}

void ClaimController::Init(int revenue) {
    initMoney = revenue;
    paid_ = false;
    awaitingReward_ = false;
    if (normalClaimBtn) normalClaimBtn->SetActive(false);
    // A call left from an earlier Init would show the button before the new delay is over.
    CancelCalls("OpenNormalClaim");
    Schedule("OpenNormalClaim", normalClaimTimer);
    if (normalMoney) normalMoney->SetText(fmt::format("+{}", revenue));
    if (!selector) {
        Log::Error("ClaimController: the claim area has no selector");
        return;
    }
    selector->SetAnchoredX(kSweepFrom);
    Ref<ClaimController> self(this);
    UiTweens::AnchorPosX(*selector, kSweepTo, kSweepSeconds)
        .SetDelay(kSweepDelay)
        .SetEase(Ease::Linear)
        .SetLoops(kInfiniteLoops, LoopType::Yoyo)
        .SetId(kSweepId)
        .OnUpdate([self] {
            if (self) self->UpdateZone();
        });
}

void ClaimController::UpdateZone() {
    if (!selector) return;
    const int zone = ZoneAt(selector->anchoredPosition().x);
    if (zone < 0) return;
    // Asked on each update inside a zone, not just on entry; TextAnim ignores the call while the
    // label is animating.
    if (static_cast<size_t>(zone) < texts.size()) TextAnim(texts[static_cast<size_t>(zone)]);
    currentMultiple = MultiplierOf(zone);
    if (multiplyTxt) multiplyTxt->SetText(fmt::format("{}x", currentMultiple));
    // Widened to 64 bits before multiplying, as an amount above 429,496,729 times 5 would overflow
    // an int.
    if (sumOfALLTxt)
        sumOfALLTxt->SetText(fmt::format("+{}", static_cast<int64_t>(initMoney) * currentMultiple));
}

void ClaimController::TextAnim(Text* label) {
    if (!label || Tweens::IsTweening(label->gameObject())) return;
    Tweens::PunchScale(label->transform(), kFlashPunch, kFlashSeconds, kFlashVibrato,
                       kFlashElasticity);
    UiTweens::ColorTo(*label, kFlashColor, kFlashSeconds);
    UiTweens::ColorTo(*label, Color::White(), kFlashBackSeconds).SetDelay(kFlashSeconds);
}

void ClaimController::ClaimMultiply() {
    Tweens::Pause(kSweepId);
    if (paid_ || LevelEndPaid()) return;
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::OstrelAdaptor* ads = hub ? hub->ad.get() : nullptr;
    if (!ads) {
        Log::Warn("ClaimController: no ads adaptor for the multiplied claim");
        return;
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("claimMultiply", {{"multiplier", currentMultiple}, {"amount", initMoney}});
    // Set before the request because an answer given within the call clears it; set afterwards, it
    // would stay true.
    awaitingReward_ = true;
    try {
        ads->ShowRewarded(Zorvad::RewardedType::ClaimMultiply, this, "ClaimMultiplyCallback", -1);
    } catch (const std::exception& e) {
        awaitingReward_ = false;
        Log::Errorf("ClaimController: the multiplied claim's ad failed: {}", e.what());
    }
}

void ClaimController::ClaimMultiplyCallback(bool isRewarded) {
    awaitingReward_ = false;
    // A late answer for an offer already paid (the plain claim or NEXT was
    // taken meanwhile) must not pay again.
    if (!isRewarded || paid_ || LevelEndPaid()) return;
    paid_ = true;
    if (PathManager::Instance) PathManager::Instance->comeFromRw = true;
    // currentMultiple is 0 if no zone was ever entered, which becomes 2 here; 4 stays 4.
    const int multiplier = std::max(currentMultiple, kLowestMultiplier);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("claim", {{"way", "multiplied"}, {"multiplier", multiplier}});
    if (UIManager::Instance)
        UIManager::Instance->CoinAnimMultilply(multiplier);
    else
        Log::Error("ClaimController: no UIManager to pay the multiplied claim");
}

void ClaimController::ClaimNormal() {
    Tweens::Pause(kSweepId);
    UIManager* ui = UIManager::Instance;
    // Checked before paid_ is set, so a claim made without a UIManager leaves the offer open.
    if (!ui) {
        Log::Error("ClaimController: no UIManager to pay the claim");
        return;
    }
    if (paid_ || ui->levelEndPaid()) return;
    paid_ = true;
    if (ui->InterAdShowWay == 3) ui->fromNormalClaim = true;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("claim", {{"way", "plain"}, {"amount", ui->coinAmount}});
    ui->CoinAnim();
}

bool ClaimController::LevelEndPaid() {
    return UIManager::Instance && UIManager::Instance->levelEndPaid();
}

// No claim cancels this scheduled call, so the button can still appear after a quick multiplied
// claim; ClaimNormal's paid_ check then stops a second payout.
void ClaimController::OpenNormalClaim() {
    if (normalClaimBtn) normalClaimBtn->SetActive(true);
}

}  // namespace rr

// UIManager: the coin reward. Ten coins leave the level-complete money row
// 0.125 s apart, fly to the coin icon of the money counter and pay the
// reward into the wallet a tenth at a time; the last one moves the game on.
#include <algorithm>
#include <cstdint>

#include "game/flow/PlayerData.h"
#include "game/ui/ScreenContext.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredKeys.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {
constexpr int kCoins = 10;
// Coins start scattered around the money row by up to this many pixels.
constexpr int kScatter = 80;
constexpr float kCoinGap = 0.125f;
constexpr float kCoinFlight = 1.0f;
constexpr Vec3 kCounterPunch{0.5f, 0.5f, 0.5f};
constexpr float kCounterPunchSeconds = 0.2f;
constexpr int kCounterPunchVibrato = 10;
constexpr float kCounterPunchElasticity = 1.0f;
}  // namespace

void UIManager::CoinAnim() {
    // One payout a level end: a second tap, or a late rewarded answer, would
    // pay twice and skip a level.
    if (payoutInFlight_ || levelEndPaid_) return;
    SetInteractable(levelCompleteNextButton, false);
    // The plain payout closes the multiplied offer: its ad would pay nothing now.
    SetInteractable(claimMultiply, false);
    // So does the boss's play-again offer: a replay could not be paid now.
    for (GameObject* offer : {bossLevelEndObj, bossPlayAgainNoThanks})
        if (offer) offer->SetActive(false);
    if (coinTxt) coinTxt->SetText("0");
    screens::Haptic(engine(), HapticKind::Selection);
    SendCoins();
}

void UIManager::CoinAnimMultilply(int multiply) {
    if (payoutInFlight_ || levelEndPaid_) return;
    SetInteractable(claimMultiply, false);
    PlayUiSound(multiplierSound);
    coinAmount = static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(coinAmount) * multiply, 0, kMaxStoredDollar));
    SetInteractable(levelCompleteNextButton, false);
    if (coinTxt) coinTxt->SetText("0");
    SendCoins();
}

void UIManager::SendCoins() {
    if (!coinTxt || !canvas || coinUI.empty()) {
        Log::Error("UIManager: the coin reward needs the money row, the canvas and the coin");
        return;
    }
    payoutInFlight_ = true;
    levelEndPaid_ = true;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("payout", {{"amount", coinAmount}, {"perCoin", coinAmount / kCoins}});
    const Transform& from = coinTxt->transform();
    for (int i = 0; i < kCoins; ++i) {
        const float dx = static_cast<float>(engine().random.Range(-kScatter, kScatter));
        const float dy = static_cast<float>(engine().random.Range(-kScatter, kScatter));
        GameObject* coin =
            scene().Instantiate(coinUI, from.position() + Vec3(dx, dy, 0), from.rotation());
        coin->SetActive(true);
        coin->transform().SetParent(&canvas->transform(), true);
        // Sized in the canvas's units, like every other element on it.
        coin->transform().SetLocalScale({1, 1, 1});
        AnimCoin(coin->GetComponent<RectTransform>(), static_cast<float>(i), coin);
    }
}

void UIManager::AnimCoin(RectTransform* rect, float delay, GameObject* coin) {
    if (!dollarTxt || !coin) return;
    const Transform* icon = dollarTxt->transform().parent();
    const Vec3 target = icon ? icon->position() : dollarTxt->transform().position();
    Transform& t = rect ? rect->transform() : coin->transform();
    Ref<UIManager> self(this);
    Ref<GameObject> coinRef(coin);
    const bool last = delay == static_cast<float>(kCoins - 1);
    Tweens::Move(t, target, kCoinFlight)
        .SetDelay(delay * kCoinGap)
        .OnComplete([self, coinRef, last] {
            if (self) self->CoinLanded(coinRef.get(), last);
        });
}

void UIManager::CoinLanded(GameObject* coin, bool last) {
    if (dollarTxt) {
        RectTransform* counter = dollarTxt->rectTransform();
        Tweens::KillTarget(counter, true);
        Tweens::PunchScale(counter->transform(), kCounterPunch, kCounterPunchSeconds,
                           kCounterPunchVibrato, kCounterPunchElasticity);
    }
    PlayUiSound(coinSound);
    screens::Haptic(engine(), HapticKind::Selection);
    if (coin) scene().Destroy(coin);
    if (!last) {
        // Shown now, stored with the last coin.
        if (PlayerData::Instance)
            PlayerData::Instance->IncreaseDollarShownOnly(coinAmount / kCoins);
        return;
    }
    // The whole payout and the level it completes reach the disk in one save:
    // a kill before it replays the level unpaid, a kill after it finds both.
    SettingsStore::Batch together(engine().Get<SettingsStore>());
    if (PlayerData::Instance) PlayerData::Instance->IncreaseDollar(coinAmount / kCoins);
    payoutInFlight_ = false;
    if (fromNormalClaim) fromNormalClaim = false;
    NextButtonDecision();
}

}  // namespace rr

// ShopManager: the ledgers, the gun order, buying guns and skins, equipping.
// The shop view and its screen refreshes are in ShopManagerView.cpp.
#include "game/economy/ShopManager.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <set>

#include "game/economy/ShopItem.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/PlayerData.h"
#include "game/ui/ScreenContext.h"
#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "services/ClaimAdaptor.h"
#include "services/OstrelAdaptor.h"
#include "services/RewardedType.h"
#include "services/UnlockAdaptor.h"
#include "services/ZRVManager.h"

namespace rr {

namespace {
// An adaptor that exists but is not initialised counts as no ledger, so callers have a single null
// check to make. InitLedgers goes to the hub directly because it runs before that point.
Zorvad::UnlockAdaptor* Ledger() {
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::UnlockAdaptor* unlock = hub ? hub->unlock.get() : nullptr;
    return unlock && unlock->isInit() ? unlock : nullptr;
}

// Returns a view into the same text, so the source must outlive it. Blank text gives an empty
// view, which ParseGunOrder rejects.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}
}  // namespace

// The order in which guns are given when the remote one is unusable. Gun 0 may stand near the end
// because it is always owned and so is skipped: a new player gets 12 first, then 14.
const std::vector<int>& ShopManager::FallbackGunOrder() {
    static const std::vector<int> order{12, 14, 16, 11, 13, 5, 6, 10, 9, 8, 7, 15, 3, 4, 1, 0, 2};
    return order;
}

void ShopManager::DeclareOperations(OperationTable<ShopManager>& ops) {
    ops.Add("ShowShop", &ShopManager::ShowShop);
    ops.Add("CloseShop", &ShopManager::CloseShop);
    ops.Add("SelectGun", &ShopManager::SelectGun);
    ops.Add("GoToSelectedTab", &ShopManager::GoToSelectedTab);
    ops.Add("SelectGunOutsideShop", &ShopManager::SelectGunOutsideShop);
    ops.Add("BuyAction", &ShopManager::BuyAction);
    ops.Add("ChangeSkin", &ShopManager::ChangeSkin);
    ops.Add("BuySkin", &ShopManager::BuySkin);
    ops.Add("ClaimGun", &ShopManager::ClaimGun);
    ops.Add("BuyNextGunByOrder", &ShopManager::BuyNextGunByOrder);
    ops.Add("BuyNextGun", &ShopManager::BuyNextGun);
    ops.Add("UpdateButtons", &ShopManager::UpdateButtons);
    ops.Add("UpdateSkinImagesAtShop", &ShopManager::UpdateSkinImagesAtShop);
    ops.Add("ChangeShopBuyButtonPrice", &ShopManager::ChangeShopBuyButtonPrice);
    ops.Add("Gain1500WithRw", &ShopManager::Gain1500WithRw);
    // Registered under the same constant that Gain1500WithRw hands to the ads adaptor, so the two
    // names cannot drift apart.
    ops.Add(kRewardedMoneyCallback, &ShopManager::Gain1500Callback);
}

// Runs before OnStart, which needs the ledger for ownership and the remote order read here.
void ShopManager::OnCreate() {
    ClaimInstance(this);
    InitLedgers();
    ReadRemoteConfig();
}

// Both adaptors are needed before either is set up. If setup fails the shop still runs, and while
// Ledger() gives null only gun 0 counts as owned.
void ShopManager::InitLedgers() {
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::UnlockAdaptor* unlock = hub ? hub->unlock.get() : nullptr;
    Zorvad::ClaimAdaptor* claim = hub ? hub->claim.get() : nullptr;
    if (!unlock || !claim) {
        Log::Warn("ShopManager: no service hub with the unlock and claim adaptors");
        return;
    }
    using Zorvad::RewardedType;
    try {
        // One placeholder entry in the walk order, quota 0: the shop walks
        // guns by its own order, not the ledger's.
        unlock->init({{RewardedType::Gun, kGunCount}}, {RewardedType::Jersey}, {0});
        claim->init({RewardedType::Claim3x, RewardedType::Claim4x, RewardedType::Claim5x});
        // The first gun is always owned.
        unlock->UnlockItem(RewardedType::Gun, 0, false);
    } catch (const std::exception& e) {
        Log::Errorf("ShopManager: the unlock and claim ledgers could not be set up: {}", e.what());
    }
}

void ShopManager::ReadRemoteConfig() {
    auto* remote = engine().Get<RemoteConfig>();
    if (!remote) return;
    try {
        // Both values go into locals first: if the second read throws, the first is not applied
        // either and both defaults stay.
        std::string order = remote->GetString(kRemoteOrderKey, remoteOrder);
        bool canBuy = remote->GetBool(kCanBuyGunKey, canBuyGunFromShop);
        remoteOrder = std::move(order);
        canBuyGunFromShop = canBuy;
    } catch (const std::exception& e) {
        Log::Errorf(
            "ShopManager: remote gun order and shop switch unreadable, keeping defaults: {}",
            e.what());
    }
}

// Malformed text rejects the whole list, while a well-formed but unusable number is only dropped.
// With 17 guns, "3, +5,3,40" gives 3, 5: the second 3 is a duplicate and 40 is out of range.
// "3,,5", "3,x" and a trailing comma all give nullopt.
std::optional<std::vector<int>> ShopManager::ParseGunOrder(std::string_view text, int gunCount) {
    std::vector<int> order;
    std::set<int> seen;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string_view piece =
            Trim(text.substr(from, comma == std::string_view::npos ? text.npos : comma - from));
        int gun = 0;
        const char* end = piece.data() + piece.size();
        // A leading '+' is a number too, as the remote console writes it.
        const char* begin =
            !piece.empty() && piece.front() == '+' ? piece.data() + 1 : piece.data();
        auto [ptr, ec] = std::from_chars(begin, end, gun);
        // from_chars stops at the first character that is not part of the number, so "12x" is
        // caught by ptr falling short of the end; ec catches a missing number and one too large
        // for int.
        if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
        if (gun < 0 || gun >= gunCount)
            Log::Warnf("ShopManager: gun {} in the remote gun order is not a gun; dropped", gun);
        else if (!seen.insert(gun).second)
            Log::Warnf("ShopManager: gun {} named twice in the remote gun order; dropped", gun);
        else
            order.push_back(gun);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // A list whose entries were all dropped counts as unreadable, so OnStart uses the built-in
    // order.
    if (order.empty()) return std::nullopt;
    return order;
}

// Settles the gun order, then the equipped gun, then the items, and only then shows the gun in
// hand and the spinner, which depend on the earlier steps.
void ShopManager::OnStart() {
    const int guns = static_cast<int>(gunsAtShop.empty() ? kGunCount : gunsAtShop.size());
    if (auto parsed = ParseGunOrder(remoteOrder, guns)) {
        gunOrder = std::move(*parsed);
    } else {
        if (!remoteOrder.empty())
            Log::Warnf("ShopManager: remote gun order '{}' does not parse; using the built-in one",
                       remoteOrder);
        // The built-in order names guns up to 16; a shop with fewer takes only those it has.
        gunOrder.clear();
        for (int g : FallbackGunOrder())
            if (g < guns) gunOrder.push_back(g);
    }
    if (GameManager::Instance) cam = GameManager::Instance->cam;
    auto* store = engine().Get<SettingsStore>();
    currentGunIndex = selectedGunIndex = store ? store->GetInt(GunManager::kClaimedGunKey, 0) : 0;
    auto* gunManager = GunManager::Instance;
    // With no shop items the gun manager's list sets the bound. If that is missing too, known is 0
    // and gun 0 is taken without a warning.
    const int known = gunsAtShop.empty()
                          ? (gunManager ? static_cast<int>(gunManager->allGunScript.size()) : 0)
                          : static_cast<int>(gunsAtShop.size());
    if (currentGunIndex < 0 || currentGunIndex >= known) {
        if (known > 0)
            Log::Warnf("ShopManager: stored claimedGun {} is not a gun of the shop, using gun 0",
                       currentGunIndex);
        currentGunIndex = selectedGunIndex = 0;
    }
    // Must follow the range check above: LoadItems marks currentGunIndex as claimed and may unlock
    // it in the ledger.
    LoadItems();
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled()) {
        nlohmann::json owned = nlohmann::json::array();
        const std::vector<bool> flags = OwnedFlags();
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) owned.push_back(i);
        trace->Write("shop", {{"action", "start"}, {"gun", currentGunIndex}, {"owned", owned}});
    }
    if (gunManager && !gunManager->allGunScript.empty())
        gunManager->ActiveCurrentGun(currentGunIndex);
    if (UIManager::Instance) UIManager::Instance->SetUpGunSpinner();
}

// Checks the whole list before changing any item, so a content error leaves none half set up and
// the later loop can use the pointers without null checks.
void ShopManager::LoadItems() {
    for (size_t i = 0; i < gunsAtShop.size(); ++i) {
        ShopItem* item = gunsAtShop[i];
        if (!item)
            throw ContentError(fmt::format("ShopManager on '{}': no item {} in gunsAtShop",
                                           gameObject()->name, i));
        if (item->skinCount() > ShopItem::kMaxSkins)
            throw ContentError(
                fmt::format("ShopManager: gun {} has {} skins; at most {} fit the stored skin keys",
                            i, item->skinCount(), ShopItem::kMaxSkins));
    }
    // The equipped gun and the ledger can disagree after a damaged section
    // file was moved aside: the stored gun stays in hand and is owned again.
    if (currentGunIndex != 0 && !IsOwned(currentGunIndex) && Ledger()) {
        Log::Warnf(
            "ShopManager: the equipped gun {} is missing from the unlock ledger; "
            "unlocking it again",
            currentGunIndex);
        // Reached only with a working ledger. Without one, any gun but 0 looks unowned and there
        // would be nowhere to record the unlock.
        UnlockInLedger(currentGunIndex);
    }
    // Read after the unlock above, so the equipped gun is marked as bought as well.
    const std::vector<bool> owned = OwnedFlags();
    for (size_t i = 0; i < gunsAtShop.size(); ++i) {
        ShopItem* item = gunsAtShop[i];
        item->isBought = i < owned.size() && owned[i];
        item->claimed = static_cast<int>(i) == currentGunIndex;
        // The order matters: Init needs isBought for the fill and loads currentSkin, which
        // ChangeSkin(-1) then shows on the model.
        item->Init();
        item->ChangeSkin(-1);
        item->ChangeLayer(0);
    }
}

// The list has kGunCount entries whatever the ledger holds: extra ledger entries are ignored,
// missing ones stay false, and gun 0 is owned even without a ledger.
std::vector<bool> ShopManager::OwnedFlags() const {
    std::vector<bool> flags(static_cast<size_t>(kGunCount), false);
    flags[0] = true;
    if (auto* ledger = Ledger())
        if (auto all = ledger->GetAllItems(Zorvad::RewardedType::Gun))
            for (size_t i = 0; i < all->size() && i < flags.size(); ++i)
                flags[i] = flags[i] || (*all)[i];
    return flags;
}

// Builds the full list at every call, so a loop over guns does better to take OwnedFlags once, as
// LoadItems does.
bool ShopManager::IsOwned(int index) const {
    if (index < 0 || index >= kGunCount) return false;
    return OwnedFlags()[static_cast<size_t>(index)];
}

// Changes the ledger only. The item's isBought is a separate copy that the caller has to set, or
// HasAllGuns and the gun's fill stay behind.
void ShopManager::UnlockInLedger(int index) {
    if (auto* ledger = Ledger()) ledger->UnlockItem(Zorvad::RewardedType::Gun, index, false);
}

// Null for a negative or too large index, which lets callers pass a search result on without
// checking its range.
ShopItem* ShopManager::Item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= gunsAtShop.size()) return nullptr;
    return gunsAtShop[static_cast<size_t>(index)];
}

// The first unowned gun in gunOrder: if the order starts 12, 14, 16 and guns 0 and 12 are owned,
// it gives 14. A gun left out of a remote order is not found, so -1 means the order is used up,
// not that every gun is owned.
int ShopManager::GetNextGunIndex() const {
    const std::vector<bool> owned = OwnedFlags();
    for (int g : gunOrder)
        if (g >= 0 && static_cast<size_t>(g) < owned.size() && !owned[static_cast<size_t>(g)])
            return g;
    return -1;
}

void ShopManager::BuyNextGunByOrder() {
    const int next = GetNextGunIndex();
    if (next >= 0) BuyGun(next, false);
}

// Follows the ledger's own order, not gunOrder, and gives the gun free. Without a ledger nothing
// happens.
void ShopManager::BuyNextGun() {
    auto* ledger = Ledger();
    if (!ledger) return;
    const int next = ledger->GetNextLockedItem(Zorvad::RewardedType::Gun);
    ShopItem* item = Item(next);
    if (!item) return;
    selectedGunIndex = next;
    ledger->UnlockItem(Zorvad::RewardedType::Gun, next, false);
    item->claimed = true;
    item->isBought = true;
    item->Init();
    ClaimGun();
}

// Gives and equips a gun, or only equips it when it is already owned, in which case nothing is
// charged. A purchase refused for lack of money still leaves the gun selected.
void ShopManager::BuyGun(int index, bool withMoney) {
    ShopItem* item = Item(index);
    if (!item) {
        Log::Warnf("ShopManager: BuyGun({}) is not a gun of the shop", index);
        return;
    }
    selectedGunIndex = index;
    PlayerData* wallet = PlayerData::Instance;
    const bool owned = IsOwned(index);
    // Made before anything is unlocked. It also guarantees a wallet for the DecreaseDollar call
    // below. At a price of 10000, a balance of 9999 is refused and 10000 is enough.
    if (withMoney && !owned && (!wallet || wallet->dollar < item->price)) return;
    auto* store = engine().Get<SettingsStore>();
    {
        // The lower balance and the equipped gun reach the disk together.
        SettingsStore::Batch batch(store);
        if (!owned) {
            UnlockInLedger(index);
            item->claimed = true;
            item->isBought = true;
            // Called once isBought is set, so that the dark fill goes away.
            item->Init();
            if (withMoney) wallet->DecreaseDollar(item->price);
            TraceShop("buyGun", index, withMoney ? item->price : 0);
        }
        ClaimGun();
    }
    auto* game = GameManager::Instance;
    if (game && game->gameState == GameState::IN_SHOP) {
        UpdateButtons();
        // The skins' locks were drawn for a gun not yet owned.
        UpdateSkinImagesAtShop(item->currentSkin);
        if (UIManager::Instance) UIManager::Instance->UpdateGunUIElements();
        // Init put the outline back to unselected, so the gun in view has to be lit and brought
        // forward again.
        item->ComeForward();
    }
}

// Goes by the items' isBought flags, not the ledger. An empty shop gives false, so a scene without
// items does not pass for a complete collection.
bool ShopManager::HasAllGuns() const {
    if (gunsAtShop.empty()) return false;
    for (const ShopItem* item : gunsAtShop)
        if (!item || !item->isBought) return false;
    return true;
}

// Equips the gun in selectedGunIndex, which the caller sets first. Ownership is not checked here;
// EquipFromSpinner, for one, tests it before calling.
void ShopManager::ClaimGun() {
    // Cleared on every item first, so that no more than one gun ends up claimed.
    for (ShopItem* item : gunsAtShop)
        if (item) item->claimed = false;
    if (ShopItem* item = Selected()) item->claimed = true;
    currentGunIndex = selectedGunIndex;
    if (auto* store = engine().Get<SettingsStore>()) {
        store->SetInt(GunManager::kClaimedGunKey, currentGunIndex);
        // Saved at once, so the choice does not wait for some later save.
        store->Save();
    }
    if (GunManager::Instance && !GunManager::Instance->allGunScript.empty())
        GunManager::Instance->ActiveCurrentGun(currentGunIndex);
}

// One button serves two purposes: for an unowned gun it buys the gun, if the shop switch allows
// it, and for an owned gun it buys or wears the skin last picked in ChangeSkin.
void ShopManager::BuyAction() {
    ShopItem* item = Selected();
    if (!item) return;
    if (!IsOwned(selectedGunIndex)) {
        if (canBuyGunFromShop) BuyGun(selectedGunIndex, true);
    } else {
        BuySkin(item->selectedSkinIndex);
    }
}

void ShopManager::BuySkin(int index) {
    ShopItem* item = Selected();
    if (!item || index < 0 || index >= item->skinCount()) return;
    PlayerData* wallet = PlayerData::Instance;
    // An owned skin is worn, never paid for again.
    const bool owned = item->SkinOwned(index);
    // All skins cost the same. An owned one passes without a wallet, and an unowned one gets past
    // this line only with a wallet that can pay, which the charge below relies on.
    if (!owned && (!wallet || wallet->dollar < skinPrices)) return;
    SendEvent("clickedBuySkin");
    {
        SettingsStore::Batch batch(engine().Get<SettingsStore>());
        // Marks the skin as owned, so ownership had to be read before this call; read afterwards,
        // the skin would never be charged.
        item->BuySkin(index);
        if (!owned) {
            wallet->DecreaseDollar(skinPrices);
            TraceShop("buySkin", selectedGunIndex, index);
        }
        UpdateSkinImagesAtShop(index);
        // Buying a skin also equips the gun that wears it.
        ClaimGun();
    }
}

// A skin tapped in the shop is shown on the model whether owned or not. EquipSkin then ignores an
// unowned one, so the stored skin and the gun in hand stay as they were.
void ShopManager::ChangeSkin(int index) {
    SendEvent("clickedChangeSkin");
    if (ShopItem* item = Selected()) {
        item->ChangeSkin(index);
        item->EquipSkin(index);
    }
    UpdateSkinImagesAtShop(index);
    UpdateButtons();
}

// Works on the given gun instead of the selected one, and sends no event and refreshes no shop
// buttons.
void ShopManager::ChangeSkinAtOfferScreen(int gunIndex, int skinIndex) {
    if (ShopItem* item = Item(gunIndex)) {
        item->ChangeSkin(skinIndex);
        item->EquipSkin(skinIndex);
    }
}

void ShopManager::Gain1500WithRw() {
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::OstrelAdaptor* ads = hub ? hub->ad.get() : nullptr;
    if (!ads) {
        Log::Warn("ShopManager: no ads adaptor for the rewarded money");
        return;
    }
    // Set before the ad is requested: an answer arriving during the call would otherwise find the
    // flag down and pay nothing.
    awaitingRewardedMoney_ = true;
    try {
        ads->ShowRewarded(Zorvad::RewardedType::Money, this, kRewardedMoneyCallback, -1);
    } catch (const std::exception& e) {
        // No ad is pending after a failure, so a stray answer must not pay.
        awaitingRewardedMoney_ = false;
        Log::Errorf("ShopManager: the rewarded money's ad failed: {}", e.what());
    }
}

void ShopManager::Gain1500Callback(bool isRewarded) {
    // One watched ad pays once, however often its answer arrives.
    const bool asked = awaitingRewardedMoney_;
    // Lowered for a refusal too. After one answer of either kind, a further one pays nothing until
    // Gain1500WithRw asks again.
    awaitingRewardedMoney_ = false;
    if (!isRewarded || !asked) return;
    if (PlayerData::Instance) PlayerData::Instance->IncreaseDollar(kRewardedMoney);
    TraceShop("rewardedMoney", selectedGunIndex, kRewardedMoney);
}

void ShopManager::SendEvent(const char* name) {
    if (Analytics* analytics = screens::AnalyticsOf(engine()))
        analytics->CustomEvent(name, screens::CurrentLevel());
}

// A negative extra leaves the value field out, while 0 is written, as for a free gun. The callers
// here trace after the wallet has changed, so "dollar" is the new balance.
void ShopManager::TraceShop(const char* what, int gun, int extra) {
    auto* trace = engine().Get<Trace>();
    if (!trace || !trace->enabled()) return;
    nlohmann::json fields{{"action", what}, {"gun", gun}};
    if (extra >= 0) fields["value"] = extra;
    if (PlayerData::Instance) fields["dollar"] = PlayerData::Instance->dollar;
    trace->Write("shop", fields);
}

}  // namespace rr

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Light;
class ShopItem;
class Transform;

// Owns the 17 guns of the shop: which one is equipped, the order in which
// crates hand out new ones, buying guns and skins for money, and the shop
// view (the wall behind shutters, the camera gliding to the selected gun,
// the spotlight). Gun ownership lives in the hub's unlock ledger; the
// equipped gun and the skins in the stored settings.
class ShopManager : public Component, public Singleton<ShopManager> {
  public:
    // Guns of the shop, one ledger flag each.
    static constexpr int kGunCount = 17;
    static constexpr const char* kRemoteOrderKey = "remoteOrder";
    static constexpr const char* kCanBuyGunKey = "canBuyGunFromShop";
    static constexpr const char* kRewardedMoneyCallback = "Gain1500Callback";
    static constexpr int kRewardedMoney = 1500;
    // The crate order when the remote one does not parse.
    static const std::vector<int>& FallbackGunOrder();
    // The shop view's fixed moves.
    static constexpr const char* kSelectMoveId = "shopSelectMove";
    static constexpr const char* kCameraTurnId = "shopCameraTurn";
    static constexpr float kCameraDrop = 1.7f;
    static constexpr float kCameraSeconds = 0.5f;
    static constexpr float kShuttersUpY = 8.0f;
    static constexpr float kShuttersDownY = 0.0f;
    static constexpr float kShuttersSeconds = 1.0f;
    static constexpr float kShuttersDelay = 0.4f;
    static constexpr float kSpotLightOnSeconds = 1.0f;
    static constexpr float kSpotLightOffSeconds = 0.2f;

    std::vector<ShopItem*> gunsAtShop;  // position i holds gun number i
    std::vector<int> gunOrder;
    int selectedGunIndex = 0;
    int currentGunIndex = 0;
    int skinPrices = 5000;
    std::string remoteOrder;
    bool canBuyGunFromShop = true;
    bool comingFromCrateOpening = false;
    Transform* cam = nullptr;
    Transform* shopCamPosition = nullptr;  // gives the camera's rotation in the shop
    float camDistanceFromShop = 5.0f;
    float camOffsetX = 0.6f;
    Light* shopSpotLight = nullptr;
    float spotLightIntensity = 4.1f;
    Transform* shutters = nullptr;

    static void DeclareOperations(OperationTable<ShopManager>& ops);

    void OnCreate() override;
    void OnStart() override;

    // The gun order in `text` (gun numbers separated by commas) for a shop of
    // `gunCount` guns. Nothing when a piece is not a number or no gun is left;
    // numbers out of range and repeats are dropped, each with a log line.
    static std::optional<std::vector<int>> ParseGunOrder(std::string_view text, int gunCount);

    // Crates and gifts.
    int GetNextGunIndex() const;
    void BuyNextGunByOrder();
    void BuyNextGun();
    void BuyGun(int index, bool withMoney);
    bool HasAllGuns() const;
    // Whether gun `index` is owned (false for a number that is not a gun).
    bool IsOwned(int index) const;

    // Buttons of the shop.
    void ClaimGun();
    void BuyAction();
    void BuySkin(int index);
    void ChangeSkin(int index);
    void ChangeSkinAtOfferScreen(int gunIndex, int skinIndex);
    void Gain1500WithRw();
    void Gain1500Callback(bool isRewarded);

    // The shop view.
    void ShowShop();
    void CloseShop();
    void SelectGun(int index);
    void GoToSelectedTab(int gunTypeAsNumber);
    void SelectGunOutsideShop(int index);

    // Screen refreshes.
    void UpdateButtons();
    void UpdateSkinImagesAtShop(int index);
    void ChangeShopBuyButtonPrice(int price);

    // A rewarded 1500 is being watched for.
    bool awaitingRewardedMoney() const { return awaitingRewardedMoney_; }

  private:
    // Sets up the hub's unlock ledger (17 guns, the first owned) and the
    // claim offers (3x, 4x, 5x); their first save writes the section file.
    void InitLedgers();
    void ReadRemoteConfig();
    void LoadItems();
    // The ledger's gun flags (only gun 0 without a ledger).
    std::vector<bool> OwnedFlags() const;
    void UnlockInLedger(int index);
    ShopItem* Item(int index) const;
    ShopItem* Selected() const { return Item(selectedGunIndex); }
    void ShowSkinImages(const ShopItem& item);
    void SendEvent(const char* name);
    void TraceShop(const char* what, int gun, int extra = -1);

    bool awaitingRewardedMoney_ = false;
};

}  // namespace rr

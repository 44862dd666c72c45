#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/economy/GunType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class GameObject;
class Material;
class Outline;
class Texture;

// One gun model on the shop's wall: its number and kind, whether the player
// owns it, its price and its skins. An unowned gun is a dark silhouette; the
// selected one lights up, steps forward and turns. Skin ownership and the
// equipped skin are stored per gun.
class ShopItem : public Component {
  public:
    // Guns carry at most ten skins: the ownership key is the gun number
    // followed by one skin digit, so an eleventh would collide with another gun.
    static constexpr int kMaxSkins = 10;
    // Render layers: 0 asks for the shelf layer.
    static constexpr int kShelfLayer = 15;
    static constexpr int kSelectedLayer = 13;
    static constexpr int kOfferLayer = 14;
    // Poses along the wall's normal (world x) and their timing.
    static constexpr float kForwardX = -5.0f;
    static constexpr float kWallX = -6.4009f;
    static constexpr Vec3 kForwardEuler{-45, 0, 0};
    static constexpr Vec3 kWallEuler{0, 0, 0};
    static constexpr float kPoseSeconds = 0.5f;
    static constexpr float kTurnDelay = 0.5f;
    static constexpr float kTurnSeconds = 4.0f;  // one full turn
    static constexpr float kEndScreenEulerX = -10.0f;
    // The look laid over the model.
    static constexpr Color kUnownedFill{0, 0, 0, 0.85f};
    static constexpr Color kOwnedFill{0, 0, 0, 0};
    static constexpr Color kSelectedOutline{1, 0.92f, 0.016f, 1};
    static constexpr Color kUnselectedOutline{0, 0, 0, 0};

    int index = 0;
    GunType type = GunType::PISTOL;
    GameObject* gunOriginal = nullptr;  // its mesh renderers take the skin
    GameObject* gunSilhouette = nullptr;
    // The same gun in the player's hand: it shows the equipped skin, never a
    // preview. Its materials are its own (the scene gives each gun a set).
    GameObject* gunInHand = nullptr;
    bool isBought = false;
    bool claimed = false;
    std::vector<std::shared_ptr<Texture>> skinMats;  // 0 is the base look
    int currentSkin = 0;
    int selectedSkinIndex = 0;
    std::vector<bool> skinUnlocked;  // one per skin, 0 always true
    int price = 10000;
    Outline* outline = nullptr;
    // How far a painted skin lifts the parts' own colours towards white, so
    // that its pattern reads on dark metal; the base look keeps them.
    float skinLift = 0.0f;

    static void DeclareOperations(OperationTable<ShopItem>& ops);

    // Stored keys of gun g: the equipped skin, and one flag per owned skin.
    static std::string CurrentSkinKey(int gun);
    static std::string SkinKey(int gun, int skin);

    void Init();
    void CheckSkins();
    void ComeForward();
    void GoBack();
    void ComeForwardForEndScreen();
    void BuySkin(int skinIndex);
    void EquipSkin(int skinIndex);
    void ChangeSkin(int index);
    void ChangeLayer(int layer);

    // The texture ChangeSkin(index) puts on the model, or null when none.
    std::shared_ptr<Texture> SkinShownFor(int index) const;
    // The texture the shop model shows now.
    const std::shared_ptr<Texture>& shownSkin() const { return shownSkin_; }
    // Whether skin `skin` is owned; false for a skin the gun does not have.
    bool SkinOwned(int skin) const;
    int skinCount() const { return static_cast<int>(skinMats.size()); }

  private:
    Color FillColor() const { return isBought ? kOwnedFill : kUnownedFill; }
    void SetOutline(const Color& outlineColor, const Color& fill);
    struct SkinnedMaterial {
        std::shared_ptr<Material> material;
        Color base;
        std::shared_ptr<Texture> pattern;  // its own (wood grain), worn with the base look
    };
    void ShowOnHand();
    void Apply(GameObject* root, std::vector<SkinnedMaterial>& materials,
               const std::shared_ptr<Texture>& skin);
    int StoredInt(const std::string& key, int def) const;
    void StoreInt(const std::string& key, int value);

    std::shared_ptr<Texture> shownSkin_;
    std::vector<SkinnedMaterial> shopMaterials_, handMaterials_;
};

}  // namespace rr

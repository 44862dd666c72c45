// UIManager: the gun spinner of the main menu, the skin offer and the
// end-screen gun camera. The 3D guns they show are the shop's: moved to the
// offer layer, which only the offer camera draws, and back to the shelf.
#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "game/economy/CrateOpening.h"
#include "game/economy/GunSelectionUIElement.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Engine.h"
#include "platform/ui/Image.h"
#include "services/OstrelAdaptor.h"
#include "services/RewardedType.h"
#include "services/ZRVManager.h"

namespace rr {

namespace {

ShopItem* Item(int index) {
    auto* shop = ShopManager::Instance;
    if (!shop || index < 0 || static_cast<size_t>(index) >= shop->gunsAtShop.size()) return nullptr;
    return shop->gunsAtShop[static_cast<size_t>(index)];
}

void SetBackground(GunSelectionUIElement* slot, const Color& c) {
    if (!slot || slot->transform().childCount() < 1) return;
    if (auto* image = slot->transform().GetChild(0)->gameObject()->GetComponent<Image>())
        image->color = c;
}

void SetBadge(GunSelectionUIElement* slot, bool on) {
    if (slot && slot->transform().childCount() > 2)
        slot->transform().GetChild(2)->gameObject()->SetActive(on);
}

// Shows gun number `gun` in a slot and refreshes it as a spinner button.
void Show(GunSelectionUIElement* slot, int gun) {
    if (!slot) return;
    slot->index = gun;
    slot->UpdateElementForSpinner();
}

int TakeRandom(std::vector<int>& from, Random& random) {
    const int i = random.Range(0, static_cast<int>(from.size()));
    const int gun = from[static_cast<size_t>(i)];
    from.erase(from.begin() + i);
    return gun;
}

}  // namespace

void UIManager::SetUpGunSpinner() {
    auto* shop = ShopManager::Instance;
    if (!shop || shop->gunsAtShop.empty()) return;
    const int current = shop->currentGunIndex;
    // 1. The equipped gun.
    Show(currentGunSpinner, current);
    SetBackground(currentGunSpinner, ownedGunBackgroundColor);
    // 2.
    SetBadge(previousGunSpinner, false);
    // 3. The guns not bought, in the shop's order.
    std::vector<int> notBought, others;
    for (int g = 0; g < static_cast<int>(shop->gunsAtShop.size()); ++g) {
        const ShopItem* item = shop->gunsAtShop[static_cast<size_t>(g)];
        if (item && !item->isBought)
            notBought.push_back(g);
        else if (g != current)
            others.push_back(g);  // 4. The rest, without the equipped gun.
    }
    Random& random = engine().random;
    const int r = notBought.empty() ? 0 : random.Range(0, static_cast<int>(notBought.size()));
    SetBackground(RewardedGunSpinner, Color::White());
    // 5. The rewarded slot: a gun to win, else an owned one on an owned background.
    int rewarded = -1;
    bool rewardedToWin = false;
    if (!notBought.empty()) {
        rewarded = notBought[static_cast<size_t>(r)];
        rewardedToWin = true;
        SetBadge(RewardedGunSpinner, true);
    } else if (!others.empty()) {
        rewarded = TakeRandom(others, random);
        SetBadge(RewardedGunSpinner, false);
        SetBackground(RewardedGunSpinner, ownedGunBackgroundColor);
    } else {
        rewarded = current;
        SetBadge(RewardedGunSpinner, false);
        SetBackground(RewardedGunSpinner, ownedGunBackgroundColor);
    }
    // 6. The previous slot: another owned gun, else a second gun to win.
    if (others.empty() && notBought.size() > 1) {
        notBought.erase(notBought.begin() + r);
        SetBadge(previousGunSpinner, true);
        Show(previousGunSpinner, TakeRandom(notBought, random));
        if (previousGunSpinner) previousGunSpinner->AddRewardedBuyGunListener();
        SetBackground(previousGunSpinner, Color::White());
    } else {
        // With nothing else left the equipped gun shows here too.
        Show(previousGunSpinner, others.empty() ? current : TakeRandom(others, random));
        SetBackground(previousGunSpinner, ownedGunBackgroundColor);
    }
    // 7. Only a gun still to win asks for an ad; an owned one is equipped at a press.
    Show(RewardedGunSpinner, rewarded);
    if (RewardedGunSpinner && rewardedToWin) RewardedGunSpinner->AddRewardedBuyGunListener();
}

// --- The skin offer ----------------------------------------------------------

void UIManager::SetOfferScreen() {
    auto* crate = CrateOpening::Instance;
    if (!crate) return;
    crate->giveOfferCounter -= 1;
    if (crate->giveOfferCounter != 0) return;
    const int gun = crate->offerableGunIndex;
    ShopItem* item = Item(gun);
    // Only an owned gun can be dressed; a gun with one look has nothing to offer.
    if (!item || item->skinCount() <= 1 || !ShopManager::Instance->IsOwned(gun)) return;
    UseOfferCamera(offerScreenViewport);
    if (offerScreen) offerScreen->SetActive(true);
    if (offerCamera)
        offerCamera->transform().SetPosition(item->transform().position() +
                                             Vec3(offerCameraSideDistance, 0, 0));
    item->ChangeLayer(ShopItem::kOfferLayer);
    item->ComeForward();
    ShopManager::Instance->ChangeSkinAtOfferScreen(gun, 1);
    offerShownGun_ = gun;
}

void UIManager::ClaimOfferSkinWithRewared() {
    if (offerShownGun_ < 0) return;
    auto* hub = Zorvad::ZRVManager::instance;
    Zorvad::OstrelAdaptor* ads = hub ? hub->ad.get() : nullptr;
    if (!ads) {
        Log::Warn("UIManager: no ads adaptor for the skin offer");
        return;
    }
    try {
        ads->ShowRewarded(Zorvad::RewardedType::Power, this, "ClaimOfferSkinWithRewaredCallback",
                          -1);
    } catch (const std::exception& e) {
        Log::Errorf("UIManager: the skin offer's ad failed: {}", e.what());
    }
}

void UIManager::ClaimOfferSkinWithRewaredCallback(bool isRewarded) {
    // An answer for an offer already closed (or already paid) gives nothing.
    if (!isRewarded || offerShownGun_ < 0) return;
    auto* shop = ShopManager::Instance;
    ShopItem* item = Item(offerShownGun_);
    if (shop && item) {
        shop->selectedGunIndex = offerShownGun_;
        shop->ClaimGun();
        // The watched ad pays for the skin: it is owned and worn, no money moves.
        item->BuySkin(1);
    }
    CloseOfferScreen();
}

void UIManager::CloseOfferScreen() {
    if (offerCamera) offerCamera->SetActive(false);
    if (offerScreen) offerScreen->SetActive(false);
    if (offerShownGun_ < 0) return;
    if (ShopItem* item = Item(offerShownGun_)) {
        item->ChangeSkin(-1);  // the preview goes; the worn skin comes back
        item->ChangeLayer(0);
        item->GoBack();
    }
    offerShownGun_ = -1;
}

// --- The end-screen camera -------------------------------------------------------

float UIManager::EndScreenFramingDistance(const Bounds& b, float fieldOfViewDegrees,
                                          float distanceFactor, bool pistol) {
    const float s = std::max({b.size.x, b.size.y, b.size.z});
    const float t = std::tan(fieldOfViewDegrees * 0.008726646f);
    const float k = pistol ? 2.0f : 1.0f;
    return s * 0.5f + distanceFactor * k * s / (2.0f * t);
}

void UIManager::SetEndScreenGunFillCamera() {
    auto* shop = ShopManager::Instance;
    const int gun = shop ? shop->GetNextGunIndex() : -1;
    ShopItem* item = Item(gun);
    if (!item) return;  // no next gun (-1): nothing to frame
    if (endScreenFramedGun_ >= 0 && endScreenFramedGun_ != gun) CloseEndScreenFillCamera();
    UseOfferCamera(endScreenViewport);
    item->ChangeLayer(ShopItem::kOfferLayer);
    item->ComeForwardForEndScreen();
    endScreenFramedGun_ = gun;
    if (!offerCamera) return;
    auto* camera = offerCamera->GetComponent<Camera>();
    const Bounds b = getBounds(*item->gameObject());
    const float d =
        EndScreenFramingDistance(b, camera ? camera->fieldOfView : 60.0f,
                                 endScreenGunCameraDistance, item->type == GunType::PISTOL);
    Transform& t = offerCamera->transform();
    t.SetPosition(b.center - d * t.forward());
}

void UIManager::CloseEndScreenFillCamera() {
    if (offerCamera) offerCamera->SetActive(false);
    if (offerScreen) offerScreen->SetActive(false);
    // The gun that was framed goes back, even if the next gun changed since.
    if (ShopItem* item = Item(endScreenFramedGun_)) {
        item->ChangeLayer(0);
        item->GoBack();
    }
    endScreenFramedGun_ = -1;
}

void UIManager::UseOfferCamera(const Vec4& viewport) {
    if (!offerCamera) return;
    offerCamera->SetActive(true);
    if (auto* camera = offerCamera->GetComponent<Camera>())
        camera->viewport = {viewport.x, viewport.y, viewport.z, viewport.w};
}

Bounds UIManager::getRenderBounds(const GameObject& o) {
    if (auto* r = o.GetComponent<Renderer>()) return r->worldBounds();
    return {};
}

Bounds UIManager::getBounds(const GameObject& o) {
    Bounds b = getRenderBounds(o);
    if (b.size.x != 0.0f) return b;
    b = Bounds{o.transform().position(), Vec3(0)};
    for (const Transform* c : o.transform().children()) {
        const GameObject& child = *c->gameObject();
        if (auto* r = child.GetComponent<Renderer>())
            b.Encapsulate(r->worldBounds());
        else
            b.Encapsulate(getBounds(child));
    }
    return b;
}

}  // namespace rr

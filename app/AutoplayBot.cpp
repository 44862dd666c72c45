#include "app/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/competition/ScoreboardManager.h"
#include "game/economy/ClaimController.h"
#include "game/economy/CrateOpening.h"
#include "game/economy/GunSelectionUIElement.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/CupManager.h"
#include "game/pathmap/PathManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/CityBrekable.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace rr {

namespace {

// What a shot may hit on a stand, most wanted first.
constexpr std::string_view kAimTags[] = {
    "targetCircle", "Pickup",           "woodenTarget",   "metalTargetObj",  "cityTarget",
    "barrelTarget", "archeryTargetObj", "plateTargetObj", "brekableFarmObj", "breakableRopeObj",
};

// How fast the gun's projectile flies, to lead a moving target.
constexpr float kShotSpeed = 60.0f;
constexpr double kLoadDragSeconds = 0.35;
constexpr double kLoadHoldSeconds = 0.25;
// How long after the level end the bot waits for the multiplied claim to be
// offered before it takes what is there.
constexpr double kClaimPatience = 8.0;
// A button seen in the same place on two looks this close together is at rest.
constexpr double kButtonLookSeconds = 1.0;
// How long the bot looks at a crate's prize before it presses.
constexpr double kCrateLookSeconds = 1.2;
// Seconds between shots above which the bot swaps to a quicker owned gun.
constexpr float kSlowGunSeconds = 0.6f;
// How often the bot takes the skin offer's ad.
constexpr float kOfferTakenShare = 0.5f;

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

// The first shown object tagged `tag` at or below `o`, in hierarchy order.
GameObject* FirstTagged(GameObject* o, std::string_view tag) {
    if (!o->activeSelf()) return nullptr;
    if (o->tag == tag) return o;
    for (Transform* c : o->transform().children())
        if (GameObject* found = FirstTagged(c->gameObject(), tag)) return found;
    return nullptr;
}

Camera* ViewCamera() {
    if (Camera* c = Camera::Main()) return c;
    auto* gm = GameManager::Instance;
    if (gm && gm->cam) return gm->cam->gameObject()->GetComponent<Camera>();
    return nullptr;
}

}  // namespace

AutoplayBot::AutoplayBot(Engine& engine, int levels, float skill, uint64_t seed)
    : engine_(engine), levels_(levels), skill_(std::clamp(skill, 0.0f, 1.0f)), random_(seed) {
    // After the input layer has taken this frame's events: what the bot
    // pushes now is seen next frame, as a person's touches would be.
    systemId_ = engine_.AddSystem(Phase::Input, [this](Engine&) { Frame(); });
    // What it will look for, set up now rather than in the middle of play.
    for (std::string_view name :
         {"RatePopup", "TapToPlay", "NextButton", "RetryButton", "HomeButton", "NormalClaimButton",
          "PathNextButton", "NameConfirmButton", "CupGalleryButton", "CupGalleryCloseButton",
          "CrateClaimButton", "CrateClaimNormalButton", "CrateNoThanksButton", "OfferClaimButton",
          "OfferCloseButton", "ShopButton", "ShopBuyButton", "ShopClaimButton", "ShopSkin1"})
        SoughtEntry(false, name);
    ExpectBossTargets();
}

AutoplayBot::~AutoplayBot() {
    engine_.RemoveSystem(systemId_);
}

bool AutoplayBot::Waiting() const {
    return engine_.clock.unscaledTime < wakeAt_;
}

void AutoplayBot::WaitFor(double seconds) {
    wakeAt_ = engine_.clock.unscaledTime + seconds;
}

void AutoplayBot::Press(const Vec2& p) {
    if (Input* in = engine_.Get<Input>()) in->Push({PointerEvent::Type::Down, p, 0});
    pointer_ = p;
    held_ = true;
}

void AutoplayBot::MoveTo(const Vec2& p) {
    if (Input* in = engine_.Get<Input>()) in->Push({PointerEvent::Type::Move, p, 0});
    pointer_ = p;
}

void AutoplayBot::Release() {
    if (Input* in = engine_.Get<Input>()) in->Push({PointerEvent::Type::Up, pointer_, 0});
    held_ = false;
}

void AutoplayBot::Tap(const Vec2& p) {
    Press(p);
    Release();
    WaitFor(0.3);
}

AutoplayBot::Sought& AutoplayBot::SoughtEntry(bool byTag, std::string_view key) const {
    for (auto& each : sought_)
        if (each.byTag == byTag && each.key == key) return each;
    sought_.reserve(32);  // the few names and tags the bot ever seeks
    sought_.push_back(Sought{byTag, std::string(key), 0, false, {}});
    sought_.back().found.reserve(16);
    return sought_.back();
}

const std::vector<GameObject*>& AutoplayBot::Seek(bool byTag, std::string_view key) const {
    Scene& scene = engine_.scene();
    Sought* s = &SoughtEntry(byTag, key);
    if (!s->fresh || s->version != scene.structureVersion()) {
        s->found.clear();
        scene.Visit(
            [&](GameObject* o) {
                // As Scene::Find by name, FindAllWithTag by tag (going ones left out).
                if (byTag ? o->tag == key && !o->destroyQueued() : o->name == key)
                    s->found.push_back(o);
                return true;
            },
            false);
        s->version = scene.structureVersion();
        s->fresh = true;
    }
    return s->found;
}

GameObject* AutoplayBot::FindShown(std::string_view name) const {
    const auto& found = Seek(false, name);
    return found.empty() ? nullptr : found.front();
}

bool AutoplayBot::TapButton(std::string_view name) {
    return TapButton(name, false);
}

bool AutoplayBot::TapButtonAtRest(std::string_view name) {
    return TapButton(name, true);
}

bool AutoplayBot::TapButton(std::string_view name, bool atRest) {
    GameObject* o = FindShown(name);
    if (!Shown(o)) return false;
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect) return false;
    if (auto* b = o->GetComponent<Button>(); b && !b->interactable()) return false;
    Vec3 c[4];
    rect->GetWorldCorners(c);
    const Vec2 centre{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    if (centre.x < 0 || centre.y < 0 || centre.x > Screen::width || centre.y > Screen::height)
        return false;  // still sliding in
    if (!atRest) {
        Tap(centre);
        return true;
    }
    // A finger waits for a button on its way to come to rest: a tap at where
    // it was would land on whatever it slid away from.
    const double now = engine_.clock.unscaledTime;
    auto [seen, fresh] = buttonsSeen_.try_emplace(std::string(name), ButtonSeen{centre, now});
    const bool resting = !fresh && glm::length(seen->second.centre - centre) < 1.0f &&
                         now - seen->second.at < kButtonLookSeconds;
    seen->second = {centre, now};
    if (!resting) return false;
    Tap(centre);
    return true;
}

std::optional<Vec2> AutoplayBot::ToScreen(const Vec3& world) const {
    Camera* cam = ViewCamera();
    if (!cam) return std::nullopt;
    const Vec3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0) return std::nullopt;
    return Vec2{s.x, s.y};
}

// Where the gun's aim lands on screen at the target's distance.
std::optional<Vec2> AutoplayBot::AimOnScreen(const Vec3& target) const {
    auto* guns = GunManager::Instance;
    Gun* gun = guns ? guns->currentGun : nullptr;
    if (!gun || !gun->shootingBullet) return std::nullopt;
    const Transform& muzzle = *gun->shootingBullet;
    const float d = glm::distance(muzzle.position(), target);
    return ToScreen(muzzle.position() + muzzle.forward() * d);
}

std::optional<Vec3> AutoplayBot::FreeFlyingTarget() const {
    auto* guns = GunManager::Instance;
    Gun* gun = guns ? guns->currentGun : nullptr;
    if (!gun || !gun->shootingBullet) return std::nullopt;
    const Vec3 muzzle = gun->shootingBullet->position();
    const PhysicsWorld* world = engine_.Get<PhysicsWorld>();
    const Vec3 gravity = world ? world->gravity() : Vec3(0);
    // Targets that leave the stand: the city's thrown props, from the
    // scene's own list of them, in hierarchy order.
    flying_.clear();
    for (Component* c : engine_.scene().ComponentsOfType<CityBrekable>()) {
        GameObject* o = c->gameObject();
        if (!o->activeInHierarchy() || o->destroyQueued() || o->tag != CityBrekable::kTag ||
            std::find(flying_.begin(), flying_.end(), o) != flying_.end())
            continue;
        flying_.push_back(o);
        for (size_t j = flying_.size() - 1;
             j > 0 && engine_.scene().HierarchyBefore(flying_[j], flying_[j - 1]); --j)
            std::swap(flying_[j], flying_[j - 1]);
    }
    std::optional<Vec3> best;
    float bestGap = 0;
    for (GameObject* o : flying_) {
        auto* hit = o->GetComponent<Collider>();
        if (!hit || !hit->enabled()) continue;  // broken already
        Vec3 at = Renderer::BoundsOf(*o).center;
        // Where it will be when the shot gets there.
        if (auto* body = o->GetComponent<Rigidbody>(); body && !body->isKinematic()) {
            const float t = glm::distance(muzzle, at) / kShotSpeed;
            at += body->velocity() * t + gravity * (0.5f * t * t);
        }
        const auto on = ToScreen(at);
        const auto aim = AimOnScreen(at);
        if (!on || !aim || on->x < 0 || on->y < 0 || on->x > Screen::width ||
            on->y > Screen::height)
            continue;
        // The one nearest the gun's aim takes the shortest drag.
        const float gap = glm::length(*on - *aim);
        if (!best || gap < bestGap) {
            best = at;
            bestGap = gap;
        }
    }
    return best;
}

Vec3 AutoplayBot::Led(GameObject* target, const Vec3& at) {
    const double now = engine_.clock.time;
    Vec3 velocity{0, 0, 0};
    if (ledTarget_.get() == target && now > ledAt_)
        velocity = (at - ledFrom_) / static_cast<float>(now - ledAt_);
    ledTarget_ = Ref<GameObject>(target);
    ledFrom_ = at;
    ledAt_ = now;
    auto* guns = GunManager::Instance;
    Gun* gun = guns ? guns->currentGun : nullptr;
    if (!gun || !gun->shootingBullet || glm::length(velocity) > kShotSpeed) return at;
    const float t = glm::distance(gun->shootingBullet->position(), at) / kShotSpeed;
    return at + velocity * t;
}

std::optional<Vec3> AutoplayBot::AimPoint(GameObject* stand) {
    if (!Shown(stand)) return std::nullopt;
    if (auto flying = FreeFlyingTarget()) return flying;
    for (std::string_view tag : kAimTags)
        if (GameObject* best = FirstTagged(stand, tag))
            return Led(best, Renderer::BoundsOf(*best).center);
    const Bounds b = Renderer::BoundsOf(*stand);
    if (b.size == Vec3(0)) return stand->transform().position();
    return b.center;
}

void AutoplayBot::Frame() {
    if (finished_) return;
    auto* gm = GameManager::Instance;
    if (!gm) return;
    // A crate opened by the last level's next button belongs to that level's end.
    if (levelsDone_ >= levels_ && gm->gameState != GameState::LEVEL_END &&
        gm->gameState != GameState::BONUS_LEVEL_END &&
        gm->gameState != GameState::IN_CRATE_OPENING) {
        if (held_) Release();
        finished_ = true;
        return;
    }
    const int state = static_cast<int>(gm->gameState);
    if (state != lastState_) {
        lastState_ = state;
        stateSince_ = engine_.clock.unscaledTime;
        if (gm->gameState != GameState::SHOOTING_START && held_) Release();
        act_ = Act::Idle;
        // A level may start without the bot passing the menu (a tap on the end
        // screen landing on the menu's play button); it is still a new level.
        if (gm->gameState == GameState::LEVEL_STARTED) {
            reported_ = false;
            bossRetried_ = false;
        }
        if (gm->gameState == GameState::LEVEL_END || gm->gameState == GameState::BONUS_LEVEL_END)
            claimChosen_ = triedMultiplied_ = false;
        if (gm->gameState == GameState::IN_CRATE_OPENING) {
            crateAdTried_ = false;
            crateLookedAt_ = -1;
        }
    }
    if (Waiting()) return;
    if (PassRatePopup()) return;
    // The map may be up while the next level (a bonus level) is built under it.
    if (auto* map = PathManager::Instance; map && map->isOpen()) {
        PassPathMap();
        return;
    }
    switch (gm->gameState) {
        case GameState::IN_MAIN_MENU:
            InMenu();
            break;
        case GameState::BONUS_LEVEL_STARTED:  // the boss waits behind the same play button
            if (!BossLevelFailScreen()) InMenu();
            break;
        case GameState::LEVEL_STARTED:
            Loading();
            break;
        case GameState::SHOOTING_START:
            Shooting();
            break;
        case GameState::LEVEL_END:
        case GameState::BONUS_LEVEL_END:
            LevelEnded();
            break;
        case GameState::IN_CRATE_OPENING:
            InCrate();
            break;
        case GameState::IN_SHOP:
            InShop();
            break;
        case GameState::IN_CUP_GALLERY:
            // A look at the cups, as a player would, then back.
            if (engine_.clock.unscaledTime - stateSince_ < 1.5) break;
            if (!TapButton("CupGalleryCloseButton")) WaitFor(0.5);
            break;
        default:
            // Screens the bot has no business in: leave them by their close buttons.
            if (!TapButton("CupGalleryCloseButton") && !TapButton("HomeButton")) WaitFor(0.5);
            break;
    }
}

// --- The rate pop-up --------------------------------------------------------
// It opens once a run, at level 5, over the menu. The bot answers as players
// do: mostly a high rating, sometimes a low one or the close button, then
// waits for it to go.
bool AutoplayBot::PassRatePopup() {
    if (!Shown(FindShown("RatePopup"))) {
        rateSeenAt_ = -1;
        rated_ = false;
        return false;
    }
    const double now = engine_.clock.unscaledTime;
    if (rateSeenAt_ < 0) rateSeenAt_ = now;
    // A moment to read it, as a person would; once answered, wait for it to go.
    if (rated_ || now - rateSeenAt_ < 0.6) return true;
    const float roll = random_.Value();
    const std::string button = roll < 0.15f   ? std::string("RateCloseButton")
                               : roll < 0.35f ? fmt::format("RateStar{}", random_.Range(1, 4))
                                              : fmt::format("RateStar{}", random_.Range(4, 6));
    rated_ = TapButton(button);
    return true;
}
// -----------------------------------------------------------------------------

// --- The path map -----------------------------------------------------------
// Watch the walk (and a boss level's cup ceremony) as a player would, then
// press next once it works.
void AutoplayBot::PassPathMap() {
    const double open = engine_.clock.unscaledTime - stateSince_;
    if (open < 1.5) return;
    // Until the man reaches the next node; a map whose walk never ends is
    // left after the longest walk there is.
    if (const auto* map = PathManager::Instance;
        map && !map->arrived() && open < map->ceremonyWalkDelay + map->walkSeconds + 2)
        return;
    if (!TapButton("PathNextButton")) WaitFor(0.3);
}
// -----------------------------------------------------------------------------

void AutoplayBot::InMenu() {
    auto* ui = UIManager::Instance;
    if (ui && Shown(ui->inputName)) {
        // First launch asks for a name: focus the field, type, confirm.
        if (ui->nameInput && ui->nameInput->text().empty()) {
            if (auto* r = ui->nameInput->gameObject()->GetComponent<RectTransform>()) {
                Vec3 c[4];
                r->GetWorldCorners(c);
                Tap({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
            }
            if (auto* uis = engine_.Get<UiSystem>()) uis->TypeText("ACE");
            WaitFor(0.3);
            return;
        }
        if (TapButton("NameConfirmButton")) return;
        WaitFor(0.3);
        return;
    }
    // Give the menu a moment, as a person would, then tap to play.
    if (engine_.clock.unscaledTime - stateSince_ < 0.8) return;
    // The skin offer over the menu: watch its ad once, or turn it down.
    if (ui && Shown(ui->offerScreen)) {
        if (!offerTried_ && random_.Value() < kOfferTakenShare && TapButton("OfferClaimButton")) {
            offerTried_ = true;
            WaitFor(0.5);
            return;
        }
        offerTried_ = true;
        if (!TapButton("OfferCloseButton")) WaitFor(0.3);
        return;
    }
    offerTried_ = false;
    // A cup just won: look at it in the gallery once (its back button leaves it).
    if (auto* cups = CupManager::Instance; cups && cups->cupUnlockState != cupsSeen_) {
        cupsSeen_ = cups->cupUnlockState;
        if (std::find(cupsSeen_.begin(), cupsSeen_.end(), 1) != cupsSeen_.end() &&
            TapButton("CupGalleryButton"))
            return;
    }
    if (GoShopping()) return;
    if (PreferQuickGun()) return;
    if (!TapButton("TapToPlay")) WaitFor(0.3);
}

// A slow gun in hand (a sniper from a crate): take a quicker one the spinner
// shows, owned already, as a player going for points would.
bool AutoplayBot::PreferQuickGun() {
    auto* ui = UIManager::Instance;
    auto* guns = GunManager::Instance;
    auto* gm = GameManager::Instance;
    auto* shop = ShopManager::Instance;
    if (!ui || !guns || !gm || !shop || gm->gameState != GameState::IN_MAIN_MENU) return false;
    auto rate = [guns](int gun) {
        return gun >= 0 && static_cast<size_t>(gun) < guns->allGunScript.size()
                   ? guns->allGunScript[static_cast<size_t>(gun)]->rateOfFire
                   : 1e9f;
    };
    const float now = rate(shop->currentGunIndex);
    if (now <= kSlowGunSeconds) return false;
    GunSelectionUIElement* best = nullptr;
    for (GunSelectionUIElement* slot : {ui->previousGunSpinner, ui->RewardedGunSpinner})
        if (slot && shop->IsOwned(slot->index) && rate(slot->index) < now &&
            (!best || rate(slot->index) < rate(best->index)))
            best = slot;
    return best && TapButton(best->gameObject()->name);
}

void AutoplayBot::Loading() {
    // A person waits for the camera to reach the bench before loading.
    auto* gm = GameManager::Instance;
    const double settle = gm ? gm->camMoveToReloadPosDuration + 0.3 : 0.0;
    if (engine_.clock.unscaledTime - stateSince_ < settle) return;
    auto* guns = GunManager::Instance;
    Gun* gun = guns ? guns->currentGun : nullptr;
    if (!gun || !gun->magazine) return;
    // Drag the next loose bullet onto the magazine, one drag at a time.
    for (size_t i = 0; i < gun->bullets.size(); ++i) {
        GameObject* b = gun->bullets[i];
        if (!Shown(b) || b->transform().parent() == gun->magazine) continue;
        const auto from = ToScreen(b->transform().position());
        const auto to = ToScreen(gun->magazine->position());
        if (!from || !to) return;
        ScriptedInput drag;
        // Held over the magazine a moment, as a finger would: on a slow frame
        // the last move and the release would otherwise land together.
        drag.Drag(0, *from, *to, kLoadDragSeconds, 12, kLoadHoldSeconds);
        if (Input* in = engine_.Get<Input>()) in->Play(std::move(drag));
        WaitFor(0.8);
        return;
    }
    WaitFor(0.2);
}

void AutoplayBot::Shooting() {
    auto* gm = GameManager::Instance;
    if (gm->mechanicState == MechanicState::BONUS) {
        BossShooting();
        return;
    }
    if (gm->targets.empty()) return;
    const int stage = std::clamp(gm->currentStage, 0, static_cast<int>(gm->targets.size()) - 1);
    GameObject* stand = gm->targets[static_cast<size_t>(stage)];
    if (engine_.clock.unscaledTime - stateSince_ < 0.6) return;  // the stand is still rising
    const auto target = AimPoint(stand);
    if (!target) return;
    if (aimedStage_ != stage) sprayTries_ = 0;
    if (aimedStage_ != stage || act_ == Act::Idle) {
        // A less skilled hand aims further from the centre.
        const float spread = (1.0f - skill_) * 0.9f;
        aimJitter_ = {0, random_.Range(-spread, spread), random_.Range(-spread, spread)};
        aimedStage_ = stage;
    }
    const Vec3 goal = *target + aimJitter_;
    const auto want = ToScreen(goal);
    const auto have = AimOnScreen(goal);
    if (!want || !have) return;
    const bool spray = gm->mechanicState != MechanicState::NORMAL;
    if (act_ == Act::Idle) {
        Press({Screen::width * 0.5f, Screen::height * 0.35f});
        act_ = spray ? Act::Spraying : Act::Aiming;
        actStarted_ = engine_.clock.unscaledTime;
        return;
    }
    const Vec2 error = *want - *have;
    const float step = std::max(4.0f, static_cast<float>(Screen::height) * 0.03f);
    Vec2 move = error * 0.5f;
    if (glm::length(move) > step) move = glm::normalize(move) * step;
    MoveTo(pointer_ + move);
    const double aimingFor = engine_.clock.unscaledTime - actStarted_;
    const float tolerance = 3.0f + (1.0f - skill_) * 20.0f;
    if (act_ == Act::Aiming && (glm::length(error) < tolerance || aimingFor > 3.0)) {
        Release();
        act_ = Act::Idle;
        WaitFor(0.5);
    } else if (act_ == Act::Spraying && aimingFor > 1.5) {
        // A spray that keeps missing sweeps elsewhere, and closer each time,
        // as a person's would: even a shaky hand ends a spray stage.
        const float spread =
            (1.0f - skill_) * 0.9f * std::pow(0.6f, static_cast<float>(++sprayTries_));
        aimJitter_ = {0, random_.Range(-spread, spread), random_.Range(-spread, spread)};
        // A press that found nothing under the aim never fires (the last
        // stage's aim may point over a tall stand): lift and press again,
        // now aimed at the target.
        Gun* gun = GunManager::Instance ? GunManager::Instance->currentGun : nullptr;
        if (gun && !engine_.scheduler.IsPending(*gun, "Shoot")) {
            Release();
            act_ = Act::Idle;
        }
    }
}

void AutoplayBot::ReportLevel(bool won) {
    if (reported_) return;
    reported_ = true;
    ++levelsDone_;
    won_ += won ? 1 : 0;
    Report r;
    r.level = LevelManager::Instance ? LevelManager::Instance->currentLevel + 1 : 0;
    r.themeKind = ThemeManager::Instance ? ThemeManager::Instance->GetCurrentThemeIndex() : 0;
    if (auto* sb = ScoreboardManager::Instance) {
        r.player = sb->player.score;
        r.opponent1 = sb->opp1.score;
        r.opponent2 = sb->opp2.score;
    }
    r.won = won;
    FillBossReport(r);
    if (onLevel) onLevel(r);
}

// --- The crate ----------------------------------------------------------------
bool AutoplayBot::crateButtonReady(std::string_view name) const {
    GameObject* o = FindShown(name);
    auto* b = Shown(o) ? o->GetComponent<Button>() : nullptr;
    return b && b->interactable();
}

// Claim a free prize; for one behind an ad, watch the ad once, and decline
// when it gave nothing (the no-thanks button comes a little later).
void AutoplayBot::InCrate() {
    auto* crate = CrateOpening::Instance;
    if (!crate || !crate->isOpen()) {
        WaitFor(0.3);
        return;
    }
    if (crate->awaitingReward()) {
        WaitFor(0.3);
        return;
    }
    // A moment to look at the prize once a button has come, as a person would.
    const bool buttonUp =
        crateButtonReady("CrateClaimNormalButton") || crateButtonReady("CrateClaimButton");
    if (!buttonUp) {
        WaitFor(0.2);
        return;
    }
    if (crateLookedAt_ < 0) crateLookedAt_ = engine_.clock.unscaledTime;
    if (engine_.clock.unscaledTime - crateLookedAt_ < kCrateLookSeconds) return;
    if (TapButton("CrateClaimNormalButton")) return;
    if (!crateAdTried_ && TapButton("CrateClaimButton")) {
        crateAdTried_ = true;
        return;
    }
    if (crateAdTried_ && TapButton("CrateNoThanksButton")) return;
    WaitFor(0.3);
}
// -----------------------------------------------------------------------------

void AutoplayBot::LevelEnded() {
    auto* ui = UIManager::Instance;
    if (!ui) return;
    const bool won = Shown(ui->levelCompletePanel) || Shown(ui->bossLevelEndObj);
    const bool lost = Shown(ui->levelFailPanel);
    if (!won && !lost) return;
    ReportLevel(won);
    if (won) {
        auto* claim = ui->minigameEnd ? ui->minigameEnd->GetComponent<ClaimController>() : nullptr;
        // An ad on screen, or coins on their way: nothing to tap.
        if ((claim && claim->awaitingReward()) || ui->levelEndPaid()) {
            WaitFor(0.3);
            return;
        }
        // Sometimes take the rewarded multiplier, as players do; once per
        // level end, so an ad that gives nothing leaves the plain claim.
        if (!claimChosen_) {
            claimChosen_ = true;
            wantsMultiplied_ = random_.Value() < multipliedShare;
        }
        if (wantsMultiplied_ && !triedMultiplied_ && ui->claimMultiply) {
            if (TapButtonAtRest(ui->claimMultiply->gameObject()->name)) {
                triedMultiplied_ = true;
                return;
            }
            // NEXT works as soon as the coins are counted, while the claim
            // still slides in: a player who wants the multiplier waits for it
            // to arrive (a tap on its way lands on NEXT below it).
            if (Shown(ui->claimMultiply->gameObject()) &&
                engine_.clock.unscaledTime - stateSince_ < kClaimPatience) {
                WaitFor(0.1);
                return;
            }
        }
        if (TapButton("NormalClaimButton") || TapButton("NextButton")) return;
    } else if (TapButton("RetryButton")) {
        return;
    }
    WaitFor(0.3);
}

}  // namespace rr

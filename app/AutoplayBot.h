#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace rr {

class Engine;
class GameObject;

// A player that is not a test: it plays levels from the main menu through the
// same input path as a person (pointer and typing events only), reading what
// is on screen to decide where to press.
class AutoplayBot {
  public:
    struct Report {
        int level = 0;      // the displayed level
        int themeKind = 0;  // which theme it was played in
        int player = 0, opponent1 = 0, opponent2 = 0;
        bool won = false;
        // A boss level: the boss's name; opponent1 holds the boss's points.
        bool bossLevel = false;
        std::string bossName;
    };

    // `skill` in [0, 1]: how close to the centre it aims and how patient it is.
    AutoplayBot(Engine& engine, int levels, float skill, uint64_t seed);

    // How often a won level's claim is taken multiplied, through the ad (0 to 1).
    float multipliedShare = 0.3f;
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Done once the last level's end screen has been left, so its money is
    // paid in and a won level's counter has moved on.
    bool done() const { return finished_; }
    int levelsDone() const { return levelsDone_; }
    int levelsWon() const { return won_; }
    std::function<void(const Report&)> onLevel;
    // In the menu, go to the shop whenever a gun is affordable: buy it, look
    // at a skin (buying it when the money allows) and go home with it in hand.
    void SetShopping(bool on) { shopping_ = on; }
    int gunsBought() const { return gunsBought_; }

  private:
    enum class Act { Idle, Aiming, Spraying };
    void Frame();
    void InMenu();
    void Loading();
    void Shooting();
    void LevelEnded();
    void InCrate();
    bool PreferQuickGun();
    bool crateButtonReady(std::string_view name) const;
    // Counts the level once and tells onLevel.
    void ReportLevel(bool won);
    bool TapButton(std::string_view objectName);
    // Only once the button has stopped moving between two looks.
    bool TapButtonAtRest(std::string_view objectName);
    bool TapButton(std::string_view objectName, bool atRest);
    // The rate pop-up, over whatever screen is up: true while it is handled.
    bool PassRatePopup();
    void PassPathMap();
    void Tap(const Vec2& p);
    void Press(const Vec2& p);
    void MoveTo(const Vec2& p);
    void Release();
    bool Waiting() const;
    void WaitFor(double seconds);
    std::optional<Vec3> AimPoint(GameObject* stand);
    // A target thrown free of the stand, led by its flight; none when nothing flies.
    std::optional<Vec3> FreeFlyingTarget() const;
    std::optional<Vec2> ToScreen(const Vec3& world) const;
    std::optional<Vec2> AimOnScreen(const Vec3& target) const;
    // Where a target on a moving holder (a turning plate wheel) will be when
    // the shot gets there, from how far it moved since the last frame.
    Vec3 Led(GameObject* target, const Vec3& at);

    // --- The shop (AutoplayBotShop.cpp) ------------------------------------
    // The first gun in shop order the bot does not own and can pay; -1 when none.
    int AffordableGun() const;
    // In the menu: true when it has gone to the shop.
    bool GoShopping();
    void InShop();
    bool shopping_ = false;
    int shopTarget_ = -1;
    int shopTaps_ = 0;
    bool skinLooked_ = false;
    int gunsBought_ = 0;

    // --- Boss levels (AutoplayBotBoss.cpp) ---------------------------------
    // Holds the trigger and sweeps the aim over what the level pays for.
    void BossShooting();
    // The scoring object nearest the gun's aim: an unbroken pickup of the set
    // piece, a standing flap, a sign or an archery ring; none when nothing is left.
    std::optional<Vec3> BossLevelTarget();
    // The fail screen of a lost boss level shows while the level is already
    // rebuilt; true when it is up (and handled).
    bool BossLevelFailScreen();
    void FillBossReport(Report& r) const;
    bool bossRetried_ = false;  // retry pressed; the fail screen slides away
    GameObject* bossAim_ = nullptr;
    double bossAimSince_ = 0;

    Engine& engine_;
    int levels_;
    float skill_;
    Random random_;
    int systemId_ = 0;
    int levelsDone_ = 0, won_ = 0;
    double wakeAt_ = 0;  // real time before which the bot only watches
    Act act_ = Act::Idle;
    Vec2 pointer_{0, 0};
    bool held_ = false;
    double actStarted_ = 0;
    Vec3 aimJitter_{0, 0, 0};
    int aimedStage_ = -1;
    bool reported_ = false;
    bool finished_ = false;
    int lastState_ = -1;
    double stateSince_ = 0;
    // Where each button was at the bot's last look, to tap it only at rest.
    struct ButtonSeen {
        Vec2 centre;
        double at = 0;
    };
    std::map<std::string, ButtonSeen, std::less<>> buttonsSeen_;
    int loadingBullet_ = -1;
    mutable std::vector<GameObject*> flying_;  // this frame's thrown props
    int loadingSeen_ = -1;
    double rateSeenAt_ = -1;  // when the rate pop-up was first seen
    bool rated_ = false;      // it has been answered and is closing
    // Spray re-aims this stage: each one lands nearer the target.
    int sprayTries_ = 0;
    Ref<GameObject> ledTarget_;
    Vec3 ledFrom_{0, 0, 0};
    double ledAt_ = 0;
    // This level end: whether the multiplied claim is wanted, and was tried.
    bool claimChosen_ = false;
    bool wantsMultiplied_ = false;
    bool triedMultiplied_ = false;
    // This crate: the rewarded claim was tried once.
    bool crateAdTried_ = false;
    double crateLookedAt_ = -1;  // when its first button was seen ready
    bool offerTried_ = false;    // the skin offer on screen was answered once
    std::vector<int> cupsSeen_;  // the cups won when the bot last looked

    // What the bot looks for by name or tag, found again only when the
    // scene's structure has changed since (not a whole-scene walk a frame).
    struct Sought {
        bool byTag = false;
        std::string key;
        uint64_t version = 0;
        bool fresh = false;
        std::vector<GameObject*> found;  // shown, in hierarchy order
    };
    const std::vector<GameObject*>& Seek(bool byTag, std::string_view key) const;
    Sought& SoughtEntry(bool byTag, std::string_view key) const;
    void ExpectBossTargets();  // the boss level's tags, in AutoplayBotBoss.cpp
    // The first shown object of that name (as Scene::Find), or null.
    GameObject* FindShown(std::string_view name) const;
    mutable std::vector<Sought> sought_;
};

}  // namespace rr

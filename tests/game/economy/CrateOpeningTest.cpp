#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "tests/game/economy/CrateFixture.h"

namespace rr::test {
namespace {

// --- The three give ways ---------------------------------------------------------

struct WayCase {
    int way;
    int owned;           // a gun owned besides gun 0, -1 for none
    int gun;             // what the crate offers
    bool free;           // the free button comes, else the one with an ad
    bool noThanksLater;  // the decline button follows 2 s after the ad button
    const char* name;
};

class GiveWays : public CrateSuite, public ::testing::WithParamInterface<WayCase> {};

TEST_P(GiveWays, BringTheirButtonAfterTheLidAndClaimTheirWay) {
    const WayCase c = GetParam();
    if (c.owned >= 0) CrateWorld::OwnOnly({0, c.owned});
    crate().GunGiveWays = c.way;
    crate().StartCrateOpening();
    game().SetGameState(GameState::IN_CRATE_OPENING);
    // Until the crate has opened nothing can be pressed and no caption shows.
    w().Seconds(2.9);
    EXPECT_FALSE(Ready(crate().claimButtonNormal));
    EXPECT_FALSE(Ready(crate().claimButton));
    EXPECT_FALSE(Shown(crate().unlockedTxt));
    w().Seconds(0.7);
    EXPECT_EQ(crate().gunIndex, c.gun);
    EXPECT_TRUE(Shown(crate().guns[static_cast<size_t>(c.gun)]));
    EXPECT_EQ(Ready(crate().claimButtonNormal), c.free);
    EXPECT_EQ(Ready(crate().claimButton), !c.free && c.way <= 2);
    EXPECT_EQ(Shown(crate().unlockedTxt), c.way <= 2);
    EXPECT_FALSE(Shown(crate().nothanks));
    w().Seconds(2.1);
    EXPECT_EQ(Shown(crate().nothanks), c.noThanksLater);
    EXPECT_EQ(crate().giveOfferCounter, c.way == 0 ? 2 : -1);

    const int before = Dollars();
    if (c.free) {
        crate().ClaimCaseItemNormal();
    } else if (c.way <= 2) {
        crate().ClaimCaseItemCallback(false);  // an ad not watched to the end
        EXPECT_TRUE(crate().isOpen());
        EXPECT_FALSE(CrateWorld::Owns(c.gun));
        crate().ClaimCaseItemCallback(true);
    } else {
        crate().ClaimNoThanks();  // no button came: only the way out is left
    }
    EXPECT_FALSE(crate().isOpen());
    EXPECT_EQ(CrateWorld::Owns(c.gun), c.way <= 2);
    EXPECT_EQ(shop().currentGunIndex, c.way <= 2 ? c.gun : 0);
    EXPECT_EQ(Dollars(), before);
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroOneTwoAndUnknown, GiveWays,
    ::testing::Values(WayCase{0, -1, 12, true, false, "FreeClaim"},
                      WayCase{1, -1, 12, false, true, "ClaimForAnAd"},
                      WayCase{2, -1, 5, true, false, "TwoFreeForGunFive"},
                      WayCase{2, 10, 5, true, false, "TwoKeepsFiveSevenTenFirst"},
                      WayCase{3, -1, 12, false, false, "UnknownBringsNoButton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrateSuite, WayTwoGivesFiveSevenAndTenFreeThenTwelveBehindTheAd) {
    crate().GunGiveWays = 2;
    for (int expected : {5, 7, 10}) {
        w().OpenCrate();
        EXPECT_EQ(crate().gunIndex, expected);
        ASSERT_TRUE(Ready(crate().claimButtonNormal)) << "gun " << expected;
        EXPECT_FALSE(Ready(crate().claimButton));
        crate().ClaimCaseItemNormal();
        EXPECT_TRUE(CrateWorld::Owns(expected));
    }
    w().OpenCrate();
    EXPECT_EQ(crate().gunIndex, 12);
    EXPECT_FALSE(Ready(crate().claimButtonNormal));
    EXPECT_TRUE(Ready(crate().claimButton));
    crate().ClaimCaseItemCallback(true);
    EXPECT_TRUE(CrateWorld::Owns(12));
    const std::vector<int> front(shop().gunOrder.begin(), shop().gunOrder.begin() + 4);
    EXPECT_EQ(front, (std::vector<int>{5, 7, 10, 12}));
}

// --- The prize -------------------------------------------------------------------

TEST_F(CrateSuite, EveryGunOwnedShowsTheMoneyAndAClaimPaysFiveThousand) {
    CrateWorld::OwnOnly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    crate().GunGiveWays = 0;
    w().OpenCrate();
    EXPECT_TRUE(Shown(crate().moneyGroup));
    for (GameObject* g : crate().guns) EXPECT_FALSE(Shown(g));
    const int before = Dollars();
    crate().ClaimCaseItemNormal();
    EXPECT_EQ(Dollars(), before + CrateOpening::kMoneyPrize);
    EXPECT_EQ(w().store.GetInt(PlayerData::kDollarKey, 0), before + CrateOpening::kMoneyPrize);
}

TEST_F(CrateSuite, AnOrderWithEveryGunOwnedShowsTheMoneyToo) {
    // Guns outside the order stay unowned: the order has nothing left to give.
    CrateWorld::OwnOnly({0, 12});
    shop().gunOrder = {12};
    w().OpenCrate();
    EXPECT_TRUE(Shown(crate().moneyGroup));
    EXPECT_TRUE(crate().moneyPrize());
}

TEST_F(CrateSuite, NoThanksSendsTheGunToTheBackAndTheNextCrateOffersTheOneAfter) {
    w().OpenCrate(5.7);
    ASSERT_EQ(crate().gunIndex, 12);
    ASSERT_TRUE(Shown(crate().nothanks));
    crate().ClaimNoThanks();
    EXPECT_FALSE(CrateWorld::Owns(12));
    EXPECT_EQ(shop().gunOrder.back(), 12);
    EXPECT_EQ(shop().gunOrder.size(), w().fallbackOrder.size());
    EXPECT_EQ(game().gameState, GameState::IN_MAIN_MENU);
    w().OpenCrate();
    EXPECT_EQ(crate().gunIndex, 14);
}

// --- Paid once -------------------------------------------------------------------

TEST_F(CrateSuite, ALateOrRepeatedRewardedAnswerPaysOnceOrNotAtAll) {
    w().OpenCrate();
    crate().ClaimCaseItemCallback(true);
    ASSERT_TRUE(CrateWorld::Owns(12));
    // A second answer must not give the next gun of the order as well.
    crate().ClaimCaseItemCallback(true);
    crate().ClaimCaseItemNormal();
    EXPECT_FALSE(CrateWorld::Owns(14));

    // Declined while the ad was up: its late answer gives nothing.
    w().OpenCrate(5.7);
    crate().ClaimCaseItem();
    crate().ClaimNoThanks();
    crate().ClaimCaseItemCallback(true);
    EXPECT_FALSE(CrateWorld::Owns(14));
}

// --- Going on --------------------------------------------------------------------

struct GoOnCase {
    int crateToShop;
    bool pathMap;
    int level;  // the counter when the crate is left (already moved on)
    GameState state;
    const char* name;
};

class GoingOn : public CrateSuite, public ::testing::WithParamInterface<GoOnCase> {};

TEST_P(GoingOn, LeadsToTheShopThePathMapOrTheMainMenu) {
    const GoOnCase c = GetParam();
    game().crateToShop = c.crateToShop;
    UIManager::Instance->ShowPathScene = c.pathMap;
    LevelManager::Instance->currentLevel = c.level;
    w().OpenCrate();
    crate().ClaimCaseItemCallback(true);
    EXPECT_EQ(game().gameState, c.state);
    EXPECT_EQ(Shown(game().firstImpShop), c.state == GameState::IN_SHOP);
    if (c.state == GameState::IN_PATH_MAP) {
        // The map walks and lets the player on.
        ASSERT_TRUE(PathManager::Instance->isOpen());
        w().Seconds(3.0);
        EXPECT_TRUE(PathManager::Instance->nextButton->interactable());
    }
    if (game().firstImpShop) game().firstImpShop->SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(
    TheRule, GoingOn,
    ::testing::Values(GoOnCase{0, false, 3, GameState::IN_MAIN_MENU, "MainMenu"},
                      GoOnCase{0, true, 3, GameState::IN_PATH_MAP, "PathMapWhenOn"},
                      GoOnCase{2, false, 8, GameState::IN_SHOP, "ShopUpToLevelEight"},
                      GoOnCase{2, true, 8, GameState::IN_SHOP, "ShopBeforeThePathMap"},
                      GoOnCase{2, false, 9, GameState::IN_MAIN_MENU, "NoShopFromNine"},
                      GoOnCase{1, false, 4, GameState::IN_MAIN_MENU, "OneMeansUpToThree"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The crate's stage -------------------------------------------------------------

TEST_F(CrateSuite, TheCrateIsFilmedByItsOwnCameraWhileItsScreenShows) {
    Camera* own = crate().cam->gameObject()->GetComponent<Camera>();
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->gameObject()->activeInHierarchy());
    // Through the level-complete screen's next button, which moves the level on.
    LevelManager::Instance->currentLevel = 2;
    game().SetGameState(GameState::LEVEL_END);
    w().Seconds(0.5);
    UIManager::Instance->NextButtonDecision();
    w().Seconds(0.2);
    EXPECT_TRUE(own->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Shown(UIManager::Instance->levelCompletePanel));
    EXPECT_GT(own->depth, game().cam->gameObject()->GetComponent<Camera>()->depth);
    // The level's reset put the main camera at the menu pose; the crate's
    // camera still starts from its own first pose and closes in.
    EXPECT_LT(glm::distance(crate().cam->position(), crate().firstCamPosition->position()), 1e-3f);
    w().Seconds(3.5);
    EXPECT_LT(glm::distance(crate().cam->position(), crate().lastCamPosition->position()), 1e-3f);
    // The lid has swung open by its turn about the hinge; the chains have fallen.
    const Vec3 lidUp = crate().crateCap->up();
    EXPECT_LT(lidUp.y, 0.0f);
    crate().ClaimNoThanks();
    EXPECT_FALSE(own->gameObject()->activeInHierarchy());
    // Put back shut for the next crate.
    EXPECT_LT(glm::distance(crate().cam->position(), crate().firstCamPosition->position()), 1e-3f);
    EXPECT_NEAR(crate().crateCap->up().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace rr::test

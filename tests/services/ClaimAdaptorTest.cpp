/*
 * These tests run the claim adaptor of a started hub through its list of reward offers and check
 * which one it hands out next. Plain calls to GetClaim walk up the list, a taken offer is repeated
 * once, and a level result can override the walk. State passes between runs through the store in
 * the fixture's folder, so Restart stands for closing and reopening the game. A test calls init
 * after each start and before it asks for an offer.
 */
#include <gtest/gtest.h>

#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

using RT = RewardedType;

class ClaimAdaptorTest : public HubFixture {
  protected:
    ClaimAdaptorTest() { Restart(); }

    void Restart() {
        // The old engine goes first, and its adaptor with it, so claim has to be fetched again.
        // The folder stays, which leaves the store as the way for the walk to carry over.
        NewEngine();
        claim = MakeHub().claim;
        Start();
    }
    void InitOffers() { claim->init({RT::Claim3x, RT::Claim4x, RT::Claim5x}); }

    ClaimAdaptor* claim = nullptr;
};

TEST_F(ClaimAdaptorTest, PlainOffersWalkUpTheListAndStayOnTheLast) {
    InitOffers();
    std::vector<RT> got;
    for (int i = 0; i < 5; ++i) got.push_back(claim->GetClaim());
    EXPECT_EQ(got,
              (std::vector<RT>{RT::Claim3x, RT::Claim4x, RT::Claim5x, RT::Claim5x, RT::Claim5x}));
}

TEST_F(ClaimAdaptorTest, TheWalkSurvivesARestart) {
    InitOffers();
    EXPECT_EQ(claim->GetClaim(), RT::Claim3x);
    Restart();
    InitOffers();
    EXPECT_EQ(claim->GetClaim(), RT::Claim4x);
}

TEST_F(ClaimAdaptorTest, ATakenOfferIsRepeatedOnceThenTheWalkGoesOn) {
    InitOffers();
    EXPECT_EQ(claim->GetClaim(), RT::Claim3x);
    EXPECT_EQ(claim->GetClaim(), RT::Claim4x);
    // Taking 4x marks slot 1. The next GetClaim gives 4x again and clears the mark, and the one
    // after that moves on to 5x.
    claim->TakeClaim(RT::Claim4x);
    EXPECT_EQ(claim->isTaken(), (BoolArray{false, true, false}));
    EXPECT_EQ(claim->GetClaim(), RT::Claim4x);
    EXPECT_EQ(claim->GetClaim(), RT::Claim5x);
    EXPECT_EQ(claim->isTaken(), (BoolArray{false, false, false}));
    EXPECT_EQ(claim->GetClaim(), RT::Claim5x);
}

TEST_F(ClaimAdaptorTest, TheResultOnTheLevelOverridesTheWalk) {
    struct Case {
        int score, maxScore;
        int walkSteps;  // plain offers made before this one
        RT expected;
    };
    // The last row guards against overflow: 2000000000 times 100 does not fit a 32-bit int, so a
    // percentage worked out in int would be wrong.
    const Case cases[] = {
        {85, 100, 2, RT::Claim3x},    // strong: the smallest offer
        {100, 100, 1, RT::Claim3x},   //
        {75, 100, 2, RT::Claim4x},    // walk at the last: the one before it
        {75, 100, 0, RT::Claim3x},    // walk elsewhere: kept
        {10, 100, 0, RT::Claim5x},    // weak: the largest offer
        {20, 100, 0, RT::Claim5x},    //
        {201, 1000, 0, RT::Claim3x},  // 20.1 rounds up to 21: the walk stands
        {50, 100, 1, RT::Claim4x},    //
        {50, 0, 0, RT::Claim3x},      // no result
        {2000000000, 1, 0, RT::Claim3x},
    };
    for (const Case& c : cases) {
        Restart();
        // Restart keeps the folder, so the walk of the case before would leak into this one if the
        // file stayed. It goes before InitOffers, so the list is set up with nothing stored.
        std::filesystem::remove(folder / "zorvad");
        InitOffers();
        for (int i = 0; i < c.walkSteps; ++i) claim->GetClaim();
        EXPECT_EQ(claim->GetClaim(c.score, c.maxScore), c.expected)
            << c.score << "/" << c.maxScore << " after " << c.walkSteps;
    }
}

TEST_F(ClaimAdaptorTest, ALongerListKeepsTheStoredMarksAndAShorterOneStaysInRange) {
    InitOffers();
    claim->TakeClaim(RT::Claim5x);
    Restart();
    claim->init({RT::Claim3x, RT::Claim4x, RT::Claim5x, RT::Money});
    EXPECT_EQ(claim->isTaken(), (BoolArray{false, false, true, false}));
    // Walk to the end of four, then come back with one offer only.
    claim->GetClaim();  // the taken 5x repeated
    for (int i = 0; i < 4; ++i) claim->GetClaim();
    EXPECT_EQ(claim->index(), 3);
    // The stored index is now 3, while the next list has slot 0 alone. Each kind of offer, plain,
    // weak and strong, must still land on that slot.
    Restart();
    claim->init({RT::Claim3x});
    EXPECT_EQ(claim->GetClaim(), RT::Claim3x);
    EXPECT_EQ(claim->GetClaim(10, 100), RT::Claim3x);
    EXPECT_EQ(claim->GetClaim(75, 100), RT::Claim3x);
}

TEST_F(ClaimAdaptorTest, AnEmptyListOffersNothing) {
    claim->init({});
    EXPECT_EQ(claim->GetClaim(), RT::None);
    EXPECT_EQ(claim->GetClaim(90, 100), RT::None);
}

TEST_F(ClaimAdaptorTest, TheSectionHoldsIndexMarksAndCount) {
    InitOffers();
    claim->GetClaim();
    const Map section = Database(folder).Load("CLAIM");
    EXPECT_EQ(section.size(), 3u);
    // The index is stored after the step: one offer was made from slot 0, so it reads 1.
    EXPECT_EQ(section.GetInt(std::string("index")), 1);
    EXPECT_EQ(section.GetBoolArray(std::string("isTaken")), (BoolArray{false, false, false}));
    EXPECT_EQ(section.GetInt(std::string("count")), 0);
}

}  // namespace
}  // namespace Zorvad

/*
 * Exercises the ledger of locked and unlocked items through a hub built over a real store file. A
 * test calls init with item counts per kind, an order of kinds and a quota for each, then unlocks
 * items and asks for the next locked one. Restart rebuilds the engine and hub over the same file,
 * so what is still there afterwards came from disk, and init must be called again before the
 * ledger answers. The walk position, ask counts and last unlocked kind carry over between calls,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "services/AdaptorNotInitialized.h"
#include "tests/services/HubFixture.h"

namespace Zorvad {
namespace {

using RT = RewardedType;

class UnlockAdaptorTest : public HubFixture {
  protected:
    UnlockAdaptorTest() { Restart(); }

    // A new run over the same store file.
    void Restart() {
        NewEngine();
        parts = MakeHub();
        // Restart replaces the hub, so this shortcut has to be set again each time or it would
        // still point at the adaptor of the previous run.
        unlock = parts.unlock;
        Start();
    }
    // The game's set-up: 17 guns, one placeholder kind with no quota.
    void InitGuns(int count = 17) { unlock->init({{RT::Gun, count}}, {RT::Jersey}, {0}); }
    // Owns exactly the items marked 'x' of `flags`.
    void Own(RT kind, const char* flags) {
        // The position in the string is the item number: "x.x." unlocks 0 and 2. isSmart is false,
        // so this set-up leaves lastUnlocked at None and does not steer later suggestions.
        for (int i = 0; flags[i]; ++i)
            if (flags[i] == 'x') unlock->UnlockItem(kind, i, false);
    }

    HubParts parts;
    UnlockAdaptor* unlock = nullptr;
};

TEST_F(UnlockAdaptorTest, AFreshLedgerHasEveryItemLockedAndUnlocksSurviveARestart) {
    InitGuns();
    EXPECT_EQ(unlock->GetAllItems(RT::Gun), BoolArray(17, false));
    unlock->UnlockItem(RT::Gun, 0, false);
    Restart();
    EXPECT_FALSE(unlock->GetItem(RT::Gun, 0));  // the ledger is read by init, not before
    InitGuns();
    EXPECT_TRUE(unlock->GetItem(RT::Gun, 0));
    BoolArray expected(17, false);
    expected[0] = true;
    EXPECT_EQ(unlock->GetAllItems(RT::Gun), expected);
    // The unlock above passed isSmart as false, so no kind was recorded for a follow-up.
    EXPECT_EQ(unlock->lastUnlocked(), RT::None);
}

TEST_F(UnlockAdaptorTest, AGrownKindKeepsItsFlagsAndAddsLockedItems) {
    InitGuns(17);
    Own(RT::Gun, "x.x..............");
    Restart();
    // The stored array has 17 flags and the new count is 18: old flags keep their positions and
    // item 17 is added locked.
    InitGuns(18);
    BoolArray expected(18, false);
    expected[0] = expected[2] = true;
    EXPECT_EQ(unlock->GetAllItems(RT::Gun), expected);
    EXPECT_FALSE(unlock->GetItem(RT::Gun, 17));
}

TEST_F(UnlockAdaptorTest, TheWalkVisitsLockedItemsInTurnAndRemembersWhereItStopped) {
    unlock->init({{RT::Bat, 4}}, {}, {});
    Own(RT::Bat, "x.x.");
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Bat), 1);
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Bat), 3);
    Restart();
    unlock->init({{RT::Bat, 4}}, {}, {});
    // Returning 3, the last of four items, wrapped the walk to 0. The new run resumes there, skips
    // the owned 0, returns 1 and leaves the index at 2. Item 1 comes up again because being
    // suggested does not unlock it.
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Bat), 1);
    EXPECT_EQ(unlock->askIndex().at(RT::Bat), 2);
}

TEST_F(UnlockAdaptorTest, AWalkOverOwnedItemsGivesUpAfterTwentyProbes) {
    InitGuns();
    Own(RT::Gun, "xxxxxxxxxxxxxxxxx");
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Gun), -1);
    EXPECT_EQ(unlock->askIndex().at(RT::Gun), 3);  // 20 modulo 17
    // A kind of more than twenty items can miss a locked one further on.
    unlock->init({{RT::Cap, 25}}, {}, {});
    for (int i = 0; i < 24; ++i) unlock->UnlockItem(RT::Cap, i, false);
    // The first walk probes items 0 to 19, all owned, and gives up. The second resumes at 20 and
    // reaches the locked item 24 on its fifth probe.
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Cap), -1);
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Cap), 24);
}

TEST_F(UnlockAdaptorTest, KindsOutsideTheLedgerAndBadItemsChangeNothing) {
    InitGuns();
    // init has already written the file, so there is a snapshot to compare with after the rejected
    // calls.
    const std::string before = *rr::ReadWholeFile(folder / "zorvad");
    rr::LogCapture log;
    // Each call passes isSmart as true, so an accepted one would also show up in lastUnlocked. The
    // four cover item -1, a kind missing from the ledger, the first number past the end and a
    // further negative.
    unlock->UnlockItem(RT::Gun, -1, true);
    unlock->UnlockItem(RT::Bat, 0, true);
    unlock->UnlockItem(RT::Gun, 17, true);
    unlock->UnlockItem(RT::Gun, -5, true);
    EXPECT_EQ(unlock->lastUnlocked(), RT::None);
    EXPECT_EQ(unlock->GetAllItems(RT::Gun), BoolArray(17, false));
    EXPECT_EQ(*rr::ReadWholeFile(folder / "zorvad"), before);
    EXPECT_TRUE(log.Contains(rr::LogLevel::Error, "Gun has no item 17"));
    // An unknown kind gives nullopt rather than an empty array, which keeps it apart from a kind
    // that has no items.
    EXPECT_EQ(unlock->GetAllItems(RT::Bat), std::nullopt);
    EXPECT_EQ(unlock->GetNextLockedItem(RT::Bat), -1);
    EXPECT_FALSE(unlock->GetItem(RT::Gun, 17));
    EXPECT_FALSE(unlock->GetItem(RT::Gun, -1));
    EXPECT_FALSE(unlock->GetItem(RT::Bat, 0));
}

TEST_F(UnlockAdaptorTest, UseBeforeInitThrowsTheFrameworkMessageAndWritesNothing) {
    const auto expectNotInit = [](auto&& call, const char* what) {
        try {
            call();
            ADD_FAILURE() << what << " did not throw";
        } catch (const AdaptorNotInitialized& e) {
            // Compares the text character by character, so the spelling of the message is part of
            // what is pinned.
            EXPECT_STREQ(e.what(), "Adaptor has been not initilized!!!!!!") << what;
        }
    };
    expectNotInit([&] { unlock->UnlockItem(RT::Gun, 0, true); }, "UnlockItem");
    expectNotInit([&] { (void)unlock->GetAllItems(RT::Gun); }, "GetAllItems");
    expectNotInit([&] { (void)unlock->GetNextLockedItem(RT::Gun); }, "GetNextLockedItem(type)");
    expectNotInit([&] { (void)unlock->GetNextLockedItem(); }, "GetNextLockedItem()");
    expectNotInit([&] { (void)parts.claim->GetClaim(); }, "GetClaim");
    expectNotInit([&] { (void)parts.claim->GetClaim(50, 100); }, "GetClaim(score)");
    expectNotInit([&] { parts.claim->TakeClaim(RT::Claim3x); }, "TakeClaim");
    EXPECT_FALSE(unlock->GetItem(RT::Gun, 0));  // no check, nothing owned yet
    EXPECT_FALSE(std::filesystem::exists(folder / "zorvad"));
}

TEST_F(UnlockAdaptorTest, ASuggestionFollowsUpOnTheKindJustUnlocked) {
    // Bat is left out of the order, so a Bat suggestion can only come from the follow-up on the
    // smart unlock.
    unlock->init({{RT::Bat, 3}, {RT::Jersey, 3}}, {RT::Jersey}, {5});
    unlock->UnlockItem(RT::Bat, 0, /*isSmart=*/true);
    EXPECT_EQ(unlock->lastUnlocked(), RT::Bat);
    UnlockAdaptor::Suggestion s = unlock->GetNextLockedItem();
    EXPECT_EQ(s.type, RT::Bat);
    EXPECT_EQ(s.item, 1);
    EXPECT_EQ(unlock->askCount().at(RT::Bat), 1);
    // The follow-up is used up by one suggestion, though it still counts as an ask for Bat.
    EXPECT_EQ(unlock->lastUnlocked(), RT::None);
    // Once followed up, the order decides.
    s = unlock->GetNextLockedItem();
    EXPECT_EQ(s.type, RT::Jersey);
    EXPECT_EQ(s.item, 0);
}

// With quotas of 2 and 1, a cycle is Bat, Bat, Jersey. The fourth call finds both quotas used, so
// the counts start over with Bat. The walk positions do not start over, which is why Bat goes on
// with item 2 instead of 0.
TEST_F(UnlockAdaptorTest, SuggestionsKeepToTheQuotasAndStartANewCycleWhenAllAreUsed) {
    unlock->init({{RT::Bat, 5}, {RT::Jersey, 5}}, {RT::Bat, RT::Jersey}, {2, 1});
    std::vector<std::pair<RT, int>> got;
    for (int i = 0; i < 5; ++i) {
        auto s = unlock->GetNextLockedItem();
        got.emplace_back(s.type, s.item);
    }
    const std::vector<std::pair<RT, int>> expected = {
        {RT::Bat, 0}, {RT::Bat, 1}, {RT::Jersey, 0}, {RT::Bat, 2}, {RT::Bat, 3}};
    EXPECT_EQ(got, expected);
}

TEST_F(UnlockAdaptorTest, WithNothingToSuggestItNamesTheLastKindAndNoItem) {
    InitGuns();  // the game's placeholder order: Jersey with a quota of 0
    UnlockAdaptor::Suggestion s = unlock->GetNextLockedItem();
    EXPECT_EQ(s.type, RT::Jersey);
    EXPECT_EQ(s.item, -1);
    // With an empty order there is no last kind to name, so the type falls back to None.
    unlock->init({{RT::Gun, 17}}, {}, {});
    EXPECT_EQ(unlock->GetNextLockedItem().type, RT::None);
}

TEST_F(UnlockAdaptorTest, AnOrderWithoutAQuotaForEachKindIsAContentError) {
    EXPECT_THROW(unlock->init({{RT::Gun, 17}}, {RT::Jersey, RT::Bat}, {1}), rr::ContentError);
    EXPECT_THROW(unlock->init({{RT::Gun, -1}}, {}, {}), rr::ContentError);
    // Both rejected set-ups, two kinds with one quota and a negative item count, leave the adaptor
    // uninitialised.
    EXPECT_FALSE(unlock->isInit());
}

TEST_F(UnlockAdaptorTest, TheSectionHoldsTheFourKeysAndNothingElse) {
    InitGuns();
    unlock->UnlockItem(RT::Gun, 3, true);
    // Reads the section back through a separate Database, so the checks see what was stored and
    // not the adaptor's memory.
    const Map section = Database(folder).Load("UNLOCK");
    EXPECT_EQ(section.size(), 4u);
    EXPECT_EQ(section.GetRewarded(std::string("lastUnlocked")), RT::Gun);
    // The default of -1 tells a stored 0 from a missing entry: init writes zeros for Gun before
    // anything is asked.
    EXPECT_EQ(section.GetMap(std::string("askCount")).GetInt(RT::Gun, -1), 0);
    EXPECT_EQ(section.GetMap(std::string("askIndex")).GetInt(RT::Gun, -1), 0);
    const Map unlocked = section.GetMap(std::string("unlocked"));
    const Value* flags = unlocked.Find(RT::Gun);
    ASSERT_NE(flags, nullptr);
    ASSERT_TRUE(flags->Is<BoolArray>());
    EXPECT_TRUE(flags->As<BoolArray>()->at(3));
}

}  // namespace
}  // namespace Zorvad

/*
 * Checks how points become ranks, row positions and the final outcome, and how the opponents get
 * their names. A gain updates the row's score and label and re-ranks the three rows, which then
 * slide to their slots over several frames, so tests step time before they look at final
 * positions. IsPlayerFirst then adds a bonus for speed and decides the level; it recognises the
 * player by comparing the last row's name with the stored one. ResetScoreBoard returns rows and
 * scores to the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/competition/RaceFixture.h"

namespace rr::test {
namespace {

Vec2 At(const ScoreContainer& row) {
    return row.container->anchoredPosition();
}

struct OutcomeCase {
    const char* what;
    int scores[3];       // player, opp1, opp2
    float times[3];      // race times in seconds
    int ranks[3];        // rank of player, opp1, opp2 on points before the bonus
    int withBonus[3];    // scores after the time bonus
    bool playerNotLast;  // IsPlayerFirst
};

class OutcomeTest : public RaceTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, RanksOnPointsThenDecidesWithTheTimeBonus) {
    const OutcomeCase& c = GetParam();
    // The name is stored before Build because the row takes it while starting. IsPlayerFirst needs
    // it as well: the level counts as lost when the last row carries the stored name.
    store.SetString("name", "ACE");
    Build();
    ScoreContainer* rows[3] = {&board->player, &board->opp1, &board->opp2};
    ASSERT_EQ(board->player.name->text, "ACE");
    board->PlayerGainScore(c.scores[0]);
    board->Opponent1GainScore(c.scores[1]);
    board->Opponent2GainScore(c.scores[2]);
    Seconds(0.5);  // the rows slide to their slots
    const Vec3 slots[3] = {board->firstPos, board->secondPos, board->thirdPos};
    const Color colors[3] = {board->firstColor, board->secondColor, board->thirdColor};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int rank = c.ranks[i];
        EXPECT_EQ(rows[i]->scoreTxt->text, std::to_string(c.scores[i]) + "pts");
        EXPECT_TRUE(NearVec(Vec3(At(*rows[i]), 0), slots[rank - 1]));
        EXPECT_EQ(rows[i]->placement->text, std::to_string(rank));
        EXPECT_EQ(rows[i]->placeColor->color, colors[rank - 1]);
    }

    // No clock runs in this test, so the times are written straight into the rows.
    for (int i = 0; i < 3; ++i) rows[i]->recordTime = c.times[i];
    // The call also changes the scores and writes the levelOutcome line, so it is made once; the
    // checks after it rely on both.
    EXPECT_EQ(board->IsPlayerFirst(), c.playerNotLast);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->score, c.withBonus[i]) << i;
    // The labels wait for the results board.
    EXPECT_EQ(board->player.scoreTxt->text, std::to_string(c.scores[0]) + "pts");
    const auto outcome = TraceLines("levelOutcome");
    ASSERT_EQ(outcome.size(), 1u);
    EXPECT_EQ(outcome[0]["won"], c.playerNotLast);
}

// The fastest gets 80, the next 70 and the slowest 60. In the fourth case 150 + 80 = 230, 170 + 70
// = 240 and 160 + 60 = 220 put the player second, so the level is won. In the last, 100 + 60 ties
// with 90 + 70 at 160, and the slower player falls to last place.
INSTANTIATE_TEST_SUITE_P(
    Examples, OutcomeTest,
    ::testing::Values(OutcomeCase{"equal points keep the order player, opp1, opp2",
                                  {100, 100, 40},
                                  {10, 10, 10},
                                  {1, 2, 3},
                                  {180, 170, 100},
                                  true},
                      OutcomeCase{"the player behind two equal opponents",
                                  {20, 90, 90},
                                  {10, 10, 10},
                                  {3, 1, 2},
                                  {100, 160, 150},
                                  false},
                      OutcomeCase{"the fastest player still last on points",
                                  {150, 170, 200},
                                  {20, 25, 30},
                                  {3, 2, 1},
                                  {230, 240, 260},
                                  false},
                      OutcomeCase{"the bonus lifts the player over the slowest",
                                  {150, 170, 160},
                                  {20, 25, 30},
                                  {3, 1, 2},
                                  {230, 240, 220},
                                  true},
                      OutcomeCase{"equal times give the bonus in row order",
                                  {0, 0, 0},
                                  {7.5f, 7.5f, 7.5f},
                                  {1, 2, 3},
                                  {80, 70, 60},
                                  true},
                      OutcomeCase{"a tie after the bonus goes to the faster racer",
                                  {100, 90, 150},
                                  {30, 20, 10},
                                  {2, 3, 1},
                                  {160, 160, 230},
                                  false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RaceTest, AGainAfterTheLevelEndChangesNothing) {
    Build();
    board->Opponent1GainScore(50);
    // Gains count until this state is set. The 50 from before stays; the three later ones leave
    // scores, labels and the trace as they were.
    game->SetGameState(GameState::LEVEL_END);
    board->PlayerGainScore(150);
    board->Opponent1GainScore(50);
    board->Opponent2GainScore(75);
    EXPECT_EQ(board->player.score, 0);
    EXPECT_EQ(board->opp1.score, 50);
    EXPECT_EQ(board->opp2.score, 0);
    EXPECT_EQ(board->opp1.scoreTxt->text, "50pts");
    EXPECT_EQ(board->player.scoreTxt->text, "0");
    EXPECT_EQ(TraceLines("score").size(), 1u);
}

TEST_F(RaceTest, AReRankWhileRowsSlideStartsFromWhereTheyAre) {
    Build();
    board->Opponent2GainScore(50);
    Seconds(0.2);  // opp2 is half way up
    const Vec2 midway = At(board->opp2);
    EXPECT_GT(midway.y, board->thirdPos.y);
    EXPECT_LT(midway.y, board->firstPos.y);
    // The player's 100 beats 50, so opp2's target changes from the first slot to the second in
    // mid-slide.
    board->PlayerGainScore(100);  // opp2 now ranks second
    Frames(1);
    // One frame later opp2 must still be near where it was. A slide that was first jumped to its
    // end, or restarted from the old slot, would put it farther off.
    EXPECT_NEAR(At(board->opp2).y, midway.y, 15.0f);
    Seconds(0.5);
    EXPECT_TRUE(NearVec(Vec3(At(board->player), 0), board->firstPos));
    EXPECT_TRUE(NearVec(Vec3(At(board->opp2), 0), board->secondPos));
    EXPECT_TRUE(NearVec(Vec3(At(board->opp1), 0), board->thirdPos));
    EXPECT_EQ(board->opp2.placement->text, "2");
    EXPECT_EQ(board->opp1.placement->text, "3");
}

// Rows that change places on the board never cover one another on the way:
// a climber steps out of the column while it passes.
struct ReRank {
    const char* what;
    int before[3];  // points of player, opp1, opp2 given first
    int gain[3];    // then these, all in one frame
};
class ReRankTest : public RaceTest, public ::testing::WithParamInterface<ReRank> {};

TEST_P(ReRankTest, RowsSlideToTheirSlotsWithoutCoveringEachOther) {
    const ReRank& c = GetParam();
    Build();
    ScoreContainer* rows[3] = {&board->player, &board->opp1, &board->opp2};
    auto gain = [&](const int(&points)[3]) {
        if (points[0]) board->PlayerGainScore(points[0]);
        if (points[1]) board->Opponent1GainScore(points[1]);
        if (points[2]) board->Opponent2GainScore(points[2]);
    };
    gain(c.before);
    Seconds(0.6);
    gain(c.gain);
    // 40 frames of 1/64 s cover 0.625 s, longer than one slide. The check runs on each frame,
    // because an overlap may last just a few.
    for (int f = 0; f < 40; ++f) {
        Frames(1);
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                // Two rows of equal size overlap when their positions are closer than the width in
                // x and also closer than the height in y. A row fully beside or above another
                // passes.
                const Vec2 d = glm::abs(At(*rows[i]) - At(*rows[j]));
                const Vec2 size = rows[i]->container->sizeDelta;
                EXPECT_FALSE(d.x < size.x && d.y < size.y)
                    << c.what << ": rows " << i << " and " << j << " overlap at frame " << f;
            }
    }
    // ProcessScores returns the rows best first, so entry k belongs in slot k and shows the badge
    // k + 1.
    const std::vector<ScoreContainer*> ranked = board->ProcessScores();
    Seconds(0.5);
    const Vec3 slots[3] = {board->firstPos, board->secondPos, board->thirdPos};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(NearVec(Vec3(At(*ranked[static_cast<size_t>(k)]), 0), slots[k])) << c.what;
        EXPECT_EQ(ranked[static_cast<size_t>(k)]->placement->text, std::to_string(k + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReRankTest,
    ::testing::Values(ReRank{"last to first", {0, 0, 0}, {0, 0, 50}},
                      ReRank{"second overtakes first", {30, 20, 0}, {0, 20, 0}},
                      ReRank{"two climb, the leader drops to last", {30, 20, 10}, {0, 30, 40}},
                      ReRank{"second and third swap", {50, 20, 10}, {0, 0, 20}}),
    [](const ::testing::TestParamInfo<ReRank>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so spaces and commas
        // are dropped: "last to first" becomes lasttofirst.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

bool IsName(const std::string& s) {
    return s.size() >= 4 && s.size() <= 8 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

TEST(NameTest, EveryClockReadingGivesFourToEightUpperCaseLetters) {
    std::set<size_t> lengths;
    std::set<std::string> names;
    for (int ms = 0; ms < 1000; ++ms)
        for (int len : {3, 4}) {
            std::string name = ScoreboardManager::GenerateName(len, ms);
            // toupper needs a value that fits unsigned char; a negative char passed straight in
            // would be undefined.
            for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            ASSERT_TRUE(IsName(name)) << name << " from " << ms;
            lengths.insert(name.size());
            names.insert(name);
        }
    // Lengths 3 and 4 make the same two pairs; "sh", "zh" and "ae" stretch them
    // (eight letters take both long syllables twice, too rare to expect here).
    EXPECT_EQ(ScoreboardManager::GenerateName(3, 417), ScoreboardManager::GenerateName(4, 417));
    for (size_t n : {4u, 5u, 6u, 7u}) EXPECT_TRUE(lengths.count(n)) << n;
    EXPECT_GT(names.size(), 500u);
    // Only the first letter comes upper-cased from the generator.
    const std::string raw = ScoreboardManager::GenerateName(4, 5);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(raw[0])));
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(raw.back())));
}

TEST_F(RaceTest, OpponentsGetNamesFromTheClockSecondOneATenthLater) {
    int reading = 100;
    // Set before Build, where the first name is made. The lambda reads the local variable, so
    // changing it later moves the clock; the fixture's destructor clears the static source, which
    // would otherwise outlive that variable.
    ScoreboardManager::millisecondsSource = [&] { return reading; };
    Build();
    EXPECT_TRUE(IsName(board->opp1.name->text)) << board->opp1.name->text;
    EXPECT_EQ(board->opp1.name->text, [] {
        std::string n = ScoreboardManager::GenerateName(4, 100);
        for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return n;
    }());
    EXPECT_TRUE(board->IsCallPending("InitBoard2"));
    const std::string before = board->opp2.name->text;
    // The second name is made a tenth later from a new reading. The same reading gives the same
    // name, so naming both at once could make them equal.
    reading = 200;
    Seconds(0.15);
    EXPECT_FALSE(board->IsCallPending("InitBoard2"));
    EXPECT_TRUE(IsName(board->opp2.name->text));
    EXPECT_NE(board->opp2.name->text, board->opp1.name->text);
    EXPECT_NE(board->opp2.name->text, before);
}

TEST_F(RaceTest, YouIsShownUntilTheFirstResetThenTheEmptyStoredNameCounts) {
    Build();
    Seconds(0.2);  // both opponents named
    ASSERT_FALSE(store.HasKey("name"));
    EXPECT_EQ(board->player.name->text, "YOU");
    // Last on points, but "YOU" is not the stored (empty) name.
    board->Opponent1GainScore(200);
    board->Opponent2GainScore(200);
    // With no times set, the bonus goes in row order and the scores become 80, 270 and 260. The
    // player is last, but the row reads YOU while the stored name is empty, so the two do not
    // match.
    EXPECT_TRUE(board->IsPlayerFirst());

    board->ResetScoreBoard();
    Seconds(0.2);
    EXPECT_EQ(board->player.name->text, "");
    board->Opponent1GainScore(200);
    board->Opponent2GainScore(200);
    // Same points, but the reset has put the empty stored name in the player's row, so the last
    // row now matches and the level is lost.
    EXPECT_FALSE(board->IsPlayerFirst());

    board->ResetScoreBoard();
    Seconds(0.2);
    board->PlayerGainScore(300);
    // Now 300 + 80 puts the player first, and the last row is a named opponent.
    EXPECT_TRUE(board->IsPlayerFirst());
}

TEST_F(RaceTest, ResetClearsScoresRowsAndBadgesButNotTheBadgeTexts) {
    Build();
    board->Opponent2GainScore(150);
    board->PlayerGainScore(10);
    // The ranks at this moment are opp2, player, opp1 with 150, 10 and 0 points. The reset must
    // undo that order while the slides are still under way.
    Seconds(0.1);  // rows still moving
    board->ResetScoreBoard();
    for (ScoreContainer* row : {&board->player, &board->opp1, &board->opp2}) {
        EXPECT_EQ(row->score, 0);
        EXPECT_EQ(row->scoreTxt->text, "0");
        EXPECT_FALSE(tweens.IsTweening(row->container));
    }
    EXPECT_TRUE(NearVec(Vec3(At(board->player), 0), board->firstPos));
    EXPECT_TRUE(NearVec(Vec3(At(board->opp1), 0), board->secondPos));
    EXPECT_TRUE(NearVec(Vec3(At(board->opp2), 0), board->thirdPos));
    EXPECT_EQ(board->player.placeColor->color, board->firstColor);
    EXPECT_EQ(board->opp2.placeColor->color, board->thirdColor);
    // The moves were jumped to their end, so their badges were written; the reset leaves them.
    EXPECT_EQ(board->opp2.placement->text, "1");
    EXPECT_EQ(board->opp1.placement->text, "3");
    EXPECT_EQ(board->timerRecorderTxt->text, "0:0,0");
}

}  // namespace
}  // namespace rr::test

/*
 * Checks the feedback word shown for a score: which fixed word or list the points select, how the
 * word grows and shrinks, and what an empty list leads to. The text is set as soon as
 * OpenFeedbackText returns, so it is read at once, while the scale is read after simulated time
 * has passed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/ContentError.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

// Which word a score shows: a fixed word, or one of the three lists.
struct WordCase {
    float point;
    const char* txt;
    const char* fixed;  // the exact word, or "" when it comes from a list
    int list;           // 50, 100 or 150: the list the word comes from
};

class FeedbackWord : public ScreensTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(FeedbackWord, ComesFromTheBandOfThePoints) {
    BuildNamed();
    const WordCase& c = GetParam();
    // A band includes its upper edge: 50 draws from the first list and 50.5 from the second, while
    // 151 is past the last list. A text passed in wins over the points.
    ui().OpenFeedbackText(c.point, c.txt);
    const std::string& word = ui().feedbackText->text;
    // For a list case the test can't tell which entry will be picked, so it checks membership.
    if (*c.fixed) {
        EXPECT_EQ(word, c.fixed);
    } else {
        const auto& list = c.list == 50    ? ui().feedbacksLower50
                           : c.list == 100 ? ui().feedbacksLower100
                                           : ui().feedbacksLower150;
        EXPECT_NE(std::find(list.begin(), list.end(), word), list.end()) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, FeedbackWord,
                         ::testing::Values(WordCase{0, "", "MISS!!", 0}, WordCase{50, "", "", 50},
                                           WordCase{50.5f, "", "", 100}, WordCase{100, "", "", 100},
                                           WordCase{150, "", "", 150},
                                           WordCase{151, "", "GOOD!", 0}, WordCase{-20, "", "", 50},
                                           WordCase{0, "HEADSHOT!", "HEADSHOT!", 0},
                                           WordCase{400, "HEADSHOT!", "HEADSHOT!", 0}),
                         ::rr::test::NamedBy([](const WordCase& c) {
                             // Two cases have 0 points and differ in their text alone, so the name
                             // needs both.
                             return ::rr::test::CaseName("points", c.point, c.txt);
                         }));

TEST_F(ScreensTest, TheWordPopsForAboutASecondAndAHalf) {
    BuildNamed();
    Transform& t = ui().feedbackText->transform();
    EXPECT_FLOAT_EQ(t.localScale().x, 0.0f);
    ui().OpenFeedbackText(120, "");
    Seconds(0.6);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(OnScreen("FeedbackText"));
    // This is 1.3 s after the word opened, with the shrink finished.
    Seconds(0.7);
    EXPECT_NEAR(t.localScale().x, 0.0f, 1e-4);
}

TEST_F(ScreensTest, ANewWordRestartsThePopFromNothing) {
    BuildNamed();
    Transform& t = ui().feedbackText->transform();
    ui().OpenFeedbackText(120, "");
    Seconds(0.9);
    ASSERT_NEAR(t.localScale().x, 1.0f, 1e-4);
    ui().OpenFeedbackText(0, "");
    EXPECT_FLOAT_EQ(t.localScale().x, 0.0f);
    EXPECT_EQ(ui().feedbackText->text, "MISS!!");
    // The first word's shrink (due 1 s after it) is gone with it.
    Seconds(0.6);
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4);
}

TEST_F(ScreensTest, AnEmptyWordListIsAContentError) {
    BuildNamed();
    // 80 points fall in the band of this list. The call with its own text needs no list and so
    // doesn't throw.
    ui().feedbacksLower100.clear();
    EXPECT_THROW(ui().OpenFeedbackText(80, ""), ContentError);
    EXPECT_NO_THROW(ui().OpenFeedbackText(80, "BULLSEYE!"));
}

}  // namespace
}  // namespace rr::test

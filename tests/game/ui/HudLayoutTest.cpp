#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/ui/ScreensFixture.h"

namespace rr::test {
namespace {

struct ScreenSize {
    int width, height;
};

std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

struct Box {
    std::string name;
    Vec2 lo, hi;
};

// The HUD of a level on phones and tablets of other shapes: a seven-digit wallet, a long
// player name, the loading hint open and the feedback word at its full size.
class HudLayoutTest : public ScreensTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        Screen::width = GetParam().width;
        Screen::height = GetParam().height;
        store.SetInt("dollar", 9876543);
        BuildNamed("MAXIMILIANUS");
        Tap("TapToPlay");
        Seconds(2.5);
    }
    void TearDown() override {
        Screen::width = 540;
        Screen::height = 960;
    }

    Box BoxOf(const std::string& name) {
        return BoxOf(name, *Object(name).GetComponent<RectTransform>());
    }
    static Box BoxOf(const std::string& name, const RectTransform& rt) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        return {name, glm::min(Vec2(c[0]), Vec2(c[2])), glm::max(Vec2(c[0]), Vec2(c[2]))};
    }
    static bool Overlap(const Box& a, const Box& b) {
        return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
    }
    // Each element drawn, inside the screen, and no two of them overlapping.
    void ExpectApart(const std::vector<std::string>& names) {
        std::vector<Box> boxes;
        for (const std::string& name : names) boxes.push_back(BoxOf(name));
        const Vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            EXPECT_GT(a.hi.x - a.lo.x, 1) << a.name << " is not drawn";
            EXPECT_TRUE(a.lo.x >= -0.5f && a.lo.y >= -0.5f && a.hi.x <= screen.x + 0.5f &&
                        a.hi.y <= screen.y + 0.5f)
                << a.name << " leaves the screen: " << a.lo.x << "," << a.lo.y << " to " << a.hi.x
                << "," << a.hi.y;
            for (size_t k = i + 1; k < boxes.size(); ++k)
                EXPECT_FALSE(Overlap(a, boxes[k])) << a.name << " overlaps " << boxes[k].name;
        }
    }
    // How wide `t` is drawn, in screen pixels, once fitted to its rectangle.
    static float DrawnWidth(const Text& t) {
        const Text::Fitted f = t.Fit();
        Text probe;
        probe.text = f.text;
        probe.fontSize = f.fontSize;
        probe.display = t.display;
        return probe.PreferredSize().x * std::abs(t.transform().lossyScale().x);
    }
};

TEST_P(HudLayoutTest, NoTwoWidgetsOverlapAndAllAreOnScreen) {
    ASSERT_EQ(game().gameState, GameState::LEVEL_STARTED);
    ui().OpenFeedbackText(150, "");
    Seconds(0.6);
    ExpectApart(
        {"MoneyPill", "LevelText", "inGameScoreBoard", "tutorialTextBackground", "FeedbackText"});
}

TEST_P(HudLayoutTest, TheMainMenuWidgetsStayApart) {
    game().SetGameState(GameState::IN_MAIN_MENU);
    Seconds(2);
    Tap("SettingsButton");  // the drawer open, its switches showing
    Seconds(1);
    ExpectApart({"MoneyPill", "LevelText", "SettingsButton", "SoundButton", "HapticButton",
                 "ShopButton", "CupGalleryButton", "TapPrompt"});
}

TEST_P(HudLayoutTest, ASevenDigitWalletAndALongNameStayInsideTheirPlaces) {
    const Text& wallet = *ui().dollarTxt;
    ASSERT_EQ(wallet.text, "9876543");
    const Box pill = BoxOf("MoneyPill");
    const Box counter = BoxOf("MoneyText");
    EXPECT_LE(counter.hi.x, pill.hi.x);
    EXPECT_LE(DrawnWidth(wallet), counter.hi.x - counter.lo.x + 0.5f);

    const Text& name = *board().player.name;
    ASSERT_EQ(name.text, "MAXIMILIANUS");
    const std::string shown = name.Fit().text;
    EXPECT_NE(shown, name.text);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    EXPECT_EQ(name.text.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
    const Box nameBox = BoxOf("player name", *name.rectTransform());
    EXPECT_LE(DrawnWidth(name), nameBox.hi.x - nameBox.lo.x + 0.5f);
}

// The results board keeps to the top of the screen; the fail screen's title and
// sad face must stay above it on taller phones too.
TEST_P(HudLayoutTest, TheFailScreenKeepsItsTitleAndFaceClearOfTheResults) {
    board().opp1.score = 900;
    board().opp2.score = 800;
    game().SetGameState(GameState::LEVEL_END);
    ASSERT_TRUE(ui().levelFailPanel->activeSelf());
    Seconds(2.7);
    std::vector<Box> boxes = {BoxOf("FailTitle"), BoxOf("FailEmoji"), BoxOf("RetryButton")};
    for (const ScoreContainer* row : {&board().player, &board().opp1, &board().opp2})
        boxes.push_back(BoxOf(row->name->text, *row->container));
    // On a 9:16 screen the face sits right on the first row: a pixel of touch is allowed.
    auto inset = [](Box b) {
        b.lo += Vec2(0.5f);
        b.hi -= Vec2(0.5f);
        return b;
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t k = i + 1; k < boxes.size(); ++k)
            EXPECT_FALSE(Overlap(inset(boxes[i]), inset(boxes[k])))
                << boxes[i].name << " overlaps " << boxes[k].name;
}

INSTANTIATE_TEST_SUITE_P(Phones, HudLayoutTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{540, 1170},
                                           ScreenSize{720, 1600}, ScreenSize{768, 1024}),
                         SizeName);

}  // namespace
}  // namespace rr::test

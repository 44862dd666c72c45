/*
 * Pins the order in which themes play and what a theme change does to the scenery, the fog and the
 * game's mechanic. A test sets its remote text, stored position or scene edits first, because
 * Build() already acts on them, then reads the outcome from the theme manager, the store or the
 * render settings. Themes move on either through the level counter followed by CheckThemeChange,
 * or one at a time through NextTheme. The parameterised suite covers how the remote text becomes
 * an order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/targets/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "tests/game/targets/TargetsFixture.h"
#include "tests/support/CaseName.h"

namespace rr::test {
namespace {

class ThemeManagerTest : public TargetsTest {
  protected:
    // Plays level after level the way the level-complete screen advances them.
    void AdvanceLevel() {
        // The counter moves first, so that the check already sees the new level.
        ++levels().currentLevel;
        themes().CheckThemeChange();
    }
};

TEST_F(ThemeManagerTest, DefaultOrderStaysFiveLevelsInEachThemeAndWraps) {
    Build();
    EXPECT_EQ(store.GetInt("theme", -1), 0);
    // Fifty levels cover ten themes of five: level 4 gives 4 / 5 = 0, level 5 gives 1 and level 49
    // gives 9. The last advance makes the counter 50, where the theme is back at 0.
    for (int level = 0; level < 50; ++level) {
        ASSERT_EQ(levels().currentLevel, level);
        EXPECT_EQ(themes().GetCurrentThemeIndex(), level / 5) << "level " << level;
        // Only the current theme's scenery shows.
        for (size_t p = 0; p < themes().themes.size(); ++p)
            EXPECT_EQ(themes().themes[p].theme->activeSelf(),
                      static_cast<int>(p) == themes().currentTheme);
        AdvanceLevel();
    }
    EXPECT_EQ(themes().GetCurrentThemeIndex(), 0);
    EXPECT_EQ(store.GetInt("theme", -1), 0);
}

TEST_F(ThemeManagerTest, RemoteOrderPlaysItsKindsAndWrapsAfterTheLast) {
    remote.SetValue("remoteLevelOrder", "3, 1,2");
    Build();
    ASSERT_EQ(themes().themeOrder, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(themes().themes.size(), 3u);
    EXPECT_EQ(themes().currentTheme, 0);
    // currentTheme is a position in the play order, while GetCurrentThemeIndex gives the kind
    // found there: position 0 holds kind 3.
    EXPECT_EQ(themes().GetCurrentThemeIndex(), 3);
    EXPECT_EQ(themes().themes[0].theme, themes().originalThemeList[3].theme);
    std::vector<int> kinds;
    // Four steps through three themes go one past the wrap: from 3 to 1, 2, 3 and 1 again.
    for (int i = 0; i < 4; ++i) {
        themes().NextTheme();
        kinds.push_back(themes().GetCurrentThemeIndex());
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 1}));
}

struct OrderCase {
    const char* order;
    std::vector<int> expected;
};

class ThemeOrderTest : public ThemeManagerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ThemeOrderTest, PlayOrderFromTheRemoteText) {
    remote.SetValue("remoteLevelOrder", GetParam().order);
    Build();
    EXPECT_EQ(themes().themeOrder, GetParam().expected);
    // The sizes must match before the loop indexes both lists by play position.
    ASSERT_EQ(themes().themes.size(), GetParam().expected.size());
    for (size_t p = 0; p < GetParam().expected.size(); ++p)
        EXPECT_EQ(themes().themes[p].theme,
                  themes().originalThemeList[static_cast<size_t>(GetParam().expected[p])].theme);
}

// The order used when a remote text is rejected: the scene's ten kinds as listed. Against this
// list "12,4,-1,0" loses 12 and -1, while "1,1" keeps its duplicate.
const std::vector<int> kIdentity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// One piece that is not a number drops the whole order, not just that piece;
// kinds outside the scene's list are dropped and the rest keep their order.
INSTANTIATE_TEST_SUITE_P(
    Orders, ThemeOrderTest,
    ::testing::Values(OrderCase{"3,x,2", kIdentity}, OrderCase{"4,,5", kIdentity},
                      OrderCase{"2,7x", kIdentity}, OrderCase{"", kIdentity},
                      OrderCase{" 5 ,\t6", {5, 6}}, OrderCase{"12,4,-1,0", {4, 0}},
                      OrderCase{"1,1", {1, 1}}),
    [](const testing::TestParamInfo<OrderCase>& info) {
        // GoogleTest wants unique names of letters, digits and underscores, so a text such as
        // "4,,5" can't serve as it is.
        return ::rr::test::CaseName("order", static_cast<int>(info.index), info.param.order);
    });

TEST_F(ThemeManagerTest, StoredPositionPastTheOrderWrapsToTheFirstTheme) {
    remote.SetValue("remoteLevelOrder", "1,2");
    // Position 7 is outside the two-entry order. It becomes 0, not 7 % 2 = 1, and the corrected
    // position is stored.
    store.SetInt("theme", 7);
    Build();
    EXPECT_EQ(themes().currentTheme, 0);
    EXPECT_EQ(themes().GetCurrentThemeIndex(), 1);
    EXPECT_EQ(store.GetInt("theme", -1), 0);
}

TEST_F(ThemeManagerTest, ThemeWithoutFogKeepsTheColourButSwitchesFogOff) {
    const Color smoke{0.3f, 0.2f, 0.1f, 1};
    Build([&] {
        ThemeManager& t = Find<ThemeManager>();
        t.themes[0].useFog = true;
        t.themes[0].fogColor = smoke;
        t.themes[1].useFog = false;
        t.themes[1].fogColor = {0.9f, 0.9f, 0.9f, 1};
    });
    RenderSettings& look = RenderSettings::Of(engine);
    EXPECT_TRUE(look.fog);
    themes().NextTheme();
    EXPECT_FALSE(look.fog);
    // The colour is still the first theme's, not the 0.9 grey that the fogless theme carries.
    EXPECT_FLOAT_EQ(look.fogColor.r, smoke.r);
    EXPECT_FLOAT_EQ(look.fogColor.b, smoke.b);
}

TEST_F(ThemeManagerTest, SprayThemeMakesItsLevelsSprayLevels) {
    Build([&] {
        ThemeManager& t = Find<ThemeManager>();
        t.themes[0].mechanicState = MechanicState::NORMAL;
        t.themes[1].mechanicState = MechanicState::SPRAY;
    });
    EXPECT_EQ(game().mechanicState, MechanicState::NORMAL);
    themes().NextTheme();
    EXPECT_EQ(game().mechanicState, MechanicState::SPRAY);
}

}  // namespace
}  // namespace rr::test

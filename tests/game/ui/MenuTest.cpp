/*
 * Drives the built menu through pointer taps and checks what is shown, what the audio and haptics
 * services are set to, and what was stored. Whatever a test wants in the store or the remote
 * config goes in before the build, because building loads the scene and runs its first frame.
 * Build alone gives a first launch and BuildNamed a returning player, so only tests about the name
 * entry or the remote switch use the former. DrawerTest adds the wait that gear taps need and a
 * way to measure how far the drawer is out.
 */
#include "game/ui/SettingsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/game/ui/ScreensFixture.h"

namespace rr::test {
namespace {

// --- The first-launch name entry ----------------------------------------------

TEST_F(ScreensTest, AFirstLaunchAsksForTheNameAndStoresIt) {
    Build();
    ASSERT_TRUE(ui().inputName->activeSelf());
    EXPECT_FALSE(ui().tapToPlay->activeSelf());
    EXPECT_FALSE(ui().spinnerPanel->gameObject()->activeSelf());

    // TypeText takes no target, so the tap on the field has to come first to choose where the
    // letters go.
    Tap("NameField");
    engine.Get<UiSystem>()->TypeText("Robin");
    Tap("NameConfirmButton");

    EXPECT_EQ(store.GetString(UIManager::kNameKey), "Robin");
    EXPECT_EQ(store.GetInt(UIManager::kInputNameKey), 1);
    // On disk at once: a kill before the first level's payout does not ask again.
    EXPECT_EQ(OnDisk()->GetString(UIManager::kNameKey), "Robin");
    // OnDisk opens a second store on the same settings.db, so these values come from the file and
    // not from the running store.
    EXPECT_EQ(OnDisk()->GetInt(UIManager::kInputNameKey), 1);
    EXPECT_FALSE(ui().inputName->activeSelf());
    EXPECT_TRUE(ui().tapToPlay->activeSelf());
    EXPECT_TRUE(ui().spinnerPanel->gameObject()->activeSelf());
    EXPECT_EQ(board().player.name->text, "Robin");
}

TEST_F(ScreensTest, AnEmptyNameIsIgnored) {
    Build();
    Tap("NameConfirmButton");
    EXPECT_TRUE(ui().inputName->activeSelf());
    EXPECT_FALSE(ui().tapToPlay->activeSelf());
    EXPECT_FALSE(store.HasKey(UIManager::kNameKey));
    // HasKey above shows that no name was stored at all. For the flag 0 is enough, since 1 is what
    // marks a name as entered.
    EXPECT_EQ(store.GetInt(UIManager::kInputNameKey), 0);
}

TEST_F(ScreensTest, WithNameTakeOffTheNamePanelNeverShowsAndThePlayerIsYou) {
    // Set before Build so that the value is in place when the scene loads.
    remote.SetValue("nameTake", false);
    Build();
    EXPECT_FALSE(ui().inputName->activeSelf());
    EXPECT_TRUE(ui().tapToPlay->activeSelf());
    EXPECT_EQ(board().player.name->text, UIManager::kDefaultName);
    // Leaving for a level and coming back enters the menu state a second time, which must not
    // bring the panel up either.
    game().SetGameState(GameState::LEVEL_STARTED);
    game().SetGameState(GameState::IN_MAIN_MENU);
    EXPECT_FALSE(ui().inputName->activeSelf());
}

TEST_F(ScreensTest, ANameEnteredBeforeKeepsThePanelHidden) {
    BuildNamed("Kit");
    EXPECT_FALSE(ui().inputName->activeSelf());
    EXPECT_TRUE(ui().tapToPlay->activeSelf());
    EXPECT_EQ(board().player.name->text, "Kit");
}

// --- The settings drawer ---------------------------------------------------------

class DrawerTest : public ScreensTest {
  protected:
    // The sound button's height measures the drawer: 266 tucked away, about -71.37 slid out.
    float SoundY() { return ui().soundButton->rectTransform()->anchoredPosition().y; }
    // A test that needs both of two presses to count goes through this, as a plain Tap during the
    // moves is ignored.
    void TapGear() {
        Tap("SettingsButton");
        Seconds(0.6);  // the drawer's moves, after which the gear takes taps again
    }
};

TEST_F(DrawerTest, TheGearOpensAndClosesTheDrawer) {
    BuildNamed();
    TapGear();
    EXPECT_TRUE(ui().isSettingsOpen);
    EXPECT_TRUE(OnTop("SoundButton"));
    EXPECT_TRUE(OnTop("HapticButton"));
    EXPECT_TRUE(NearF(SoundY(), -71.37122f));
    EXPECT_TRUE(NearF(ui().settingsButton->transform().localEulerAngles().z, 180.0f, 0.01f));
    TapGear();
    EXPECT_FALSE(ui().isSettingsOpen);
    EXPECT_TRUE(NearF(SoundY(), 266.0f));
    EXPECT_TRUE(Interactable(ui().settingsButton));
}

TEST_F(DrawerTest, TheGearIsDeafWhileTheDrawerMoves) {
    BuildNamed();
    Tap("SettingsButton");
    // No frame has run since the tap, so the press itself must make the gear deaf.
    EXPECT_FALSE(Interactable(ui().settingsButton));
    Tap("SettingsButton");  // ignored
    // Had the second tap counted, it would have turned the flag back to false.
    EXPECT_TRUE(ui().isSettingsOpen);
    Seconds(0.6);
    EXPECT_TRUE(Interactable(ui().settingsButton));
}

// The flag and the drawer's place come apart here: the level start moves the drawer to 266 but
// leaves isSettingsOpen true. The next gear tap therefore closes a drawer that is already closed,
// and it takes another to open it.
TEST_F(DrawerTest, AfterALevelStartClosedAnOpenDrawerTheGearFirstClosesItAgain) {
    BuildNamed();
    TapGear();
    ASSERT_TRUE(ui().isSettingsOpen);
    game().SetGameState(GameState::LEVEL_STARTED);  // the HUD closes the drawer and slides it out
    Seconds(0.6);
    EXPECT_FALSE(OnScreen("SettingsButton"));
    EXPECT_TRUE(NearF(SoundY(), 266.0f));
    EXPECT_TRUE(ui().isSettingsOpen);  // only the gear changes it

    game().SetGameState(GameState::IN_MAIN_MENU);
    Seconds(0.6);
    ASSERT_TRUE(OnScreen("SettingsButton"));
    TapGear();  // plays the close once more
    EXPECT_FALSE(ui().isSettingsOpen);
    EXPECT_TRUE(NearF(SoundY(), 266.0f));
    EXPECT_FALSE(OnTop("SoundButton"));
    TapGear();  // and only now opens
    EXPECT_TRUE(ui().isSettingsOpen);
    EXPECT_TRUE(NearF(SoundY(), -71.37122f));
}

// --- Sound and haptics ------------------------------------------------------------

TEST_F(DrawerTest, SoundPlaysAtATenthAtLaunchAndAtSixTenthsWhenSwitchedBackOn) {
    BuildNamed();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.1f);
    EXPECT_EQ(ui().soundButton->color, SettingsManager::kOnColor);
    EXPECT_EQ(ui().hapticButton->color, SettingsManager::kOnColor);
    TapGear();
    Tap("SoundButton");
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(ui().soundButton->color.a, 0.3f);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt(SettingsManager::kSoundKey, -1), 0);
    Tap("SoundButton");
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.6f);
    EXPECT_EQ(ui().soundButton->color, SettingsManager::kOnColor);
    EXPECT_EQ(store.GetInt(SettingsManager::kSoundKey, -1), 1);
}

TEST_F(ScreensTest, SoundSwitchedOffStaysOffAtTheNextLaunch) {
    store.SetInt(SettingsManager::kSoundKey, 0);
    BuildNamed();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(ui().soundButton->color.a, 0.3f);
    // Only the sound key was stored, so the haptic switch must start on, untouched by the other
    // one.
    EXPECT_EQ(ui().hapticButton->color, SettingsManager::kOnColor);
}

TEST_F(DrawerTest, HapticsSwitchOffAndOn) {
    BuildNamed();
    EXPECT_TRUE(haptics.enabled());
    TapGear();
    Tap("HapticButton");
    EXPECT_FALSE(haptics.enabled());
    EXPECT_FLOAT_EQ(ui().hapticButton->color.a, 0.3f);
    EXPECT_EQ(store.GetInt(SettingsManager::kHapticKey, -1), 0);
    // The taps before this may have played something already, so the count is compared with its
    // own earlier value and not with 0.
    const int before = haptics.PlayedTotal();
    haptics.Play(HapticKind::Selection);  // what every game tick does; nothing plays now
    EXPECT_EQ(haptics.PlayedTotal(), before);
    Tap("HapticButton");
    EXPECT_TRUE(haptics.enabled());
    EXPECT_EQ(ui().hapticButton->color, SettingsManager::kOnColor);
    EXPECT_EQ(store.GetInt(SettingsManager::kHapticKey, -1), 1);
}

TEST_F(ScreensTest, HapticsSwitchedOffAtLastLaunchStartOff) {
    store.SetInt(SettingsManager::kHapticKey, 0);
    BuildNamed();
    EXPECT_FALSE(haptics.enabled());
    EXPECT_FLOAT_EQ(ui().hapticButton->color.a, 0.3f);
}

// --- Money label ---------------------------------------------------------------------

TEST_F(ScreensTest, TheMoneyLabelFollowsTheWallet) {
    // Stored before the build, so the label starts at 1250. Spending 300 must leave 950 on it at
    // once, as no frame runs between the call and the check.
    store.SetInt(PlayerData::kDollarKey, 1250);
    BuildNamed();
    EXPECT_EQ(ui().dollarTxt->text, "1250");
    PlayerData::Instance->DecreaseDollar(300);
    EXPECT_EQ(ui().dollarTxt->text, "950");
    // The label sits beside the coin icon the flying coins head for.
    EXPECT_EQ(ui().dollarTxt->transform().parent()->gameObject()->name, "MoneyIcon");
}

}  // namespace
}  // namespace rr::test

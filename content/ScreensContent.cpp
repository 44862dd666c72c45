/*
 * Builds the canvas of the game's screens in code and fills UIManager's fields with the pieces it
 * drives. Each build step makes its rectangles under the canvas, binds button clicks to manager
 * operations by name, and leaves panels switched off and moving parts at their hidden place or at
 * zero scale. BuildScreens runs the steps in drawing order and needs the managers object to carry
 * a UIManager; the race's scoreboard is only looked up, so it has to exist by then.
 * BuildToggleSwitch stands apart and puts a sliding switch under whatever parent it is given.
 */
#include "content/ScreensContent.h"

#include <memory>
#include <typeindex>

#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/UiKit.h"
#include "game/competition/ScoreboardManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/pathmap/CupManager.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/ToggleController.h"
#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Engine.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {

namespace ds = design::screens;
namespace art = screens_art;

// Anchors are fractions of the parent, with y growing upwards, so a y of 1 is the top edge.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
// Serves as the template's key, the name of the coins made from it and the value given to
// UIManager, which have to agree.
constexpr const char* kCoinTemplate = "FlyingCoin";

// Building blocks of the canvas: the shared rectangles, pictures and labels,
// and the screens' own rounded shapes, display texts and buttons.
class UiBuilder : public UiKit {
  public:
    explicit UiBuilder(Scene& scene) : UiKit(scene) {}

    // A rounded rectangle the size of `rt`.
    Image* Rounded(RectTransform* rt, const Color& color, int radius, bool catchesPointer = false) {
        // The sprite is made for the size rt has now, with fractions cut off, so give the
        // rectangle its final size before this call.
        const Vec2 s = rt->sizeDelta;
        return Picture(rt, art::RoundedRect(static_cast<int>(s.x), static_cast<int>(s.y), radius),
                       color, catchesPointer);
    }
    // A heading, a number or a caption: the bold display face, shrunk to fit its rectangle.
    Text* Display(Text* label) {
        // Changes the label it is given and returns the same pointer, so the call can wrap the one
        // that makes the label.
        label->display = true;
        label->overflow = Text::Overflow::Shrink;
        return label;
    }

    // A raised button: a darker lip under the face, the caption on the face.
    Button* Raised(const std::string& name, RectTransform* parent, Vec2 size, Vec2 position,
                   const Color& face, const Color& lip, const std::string& caption,
                   float fontSize = ds::kButtonFont) {
        // The root carries the lip's colour at full size. The face is kLip shorter and moved up by
        // half of that, so the tops meet and the lip shows only below: at a height of 130 the root
        // spans -65 to 65 and the face -53 to 65.
        RectTransform* root = Rect(name, parent, kCentre, size, position);
        const int radius = static_cast<int>(size.y * 0.4f);
        Rounded(root, lip, radius, true);
        RectTransform* faceRect =
            Rect(name + "Face", root, kCentre, {size.x, size.y - kLip}, {0, kLip * 0.5f});
        Image* faceImage = Rounded(faceRect, face, radius, true);
        Display(LabelAt(name + "Caption", faceRect, {0, 0}, {size.x - 40, size.y - kLip}, caption,
                        fontSize, ds::kText));
        auto* button = root->gameObject()->AddComponent<Button>();
        // The Button sits on the root, but its target is the face, so its tints leave the lip's
        // colour alone.
        button->targetGraphic = faceImage;
        return button;
    }
    // A square menu button with an icon and a caption under it.
    Button* Menu(const std::string& name, GameObject* parent, Vec2 position,
                 std::shared_ptr<Sprite> icon, const std::string& caption) {
        // Icon and caption are placed in fractions of the side, so they follow a change of
        // kMenuButtonSize; the caption's height of 40 and font of 32 are fixed and need checking
        // by hand.
        const float s = ds::kMenuButtonSize;
        RectTransform* root = Rect(name, parent, kCentre, {s, s}, position, {0, 0.5f});
        Image* back = Rounded(root, ds::kPanel, 40, true);
        Picture(Rect(name + "Icon", root, kCentre, {s * 0.56f, s * 0.56f}, {0, s * 0.1f}),
                std::move(icon), ds::kGold);
        Display(
            LabelAt(name + "Caption", root, {0, -s * 0.32f}, {s - 12, 40}, caption, 32, ds::kText));
        auto* button = root->gameObject()->AddComponent<Button>();
        button->targetGraphic = back;
        return button;
    }

  private:
    static constexpr float kLip = 12;
};

// Binds `operation` of `target` when its manager declares it (the shop and
// the cup gallery bring their own); until then the button does nothing.
template <class T>
void BindIfDeclared(Button& button, T* target, const char* operation) {
    // The look-up uses the static type T, so pass the pointer as the type the operation is
    // declared for. It happens once, while the screens are built: an operation declared later does
    // not bring the button to life. A null target leaves the button unbound as well.
    if (target && OperationRegistry::Get().Find(std::type_index(typeid(T)), operation))
        button.onClick.AddOperation(*target, operation);
}

RectTransform* RectOf(Button* b) {
    return b->GetComponent<RectTransform>();
}

// The tap area is made before the menu buttons, so they lie over it and a press on one of them
// does not start the level. Keep that order when adding buttons.
void BuildMainMenu(UiBuilder& b, UIManager& ui, GameObject* canvas, GameObject& managers) {
    const float h = ds::kTapAreaTop - ds::kTapAreaBottom;
    // The tap rectangle is centred here, so children given in canvas heights have to subtract it.
    // With a tap area from -600 to 400, mid is -100 and a label meant for -300 goes to -200 inside
    // it.
    const float mid = (ds::kTapAreaTop + ds::kTapAreaBottom) * 0.5f;
    RectTransform* tap = b.Rect("TapToPlay", canvas, kCentre, {1080, h}, {0, mid});
    // Clear but catching the finger: the whole middle of the screen plays.
    b.Picture(tap, nullptr, Color::Clear(), true);
    auto* tapButton = tap->gameObject()->AddComponent<Button>();
    // White leaves the colour as it is, so switching the button off does not make the clear area
    // visible.
    tapButton->disabledTint = Color::White();
    // Without a GameManager the area still catches the finger but starts nothing. Unlike
    // BindIfDeclared, this binding does not ask the registry first.
    if (auto* game = managers.GetComponent<GameManager>())
        tapButton->onClick.AddOperation(*game, "StartLevel");
    RectTransform* prompt =
        b.Rect("TapPrompt", tap, kCentre, ds::kTapPillSize, {0, ds::kTapLabelY - mid});
    b.Rounded(prompt, ds::kPanelSoft, 75);
    b.Display(b.LabelAt("TapPromptText", prompt, {0, 0}, ds::kTapPillSize - Vec2(60, 0),
                        "TAP TO PLAY", ds::kTapFont, ds::kText));
    // The tween sits on the pill and not on the tap area, so the area that catches the finger
    // keeps its size. Yoyo runs the scale back the way it came, which avoids a jump where one loop
    // meets the next.
    auto* pulse = prompt->gameObject()->AddComponent<TweenAnimation>();
    pulse->property = TweenAnimation::Property::Scale;
    pulse->endValue = Vec3(ds::kTapPulseScale);
    pulse->duration = ds::kTapPulseSeconds;
    pulse->ease = Ease::InOutQuad;
    pulse->loops = kInfiniteLoops;
    pulse->loopType = LoopType::Yoyo;
    ui.tapToPlay = tap->gameObject();

    // The gun spinner's slots are placed in it by the gun offer screens.
    ui.spinnerPanel =
        b.Rect("SpinnerPanel", canvas, kCentre, ds::kSpinnerPanelSize, {0, ds::kSpinnerPanelY});

    auto* shopManager = managers.GetComponent<ShopManager>();
    auto* cups = managers.GetComponent<CupManager>();
    Button* shop =
        b.Menu("ShopButton", canvas, {ds::kMenuButtonX, ds::kShopButtonY}, art::CartIcon(), "SHOP");
    BindIfDeclared(*shop, shopManager, "ShowShop");
    Button* cup = b.Menu("CupGalleryButton", canvas, {ds::kMenuButtonX, ds::kCupButtonY},
                         art::CupIcon(), "CUPS");
    BindIfDeclared(*cup, cups, "OpenCupGalleryPanel");
    Button* home = b.Menu("HomeButton", canvas, {ds::kMenuButtonOffX, ds::kShopButtonY},
                          art::HomeIcon(), "HOME");
    BindIfDeclared(*home, shopManager, "CloseShop");
    // Home waits at kMenuButtonOffX, level with the shop button, and takes no presses. Bringing it
    // into view is not enough; it also has to be made interactable.
    home->SetInteractable(false);
    ui.shop = RectOf(shop);
    ui.cupGallery = RectOf(cup);
    ui.home = RectOf(home);
}

void BuildLevelLabel(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    // A holder of no size marks the resting place, measured down from the top edge. The label
    // inside rests at (0, 0), so it can be slid by plain offsets whatever the height of the
    // screen. The titles of the end screens are hung the same way.
    RectTransform* holder =
        b.Rect("LevelLabelHolder", canvas, kTop, {0, 0}, {0, -ds::kLevelLabelFromTop});
    RectTransform* label = b.Rect("LevelText", holder, kCentre, ds::kLevelLabelSize);
    b.Rounded(label, ds::kPanel, 48);
    ui.levelText = b.Display(b.Label(label, "LEVEL 1", ds::kLevelFont, ds::kText));
}

void BuildFeedback(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* rt =
        b.Rect("FeedbackText", canvas, kCentre, ds::kFeedbackSize, {0, ds::kFeedbackY});
    b.Rounded(rt, ds::kPanelSoft, 90);
    ui.feedbackText = b.Display(b.Label(rt, "", ds::kFeedbackFont, ds::kFeedback));
    // At zero scale neither the pill nor its text shows, though the object stays active; scaling
    // it up is what reveals a message.
    rt->transform().SetLocalScale({0, 0, 0});
    ui.feedbacksLower50 = ds::kFeedbacksLower50;
    ui.feedbacksLower100 = ds::kFeedbacksLower100;
    ui.feedbacksLower150 = ds::kFeedbacksLower150;
}

// Makes the ribbon at height y inside its holder, with the text as a child so both move together.
// The callers pass the hidden height and keep the returned rectangle in UIManager to slide it in.
RectTransform* Title(UiBuilder& b, const std::string& name, RectTransform* holder, float y,
                     const std::string& text, const Color& ribbon) {
    RectTransform* title = b.Rect(name, holder, kCentre, ds::kRibbonSize, {0, y});
    b.Picture(title, art::Ribbon(), ribbon);
    b.Display(b.LabelAt(name + "Text", title, {0, 10}, {700, 120}, text, 72, ds::kText));
    return title;
}

// One panel serves both the ordinary win and the boss win. It is built with its parts in their
// starting state and switched off at the end, so showing the panel alone does not show the parts
// that are inactive, scaled to zero or placed out of view.
void BuildLevelComplete(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* panel = b.Cover("LevelCompletePanel", canvas);
    ui.levelCompletePanel = panel->gameObject();

    RectTransform* titleHolder =
        b.Rect("CompleteTitleHolder", panel, kTop, {0, 0}, {0, -ds::kCompleteTitleFromTop});
    ui.levelCompleteText = Title(b, "CompleteTitle", titleHolder, ds::kTitleHiddenY,
                                 "LEVEL COMPLETE!", ds::kRibbonWin);

    RectTransform* results =
        b.Rect("ResultsCard", panel, {1, 1}, ds::kResultsCardSize, ds::kResultsCardPos);
    b.Rounded(results, ds::kPanel, 60);

    // The progress picture: the next gun (or, once every gun is owned, a
    // crate) filling up level by level, with the percentage beside it.
    RectTransform* picture =
        b.Rect("ProgressPicture", panel, kTop, ds::kCrateSize, {0, -ds::kCrateFromTop});
    // The glow, both pictures, the caption and the percentage are children of this rectangle, so
    // its scale hides or reveals them together.
    picture->transform().SetLocalScale({0, 0, 0});
    // Glow, gun and crate share this centre, so changing from gun to crate does not shift the
    // picture.
    const Vec2 at{ds::kPictureX, 0};
    b.Picture(b.Rect("PictureGlow", picture, kCentre, {ds::kPictureDisc, ds::kPictureDisc}, at),
              art::Disc(), ds::kMeterGlow);
    // The same silhouette is drawn twice at one size: the empty one below, and a gold one above
    // that shows only as far as its fill amount. At 0.4 the gold covers 40 percent of the width.
    RectTransform* gun = b.Rect("NextGun", picture, kCentre, ds::kGunPictureSize, at);
    b.Picture(b.Rect("NextGunEmpty", gun, kCentre, ds::kGunPictureSize), art::GunSilhouette(),
              ds::kMeterEmpty);
    Image* gunFill = b.Picture(b.Rect("NextGunFill", gun, kCentre, ds::kGunPictureSize),
                               art::GunSilhouette(), ds::kGold);
    gunFill->type = Image::Type::Filled;
    gunFill->fillMethod = Image::FillMethod::Horizontal;
    gunFill->SetFillAmount(0);
    const Vec2 crateSize{ds::kCratePictureSize, ds::kCratePictureSize};
    // Works like the gun, but fills vertically and lays the coloured crate over its silhouette. It
    // starts inactive because the gun is the picture shown first.
    RectTransform* crate = b.Rect("Crate", picture, kCentre, crateSize, at);
    b.Picture(b.Rect("CrateEmpty", crate, kCentre, crateSize), art::CrateSilhouette(),
              ds::kMeterEmpty);
    Image* crateFill =
        b.Picture(b.Rect("CrateFill", crate, kCentre, crateSize), art::Crate(), Color::White());
    crateFill->type = Image::Type::Filled;
    crateFill->fillMethod = Image::FillMethod::Vertical;
    crateFill->SetFillAmount(0);
    crate->gameObject()->SetActive(false);
    ui.levelCompleteCrate = picture;
    ui.levelCompleteGunObject = gun->gameObject();
    ui.levelCompleteCrateObject = crate->gameObject();
    ui.gunFill = gunFill;
    ui.crateObjectFill = crateFill;
    // Points at the same image as gunFill, to match the gun being active and the crate not. When
    // the crate is shown instead, this must point at crateObjectFill, or progress is drawn on the
    // hidden gun.
    ui.crateFill = gunFill;
    b.LabelAt("ProgressCaption", picture, ds::kPictureCaptionPos, {300, 60}, "NEW GUN", 44,
              ds::kTextDim);
    ui.crateFillText = b.Display(b.LabelAt("ProgressPercent", picture, ds::kPercentPos, {300, 120},
                                           "%0", ds::kPercentFont, ds::kGold));

    // The money earned, counting up.
    RectTransform* row = b.Rect("CoinRow", panel, kCentre, ds::kCoinRowSize, {0, ds::kCoinRowY});
    b.Rounded(row, ds::kPanel, 58);
    row->transform().SetLocalScale({0, 0, 0});
    b.Picture(b.Rect("CoinRowIcon", row, kCentre, {92, 92}, {-140, 0}), art::Coin(),
              Color::White());
    ui.coinTxt = b.Display(b.LabelAt("CoinRowAmount", row, {50, 0}, {280, 100}, "0", 76, ds::kGold,
                                     TextAlign::MiddleLeft));
    ui.coinCont = row;

    // The claim area rises from below once the count is done.
    RectTransform* claimHolder =
        b.Rect("ClaimAreaHolder", panel, kCentre, {0, 0}, {0, ds::kClaimAreaHolderY});
    // The button is a child of the area and rises with it. UIManager gets the area as an object
    // but the claim as a Button, unlike the next button, which it gets as a rectangle.
    RectTransform* claimArea =
        b.Rect("ClaimArea", claimHolder, kCentre, ds::kClaimAreaSize, {0, ds::kClaimAreaHiddenY});
    b.Rounded(claimArea, ds::kPanelSoft, 60);
    Button* claim = b.Raised("ClaimButton", claimArea, ds::kClaimButtonSize, {0, 0}, ds::kGreen,
                             ds::kGreenLip, "CLAIM");
    // Four buttons of this panel call CoinAnim: this one, next, the refusal of the boss replay and
    // the claim after it. The binding passes nothing to tell them apart, so a change to that
    // operation touches all four.
    claim->onClick.AddOperation(ui, "CoinAnim");
    ui.minigameEnd = claimArea->gameObject();
    ui.claimMultiply = claim;

    Button* next = b.Raised("NextButton", panel, ds::kNextButtonSize, {0, ds::kNextButtonY},
                            ds::kBlue, ds::kBlueLip, "NEXT", ds::kLabelFont);
    next->onClick.AddOperation(ui, "CoinAnim");
    ui.levelCompleteNextButton = RectOf(next);

    // Boss win: the portrait, the replay offer and the claim after a replay.
    RectTransform* portrait =
        b.Rect("BossPortrait", panel, kCentre, {ds::kBossPortraitSize, ds::kBossPortraitSize},
               {ds::kBossPortraitHiddenX, ds::kBossPortraitY});
    b.Picture(portrait, art::Disc(), {0.55f, 0.12f, 0.12f, 1});
    // Centred on the portrait's lower edge and a child of it, so it travels with the portrait, but
    // it has to be switched on separately.
    RectTransform* beaten =
        b.Rect("BossDefeated", portrait, kCentre, {520, 110}, {0, -ds::kBossPortraitSize * 0.5f});
    b.Rounded(beaten, ds::kRibbonFail, 50);
    b.Display(
        b.LabelAt("BossDefeatedText", beaten, {0, 0}, {500, 100}, "BOSS DEFEATED!", 56, ds::kText));
    beaten->gameObject()->SetActive(false);
    ui.bossBigImg = portrait;

    RectTransform* offer =
        b.Rect("BossReplayOffer", panel, kCentre, {700, 300}, {0, ds::kBossOfferY});
    Button* again = b.Raised("PlayAgainBossButton", offer, ds::kClaimButtonSize, {0, 0},
                             ds::kOrange, ds::kOrangeLip, "REPLAY x2");
    again->onClick.AddOperation(ui, "PlayAgainBossLevel");
    RectTransform* noThanks =
        b.Rect("BossNoThanks", offer, kCentre, {400, 90}, {0, ds::kBossNoThanksY});
    // A clear picture gives the plain words a touch area of 400 by 90.
    b.Picture(noThanks, nullptr, Color::Clear(), true);
    b.LabelAt("BossNoThanksText", noThanks, {0, 0}, {400, 90}, "NO THANKS", 44, ds::kTextDim);
    noThanks->gameObject()->AddComponent<Button>()->onClick.AddOperation(ui, "CoinAnim");
    // Switched off on its own as well as through the offer, so activating the offer shows only the
    // replay button and the refusal can appear later.
    noThanks->gameObject()->SetActive(false);
    offer->gameObject()->SetActive(false);
    ui.bossLevelEndObj = offer->gameObject();
    ui.bossPlayAgainNoThanks = noThanks->gameObject();

    // The holder fixes the resting place, and the button starts at kAgainClaimHiddenY from it. It
    // lies outside the replay offer, so switching the offer off does not take it away.
    RectTransform* againHolder =
        b.Rect("AgainClaimHolder", panel, kCentre, {0, 0}, {0, ds::kAgainClaimHolderY});
    Button* againClaim =
        b.Raised("ClaimAgainBossButton", againHolder, ds::kClaimButtonSize,
                 {0, ds::kAgainClaimHiddenY}, ds::kGreen, ds::kGreenLip, "CLAIM x2");
    againClaim->onClick.AddOperation(ui, "CoinAnim");
    ui.claimBtnForAgainBoss = RectOf(againClaim);

    // Only the panel's own flag changes here. Its children keep theirs, so the panel opens with
    // the gun active and the crate, the banner and the offer off.
    panel->gameObject()->SetActive(false);
}

// Follows the pattern of the win panel: the title and the retry button wait at hidden offsets
// inside their holders, the face at zero scale, and the panel is switched off once it is complete.
void BuildLevelFailed(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* panel = b.Cover("LevelFailPanel", canvas);
    ui.levelFailPanel = panel->gameObject();
    RectTransform* titleHolder =
        b.Rect("FailTitleHolder", panel, kTop, {0, 0}, {0, -ds::kFailTitleFromTop});
    ui.levelFailText =
        Title(b, "FailTitle", titleHolder, ds::kFailTitleHiddenY, "LEVEL FAILED", ds::kRibbonFail);
    RectTransform* emojiHolder =
        b.Rect("FailEmojiHolder", panel, kTop, {0, 0}, {0, -ds::kFailEmojiFromTop});
    RectTransform* emoji =
        b.Rect("FailEmoji", emojiHolder, kCentre, {ds::kFailEmojiSize, ds::kFailEmojiSize});
    b.Picture(emoji, art::SadFace(), Color::White());
    emoji->transform().SetLocalScale({0, 0, 0});
    ui.levelFailEmoji = emoji;
    RectTransform* retryHolder = b.Rect("RetryHolder", panel, kCentre, {0, 0}, {0, ds::kRetryY});
    Button* retry = b.Raised("RetryButton", retryHolder, ds::kRetrySize, {0, ds::kRetryHiddenY},
                             ds::kOrange, ds::kOrangeLip, "TRY AGAIN");
    retry->onClick.AddOperation(ui, "FailButtonDecision");
    ui.levelFailAgainButton = RectOf(retry);
    panel->gameObject()->SetActive(false);
}

// The HUD slides the race's scoreboard in and away; its rows are the race's.
// It waits off the right edge until a level starts.
void ConnectScoreboard(UIManager& ui, const ScoreboardManager* board) {
    // Without a scoreboard, or before its player row has a container, UIManager's field is left as
    // it was. The scoreboard must therefore be built before BuildScreens, as nothing here looks
    // again.
    if (!board || !board->player.container) return;
    // The moving board is taken to be the direct parent of the player row's container, so a new
    // level between the two would make the wrong rectangle slide. A parent without a RectTransform
    // gives null and nothing is moved.
    const Transform* parent = board->player.container->transform().parent();
    ui.inGameScoreBoard = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (ui.inGameScoreBoard) ui.inGameScoreBoard->SetAnchoredX(ds::kBoardAwayX);
}

void BuildMoney(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* pill =
        b.Rect("MoneyPill", canvas, {0, 1}, ds::kMoneyPillSize, ds::kMoneyPillPos, {0, 0.5f});
    b.Rounded(pill, ds::kPanel, 50);
    RectTransform* icon =
        b.Rect("MoneyIcon", pill, {0, 0.5f}, {ds::kMoneyIconSize, ds::kMoneyIconSize}, {52, 0});
    b.Picture(icon, art::Coin(), Color::White());
    // The amount hangs from the icon's right edge and is aligned left, so longer numbers grow away
    // from the coin, and the text follows the icon if that is moved or scaled.
    RectTransform* text =
        b.Rect("MoneyText", icon, {1, 0.5f}, ds::kMoneyTextSize, {14, 0}, {0, 0.5f});
    ui.dollarTxt = b.Display(b.Label(text, "0", ds::kMoneyFont, ds::kText, TextAlign::MiddleLeft));
}

void BuildDrawer(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* drawer =
        b.Rect("SettingsDrawer", canvas, {1, 1}, ds::kDrawerSize, {ds::kDrawerInX, 0}, {0.5f, 1});
    // Sound and haptic call this SettingsManager, while the gear that opens the drawer calls
    // UIManager, so the drawer's behaviour is split between the two.
    auto* settings = drawer->gameObject()->AddComponent<SettingsManager>();
    ui.settingsPanel = drawer;

    // The backing and the two buttons start at their closed heights. They are made before the tab
    // so that it is drawn over them; made later, they would show in front of it.
    RectTransform* back =
        b.Rect("DrawerBack", drawer, kCentre, ds::kDrawerBackSize, {0, ds::kDrawerBackClosedY});
    b.Rounded(back, ds::kPanelSoft, 60);
    ui.settingsOpeningBackground = back;

    const Vec2 buttonSize{ds::kDrawerButtonSize, ds::kDrawerButtonSize};
    RectTransform* sound =
        b.Rect("SoundButton", drawer, kCentre, buttonSize, {0, ds::kSoundClosedY});
    // UIManager keeps the picture and not the Button, so it can change how the setting looks.
    ui.soundButton = b.Picture(sound, art::SoundIcon(), Color::White(), true);
    sound->gameObject()->AddComponent<Button>()->onClick.AddOperation(*settings, "Sound");
    RectTransform* haptic =
        b.Rect("HapticButton", drawer, kCentre, buttonSize, {0, ds::kHapticClosedY});
    ui.hapticButton = b.Picture(haptic, art::HapticIcon(), Color::White(), true);
    haptic->gameObject()->AddComponent<Button>()->onClick.AddOperation(*settings, "Haptic");

    // The tab hanging from the top edge hides the drawer's contents when closed.
    RectTransform* tab = b.Rect("GearTab", drawer, kCentre, ds::kGearTabSize, {0, ds::kGearTabY});
    // The tab catches the pointer, so a press on it does not reach the buttons tucked behind. The
    // gear is made after it and so still gets its own presses.
    b.Rounded(tab, ds::kPanel, 56, true);
    RectTransform* gear =
        b.Rect("SettingsButton", drawer, kCentre, {ds::kGearSize, ds::kGearSize}, {0, ds::kGearY});
    b.Picture(gear, art::Gear(), ds::kText, true);
    gear->gameObject()->AddComponent<Button>()->onClick.AddOperation(ui, "OpenOrCloseSettings");
    ui.settingsButton = gear;
}

void BuildShopSheet(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* sheet =
        b.Rect("ShopSheet", canvas, kCentre, ds::kShopSheetSize, {0, ds::kShopSheetHiddenY});
    // Catches the pointer, so a press between the shop's items does not fall through to the tap
    // area below and start a level.
    b.Rounded(sheet, ds::kPanel, 60, true);
    // Counted from the sheet's centre: half its height less 80 puts the title 80 under the top
    // edge at whatever height the design gives.
    b.Display(b.LabelAt("ShopTitle", sheet, {0, ds::kShopSheetSize.y * 0.5f - 80}, {800, 110},
                        "SHOP", ds::kTitleFont, ds::kGold));
    ui.shopBackground = sheet;
    // The shop's rows and buttons are placed here by the shop.
    RectTransform* skins = b.Rect("SkinContainer", sheet, kCentre, {900, 220}, {0, 200});
    skins->gameObject()->SetActive(false);
    ui.skinContainer = skins->gameObject();
    // Makes an empty, inactive rectangle that only reserves a place; it has no picture and no
    // Button until the shop adds them.
    auto placeholder = [&](const char* name, Vec2 pos) {
        RectTransform* rt = b.Rect(name, sheet, kCentre, {420, 130}, pos);
        rt->gameObject()->SetActive(false);
        return rt;
    };
    ui.shopBuyCoinRewardedButton = placeholder("ShopRewardedMoneyButton", {-230, -400});
    // Claim and buy take the same place, so showing both at once would lay one over the other.
    ui.shopClaimButton = placeholder("ShopClaimButton", {230, -400});
    ui.shopBuyButton = placeholder("ShopBuyButton", {230, -400});
}

void BuildCupGallery(UiBuilder& b, UIManager& ui, GameObject* canvas, GameObject& managers) {
    RectTransform* panel = b.Cover("CupGalleryPanel", canvas);
    // The dimmed cover catches the pointer over the whole canvas, so the menus underneath cannot
    // be pressed while the gallery is open.
    b.Picture(panel, nullptr, ds::kNameDim, true);
    RectTransform* card = b.Rect("CupGalleryCard", panel, kCentre, {900, 1200});
    b.Rounded(card, ds::kPanel, 60);
    b.Display(b.LabelAt("CupGalleryTitle", card, {0, 500}, {800, 110}, "CUPS", ds::kTitleFont,
                        ds::kGold));
    Button* close = b.Raised("CupGalleryCloseButton", card, {360, 120}, {0, -500}, ds::kBlue,
                             ds::kBlueLip, "BACK", ds::kLabelFont);
    // This is the gallery's only button here, and it stays unbound when CupManager is absent or
    // does not declare the operation.
    BindIfDeclared(*close, managers.GetComponent<CupManager>(), "CloseCupGalleryPanel");
    panel->gameObject()->SetActive(false);
    ui.cupGalleryPanel = panel->gameObject();
}

void BuildNameEntry(UiBuilder& b, UIManager& ui, GameObject* canvas) {
    RectTransform* panel = b.Cover("NameEntry", canvas);
    // As in the cup gallery, the cover blocks what lies below. OK is the only button on the panel,
    // so the player leaves it through TakeName.
    b.Picture(panel, nullptr, ds::kNameDim, true);
    RectTransform* card =
        b.Rect("NameCard", panel, kCentre, ds::kNameCardSize, {0, ds::kNameCardY});
    b.Rounded(card, ds::kPanel, 60);
    b.Display(
        b.LabelAt("NameTitle", card, {0, 190}, {800, 100}, "WHAT'S YOUR NAME?", 62, ds::kText));
    RectTransform* fieldRect = b.Rect("NameField", card, kCentre, ds::kNameFieldSize, {0, 30});
    // The field's background has to catch the pointer, since a press on it is what starts the
    // typing.
    b.Rounded(fieldRect, ds::kField, 40, true);
    auto* field = fieldRect->gameObject()->AddComponent<InputField>();
    field->characterLimit = ds::kNameCharacters;
    const Vec2 inner{ds::kNameFieldSize.x - 60, ds::kNameFieldSize.y};
    // The typed text and the hint share one rectangle and alignment, so the hint stands where the
    // first letters will appear. The width is 60 less than the field's, which leaves 30 on either
    // side.
    field->textComponent = b.LabelAt("NameFieldText", fieldRect, {0, 0}, inner, "", 58,
                                     ds::kFieldText, TextAlign::MiddleLeft);
    field->placeholder = b.LabelAt("NameFieldHint", fieldRect, {0, 0}, inner, "Tap to type", 52,
                                   ds::kFieldHint, TextAlign::MiddleLeft);
    Button* ok =
        b.Raised("NameConfirmButton", card, {440, 130}, {0, -170}, ds::kGreen, ds::kGreenLip, "OK");
    ok->onClick.AddOperation(ui, "TakeName");
    panel->gameObject()->SetActive(false);
    ui.inputName = panel->gameObject();
    // The button passes no text to TakeName, so the operation needs this pointer to get at what
    // was typed.
    ui.nameInput = field;
}

void RegisterFlyingCoin(Scene& scene, UIManager& ui) {
    // Registers a way to make coins, not a coin. The function captures nothing from this scope and
    // works on the scene it is handed, so it can run long after the screens are built. The coin
    // gets no parent here and has to be put under a canvas to be drawn.
    scene.RegisterTemplate(kCoinTemplate, [](Scene& s) {
        GameObject* coin = s.CreateObject(kCoinTemplate);
        auto* rt = coin->AddComponent<RectTransform>();
        rt->sizeDelta = {ds::kFlyingCoinSize, ds::kFlyingCoinSize};
        auto* image = coin->AddComponent<Image>();
        image->sprite = art::Coin();
        // Coins in flight must not take presses meant for the buttons they pass over.
        image->raycastTarget = false;
        return coin;
    });
    ui.coinUI = kCoinTemplate;
}

}  // namespace

GameObject* BuildScreens(Engine& engine, GameObject& managers) {
    auto* ui = managers.GetComponent<UIManager>();
    // Checked before the scene is touched, so a failure leaves no half-built canvas behind.
    if (!ui) throw ContentError("BuildScreens: '" + managers.name + "' has no UIManager");
    Scene& scene = engine.scene();
    UiBuilder b(scene);

    GameObject* canvas = scene.CreateObject("ScreenCanvas");
    canvas->AddComponent<RectTransform>();
    // The whole 1080x1920 layout stays on screen; taller or wider screens add room at the edges.
    canvas->AddComponent<Canvas>()->scaleMode = Canvas::ScaleMode::Expand;
    ui->canvas = canvas;

    // Drawn in this order: menus under the end screens, the top bar and the
    // drawer over them, the modal panels last. The scoreboard has a canvas of
    // its own above this one, so its rows show on the end screens.
    BuildMainMenu(b, *ui, canvas, managers);
    BuildLevelLabel(b, *ui, canvas);
    BuildFeedback(b, *ui, canvas);
    // Made after the menus, the level label and the feedback but before the end screens, so it
    // darkens the former and leaves the latter bright.
    RectTransform* dimmer = b.Cover("Dimmer", canvas);
    ui->black = b.Picture(dimmer, nullptr, ds::kDimmer);
    BuildLevelComplete(b, *ui, canvas);
    BuildLevelFailed(b, *ui, canvas);
    // Creates nothing on this canvas, so its place among the steps does not affect the drawing
    // order.
    ConnectScoreboard(*ui, managers.GetComponent<ScoreboardManager>());
    BuildMoney(b, *ui, canvas);
    BuildDrawer(b, *ui, canvas);
    BuildShopSheet(b, *ui, canvas);
    BuildCupGallery(b, *ui, canvas, managers);
    BuildNameEntry(b, *ui, canvas);
    RegisterFlyingCoin(scene, *ui);
    return canvas;
}

ToggleController* BuildToggleSwitch(GameObject& parent, const std::string& name, Vec2 position,
                                    Vec2 size, bool on) {
    // The parent must already belong to a scene, because the pointer is followed without a check.
    UiBuilder b(*parent.scene());
    RectTransform* track = b.Rect(name, &parent, kCentre, size, position);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The colours are drawn into the two sprites and the picture's own tint stays white, so
    // changing the state means changing the sprite. The controller gets both, and the flag and the
    // first sprite are chosen from the same `on` so that they agree.
    auto onSprite = art::RoundedRect(w, h, h, ds::kToggleOn);
    auto offSprite = art::RoundedRect(w, h, h, ds::kToggleOff);
    Image* back = b.Picture(track, on ? onSprite : offSprite, Color::White(), true);
    auto* toggle = track->gameObject()->AddComponent<ToggleController>();
    toggle->isOn = on;
    toggle->toggleOnBGImage = onSprite;
    toggle->toggleOffBGImage = offSprite;
    toggle->toggleBgImage = back;
    toggle->toggle = track;
    track->gameObject()->AddComponent<Button>()->onClick.AddOperation(*toggle, "Switching");
    const float knob = size.y - 12;
    // The knob is 12 smaller than the track's height, which leaves 6 above and below. It is made
    // at the middle for either state; this function does not move it to a side.
    RectTransform* handle = b.Rect(name + "Knob", track, kCentre, {knob, knob});
    b.Picture(handle, art::Disc(), Color::White(), true);
    handle->gameObject()->AddComponent<ToggleButton>();
    toggle->handle = handle;
    return toggle;
}

}  // namespace rr

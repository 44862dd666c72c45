/*
 * Builds the widgets for a boss level and stores pointers to them in UIManager. One panel at the
 * top of the canvas holds two mirrored sides made by BuildSide, with the boss's picture at the
 * right end; a second, on the complete screen, holds the final scores. Both are built inactive
 * with placeholder texts. The canvas in UIManager must exist first, while the optional screen
 * parts are skipped when absent.
 */
#include "content/BossHudContent.h"

#include <string>

#include "content/BonusDesign.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
#include "content/UiKit.h"
#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {
using namespace design::bonus;
namespace ds = design::screens;
namespace art = screens_art;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};

// One side of the HUD: a name over a bar that fills towards the limit, the score on the bar.
struct Side {
    // Pointers to widgets that live in the scene; they are copied into UIManager once both sides
    // are built.
    Text* name;
    Image* fill;
    Text* score;
};
// `x` is the side's centre measured from the panel's centre. The prefix keeps the object names of
// the two sides distinct.
Side BuildSide(UiKit& kit, GameObject* panel, const std::string& prefix, float x, const Color& bar,
               TextAlign align) {
    Side s{};
    s.name = kit.Label(kit.Rect(prefix + "Name", panel, kCentre, {kBarSize.x, 60}, {x, 50}), "",
                       kNameFont, ds::kText, align);
    RectTransform* back = kit.Rect(prefix + "Bar", panel, kCentre, kBarSize, {x, -20});
    kit.Picture(back,
                art::RoundedRect(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y), 22),
                kBarBack);
    // A child of the bar's back with the same size and centre, so a full bar covers the back
    // exactly.
    RectTransform* fillRect =
        kit.Rect(prefix + "Fill", back->gameObject(), kCentre, kBarSize, {0, 0});
    s.fill = kit.Picture(
        fillRect, art::RoundedRect(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y), 22),
        bar);
    // With the Filled type the amount reveals part of the picture's width, so the rounded shape
    // isn't squeezed at low scores. It starts empty.
    s.fill->type = Image::Type::Filled;
    s.fill->fillMethod = Image::FillMethod::Horizontal;
    s.fill->SetFillAmount(0);
    s.score = kit.Label(kit.Rect(prefix + "Score", panel, kCentre, {kBarSize.x, 60}, {x, -78}), "0",
                        kScoreFont, ds::kGold, align);
    return s;
}
}  // namespace

void BuildBossHud(Scene& scene, GameObject& managers) {
    auto* ui = managers.GetComponent<UIManager>();
    // Stops before a widget is made, since everything below hangs on this canvas.
    if (!ui || !ui->canvas) throw ContentError("BuildBossHud: the screens are not built yet");
    GameObject* canvas = ui->canvas;
    UiKit kit(scene);

    // Anchored to the middle of the top edge, so a negative y moves the panel down into the
    // screen.
    RectTransform* panel = kit.Rect("BossLevelPanel", canvas, kTop, kHudSize, {0, -kHudFromTop});
    kit.Picture(panel,
                art::RoundedRect(static_cast<int>(kHudSize.x), static_cast<int>(kHudSize.y), 60),
                kHudPanel);
    // A bar centred here would end 40 short of the panel's edge. The shifts of 60 and 110 below
    // move the sides inward, to margins of 100 for the player and 150 for the boss, whose picture
    // needs the room.
    const float sideX = kHudSize.x * 0.5f - kBarSize.x * 0.5f - 40;
    Side player = BuildSide(kit, panel->gameObject(), "BossHudPlayer", -sideX + 60, kPlayerBar,
                            TextAlign::MiddleLeft);
    Side boss = BuildSide(kit, panel->gameObject(), "BossHudBoss", sideX - 110, kBossBar,
                          TextAlign::MiddleRight);
    // -25 is the midpoint of the two sides, (60 - 110) / 2, not the panel's centre.
    kit.Label(kit.Rect("BossHudVersus", panel->gameObject(), kCentre, {120, 90}, {-25, -20}), "VS",
              60, kVersus);
    RectTransform* portrait = kit.Rect("BossHudPicture", panel->gameObject(), kCentre,
                                       {kPortraitSize, kPortraitSize}, {kHudSize.x * 0.5f - 90, 0});
    // Starts without a sprite. White is the neutral tint, so a portrait set later keeps its own
    // colours.
    ui->bossPicture = kit.Picture(portrait, nullptr, Color::White());
    ui->bossLevelPanel = panel->gameObject();
    ui->playerNameInBoss = player.name;
    ui->playerFill = player.fill;
    ui->playerScoreText = player.score;
    ui->bossName = boss.name;
    ui->bossFill = boss.fill;
    ui->bossScoreText = boss.score;
    panel->gameObject()->SetActive(false);
    // Under the dimmer and the end screens, so a lost level's HUD waits behind the fail screen.
    if (GameObject* dimmer = scene.Find("Dimmer"))
        panel->transform().SetSiblingIndex(dimmer->transform().GetSiblingIndex());

    // The win screen's portrait shows the boss's own colours, untinted.
    if (ui->bossBigImg)
        if (auto* image = ui->bossBigImg->GetComponent<Image>()) image->color = Color::White();

    // The scores a beaten boss is shown with on the complete screen.
    if (ui->levelCompletePanel) {
        // The two numbers are 340 wide and centred at -190 and 190, which leaves a gap of 40 round
        // the dash. Their colours repeat those of the bars.
        RectTransform* scores =
            kit.Rect("BossLevelScores", ui->levelCompletePanel, kCentre, {760, 110}, {0, -260});
        kit.Picture(scores, art::RoundedRect(760, 110, 50), ds::kPanel);
        ui->bonusLvlEndPlayerText = kit.Label(
            kit.Rect("BossLevelScoresYou", scores->gameObject(), kCentre, {340, 100}, {-190, 0}),
            "0", 56, kPlayerBar);
        kit.Label(
            kit.Rect("BossLevelScoresDash", scores->gameObject(), kCentre, {100, 100}, {0, 0}), "-",
            56, ds::kText);
        ui->bonusLvlEndBossText = kit.Label(
            kit.Rect("BossLevelScoresBoss", scores->gameObject(), kCentre, {340, 100}, {190, 0}),
            "0", 56, kBossBar);
        // The container goes to UIManager as well, so the backing, numbers and dash can be
        // switched on together.
        scores->gameObject()->SetActive(false);
        ui->bonusLvlEndTxtCont = scores->gameObject();
    }
}

}  // namespace rr

#include "content/BossHudContent.h"

#include <string>

#include "content/BonusDesign.h"
#include "content/ScreensDesign.h"
#include "content/ScreensTextures.h"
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

RectTransform* Rect(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor,
                    Vec2 size, Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = kCentre;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* Picture(RectTransform* rt, std::shared_ptr<Sprite> sprite, const Color& color) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Text* Label(RectTransform* rt, const std::string& text, float size, const Color& color,
            TextAlign align = TextAlign::MiddleCenter) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = align;
    label->wrap = false;
    return label;
}

// One side of the HUD: a name over a bar that fills towards the limit, the score on the bar.
struct Side {
    Text* name;
    Image* fill;
    Text* score;
};
Side BuildSide(Scene& scene, GameObject* panel, const std::string& prefix, float x,
               const Color& bar, TextAlign align) {
    Side s{};
    s.name = Label(Rect(scene, prefix + "Name", panel, kCentre, {kBarSize.x, 60}, {x, 50}), "",
                   kNameFont, ds::kText, align);
    RectTransform* back = Rect(scene, prefix + "Bar", panel, kCentre, kBarSize, {x, -20});
    Picture(back, art::RoundedRect(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y), 22),
            kBarBack);
    RectTransform* fillRect =
        Rect(scene, prefix + "Fill", back->gameObject(), kCentre, kBarSize, {0, 0});
    s.fill = Picture(
        fillRect, art::RoundedRect(static_cast<int>(kBarSize.x), static_cast<int>(kBarSize.y), 22),
        bar);
    s.fill->type = Image::Type::Filled;
    s.fill->fillMethod = Image::FillMethod::Horizontal;
    s.fill->SetFillAmount(0);
    s.score = Label(Rect(scene, prefix + "Score", panel, kCentre, {kBarSize.x, 60}, {x, -78}), "0",
                    kScoreFont, ds::kGold, align);
    return s;
}
}  // namespace

void BuildBossHud(Scene& scene, GameObject& managers) {
    auto* ui = managers.GetComponent<UIManager>();
    if (!ui || !ui->canvas) throw ContentError("BuildBossHud: the screens are not built yet");
    GameObject* canvas = ui->canvas;

    RectTransform* panel = Rect(scene, "BossLevelPanel", canvas, kTop, kHudSize, {0, -kHudFromTop});
    Picture(panel, art::RoundedRect(static_cast<int>(kHudSize.x), static_cast<int>(kHudSize.y), 60),
            kHudPanel);
    const float sideX = kHudSize.x * 0.5f - kBarSize.x * 0.5f - 40;
    Side player = BuildSide(scene, panel->gameObject(), "BossHudPlayer", -sideX + 60, kPlayerBar,
                            TextAlign::MiddleLeft);
    Side boss = BuildSide(scene, panel->gameObject(), "BossHudBoss", sideX - 110, kBossBar,
                          TextAlign::MiddleRight);
    Label(Rect(scene, "BossHudVersus", panel->gameObject(), kCentre, {120, 90}, {-25, -20}), "VS",
          60, kVersus);
    RectTransform* portrait = Rect(scene, "BossHudPicture", panel->gameObject(), kCentre,
                                   {kPortraitSize, kPortraitSize}, {kHudSize.x * 0.5f - 90, 0});
    ui->bossPicture = Picture(portrait, nullptr, Color::White());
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
        RectTransform* scores =
            Rect(scene, "BossLevelScores", ui->levelCompletePanel, kCentre, {760, 110}, {0, -260});
        Picture(scores, art::RoundedRect(760, 110, 50), ds::kPanel);
        ui->bonusLvlEndPlayerText = Label(
            Rect(scene, "BossLevelScoresYou", scores->gameObject(), kCentre, {340, 100}, {-190, 0}),
            "0", 56, kPlayerBar);
        Label(Rect(scene, "BossLevelScoresDash", scores->gameObject(), kCentre, {100, 100}, {0, 0}),
              "-", 56, ds::kText);
        ui->bonusLvlEndBossText = Label(
            Rect(scene, "BossLevelScoresBoss", scores->gameObject(), kCentre, {340, 100}, {190, 0}),
            "0", 56, kBossBar);
        scores->gameObject()->SetActive(false);
        ui->bonusLvlEndTxtCont = scores->gameObject();
    }
}

}  // namespace rr

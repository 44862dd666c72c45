#include <cmath>
#include <memory>
#include <string>

#include "content/CompetitionContent.h"
#include "content/CompetitionDesign.h"
#include "content/SceneKit.h"
#include "game/competition/ScoreboardManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {
using namespace design::competition;

constexpr int kCanvasOrder = 5;
constexpr int kBadgePixels = 64;

// A round badge, white so the image colour shows through.
std::shared_ptr<Sprite> BadgeSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        const int n = kBadgePixels;
        auto tex = std::make_shared<Texture>("rankBadge", n, n);
        tex->Fill(Color::Clear());
        const float c = (n - 1) * 0.5f, r = n * 0.47f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x - c, y - c);
                const float a = std::fmin(1.0f, std::fmax(0.0f, r - d + 0.5f));
                if (a > 0) tex->SetPixel(x, y, {1, 1, 1, a});
            }
        tex->MarkChanged();
        return Sprite::Whole(tex, "rankBadge");
    }();
    return sprite;
}

RectTransform* Element(Scene& scene, const std::string& name, GameObject* parent, const Vec2& size,
                       const Vec2& pos) {
    GameObject* o = scene.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return rt;
}

Text* Label(Scene& scene, const std::string& name, GameObject* parent, const Vec2& size,
            const Vec2& pos, float fontSize, TextAlign align, const Color& color,
            const std::string& text) {
    RectTransform* rt = Element(scene, name, parent, size, pos);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = color;
    t->wrap = false;
    t->text = text;
    return t;
}

void Row(Scene& scene, GameObject* board, ScoreContainer& row, const std::string& name, int rank,
         const Color& badge) {
    RectTransform* container =
        Element(scene, name + "Row", board, kRowSize, kRowPos[static_cast<size_t>(rank - 1)]);
    row.container = container;
    RectTransform* badgeRt =
        Element(scene, "badge", container->gameObject(), Vec2(kBadgeSize), kBadgePos);
    auto* image = badgeRt->gameObject()->AddComponent<Image>();
    image->sprite = BadgeSprite();
    image->color = badge;
    image->raycastTarget = false;
    row.placeColor = image;
    row.placement = Label(scene, "placement", badgeRt->gameObject(), Vec2(kBadgeSize), {0, 0},
                          kRowFontSize, TextAlign::MiddleCenter, kBadgeText, std::to_string(rank));
    row.placement->display = true;
    // A long name ends in an ellipsis before the score; every score in the same face and size.
    row.name = Label(scene, "name", container->gameObject(), kNameSize, kNamePos, kRowFontSize,
                     TextAlign::MiddleLeft, kRowText, "");
    row.name->overflow = Text::Overflow::Ellipsis;
    row.scoreTxt = Label(scene, "score", container->gameObject(), kScoreSize, kScorePos,
                         kRowFontSize, TextAlign::MiddleRight, kRowText, "0");
    row.scoreTxt->display = true;
    row.scoreTxt->overflow = Text::Overflow::Shrink;
}
}  // namespace

GameObject* BuildCompetitionBoard(SceneKit& kit, ScoreboardManager& board,
                                  RectTransform** inGameScoreBoard) {
    Scene& scene = kit.scene();
    GameObject* canvas = scene.CreateObject("ScoreboardCanvas");
    auto* canvasRect = canvas->AddComponent<RectTransform>();
    canvasRect->sizeDelta = {1080, 1920};
    auto* c = canvas->AddComponent<Canvas>();
    c->sortingOrder = kCanvasOrder;
    c->scaleMode = Canvas::ScaleMode::Expand;

    GameObject* panel = scene.CreateObject("inGameScoreBoard", canvas);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = {1, 1};
    panelRect->sizeDelta = kBoardSize;
    panelRect->SetAnchoredPosition({kBoardAwayX, kBoardY});
    auto* backdrop = panel->AddComponent<Image>();
    backdrop->color = kBoardBackdrop;
    backdrop->raycastTarget = false;
    if (inGameScoreBoard) *inGameScoreBoard = panelRect;

    board.firstColor = kFirstColor;
    board.overtakeAside = kOvertakeAside;
    board.secondColor = kSecondColor;
    board.thirdColor = kThirdColor;
    board.timerRecorderTxt =
        Label(scene, "raceClock", panel, {kBoardSize.x - 20, 64}, kClockPos, kClockFontSize,
              TextAlign::MiddleCenter, kClockColor, ScoreboardManager::kResetClockText);
    board.timerRecorderTxt->display = true;

    Row(scene, panel, board.player, "player", 1, kFirstColor);
    Row(scene, panel, board.opp1, "opp1", 2, kSecondColor);
    Row(scene, panel, board.opp2, "opp2", 3, kThirdColor);

    // The results board: three rank slots, and a time label per racer that starts
    // transparent in its slot.
    RectTransform** slots[3] = {&board.firstTrOnLevelComp, &board.secondTrOnLevelComp,
                                &board.thirdTrOnLevelComp};
    RectTransform** times[3] = {&board.timerRecorderTxt_Player, &board.timerRecorderTxt_Opp1,
                                &board.timerRecorderTxt_Opp2};
    const char* racers[3] = {"player", "opp1", "opp2"};
    for (size_t k = 0; k < 3; ++k) {
        *slots[k] = Element(scene, "resultSlot" + std::to_string(k + 1), panel, kRowSize,
                            kResultSlotPos[k]);
        Text* time = Label(scene, std::string(racers[k]) + "Time", panel, kTimeLabelSize,
                           kResultSlotPos[k], kTimeFontSize, TextAlign::MiddleCenter, kTimeColor,
                           ScoreboardManager::kResetClockText);
        time->display = true;
        time->SetAlpha(0);
        *times[k] = time->rectTransform();
    }
    return canvas;
}

}  // namespace rr

/*
 * Builds the race scoreboard's canvas and hands its parts to the ScoreboardManager. One panel,
 * placed at its away position, holds the clock, a row per racer, the result slots and the racers'
 * time labels. Row fills a ScoreContainer with pointers to the widgets it creates, and the builder
 * sets the manager's remaining pointers and colours itself. Nothing is animated here: the code
 * only sets the starting state.
 */
#include <cmath>
#include <memory>
#include <string>

#include "content/CompetitionContent.h"
#include "content/CompetitionDesign.h"
#include "content/SceneKit.h"
#include "content/UiKit.h"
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
    // Drawn on the first call and then shared by every row, which is why the colour comes from
    // each image and not from the texture.
    static const std::shared_ptr<Sprite> sprite = [] {
        const int n = kBadgePixels;
        auto tex = std::make_shared<Texture>("rankBadge", n, n);
        tex->Fill(Color::Clear());
        // With 64 pixels the centre is 31.5, between the two middle pixels, which keeps the disc
        // symmetric; the radius is 30.08.
        const float c = (n - 1) * 0.5f, r = n * 0.47f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x - c, y - c);
                // Fades the rim over one pixel: a distance of 29.58 or less gives full alpha,
                // 30.08 gives half, and from 30.58 outwards the pixel stays clear.
                const float a = std::fmin(1.0f, std::fmax(0.0f, r - d + 0.5f));
                if (a > 0) tex->SetPixel(x, y, {1, 1, 1, a});
            }
        tex->MarkChanged();
        return Sprite::Whole(tex, "rankBadge");
    }();
    return sprite;
}

// `rank` counts from 1 and picks the starting position as well as the number on the badge; 0 or a
// rank beyond kRowPos would index outside the array. The inner objects have the same names in
// every row, so only the container's name tells rows apart.
void Row(UiKit& ui, GameObject* board, ScoreContainer& row, const std::string& name, int rank,
         const Color& badge) {
    RectTransform* container = ui.Rect(name + "Row", board, UiKit::kCentre, kRowSize,
                                       kRowPos[static_cast<size_t>(rank - 1)]);
    row.container = container;
    RectTransform* badgeRt =
        ui.Rect("badge", container->gameObject(), UiKit::kCentre, Vec2(kBadgeSize), kBadgePos);
    row.placeColor = ui.Picture(badgeRt, BadgeSprite(), badge);
    // Parented to the badge, not the row, so the number stays centred on it.
    row.placement = ui.LabelAt("placement", badgeRt, {0, 0}, Vec2(kBadgeSize), std::to_string(rank),
                               kRowFontSize, kBadgeText);
    row.placement->display = true;
    // A long name ends in an ellipsis before the score; every score in the same face and size.
    row.name = ui.LabelAt("name", container, kNamePos, kNameSize, "", kRowFontSize, kRowText,
                          TextAlign::MiddleLeft);
    row.name->overflow = Text::Overflow::Ellipsis;
    row.scoreTxt = ui.LabelAt("score", container, kScorePos, kScoreSize, "0", kRowFontSize,
                              kRowText, TextAlign::MiddleRight);
    row.scoreTxt->display = true;
    // Unlike a name, a score must stay readable to its last digit, so one too wide for its box
    // gets smaller instead of being cut.
    row.scoreTxt->overflow = Text::Overflow::Shrink;
}
}  // namespace

// Returns the canvas; the panel inside it goes out through `inGameScoreBoard`, which may be null
// when the caller has no use for it.
GameObject* BuildCompetitionBoard(SceneKit& kit, ScoreboardManager& board,
                                  RectTransform** inGameScoreBoard) {
    Scene& scene = kit.scene();
    UiKit ui(scene);
    GameObject* canvas = scene.CreateObject("ScoreboardCanvas");
    auto* canvasRect = canvas->AddComponent<RectTransform>();
    canvasRect->sizeDelta = {1080, 1920};
    auto* c = canvas->AddComponent<Canvas>();
    c->sortingOrder = kCanvasOrder;
    c->scaleMode = Canvas::ScaleMode::Expand;

    GameObject* panel = scene.CreateObject("inGameScoreBoard", canvas);
    auto* panelRect = panel->AddComponent<RectTransform>();
    // Anchored to the canvas's top right corner, so the away offset is measured from the right
    // edge and holds for any canvas width.
    panelRect->anchorMin = panelRect->anchorMax = {1, 1};
    panelRect->sizeDelta = kBoardSize;
    panelRect->SetAnchoredPosition({kBoardAwayX, kBoardY});
    ui.Picture(panelRect, nullptr, kBoardBackdrop);
    if (inGameScoreBoard) *inGameScoreBoard = panelRect;

    // The same three colours tint the starting badges below, so the manager's place colours and
    // the first picture agree.
    board.firstColor = kFirstColor;
    board.overtakeAside = kOvertakeAside;
    board.secondColor = kSecondColor;
    board.thirdColor = kThirdColor;
    board.timerRecorderTxt =
        ui.LabelAt("raceClock", panel, kClockPos, {kBoardSize.x - 20, 64},
                   ScoreboardManager::kResetClockText, kClockFontSize, kClockColor);
    board.timerRecorderTxt->display = true;

    // The starting order is fixed as player, opp1, opp2, matching ranks 1 to 3 and the order of
    // the arrays below.
    Row(ui, panel, board.player, "player", 1, kFirstColor);
    Row(ui, panel, board.opp1, "opp1", 2, kSecondColor);
    Row(ui, panel, board.opp2, "opp2", 3, kThirdColor);

    // The results board: three rank slots, and a time label per racer that starts
    // transparent in its slot.
    RectTransform** slots[3] = {&board.firstTrOnLevelComp, &board.secondTrOnLevelComp,
                                &board.thirdTrOnLevelComp};
    // Addresses of the manager's fields, so that one loop can fill them. The index means a place
    // in `slots` but a racer in `times` and `racers`; the two coincide only at the start, when the
    // player's time lies in the first slot.
    RectTransform** times[3] = {&board.timerRecorderTxt_Player, &board.timerRecorderTxt_Opp1,
                                &board.timerRecorderTxt_Opp2};
    const char* racers[3] = {"player", "opp1", "opp2"};
    for (size_t k = 0; k < 3; ++k) {
        *slots[k] = ui.Rect("resultSlot" + std::to_string(k + 1), panel, UiKit::kCentre, kRowSize,
                            kResultSlotPos[k]);
        // A child of the panel and not of its slot, so a time isn't tied to one place and can move
        // to another slot when the finishing order differs.
        Text* time =
            ui.LabelAt(std::string(racers[k]) + "Time", panel, kResultSlotPos[k], kTimeLabelSize,
                       ScoreboardManager::kResetClockText, kTimeFontSize, kTimeColor);
        time->display = true;
        // Transparent rather than inactive: the label keeps its place and text, and raising its
        // alpha is enough to show it.
        time->SetAlpha(0);
        *times[k] = time->rectTransform();
    }
    return canvas;
}

}  // namespace rr

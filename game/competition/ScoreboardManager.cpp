/*
 * Keeps the three racers' scores and times and animates their rows. Points go through Gain, which
 * has ProcessScores rank the rows and slide them to their slots, while TriggerTimer counts the
 * times. At the end IsPlayerFirst adds the time bonus and decides the outcome; it has to run
 * before MoveScoreBoardToLevelComplete, whose tween callbacks lead on to the times and then the
 * final badges. ResetScoreBoard raises two counters, boardRun_ and slideRun_; callbacks compare
 * them with the value they captured, so a sequence cut short does not carry on.
 */
#include "game/competition/ScoreboardManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "game/competition/EnemyAI.h"
#include "game/competition/OpponentsManager.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/services/PlatformInfo.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace rr {

namespace {
// Indexed by place in time, fastest first.
constexpr int kTimeBonus[3] = {80, 70, 60};
constexpr float kRankMoveSeconds = 0.4f;
// Each of a climb's three steps: aside, past the others, back in.
constexpr float kClimbStepSeconds = kRankMoveSeconds / 3.0f;
// Closer than this (reference pixels) a row is already level with its slot.
constexpr float kSamePlace = 1.0f;
constexpr float kResultsMoveSeconds = 0.5f;
constexpr float kTimeDropSeconds = 0.2f;
constexpr float kTimeDrop = 100.0f;
constexpr float kTimeFloatDelay = 0.3f;
constexpr float kTimeFloatSeconds = 1.0f;
constexpr float kTimeFloat = 80.0f;
constexpr float kFinalMoveSeconds = 0.1f;
constexpr float kSecondNameDelay = 0.1f;
constexpr const char* kDefaultPlayerName = "YOU";

// "l" is listed twice, so it comes up twice as often.
constexpr std::array<const char*, 22> kConsonants = {"b",  "c",  "d", "f", "g", "h", "j", "k",
                                                     "l",  "m",  "l", "n", "p", "q", "r", "s",
                                                     "sh", "zh", "t", "v", "w", "x"};
constexpr std::array<const char*, 6> kVowels = {"a", "e", "o", "u", "ae", "y"};

// std::toupper needs a value that fits unsigned char, or EOF; a negative char passed as it is
// would be undefined behaviour.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A missing manager or opponent counts as not finished, so TriggerTimer keeps its clock running.
bool OpponentFinished(size_t i) {
    auto* opponents = OpponentsManager::Instance;
    if (!opponents || i >= opponents->allEnemies.size() || !opponents->allEnemies[i]) return false;
    return opponents->allEnemies[i]->state == AIState::FINISHED;
}

// One more tick on a time kept in whole tenths, so that n ticks read n x 0.1 s.
float AddTick(float seconds) {
    // 0.3f times 10 is slightly over 3; rounding gives 3, adding one gives 4 and the result is
    // 0.4. Adding 0.1f over and over would build up rounding error instead.
    return static_cast<float>(static_cast<double>(std::lround(seconds * 10.0) + 1) / 10.0);
}

Vec2 Anchored(const RectTransform* rt) {
    return rt ? rt->anchoredPosition() : Vec2(0, 0);
}

Text* LabelOf(RectTransform* rt) {
    return rt ? rt->gameObject()->GetComponent<Text>() : nullptr;
}
}  // namespace

void ScoreboardManager::DeclareOperations(OperationTable<ScoreboardManager>& ops) {
    ops.Add("TriggerTimer", &ScoreboardManager::TriggerTimer);
    ops.Add("InitBoard", &ScoreboardManager::InitBoard);
    ops.Add("InitBoard2", &ScoreboardManager::InitBoard2);
    ops.Add("StartTimeRecorder", &ScoreboardManager::StartTimeRecorder);
    ops.Add("ResetScoreBoard", &ScoreboardManager::ResetScoreBoard);
    ops.Add("MoveScoreBoardToLevelComplete", &ScoreboardManager::MoveScoreBoardToLevelComplete);
    ops.Add("MoveTimesBoardToLevelComplete", &ScoreboardManager::MoveTimesBoardToLevelComplete);
    ops.Add("AddPointRespectToTime", &ScoreboardManager::AddPointRespectToTime);
}

void ScoreboardManager::OnCreate() {
    ClaimInstance(this);
}

void ScoreboardManager::OnStart() {
    // The scene's layout defines the three slots, so the rows are read here before a re-rank moves
    // them. A row without a container gives (0, 0).
    const Vec2 p1 = Anchored(player.container), p2 = Anchored(opp1.container),
               p3 = Anchored(opp2.container);
    firstPos = {p1.x, p1.y, 0};
    secondPos = {p2.x, p2.y, 0};
    thirdPos = {p3.x, p3.y, 0};
    if (player.name) {
        auto* store = engine().Get<SettingsStore>();
        player.name->SetText(store ? store->GetString(kNameKey, kDefaultPlayerName)
                                   : std::string(kDefaultPlayerName));
    }
    InitBoard();
}

std::string ScoreboardManager::StoredName() const {
    auto* store = engine().Get<SettingsStore>();
    return store ? store->GetString(kNameKey, "") : std::string();
}

char ScoreboardManager::DecimalSeparator() const {
    auto* info = engine().Get<PlatformInfo>();
    return info ? info->decimalSeparator : '.';
}

// Compares addresses, so pass one of the board's own rows; a copy would come out as opp2.
const char* ScoreboardManager::RacerName(const ScoreContainer& row) const {
    return &row == &player ? "player" : &row == &opp1 ? "opp1" : "opp2";
}

// Points that arrive once the level has ended are dropped, which keeps the totals settled while
// the results are shown. Without a GameManager they count.
void ScoreboardManager::Gain(ScoreContainer& row, int score, const char* who) {
    auto* gm = GameManager::Instance;
    if (gm && gm->gameState == GameState::LEVEL_END) return;
    row.score += score;
    if (row.scoreTxt) row.scoreTxt->SetText(fmt::format("{}pts", row.score));
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("score", {{"racer", who}, {"gain", score}, {"score", row.score}});
    ProcessScores();
}

void ScoreboardManager::PlayerGainScore(int score) {
    Gain(player, score, "player");
}

void ScoreboardManager::Opponent1GainScore(int score) {
    Gain(opp1, score, "opp1");
}

void ScoreboardManager::Opponent2GainScore(int score) {
    Gain(opp2, score, "opp2");
}

std::array<ScoreContainer*, 3> ScoreboardManager::RankedByScore() {
    // Pointers to the board's own rows, not copies. Scores 50, 80, 80 give opp1, opp2, player:
    // opp1 passes the player, then opp2 does too but stops behind the equal opp1.
    std::array<ScoreContainer*, 3> rows{&player, &opp1, &opp2};
    // Stable, in place: a higher score moves ahead, a tie keeps row order.
    for (size_t i = 1; i < rows.size(); ++i)
        for (size_t j = i; j > 0 && rows[j]->score > rows[j - 1]->score; --j)
            std::swap(rows[j], rows[j - 1]);
    return rows;
}

// rank runs from 1 to 3, since rank - 1 indexes the colours.
void ScoreboardManager::ShowBadge(ScoreContainer& row, int rank) {
    const Color colors[3] = {firstColor, secondColor, thirdColor};
    if (row.placement) row.placement->SetText(std::to_string(rank));
    if (row.placeColor) row.placeColor->color = colors[rank - 1];
}

// The badge changes when the row arrives, or at once if there is nothing to move. The raw row
// pointer in the callback points to a member of this board, so testing self covers it too.
void ScoreboardManager::MoveRowTo(ScoreContainer& row, const Vec2& slot, float seconds, int rank,
                                  bool killRunning) {
    if (!row.container) {
        ShowBadge(row, rank);
        return;
    }
    // A re-rank while rows are still sliding starts from where they are now.
    if (killRunning) Tweens::KillTarget(row.container);
    Ref<ScoreboardManager> self(this);
    ScoreContainer* r = &row;
    UiTweens::AnchorPos(*row.container, slot, seconds).OnComplete([self, r, rank] {
        if (self) self->ShowBadge(*r, rank);
    });
}

// A climbing row's move, carried from step to step by the steps' callbacks;
// kept to what fits a tween callback's own room, so that a re-rank in play
// takes nothing from the heap.
struct ScoreboardManager::Climb {
    // row points into the board behind self, so self has to be tested before row is used.
    Ref<ScoreboardManager> self;
    ScoreContainer* row = nullptr;
    Vec2 slot{0, 0};
    int rank = 0;
    // The value of slideRun_ when the climb began.
    unsigned run = 0;

    // A reset jumps the running step to its end: the row is put back there,
    // and only its badge is still written, as the whole move's end would.
    bool GoesOn() const {
        if (!self) return false;
        if (self->slideRun_ == run) return true;
        self->ShowBadge(*row, rank);
        return false;
    }
};

// A climbing row takes three steps of about 0.13 s: out by overtakeAside, along to the new height,
// then back in. The other rows wait one step and move during the second, while the climber is out
// to the side. With no sideways offset the move is a plain slide.
void ScoreboardManager::SlideRowTo(ScoreContainer& row, const Vec2& slot, int rank) {
    if (!row.container || overtakeAside == 0) {
        MoveRowTo(row, slot, kRankMoveSeconds, rank, true);
        return;
    }
    // A re-rank while rows are still moving starts from where they are now.
    Tweens::KillTarget(row.container);
    const Vec2 from = row.container->anchoredPosition();
    // Finds which direction leads up the ranking. With first place at y = -10 and third at -90 it
    // is 1, so a move from -90 to -10 gives 80 and counts as a climb; a layout running the other
    // way flips the sign.
    const float up = firstPos.y >= thirdPos.y ? 1.0f : -1.0f;
    const Climb climb{Ref<ScoreboardManager>(this), &row, slot, rank, slideRun_};
    // A new member that makes Climb too big for the callback's inline storage stops the build
    // here.
    static_assert(TweenCallback::kInline<Climb>, "a climb's steps must fit a tween callback");
    if ((slot.y - from.y) * up > kSamePlace) {
        const Vec2 aside{slot.x + overtakeAside, from.y};
        UiTweens::AnchorPos(*row.container, aside, kClimbStepSeconds)
            .SetEase(Ease::OutQuad)
            .OnComplete([climb] {
                if (!climb.GoesOn()) return;
                const Vec2 passed{climb.slot.x + climb.self->overtakeAside, climb.slot.y};
                UiTweens::AnchorPos(*climb.row->container, passed, kClimbStepSeconds)
                    .SetEase(Ease::InOutQuad)
                    .OnComplete([climb] {
                        if (!climb.GoesOn()) return;
                        UiTweens::AnchorPos(*climb.row->container, climb.slot, kClimbStepSeconds)
                            .SetEase(Ease::InQuad)
                            .OnComplete([climb] {
                                if (climb.self) climb.self->ShowBadge(*climb.row, climb.rank);
                            });
                    });
            });
        return;
    }
    Ref<ScoreboardManager> self(this);
    ScoreContainer* r = &row;
    // Rows going down and rows already level come here; a level row still needs the tween, as its
    // end writes the badge.
    UiTweens::AnchorPos(*row.container, slot, kClimbStepSeconds)
        .SetDelay(kClimbStepSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete([self, r, rank] {
            if (self) self->ShowBadge(*r, rank);
        });
}

// The returned array is in rank order, so index 0 is first place.
std::array<ScoreContainer*, 3> ScoreboardManager::ProcessScores() {
    const std::array<ScoreContainer*, 3> rows = RankedByScore();
    const Vec3 slots[3] = {firstPos, secondPos, thirdPos};
    for (int k = 0; k < 3; ++k) SlideRowTo(*rows[static_cast<size_t>(k)], Vec2(slots[k]), k + 1);
    return rows;
}

// Builds consonant-vowel pairs: one first, then another while counter is below len. Lengths 3 and
// 4 both give two pairs, such as Bashe. The same seed gives the same name.
std::string ScoreboardManager::GenerateName(int len, int seedMilliseconds) {
    Random gen(static_cast<uint64_t>(seedMilliseconds));
    auto consonant = [&] {
        // 22 here and 6 below are the array sizes, used as exclusive bounds; change them along
        // with the lists.
        return std::string(kConsonants[static_cast<size_t>(gen.Range(0, 22))]);
    };
    auto vowel = [&] { return std::string(kVowels[static_cast<size_t>(gen.Range(0, 6))]); };
    std::string name = Upper(consonant());
    name += vowel();
    for (int counter = 2; counter < len; counter += 2) {
        name += consonant();
        name += vowel();
    }
    return name;
}

std::string ScoreboardManager::GenerateName(int len) {
    // The clock's reading is drawn from the seeded generator: names vary from
    // launch to launch with the seed, and a run played again with its seed
    // meets the same rivals.
    Engine* e = Engine::Current();
    const int ms = millisecondsSource ? millisecondsSource()
                   : e                ? e->random.Range(0, 1000)
                                      : Clock::SystemMilliseconds();
    return GenerateName(len, ms);
}

void ScoreboardManager::SetName(Text* label) {
    // Gives 3 or 4. The name is drawn before the label is tested, so a missing label does not
    // change the random sequence.
    const int len = engine().random.Range(3, 5);
    const std::string name = Upper(GenerateName(len));
    if (label) label->SetText(name);
    if (auto* trace = engine().Get<Trace>()) trace->Write("rival", {{"name", name}});
}

void ScoreboardManager::InitBoard() {
    SetName(opp1.name);
    // The second name is drawn a moment later, as the board fills in.
    Schedule("InitBoard2", kSecondNameDelay);
}

void ScoreboardManager::InitBoard2() {
    SetName(opp2.name);
}

void ScoreboardManager::ResetScoreBoard() {
    // Raised before the moves below are jumped to their end: that runs their callbacks, which
    // would start the next climb step or results stage if the counters still matched.
    ++boardRun_;
    ++slideRun_;
    InitBoard();
    if (player.name) player.name->SetText(StoredName());
    for (ScoreContainer* row : {&player, &opp1, &opp2}) {
        row->score = 0;
        if (row->scoreTxt) row->scoreTxt->SetText("0");
    }
    // Jumping the rows' moves to their end writes their badges before the
    // colours below are put back.
    for (ScoreContainer* row : {&player, &opp1, &opp2})
        if (row->container) Tweens::KillTarget(row->container, true);
    // Placed after the jump, which leaves a row at whatever slot it was heading for. Rows and
    // colours return to the opening order: player, opp1, opp2.
    const Vec3 slots[3] = {firstPos, secondPos, thirdPos};
    ScoreContainer* rows[3] = {&player, &opp1, &opp2};
    const Color colors[3] = {firstColor, secondColor, thirdColor};
    for (int i = 0; i < 3; ++i) {
        if (rows[i]->container) rows[i]->container->SetAnchoredPosition(Vec2(slots[i]));
        if (rows[i]->placeColor) rows[i]->placeColor->color = colors[i];
    }
    ResetRecorder();
}

void ScoreboardManager::ResetRecorder() {
    if (timerRecorderTxt) timerRecorderTxt->SetText(kResetClockText);
    RectTransform* labels[3] = {timerRecorderTxt_Player, timerRecorderTxt_Opp1,
                                timerRecorderTxt_Opp2};
    RectTransform* slots[3] = {firstTrOnLevelComp, secondTrOnLevelComp, thirdTrOnLevelComp};
    for (ScoreContainer* row : {&player, &opp1, &opp2}) row->recordTime = 0;
    for (int i = 0; i < 3; ++i) {
        if (!labels[i]) continue;
        // A results board cut short must not fade or move the labels afterwards.
        Tweens::KillTarget(labels[i]->gameObject());
        if (Text* t = LabelOf(labels[i])) {
            t->SetText(kResetClockText);
            t->SetAlpha(0);
        }
        if (slots[i]) labels[i]->SetAnchoredPosition(slots[i]->anchoredPosition());
    }
}

// Adds the time bonus to the scores, so call it once per race. It returns true unless the row
// ranked last shows the stored name; second place is enough.
bool ScoreboardManager::IsPlayerFirst() {
    std::vector<ScoreContainer*> rows{&player, &opp1, &opp2};
    // Equal times keep the order player, opp1, opp2, so the player gets the larger bonus.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ScoreContainer* a, const ScoreContainer* b) {
                         return a->recordTime < b->recordTime;
                     });
    // Scores of 300, 310 and 290 with times 20.1, 25.0 and 22.4 become 380, 370 and 360, and the
    // player moves from second to first.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->score += kTimeBonus[i];
    // The rows come in time order, so on equal totals this stable sort leaves the faster racer
    // ahead.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const ScoreContainer* a, const ScoreContainer* b) { return a->score > b->score; });
    const std::string stored = StoredName();
    const std::string lastName = rows.back()->name ? rows.back()->name->text : std::string();
    const bool won = lastName != stored;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled()) {
        nlohmann::json ranking = nlohmann::json::array();
        // The trace is given a fixed dot so that its times do not vary with the device's
        // separator.
        for (const ScoreContainer* r : rows)
            ranking.push_back({{"racer", RacerName(*r)},
                               {"name", r->name ? r->name->text : std::string()},
                               {"score", r->score},
                               {"time", ClockText(r->recordTime, '.')}});
        trace->Write("levelOutcome", {{"won", won}, {"ranking", ranking}});
    }
    return won;
}

// TriggerTimer adds a tenth of a second per call, so kTick has to be that long.
void ScoreboardManager::StartTimeRecorder() {
    ScheduleRepeating("TriggerTimer", 0.0f, kTick);
}

// The player's time stops when the end is reached, a rival's when its state is FINISHED. The clock
// on screen shows the player's time.
void ScoreboardManager::TriggerTimer() {
    auto* gm = GameManager::Instance;
    if (!gm || !gm->IsWeReachedTheEnd) player.recordTime = AddTick(player.recordTime);
    // An opponent that never started is timed all the same.
    if (!OpponentFinished(0)) opp1.recordTime = AddTick(opp1.recordTime);
    if (!OpponentFinished(1)) opp2.recordTime = AddTick(opp2.recordTime);
    if (timerRecorderTxt)
        timerRecorderTxt->SetText(ClockText(player.recordTime, DecimalSeparator()));
}

// fmt writes a dot here whatever the locale, so the separator is swapped in afterwards: 7.4 with a
// comma gives 0:7,4.
std::string ScoreboardManager::ClockText(float seconds, char separator) {
    std::string text = fmt::format("0:{:.1f}", seconds);
    if (separator != '.') std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

void ScoreboardManager::MoveScoreBoardToLevelComplete() {
    const unsigned run = boardRun_;
    // The scores already carry the time bonus; the in-play slots take the new order first.
    const std::array<ScoreContainer*, 3> rows = ProcessScores();
    RectTransform* slots[3] = {firstTrOnLevelComp, secondTrOnLevelComp, thirdTrOnLevelComp};
    Ref<ScoreboardManager> self(this);
    for (int k = 0; k < 3; ++k) {
        ScoreContainer& row = *rows[static_cast<size_t>(k)];
        if (!row.container) continue;
        Tween move = UiTweens::AnchorPos(*row.container, Anchored(slots[k]), kResultsMoveSeconds);
        // The third-ranked row's move leads on to the times, so that row needs a container for the
        // sequence to continue.
        if (k == 2)
            move.OnComplete([self, run] {
                if (self && self->boardRun_ == run) self->MoveTimesBoardToLevelComplete();
            });
    }
}

// A label follows its own racer's row, wherever that ended up. It drops to 100 below the row in
// 0.2 s, shows the time, waits 0.3 s, then rises to 80 above while fading over 1 s, about 1.5 s in
// total. The label of opp2 carries the sequence on.
void ScoreboardManager::MoveTimesBoardToLevelComplete() {
    const unsigned run = boardRun_;
    RectTransform* labels[3] = {timerRecorderTxt_Player, timerRecorderTxt_Opp1,
                                timerRecorderTxt_Opp2};
    ScoreContainer* rows[3] = {&player, &opp1, &opp2};
    Ref<ScoreboardManager> self(this);
    auto floatTimes = [self, run] {
        if (!self || self->boardRun_ != run) return;
        ScoreboardManager& board = *self;
        // Built again from the board, because the outer function's arrays are gone by the time
        // this runs.
        RectTransform* ls[3] = {board.timerRecorderTxt_Player, board.timerRecorderTxt_Opp1,
                                board.timerRecorderTxt_Opp2};
        ScoreContainer* rs[3] = {&board.player, &board.opp1, &board.opp2};
        const char sep = board.DecimalSeparator();
        for (int i = 0; i < 3; ++i) {
            if (!ls[i]) continue;
            if (Text* t = LabelOf(ls[i])) {
                t->SetText(ClockText(rs[i]->recordTime, sep));
                t->SetAlpha(1);
                UiTweens::Fade(*t, 0, kTimeFloatSeconds).SetDelay(kTimeFloatDelay);
            }
            const Vec2 above = Anchored(rs[i]->container) + Vec2(0, kTimeFloat);
            Tween up =
                UiTweens::AnchorPos(*ls[i], above, kTimeFloatSeconds).SetDelay(kTimeFloatDelay);
            if (i == 2)
                up.OnComplete([self, run] {
                    if (self && self->boardRun_ == run) self->AddPointRespectToTime();
                });
        }
    };
    for (int i = 0; i < 3; ++i) {
        if (!labels[i]) continue;
        const Vec2 below = Anchored(rows[i]->container) - Vec2(0, kTimeDrop);
        Tween drop = UiTweens::AnchorPos(*labels[i], below, kTimeDropSeconds);
        if (i == 2) drop.OnComplete(floatTimes);
    }
}

// Adds no points: IsPlayerFirst has done that without touching the labels, and here the new totals
// are written into them. The short move then ends by setting the final badges.
void ScoreboardManager::AddPointRespectToTime() {
    const std::array<ScoreContainer*, 3> rows = RankedByScore();
    for (ScoreContainer* row : rows)
        if (row->scoreTxt) row->scoreTxt->SetText(fmt::format("{}pts", row->score));
    RectTransform* slots[3] = {firstTrOnLevelComp, secondTrOnLevelComp, thirdTrOnLevelComp};
    for (int k = 0; k < 3; ++k)
        MoveRowTo(*rows[static_cast<size_t>(k)], Anchored(slots[k]), kFinalMoveSeconds, k + 1,
                  false);
}

}  // namespace rr

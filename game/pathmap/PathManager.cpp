/*
 * Runs the path map, where a figure walks from the node of the level just played to the next one.
 * OpenPathScene shows the map and calls GoToCurrentLevel, which labels the nodes, places the
 * bosses and starts the walk, preceded on a bonus level by a ceremony with the cup. Nearly all of
 * this happens in delayed tweens that share kTweenId and compare openSerial_ with the value at
 * their creation. ClosePathScene hides the map and calls Reset, which stops the tweens and puts
 * the cup, the figures and the caption back.
 */
#include "game/pathmap/PathManager.h"

#include <algorithm>
#include <exception>

#include "game/flow/GameManager.h"
#include "game/flow/HubGateway.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/CupManager.h"
#include "game/targets/ThemeManager.h"
#include "game/ui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RoadStripRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/SplineFollower.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace rr {

namespace {
// Parts of a node are found by their position among its children, so reordering the children of a
// node in the scene breaks the map.
constexpr int kMarkerChild = 2;
constexpr int kFifthMarkerChild = 3;
constexpr int kCupHolderChild = 5;
// Bosses 0 to 4 form the first set and 5 to 9 the second.
constexpr int kBossSetSize = 5;
// A map block from this level number on shows the second set of bosses and cups.
constexpr int kSecondSetBase = 50;

Transform* Child(Transform& t, int index) {
    return index < t.childCount() ? t.GetChild(index) : nullptr;
}

RectTransform* Caption() {
    return UIManager::Instance ? UIManager::Instance->pathCupNameParent : nullptr;
}

Text* CaptionText() {
    RectTransform* c = Caption();
    return c ? c->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
}
}  // namespace

void PathManager::DeclareOperations(OperationTable<PathManager>& ops) {
    // The cast picks the overload without parameters, as the name alone is ambiguous beside the
    // one taking a bool.
    ops.Add("OpenPathScene", static_cast<void (PathManager::*)()>(&PathManager::OpenPathScene));
    ops.Add("ClosePathScene", &PathManager::ClosePathScene);
    ops.Add("InteractableNext", &PathManager::InteractableNext);
    ops.Add("CheckTheme", &PathManager::CheckTheme);
}

void PathManager::OnCreate() {
    ClaimInstance(this);
    if (const auto* remote = engine().Get<RemoteConfig>()) {
        try {
            // A negative configured delay becomes 0. If the read throws, durationInt keeps the
            // value it had.
            durationInt = std::max(0, remote->GetInt("NextDurationPath", 1));
        } catch (const std::exception& e) {
            Log::Errorf("PathManager: remote config failed, the next button waits {} s: {}",
                        durationInt, e.what());
        }
    }
}

void PathManager::OnStart() {
    // Each theme covers five levels, so 10 themes make a block of 50. Without themes maxLevel
    // keeps its earlier value. CupManager reads it as well to choose the cup.
    if (ThemeManager::Instance && !ThemeManager::Instance->themes.empty())
        maxLevel = 5 * static_cast<int>(ThemeManager::Instance->themes.size());
    if (man && !manFollower) manFollower = man->GetComponent<SplineFollower>();
    comeFromRw = false;
    if (pathScene) pathScene->SetActive(false);
    SlideCaption(captionHiddenY);
}

bool PathManager::isOpen() const {
    return pathScene && pathScene->activeSelf();
}

// The number shown on node 0 of the block holding this level. With maxLevel 50, levels 0 to 49
// give 1 and level 63 gives 51. The lower limit of 1 on the block avoids a division by zero.
int PathManager::LabelBase(int level) const {
    const int block = std::max(1, maxLevel);
    return (std::max(0, level) / block) * block + 1;
}

int PathManager::BossOnNode(int level, int node) const {
    const int base = LabelBase(level);
    if (node < 0 || !BossLevelNode(base, node)) return -1;
    int slot = 0;
    // A boss is chosen by how many boss nodes come before this one. The third boss node has slot
    // 2, which is boss 2 in the block starting at 1 and boss 7 in the one starting at 51.
    for (int j = 0; j < node; ++j) slot += BossLevelNode(base, j) ? 1 : 0;
    if (slot >= kBossSetSize) return -1;
    const int index = slot + (base >= kSecondSetBase ? kBossSetSize : 0);
    // A bosses list without the second set gives -1 for those blocks instead of an index past its
    // end.
    return index < static_cast<int>(bosses.size()) ? index : -1;
}

float PathManager::NodeFraction(int node) const {
    if (nodes.empty()) return 0;
    // A node past the end counts as the last one, so the walk from the last node of the map ends
    // where it starts instead of reading outside the list.
    node = std::clamp(node, 0, static_cast<int>(nodes.size()) - 1);
    return nodes[static_cast<size_t>(node)] ? nodes[static_cast<size_t>(node)]->percent() : 0.0f;
}

Transform* PathManager::CupHolder(int node) const {
    if (node < 0 || node >= static_cast<int>(nodes.size()) || !nodes[static_cast<size_t>(node)])
        return nullptr;
    // This works only while the holder hangs on its node. During the ceremony it moves to the
    // man's hand, and currentCupParent is then the way to reach it.
    return Child(nodes[static_cast<size_t>(node)]->transform(), kCupHolderChild);
}

void PathManager::SortThemes() {
    // Each place in the play order gets the block of the theme played there;
    // blocks of themes not in the order stay hidden.
    for (GameObject* block : themes)
        if (block) block->SetActive(false);
    const auto* tm = ThemeManager::Instance;
    if (!tm) return;
    // For the order {2, 0}, block 2 stands at themeOffsetX and block 0 one themeSpacing further
    // along. A theme listed twice ends up at its later place, since there is one block per theme.
    for (size_t place = 0; place < tm->themeOrder.size(); ++place) {
        const int kind = tm->themeOrder[place];
        if (kind < 0 || kind >= static_cast<int>(themes.size()) ||
            !themes[static_cast<size_t>(kind)])
            continue;
        GameObject* block = themes[static_cast<size_t>(kind)];
        block->transform().SetLocalPosition(
            {static_cast<float>(place) * themeSpacing + themeOffsetX, 0, 0});
        block->SetActive(true);
    }
}

// Leaves only the current theme's block visible, wherever SortThemes last put it.
void PathManager::CheckTheme() {
    for (GameObject* block : themes)
        if (block) block->SetActive(false);
    const auto* tm = ThemeManager::Instance;
    if (!tm) return;
    const int kind = tm->GetCurrentThemeIndex();
    if (kind >= 0 && kind < static_cast<int>(themes.size()) && themes[static_cast<size_t>(kind)])
        themes[static_cast<size_t>(kind)]->SetActive(true);
}

void PathManager::OpenPathScene(bool afterCrate) {
    if (isOpen()) Reset();  // opened again before it was closed: start clean
    // Callbacks created for an earlier opening hold an older number and do nothing from here on.
    ++openSerial_;
    SortThemes();
    if (pathScene) pathScene->SetActive(true);
    auto* gm = GameManager::Instance;
    // The game state has to be read before it becomes IN_PATH_MAP below, or an opening straight
    // from the crate would go unnoticed.
    comingFromCrateOpening = comingFromCrateOpening || afterCrate ||
                             (gm && gm->gameState == GameState::IN_CRATE_OPENING);
    if (gm) gm->SetGameState(GameState::IN_PATH_MAP);
    if (nextButton) nextButton->SetInteractable(false);
    // A timer left from an earlier opening would otherwise enable the button before this opening's
    // delay is over.
    CancelCalls("InteractableNext");
    Schedule("InteractableNext", static_cast<float>(durationInt));
    GoToCurrentLevel();
}

void PathManager::InteractableNext() {
    // The call may arrive after the map has closed, in which case the button stays as it is.
    if (nextButton && isOpen()) nextButton->SetInteractable(true);
}

// Sets up one opening from the level counter. With maxLevel 50 and counter 60 after a crate, the
// level played is 59, its node is 9, and it is a bonus level, so the ceremony runs. The same
// counter without a crate gives node 10 and a plain walk.
void PathManager::GoToCurrentLevel() {
    const int counter = LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
    // After a crate the counter has already moved on: the level just played
    // is the one before, for the node and for the boss test alike.
    const bool afterCrate = comingFromCrateOpening;
    // Used up by this opening, so the next one goes by the counter again unless it too follows a
    // crate.
    comingFromCrateOpening = false;
    playedLevel_ = afterCrate ? std::max(0, counter - 1) : counter;
    const int block = std::max(1, maxLevel);
    const int m = playedLevel_ % block;
    startNode_ = m;
    // Reset needs this to hang the cup holder back on the node it came from.
    nodeIndexForCupParenting = m;
    ceremony_ = LevelManager::IsBonusLevel(playedLevel_);
    arrived_ = false;

    // The gun is hidden for the ceremony, in which the man's hand takes the cup.
    if (manGun) manGun->SetActive(!ceremony_);
    // Placing the nodes hides all bosses and then shows those of this block, so the defeat trigger
    // below has to come after it.
    PlaceNodes(playedLevel_);
    if (ceremony_) {
        const int boss = BossOnNode(playedLevel_, m);
        if (boss >= 0 && bosses[static_cast<size_t>(boss)])
            bosses[static_cast<size_t>(boss)]->SetTrigger("defeat");
    }

    if (manFollower) manFollower->SetRotationOffset({0, 0, 0});
    // The man has to stand on the played node before StartWalk, whose tween starts from the
    // follower's current position.
    MoveMan(NodeFraction(m));

    if (auto* cups = CupManager::Instance) {
        // The league of the level just played (its block of ten).
        SetCaptionText(cups->LeagueName(std::min(m / 10, cups->cupCount() - 1)));
    }
    SlideCaption(captionShownY);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("pathMap", {{"op", "open"},
                                 {"level", playedLevel_},
                                 {"node", m},
                                 {"base", LabelBase(playedLevel_)},
                                 {"ceremony", ceremony_}});
    if (ceremony_) StartCeremony(m);
    StartWalk(m, ceremony_);
}

void PathManager::PlaceNodes(int level) {
    const int base = LabelBase(level);
    const auto* cups = CupManager::Instance;
    const bool secondSet = base >= kSecondSetBase;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int node = static_cast<int>(i);
        // The label is set even where the node itself is missing. In the block starting at 51,
        // node 0 reads 51 and node 9 reads 60.
        if (i < nodeTexts.size() && nodeTexts[i])
            nodeTexts[i]->SetText(std::to_string(base + node));
        if (!nodes[i]) continue;
        Transform& t = nodes[i]->transform();
        if (Transform* fifth = Child(t, kFifthMarkerChild))
            fifth->gameObject()->SetActive(node % 5 == 2);
        const bool bossNode = BossLevelNode(base, node);
        if (Transform* marker = Child(t, kMarkerChild))
            if (auto* sprite = marker->gameObject()->GetComponent<SpriteRenderer>())
                sprite->color = bossNode ? cupNodeTint : nodeTint;
        Transform* holder = CupHolder(node);
        // A holder claimed by the ceremony is left alone, so the cup in it does not change.
        if (!holder || (currentCupParent && holder == currentCupParent)) continue;
        // The cup of that boss level; the second set of models from level 50 of a block on.
        int shown = bossNode && cups ? cups->CupForLevel(base + node, maxLevel) : -1;
        // With 5 cups and maxLevel 50, a boss node labelled 60 gives cup 0, and child 5 is shown
        // if the holder has at least 10 children. A holder with fewer shows child 0 from the first
        // set.
        if (shown >= 0 && secondSet && holder->childCount() >= 2 * cups->cupCount())
            shown += cups->cupCount();
        // When shown is -1 no child matches, so the whole holder is emptied.
        for (int c = 0; c < holder->childCount(); ++c)
            holder->GetChild(c)->gameObject()->SetActive(c == shown);
    }
    // The shown set of bosses stands on the block's boss nodes.
    for (size_t b = 0; b < bosses.size(); ++b)
        if (bosses[b]) bosses[b]->gameObject()->SetActive(false);
    // The node list may be longer than the block, so nodes from maxLevel on get no boss. A boss
    // whose node is missing stays hidden.
    for (int node = 0; node < static_cast<int>(nodes.size()) && node < maxLevel; ++node) {
        const int boss = BossOnNode(level, node);
        if (boss < 0 || !bosses[static_cast<size_t>(boss)] || !nodes[static_cast<size_t>(node)])
            continue;
        GameObject* figure = bosses[static_cast<size_t>(boss)]->gameObject();
        const Transform& at = nodes[static_cast<size_t>(node)]->transform();
        // The offset is in the node's own space, so the boss moves and turns with its node, then
        // faces the opposite way through the half turn about y.
        figure->transform().SetPositionAndRotation(at.TransformPoint(bossOffset),
                                                   at.rotation() * math::EulerToQuat({0, 180, 0}));
        figure->SetActive(true);
    }
}

// Schedules the cup ceremony at the played node: the caption changes league while the man picks
// the cup up, turns and takes it in his hand. Nothing here waits; each part runs from its own
// delay, and StartWalk, called right after, waits for ceremonyWalkDelay.
void PathManager::StartCeremony(int node) {
    // Both Reset and OpenPathScene raise openSerial_, so stillOpen fails for a ceremony whose map
    // was closed, even if it has been opened again since.
    const int serial = openSerial_;
    Ref<PathManager> self(this);
    auto stillOpen = [self, serial] {
        return self && self->isOpen() && self->openSerial_ == serial;
    };
    // The caption swaps to the next league.
    if (RectTransform* caption = Caption()) {
        Text* text = CaptionText();
        const int m = node;
        Tweens::Call(captionSwapAt, [self, stillOpen, caption, text, m] {
            if (!stillOpen()) return;
            // The caption slides out on the negative side and fades, gets its new text out of
            // view, jumps to the positive side and later slides in from there. For this order
            // captionSwapBackAt must be later than captionSwapAt plus captionSwapSeconds.
            UiTweens::AnchorPosX(*caption, -self->captionSwapX, self->captionSwapSeconds)
                .SetId(kTweenId)
                .OnComplete([self, stillOpen, caption, m] {
                    if (!stillOpen()) return;
                    if (auto* cups = CupManager::Instance) {
                        // The league of the following node: with maxLevel 50, node 9 gives league
                        // 1, and node 49 wraps round to league 0.
                        const int next = ((m + 1) % std::max(1, self->maxLevel)) / 10;
                        self->SetCaptionText(
                            cups->LeagueName(std::min(next, cups->cupCount() - 1)));
                    }
                    caption->SetAnchoredX(self->captionSwapX);
                });
            if (text) UiTweens::Fade(*text, 0, self->captionSwapSeconds).SetId(kTweenId);
        }).SetId(kTweenId);
        Tweens::Call(captionSwapBackAt, [self, stillOpen, caption, text] {
            if (!stillOpen()) return;
            UiTweens::AnchorPosX(*caption, 0, self->captionSwapSeconds).SetId(kTweenId);
            if (text) UiTweens::Fade(*text, 1, self->captionSwapSeconds).SetId(kTweenId);
        }).SetId(kTweenId);
    }
    // The man picks the cup up and turns to the camera with it.
    if (man) man->SetTrigger("pickup");
    // The pickup turn is applied at once; the tween below later turns the man from there to
    // faceCameraTurn.
    if (manFollower) manFollower->SetRotationOffset(pickupTurn);
    // Claimed now although the cup moves only when the turn starts, so Reset can return it
    // whenever the map closes. It is null if the node has no holder, and then no cup is moved.
    currentCupParent = CupHolder(node);
    if (!manFollower) return;
    SplineFollower* follower = manFollower;
    Tweens::ToVec3([follower] { return follower->rotationOffset; },
                   [follower](const Vec3& v) { follower->SetRotationOffset(v); }, faceCameraTurn,
                   faceCameraSeconds)
        .SetDelay(faceCameraDelay)
        .SetId(kTweenId)
        .SetTarget(follower)
        .OnStart([self, stillOpen] {
            // A map closed meanwhile has put the holder back already.
            if (!stillOpen() || !self->currentCupParent || !self->manHand) return;
            Transform* holder = self->currentCupParent;
            // The holder leaves its node for the hand, and clearing its local transform places it
            // exactly on the hand whatever offset it had before.
            holder->SetParent(self->manHand, false);
            holder->SetLocalPosition({0, 0, 0});
            holder->SetLocalRotation(Quat(1, 0, 0, 0));
            holder->SetLocalScale({1, 1, 1});
            if (auto* trace = self->engine().Get<Trace>(); trace && trace->enabled())
                trace->Write("pathMap", {{"op", "cupInHand"}, {"node", self->startNode_}});
        });
}

// Moves the man to the next node and treats the end of the tween as the arrival. Without a
// follower nothing is scheduled, so neither the arrival nor its ad takes place.
void PathManager::StartWalk(int from, bool afterCeremony) {
    if (!manFollower) return;
    SplineFollower* follower = manFollower;
    const int serial = openSerial_;
    Ref<PathManager> self(this);
    // The start is read from the follower and the target is the next node's fraction. From the
    // last node both are the same, yet the tween still runs to its end and reports the arrival.
    Tweens::ToFloat([follower] { return follower->percent(); },
                    [self](float t) {
                        if (self) self->MoveMan(t);
                    },
                    NodeFraction(from + 1), walkSeconds)
        .SetDelay(afterCeremony ? ceremonyWalkDelay : walkDelay)
        .SetEase(Ease::InOutQuad)
        .SetId(kTweenId)
        .SetTarget(follower)
        .OnStart([self, serial, afterCeremony] {
            if (!self || self->openSerial_ != serial) return;
            // The ceremony leaves the man facing the camera, so he turns back along the path while
            // he begins to walk.
            if (afterCeremony && self->manFollower) {
                SplineFollower* f = self->manFollower;
                Tweens::ToVec3([f] { return f->rotationOffset; },
                               [f](const Vec3& v) { f->SetRotationOffset(v); }, Vec3(0),
                               self->rotationBackSeconds)
                    .SetId(kTweenId)
                    .SetTarget(f);
            }
            if (self->man) self->man->SetTrigger("pistol");
        })
        .OnComplete([self, serial] {
            if (!self || self->openSerial_ != serial) return;
            const auto* ui = UIManager::Instance;
            // InterAdShowWay chooses the moment of the ad: 0 shows it on arrival, 2 when the map
            // is closed. While comeFromRw is set, neither is shown.
            if (ui && ui->InterAdShowWay == 0 && !self->comeFromRw)
                if (auto* hub = HubGateway::Of(self->engine())) hub->ShowInterstitial();
            if (self->man) self->man->SetTrigger("reset");
            self->arrived_ = true;
            if (auto* trace = self->engine().Get<Trace>(); trace && trace->enabled())
                trace->Write("pathMap", {{"op", "arrived"}, {"node", self->startNode_ + 1}});
        });
}

// The man, the view and the drawn line take the same fraction, so they have to be moved together
// here to stay in step.
void PathManager::MoveMan(float fraction) {
    if (manFollower) manFollower->SetPercent(fraction);
    if (viewFollower) viewFollower->SetPercent(fraction);
    if (pathLine) pathLine->SetClip(fraction);
}

void PathManager::ClosePathScene() {
    // Hidden before Reset, so isOpen is already false during the cleanup, and the animators under
    // the scene are inactive and are not asked to play.
    if (pathScene) pathScene->SetActive(false);
    Reset();
    if (auto* gm = GameManager::Instance) gm->SetGameState(GameState::IN_MAIN_MENU);
    const auto* ui = UIManager::Instance;
    if (ui && ui->InterAdShowWay == 2 && !comeFromRw)
        if (auto* hub = HubGateway::Of(engine())) hub->ShowInterstitial();
    // A crate noted for this opening must not shift the level of the next one.
    comingFromCrateOpening = false;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("pathMap", {{"op", "close"}});
}

// Brings the map back to its resting state from any moment of the ceremony or the walk. It runs on
// closing, and also on opening a map that is still open.
void PathManager::Reset() {
    ++openSerial_;
    // Drops the pending InteractableNext too, so an old timer cannot enable the button at the next
    // opening.
    CancelCalls();
    // Every timed step of the map stops with it.
    Tweens::Kill(kTweenId);
    if (man) {
        // A trigger set but not yet taken up would otherwise fire the next time the animator runs.
        for (const char* trigger : {"pickup", "pistol", "reset"}) man->ResetTrigger(trigger);
        if (man->gameObject()->activeInHierarchy()) man->Play("Idle");
    }
    if (currentCupParent) {
        if (Transform* node =
                nodeIndexForCupParenting >= 0 &&
                        nodeIndexForCupParenting < static_cast<int>(nodes.size()) &&
                        nodes[static_cast<size_t>(nodeIndexForCupParenting)]
                    ? &nodes[static_cast<size_t>(nodeIndexForCupParenting)]->transform()
                    : nullptr) {
            // The holder goes back under its node at its old place among the children, because
            // CupHolder looks for it by that position. Its local transform is cleared again, as it
            // was set for the hand.
            currentCupParent->SetParent(node, false);
            currentCupParent->SetSiblingIndex(kCupHolderChild);
            currentCupParent->SetLocalPosition({0, 0, 0});
            currentCupParent->SetLocalRotation(Quat(1, 0, 0, 0));
            currentCupParent->SetLocalScale({1, 1, 1});
        }
        currentCupParent = nullptr;
    }
    // The tweens were stopped wherever they were, so the man's turn and the caption's opacity and
    // sideways position are set back by hand.
    if (manFollower) manFollower->SetRotationOffset({0, 0, 0});
    if (Text* text = CaptionText()) text->SetAlpha(1);
    if (RectTransform* caption = Caption()) caption->SetAnchoredX(0);
    SlideCaption(captionHiddenY);
    for (Animator* boss : bosses)
        if (boss && boss->enabled() && boss->gameObject()->activeInHierarchy()) boss->Play("Idle");
}

void PathManager::SlideCaption(float y) {
    if (RectTransform* caption = Caption()) {
        // The slide is not given kTweenId, so the kill in Reset does not name it. Ending the
        // earlier slide by its target keeps a quick open and close from pulling the caption both
        // ways.
        Tweens::KillTarget(caption);
        UiTweens::AnchorPosY(*caption, y, captionSlideSeconds);
    }
}

void PathManager::SetCaptionText(const std::string& text) {
    if (Text* label = CaptionText()) label->SetText(text);
}

}  // namespace rr

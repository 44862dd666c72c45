// UIManager: the feedback word that praises a stage or a hit, and hiding the
// boss level's scores when the complete screen closes.
#include <fmt/format.h>

#include "game/ui/UIManager.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/services/Trace.h"
#include "platform/time/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rr {

namespace {
const TweenId kFeedbackTween{"feedbacktext"};
constexpr float kFeedbackPop = 0.5f;
constexpr float kFeedbackHold = 1.0f;
constexpr float kFeedbackShrink = 0.2f;
// The score bands of the three word lists.
constexpr float kBandLow = 50.0f;
constexpr float kBandMid = 100.0f;
constexpr float kBandHigh = 150.0f;

const std::string& Pick(Random& random, const std::vector<std::string>& words,
                        const char* listName) {
    if (words.empty())
        throw ContentError(fmt::format("UIManager: the feedback list {} is empty", listName));
    return words[static_cast<size_t>(random.Range(0, static_cast<int>(words.size())))];
}
}  // namespace

std::string UIManager::ChooseWord(float point) {
    if (point == 0.0f) return "MISS!!";
    if (point <= kBandLow) return Pick(engine().random, feedbacksLower50, "feedbacksLower50");
    if (point <= kBandMid) return Pick(engine().random, feedbacksLower100, "feedbacksLower100");
    if (point <= kBandHigh) return Pick(engine().random, feedbacksLower150, "feedbacksLower150");
    return "GOOD!";
}

void UIManager::OpenFeedbackText(float point, const std::string& txt) {
    if (!feedbackText) return;
    Tweens::Kill(kFeedbackTween);
    Transform& t = feedbackText->transform();
    t.SetLocalScale({0, 0, 0});

    // A given text replaces the chosen word.
    feedbackText->SetText(txt.empty() ? ChooseWord(point) : txt);

    Tweens::Scale(t, 1.0f, kFeedbackPop).SetEase(Ease::OutBack).SetId(kFeedbackTween);
    Tweens::Scale(t, 0.0f, kFeedbackShrink)
        .SetEase(Ease::Linear)
        .SetDelay(kFeedbackHold)
        .SetId(kFeedbackTween);
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("feedback", {{"word", feedbackText->text}, {"point", point}});
}

// Kept for the scene's bindings; they show nothing.
void UIManager::OpenBonusLevelElements() {}
void UIManager::CloseBonusLevelElements() {}
void UIManager::timerStart() {}

}  // namespace rr

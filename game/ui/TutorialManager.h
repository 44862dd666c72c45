#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/ui/TutorialElement.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Image;
class Text;

// One-time hints: "0" (load the gun), "1" (aim and fire) until done once,
// "2" (the bonus-level hint) in every bonus level. A hint shows its line on
// the backdrop, slides its hand towards the place to touch and highlights
// its objects.
class TutorialManager : public Component, public Singleton<TutorialManager> {
  public:
    // The hand's slide, shared by every hint.
    static constexpr const char* kHandTweenId = "tutHandMove";
    // The bonus-level hint shows in every bonus level and is never stored.
    static constexpr const char* kBonusHint = "2";

    std::vector<TutorialElement> tutorialElements;
    Text* tutorialText = nullptr;
    Image* tutorialTextBackground = nullptr;

    static void DeclareOperations(OperationTable<TutorialManager>& ops);

    void OnCreate() override;

    // The first element with this id whose stored flag is not set.
    void OpenTutorial(const std::string& id);
    // The first element with this id, flag or not.
    void OpenTutorial2(const std::string& id);
    // The first element with this id whose stored flag is not set; the
    // closing steps run (and the flag is stored) whether it was open or not.
    void CloseTutorialById(const std::string& id);

    // The hint opened last and not closed since, or an empty text.
    const std::string& openId() const { return openId_; }

  private:
    // The element's text for the level being played (its hold text where firing is held).
    static const std::string& TextFor(const TutorialElement& e);
    TutorialElement* Find(const std::string& id, bool skipCompleted);
    void Open(TutorialElement& e);
    void Close(TutorialElement& e);
    void FadeLine(float alpha);
    void TraceHint(const TutorialElement& e, bool open) const;

    std::string openId_;
    // Where each element's hand rested when it first opened: every opening
    // slides from there, also after a closing left the hand at its destination.
    std::vector<std::optional<Vec3>> handRest_;
};

}  // namespace rr

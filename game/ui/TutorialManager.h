#pragma once
#include <string>
#include <vector>

#include "game/ui/TutorialElement.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Image;
class Text;

// One-time hints: "0" (load the gun), "1" (aim and fire) until done once,
// "2" (the bonus-level hint) in every bonus level.
class TutorialManager : public Component, public Singleton<TutorialManager> {
  public:
    std::vector<TutorialElement> tutorialElements;
    Text* tutorialText = nullptr;
    Image* tutorialTextBackground = nullptr;

    static void DeclareOperations(OperationTable<TutorialManager>& ops);

    void OnCreate() override;

    void OpenTutorial(const std::string& id);
    void OpenTutorial2(const std::string& id);
    void CloseTutorialById(const std::string& id);

    // The hint showing now, or an empty text.
    const std::string& openId() const { return openId_; }

  private:
    TutorialElement* Find(const std::string& id, bool skipCompleted);
    void Open(TutorialElement& e);
    void Close(TutorialElement& e);

    std::string openId_;
};

}  // namespace rr

#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace rr {

// A single-line text entry (the player's name). Clicking it focuses it and
// asks for the on-screen keyboard; typed text goes to the focused field.
class InputField : public Component {
  public:
    Ref<Text> textComponent;  // shows the text
    Ref<Text> placeholder;    // shown while empty
    int characterLimit = 0;   // 0: no limit (in characters, not bytes)
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string s);

    bool focused() const { return focused_; }
    void Focus();
    void Unfocus();

    // Typing: appends UTF-8 text (control characters are dropped).
    void Type(std::string_view utf8);
    void Backspace();

    void OnFrame() override { Refresh(); }
    void OnStart() override { Refresh(); }
    void OnDisable() override { Unfocus(); }

  private:
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace rr

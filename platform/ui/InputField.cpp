/*
 * Holds the text of an entry field and filters what is typed into it. Type and Backspace work only
 * while focused and go through SetText, which applies the limit, updates the two labels and then
 * reports the change.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Font.h"

namespace rr {

namespace {
size_t CodepointCount(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::SetText(std::string s) {
    if (characterLimit > 0) {
        std::string cut;
        size_t n = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const bool lead = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
            // Stops only at a lead byte, so the last kept character stays whole.
            if (lead && ++n > static_cast<size_t>(characterLimit)) break;
            cut.push_back(s[i]);
        }
        s = std::move(cut);
    }
    if (s == text_) return;
    text_ = std::move(s);
    Refresh();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::Focus() {
    if (isActiveAndEnabled()) focused_ = true;
}

void InputField::Unfocus() {
    if (!focused_) return;
    // Cleared before the callback, so an Unfocus from inside it returns at once.
    focused_ = false;
    if (onEndEdit) onEndEdit(text_);
}

void InputField::Type(std::string_view utf8) {
    if (!focused_) return;
    std::string add;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) add.push_back(c);
    if (add.empty()) return;
    // Only a full field is refused here; SetText trims the rest: with limit 5, "abcd" plus "ef"
    // becomes "abcde".
    if (characterLimit > 0 && CodepointCount(text_) >= static_cast<size_t>(characterLimit)) return;
    SetText(text_ + add);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::string s = text_;
    // Remove the whole last character, not just its last byte.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.resize(i);
    SetText(std::move(s));
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Text* p = placeholder.get()) p->gameObject()->SetActive(text_.empty());
}

}  // namespace rr

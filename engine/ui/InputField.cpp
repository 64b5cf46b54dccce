/*
 * Holds typed text, cut to a limit, and mirrors it in a label. Every change goes through Set,
 * which redraws the label before it notifies.
 */
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

size_t CountCodePoints(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += StartsCodePoint(c) ? 1 : 0;
    return count;
}

// The first limit code points, never splitting one.
std::string CutToCodePoints(const std::string& text, size_t limit) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsCodePoint(text[i])) continue;
        // The cut falls where the next character starts: "héllo" with limit 2 keeps three bytes,
        // "hé".
        if (seen == limit) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

void InputField::Set(const std::string& text, bool notify) {
    const std::string kept = characterLimit > 0 ? CutToCodePoints(text, static_cast<size_t>(characterLimit)) : text;
    // Compared after the cut, so typing past a full limit is no change and runs no event.
    if (kept == text_) return;
    text_ = kept;
    RefreshLabel();
    if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::DisplayedText() const {
    if (contentType == InputContentType::Password) return std::string(CountCodePoints(text_), '*');
    return text_;
}

bool InputField::Type(const std::string& text) {
    if (!IsUsable()) return false;
    SetText(text);
    // Runs even when the text stayed the same, with the text as kept and not as typed.
    onEndEdit.Invoke(text_);
    return true;
}

void InputField::RefreshLabel() {
    Text* label = textComponent.get();
    if (!label) return;
    label->richText = false;
    label->text = DisplayedText();
}

}  // namespace engine

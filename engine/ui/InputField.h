#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class InputContentType { Standard, Password };

// A one-line text input. Its label (textComponent) is plain, never rich, since what it
// shows is typed by a player; a password shows one '*' per character, so reading the
// label never reveals it.
class InputField : public Selectable {
public:
    // Characters (UTF-8 code points) kept at most; 0 for no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    Ref<Text> textComponent;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; runs onValueChanged when the text changes.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // What the label shows.
    std::string DisplayedText() const;

    // A player's edit: clears the field, types text (cut to the limit) and ends the
    // edit, so onValueChanged runs once if the text changed and onEndEdit once.
    // False when the field is not usable.
    bool Type(const std::string& text);

    void OnEnable() override { RefreshLabel(); }

private:
    void Set(const std::string& text, bool notify);
    void RefreshLabel();

    std::string text_;
};

}  // namespace engine

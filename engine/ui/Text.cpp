/*
 * Gives a label's string as it is read or as it is drawn, passing it through RichText only in rich
 * mode.
 */
#include "engine/ui/Text.h"

namespace engine {

std::string Text::VisibleText() const { return richText ? RichText::Strip(text) : text; }

std::vector<RichTextRun> Text::Runs() const {
    if (richText) return RichText::Parse(text);
    if (text.empty()) return {};
    return {RichTextRun{text, std::nullopt, std::nullopt, {}}};
}

}  // namespace engine

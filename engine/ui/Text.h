#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/RichText.h"

namespace engine {

// A label. Rich by default (see RichText for the tags); a label that shows what other
// players wrote turns richText off, so their text is shown exactly as typed and no tag
// in it is ever read.
class Text : public Component {
public:
    Text() { SetReceivesFrames(false); }

    std::string text;
    Color color;
    bool richText = true;

    // The text as a reader sees it: tags stripped in rich mode, literal in plain mode.
    std::string VisibleText() const;
    // How it draws: in plain mode one run holding the whole text.
    std::vector<RichTextRun> Runs() const;
};

}  // namespace engine

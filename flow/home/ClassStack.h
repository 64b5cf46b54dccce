#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Localize;
}  // namespace engine

// One entry of the home screen's panel stack.
class ClassStack {
public:
    static constexpr int kPage = 0;
    static constexpr int kPopup = 1;

    engine::Ref<engine::CanvasGroup> cg;
    int type = kPage;
    std::string title;  // title term; empty for none

    ClassStack(engine::CanvasGroup* group, int entryType, std::string entryTitle);

    bool IsPopup() const { return type == kPopup; }
    // The name of the panel's object; empty once the panel is gone.
    std::string ObjectName() const;

    void Hide();
    void RemoveStack() { Hide(); }
    // Shown and blocking, with the title bar's term set to this entry's title ("NULL" for none).
    void Show(engine::Localize* txtTile);
    // Shown and blocking; the title bar is left alone.
    void ShowPanel();
};

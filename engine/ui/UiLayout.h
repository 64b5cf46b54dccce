#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class UiLayoutKind {
    Row,     // children side by side, left to right
    Column,  // children one under another, top to bottom
    Fit,     // every child fills the parent
};

// How an object places those of its children that have no UiRect of their own, inside
// its rectangle less padding. In a row or a column each child takes childLength along
// the line (0: the line is shared equally) and the whole breadth across it, spacing
// apart; a child that has a UiRect is placed by it and takes no share.
class UiLayout : public Component {
public:
    UiLayout() { SetReceivesFrames(false); }

    UiLayoutKind kind = UiLayoutKind::Column;
    float spacing = 0;
    float padding = 0;
    float childLength = 0;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "flow/home/PanelBase.h"

// Stands in for the rating popup until the economy work replaces it: the ads controller
// holds it on its own object, so it opens over either scene; opening shows it and is
// recorded, the answers (the store page, the feedback mail, the key "RateUs") are the
// economy's.
class PopupRate : public PanelBase {
public:
    std::vector<std::string> calls;

    using PanelBase::OpenPanel;
    void OpenPanel();
};

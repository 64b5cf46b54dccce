#pragma once

#include <optional>

#include "core/records/IapElement.h"
#include "flow/home/PanelBase.h"

// Stands in for the pack offer until the economy work replaces it: shows the pack it is
// given as a popup and keeps it.
class PackMainController : public PanelBase {
public:
    std::optional<IapElement> shownPack;

    void SetData(const IapElement& pack);
};

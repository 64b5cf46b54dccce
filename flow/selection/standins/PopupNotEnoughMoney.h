#pragma once

#include "core/records/UnlockType.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Localize;
class Text;
}  // namespace engine

// Stands in for the not-enough-money popup until the economy work builds it: it only
// prepares its message for the currency that is short.
class PopupNotEnoughMoney : public PanelBase {
public:
    engine::Localize* lcInfor = nullptr;
    engine::Text* txtBonus = nullptr;  // what the popup's ad would give

    void SetText(UnlockType unlockType);
};

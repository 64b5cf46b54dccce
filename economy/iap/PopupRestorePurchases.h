#pragma once

#include <vector>

#include "core/records/IapEnum.h"
#include "engine/core/Object.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Localize;
class LocalizationParamsManager;
}  // namespace engine

// The notice after a restore of purchases: the names of the products it restored, or that
// there was nothing to restore.
class PopupRestorePurchases : public PanelBase {
public:
    inline static const std::string kTermRestored = "RESTORE_PURCHASES_DONE";  // parameter "packs"
    inline static const std::string kTermNothing = "RESTORE_PURCHASES_NOTHING";

    static engine::Ref<PopupRestorePurchases> THIS;  // the notice that woke last

    engine::Localize* lcMessage = nullptr;
    engine::LocalizationParamsManager* lcParams = nullptr;

    void OnAwake() override;
    void Show(const std::vector<IapEnum>& restored);
    // Shows the registered notice; logged when there is none.
    static void ShowResult(const std::vector<IapEnum>& restored);
};

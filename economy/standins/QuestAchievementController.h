#pragma once

#include "engine/core/Object.h"
#include "flow/home/PanelBase.h"

// Stands in for the quests and achievements panel until the economy work replaces it: it
// registers itself and opens as a page on the tab it is asked for.
class QuestAchievementController : public PanelBase {
public:
    static engine::Ref<QuestAchievementController> THIS;

    int idScene = 0;  // 0 quests, 1 achievements

    void OnAwake() override;
    void ToggleModeClick(int IdScene);
};

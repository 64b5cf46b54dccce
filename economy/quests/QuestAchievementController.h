#pragma once

#include <array>

#include "flow/home/PanelBase.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Localize;
class Transform;
}  // namespace engine

class ScrollerQuest;
class ScrollerAchievement;

// The home screen's quests and achievements panel: two tabs of goal rows with Go and
// Claim buttons and a notification dot per list. It registers in the hub's
// QuestAchievementController slot when it wakes; the lists' progress, claims and sorts
// reach its rows and dots through that slot. When it starts it runs the day's quest reset.
class QuestAchievementController : public PanelBase {
public:
    static constexpr int kQuests = 0;
    static constexpr int kAchievements = 1;

    engine::Localize* lcTitle = nullptr;
    std::array<engine::CanvasGroup*, 2> cgGroupQuest_Achievement{};  // [0] quests, [1] achievements
    ScrollerQuest* scrollQuest = nullptr;
    ScrollerAchievement* scrollAchievement = nullptr;
    engine::GameObject* objNotificationQuest = nullptr;
    engine::GameObject* objNotificationAchievement = nullptr;
    engine::Transform* animationGoAllQuest = nullptr;  // pulsed to point at the quests still open

    void OnAwake() override;
    void Start() override;

    // 0 quests, 1 achievements: switches the tab and opens the panel as a page.
    void ToggleModeClick(int IdScene);
    // Each dot shows exactly while some goal of its list can be claimed.
    void CheckTurnOffNotiQuest();
    void CheckTurnOffNotiAchieve();
    void ClickGoAllQuest();

    // The rows, rebuilt from the hub's lists and shown from the top.
    void ReloadQuestRows();
    void ReloadAchievementRows();
};

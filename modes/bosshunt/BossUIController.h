#pragma once

#include <array>
#include <string>

#include "core/records/BossWithDay.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PanelBossInfor;
class PanelBossReward;
class PanelSkipBoss;

// The boss-hunt page of the home screen. Each weekday has six bosses, hunted in order with
// one ticket a fight; a boss keeps the health it had after its last fight, and its first
// fight starts its hunting time, after which it escapes. Four boxes pay as its health first
// falls to 75, 50, 25 and 0 %: the panel credits them when it opens, in the save that
// records them paid, and the reward popup only shows them; the box that brings tickets
// clears the boss 1 s later. Free tickets come every 30 minutes up to six, and after the
// sixth boss the panel counts down to midnight, when a new hunt begins.
class BossUIController : public PanelBase {
    ENGINE_METHODS();

public:
    static constexpr int kAllDone = 6;  // indexBossHunting once the day's six bosses are done
    static constexpr int kMaxFreeTickets = 6;
    static constexpr int kFreeTicketSeconds = 1800;
    static constexpr float kClearDelay = 1;
    static constexpr int kDrawFrames = 60;  // frames the fighter draw tries before it takes the first owned
    inline static const std::string kTermTotalTime = "TotalTimeHun";
    inline static const std::string kTermRemaining = "TimeRemaining";
    inline static const std::string kTermResetDay = "ResetDayBoss";

    engine::Localize* lcHunting_ResetTime = nullptr;
    engine::LocalizationParamsManager* lcParamTimeHunting_Reset = nullptr;
    engine::LocalizationParamsManager* lcParamPlayerAtk = nullptr;
    engine::LocalizationParamsManager* lcParamPlayerHp = nullptr;
    engine::LocalizationParamsManager* lcParamPlayerMp = nullptr;
    engine::LocalizationParamsManager* lcParamPlayerCrit = nullptr;
    engine::LocalizationParamsManager* lcParamSkipBoss = nullptr;
    engine::LocalizationParamsManager* lcParamTimeFreeTicket = nullptr;
    engine::LocalizationParamsManager* lcParamYourTicket = nullptr;
    engine::LocalizationParamsManager* lcParamBossName = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtReawardGem = nullptr;
    engine::Text* txtRewardTicket = nullptr;
    engine::Image* imgSliderHPBoss = nullptr;
    std::array<engine::Button*, 4> listBtnBoxReward{};
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    int indexBoss = 0;
    BossWithDay dataBoss;
    engine::WaitForSeconds waitOneSec{1};
    std::string stringBuilderHunting;
    std::string stringBuilderFreeTicket;
    engine::GameObject* objFightDisable = nullptr;
    engine::GameObject* objSkipBossDisable = nullptr;
    PanelBossReward* panelBossReward = nullptr;
    PanelBase* panelBoughTicket = nullptr;
    PanelBossInfor* panelBossInfor = nullptr;
    PanelSkipBoss* panelSkipBoss = nullptr;
    int totalRewardGold = 0;
    int totalRewardGem = 0;
    int totalRewardTicket = 0;

    void OnAwake() override;
    void FirstOpenPanel() override;

    void ShowTime();
    static int GetIndexBoss();
    void GetInforBoss();
    void CheckStateReward();
    void ShowHuntingTime();
    void ShowFreeTicketTime();
    void CheckTicketFree();
    void CheckNextBoss();
    void ClearBoss();
    void ShowNewDailyBoss();
    engine::Routine IEShowTimeHunting(float time);
    engine::Routine IEShowResetBoss(float time);
    engine::Routine IEShowTimeFreeTicket(float time);
    engine::Routine CheckIdCharacter();

    // Buttons.
    void ClickFight();
    void SkipBoss();
    void ShowIndexReward(int index);

    // The fight preview's call when its fight starts: one ticket spent, the hunting time
    // started on the boss's first fight.
    void SaveTimeEndHunting();
    void ShowYourTicket();

private:
    void ShowBoss(int number);
    void ShowAllDone();
    void ShowFullHuntingTime();
    void ShowTimeLine(const std::string& term, float seconds);
    void SetCovers(bool fight, bool skip);
    void SetHealthBar(float share);
    void StartCountdown(engine::Coroutine& slot, engine::Routine routine);
    void StopCountdowns();
    void ShowFreeTicketLine(bool shown);
    void CountDefeat();
    static void TakeFirstOwnedFighter();

    engine::Coroutine timeLine_;
    engine::Coroutine freeTicket_;
};

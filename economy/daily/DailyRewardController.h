#pragma once

#include <string>
#include <vector>

#include "core/records/DayReward.h"
#include "economy/daily/DayEmpty.h"
#include "engine/core/Routine.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LocalizationParamsManager;
class Text;
}  // namespace engine

class PopupReward;
class PopupUnlockCharacter;

// The daily login reward: a fixed list of days (the hub's live record), claimed one per
// calendar day of the player's clock, in order, once through. When the home screen starts
// with a claim due the panel opens itself as a popup; the home screen's daily button opens
// it as a page. A claim pays its day (gold, gems and tickets through the reward popup, a
// fighter through the unlock celebration) in the same save that marks it claimed, and
// counts a login for the quests; once every day is claimed, each new calendar day still
// counts one login and the home screen's daily buttons stay grey. Days 7 and 14 pay a
// fighter the player may own already: then they pay 30 gems and 20000 gold instead.
class DailyRewardController : public PanelBase {
public:
    static constexpr size_t kDay7 = 6;
    static constexpr size_t kDay14 = 13;
    static constexpr int kDay7OwnedGems = 30;
    static constexpr int kDay14OwnedGold = 20000;

    std::vector<DayEmpty> listDay;                               // at least as many tiles as the record has days
    PopupReward* popupClaim = nullptr;                           // the registered one when not wired
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;        // the collection screen's when not wired
    engine::LocalizationParamsManager* paramTimeFree = nullptr;  // "time"
    engine::Coroutine coroutineDelay;
    DayReward dayReward_Cur;
    std::string stringBuilder;
    engine::WaitForSeconds waitOneSec{1};
    engine::GameObject* objTextAvailable = nullptr;
    engine::GameObject* objClose = nullptr;
    bool isCanGetDaily = false;
    engine::Image* imgCharacterDay7 = nullptr;
    engine::Image* imgCharacterDay14 = nullptr;
    engine::Text* txtValueDay7 = nullptr;
    engine::Text* txtValueDay14 = nullptr;
    engine::Button* btnClaim = nullptr;

    void OnAwake() override;
    void Start() override;
    void FirstOpenPanel() override;

    void Show_DailyReward();
    void CheckRewardCharacter();
    void Reload();
    void Button_Claim();
    // The countdown to the next local midnight, when the next day opens.
    void ShowTime();

private:
    void OpenAsPopup();
    void OpenClaim(const DayReward& day);
    void CloseClaim();
    void CountLogin();
    void SwapOwnedFighter(size_t position, RewardType type, int value, engine::Image* image, engine::Text* text);
    engine::Routine IeShowTime(float time);
    engine::Routine Delay_Time_Count_Down(float time);
    PopupUnlockCharacter* UnlockPopup() const;

    engine::Coroutine countdown_;
};

/*
 * Decides whether a daily reward is due, pays it and counts down to the next one. Show_DailyReward
 * chooses the state from the stored record: dayCurrent is the index of the day to claim, and
 * dayLast tells whether the player's clock has reached another day. Button_Claim closes the claim,
 * credits the reward, advances the record and restarts the countdown. When that runs out,
 * IeShowTime opens the claim again if a day is left.
 */
#include "economy/daily/DailyRewardController.h"

#include "core/ObjectPooling.h"
#include "core/hub/DayChange.h"
#include "core/hub/RecordStore.h"
#include "economy/currency/CurrencySprites.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "economy/reward/PopupReward.h"
#include "economy/spin/CollectionPopups.h"
#include "economy/spin/CountdownText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "engine/os/OS.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

// Seconds from now to the next midnight of the player's clock.
float SecondsToMidnight() {
    const engine::DateTime now = engine::OS::Now();
    // Built with the same UTC offset as now, so midnight is the player's own. At 23:59:30 the
    // result is 30.
    const auto today = engine::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 0, 0, 0, now.offsetMinutes());
    return static_cast<float>(today->AddDays(1).SecondsSince(now));
}

bool IsOtherDayThanLast(const DailyRewardData& record) {
    return DayChange::IsOtherDay(record.dayLast, engine::OS::Now());
}

void StoreRecord(const DailyRewardData& record) {
    RecordStore::Write(ObjectPooling::kDailyReward, engine::Json::Write(record));
}

// Runs on a claim and, once the days are used up, from CountLogin, so logins still count after the
// last reward.
void CountLoginGoals(ObjectPooling& hub) {
    hub.questData.SetProgress(QuestAchievementEnum::QuestLoginGame, 1, true);
    hub.achievementData.SetProgress(QuestAchievementEnum::AchieLogin7Day, 1, true);
}

void GreyHomeButtons() {
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->DisableDailyReward();
}

}  // namespace

// The countdown rewrites this buffer each second; the space is reserved once in advance.
void DailyRewardController::OnAwake() { stringBuilder.reserve(20); }

void DailyRewardController::Start() { Show_DailyReward(); }

// Fighters already owned are swapped first, so that the tiles show the replacement reward.
void DailyRewardController::FirstOpenPanel() {
    CheckRewardCharacter();
    Reload();
}

void DailyRewardController::Show_DailyReward() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Daily reward: no data hub");
        return;
    }
    DailyRewardData& record = hub->m_dailyRewardData;
    // Tests for a stored record rather than dayLast, since nothing has been written before the
    // first claim.
    if (!RecordStore::Has(ObjectPooling::kDailyReward)) {
        // Never claimed: the first day is due, and the panel looks again just after midnight.
        if (const DayReward* day = record.GetDayReward()) OpenClaim(*day);
        OpenAsPopup();
        // Drops a timer still waiting from an earlier call, so that just one is pending.
        if (coroutineDelay) StopCoroutine(coroutineDelay);
        coroutineDelay = StartCoroutine(Delay_Time_Count_Down(SecondsToMidnight()));
        return;
    }
    const bool otherDay = IsOtherDayThanLast(record);
    if (record.dayCurrent < static_cast<int>(record.listDay.size())) {
        const DayReward* day = record.GetDayReward();
        if (!day) return;
        // Already claimed today: the claim stays closed and the countdown runs, without opening
        // the popup.
        if (!otherDay) {
            dayReward_Cur = *day;
            CloseClaim();
            ShowTime();
        } else {
            OpenClaim(*day);
            OpenAsPopup();
        }
        return;
    }
    // The days are used up. dayLast is still moved on by CountLogin, so a second call on the same
    // day does not count the login again.
    GreyHomeButtons();
    if (otherDay) CountLogin();
}

void DailyRewardController::OpenAsPopup() { OpenPanel(ClassStack::kPopup, false); }

void DailyRewardController::CountLogin() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    RecordStore::Batch batch;
    hub->m_dailyRewardData.dayLast = engine::OS::Now().ToString();
    StoreRecord(hub->m_dailyRewardData);
    CountLoginGoals(*hub);
    batch.Commit();
}

// Hides the close button and the countdown while a reward is waiting; CloseClaim brings both back.
void DailyRewardController::OpenClaim(const DayReward& day) {
    dayReward_Cur = day;
    isCanGetDaily = true;
    SetShown(objTextAvailable, false);
    SetShown(objClose, false);
    if (btnClaim) btnClaim->interactable = true;
}

void DailyRewardController::CloseClaim() {
    isCanGetDaily = false;
    SetShown(objTextAvailable, true);
    SetShown(objClose, true);
    // The countdown writes its first value after a second, so the old time is cleared until then.
    if (paramTimeFree) paramTimeFree->SetParameterValue("time", "");
    if (btnClaim) btnClaim->interactable = false;
}

void DailyRewardController::Button_Claim() {
    // With nothing to claim, the button acts as a step back.
    if (!isCanGetDaily) {
        if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    DailyRewardData& record = hub->m_dailyRewardData;
    const DayReward* due = record.GetDayReward();
    if (!due) {
        CloseClaim();
        return;
    }
    // The live day, so a fighter already owned pays what replaced it when the panel opened.
    dayReward_Cur = *due;
    const RewardElement line = dayReward_Cur.reward;
    // Closed before anything is paid, so another press takes the branch at the top instead of
    // paying twice.
    CloseClaim();
    PopupUnlockCharacter* celebration = nullptr;
    {
        // The login goals, the payment and the advance to the next day are written within one
        // batch, which ends at Commit.
        RecordStore::Batch batch;
        CountLoginGoals(*hub);
        if (line.typeReward == RewardType::Character) {
            celebration = CelebrationFor(popupUnlockCharacter, "Daily reward");
            // The celebration unlocks the fighter and saves the collection.
            if (celebration) celebration->SetData(line.valueReward);
        } else {
            PopupReward::CreditLines({line}, hub->UserEmpty);
            hub->SaveUserEmpty();
        }
        record.Set_Claim_Reward();
        record.SetNextDay();
        record.dayLast = engine::OS::Now().ToString();
        StoreRecord(record);
        batch.Commit();
    }
    Reload();
    // Popups open after the commit, so the reward is already recorded whichever popup appears.
    if (celebration) {
        celebration->OpenPanel(ClassStack::kPopup, false);
    } else if (line.typeReward != RewardType::Character) {
        if (PopupReward* popup = popupClaim ? popupClaim : ObjectPooling::PopupReward.get()) {
            popup->OpenPopupOwed({line}, TypeRewardPopup::RewardX2, false);
        } else {
            engine::Log::Error("Daily reward: no reward popup to show the day's reward; it is credited");
        }
    }
    if (record.dayCurrent >= static_cast<int>(record.listDay.size())) GreyHomeButtons();
    // Also started after the last day; IeShowTime then finds no day left and opens nothing.
    ShowTime();
}

void DailyRewardController::CheckRewardCharacter() {
    SwapOwnedFighter(kDay7, RewardType::Gem, kDay7OwnedGems, imgCharacterDay7, txtValueDay7);
    SwapOwnedFighter(kDay14, RewardType::Gold, kDay14OwnedGold, imgCharacterDay14, txtValueDay14);
}

// Replaces a fighter prize with currency if the day is unclaimed and the fighter is already
// unlocked. The change is made in the live record, which is what Button_Claim pays from. Calling
// it again does nothing, because the reward is no longer a fighter.
void DailyRewardController::SwapOwnedFighter(size_t position, RewardType type, int value, engine::Image* image,
                                             engine::Text* text) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || position >= hub->m_dailyRewardData.listDay.size()) return;
    DayReward& day = hub->m_dailyRewardData.listDay[position];
    if (day.rewardState == DailyRewardState::CLAIMED || day.reward.typeReward != RewardType::Character) return;
    const ElementDataCharacter* fighter = hub->GetDataCollectElementById(day.reward.valueReward);
    if (!fighter || fighter->unlockType != UnlockType::None) return;
    day.reward = RewardElement(type, value);
    if (image) {
        // The sprite table is used with gold at 0 and gems at 1.
        image->sprite = kGoldGemSprites[type == RewardType::Gold ? 0 : 1];
        image->SetNativeSize();
    }
    if (text) text->text = std::to_string(value);
}

void DailyRewardController::Reload() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    if (!hub || !home) return;
    const std::vector<DayReward>& days = hub->m_dailyRewardData.listDay;
    if (listDay.size() < days.size()) {
        engine::Log::Error("Daily reward: " + std::to_string(listDay.size()) + " tiles for " +
                           std::to_string(days.size()) + " days; the last are not shown");
    }
    // Stops at the shorter of the two lists, so spare tiles are left untouched.
    for (size_t i = 0; i < days.size() && i < listDay.size(); ++i)
        listDay[i].SetData(days[i], home->sprClaim_UnClaimDaily);
}

void DailyRewardController::ShowTime() {
    // Stops the earlier countdown first; otherwise two would write to the same text.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(IeShowTime(SecondsToMidnight()));
}

// Counts down one second at a time. Started with 3, it writes 2, then 1, and at 0 looks at the
// clock instead of writing.
engine::Routine DailyRewardController::IeShowTime(float time) {
    while (true) {
        time -= 1;
        co_await waitOneSec;
        if (time <= 0) {
            const ObjectPooling* hub = ObjectPooling::THIS.get();
            if (!hub) break;
            // The player's clock decides: until it shows another day than the last claim's, the
            // claim stays closed and the clock is looked at again every second. An unreadable
            // last day opens it now.
            const std::string& last = hub->m_dailyRewardData.dayLast;
            if (engine::DateTime::Parse(last) && !IsOtherDayThanLast(hub->m_dailyRewardData)) {
                // The next pass lowers this to 0 and waits a second, so the check above is
                // repeated.
                time = 1;
                continue;
            }
            break;
        }
        WriteCountdown(stringBuilder, time);
        if (paramTimeFree) paramTimeFree->SetParameterValue("time", stringBuilder);
    }
    // Cleared because the routine is about to end, so ShowTime does not try to stop it later.
    countdown_ = {};
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) co_return;
    const DailyRewardData& record = hub->m_dailyRewardData;
    // After the last claim dayCurrent equals the number of days, and the claim stays closed.
    if (record.dayCurrent >= 0 && record.dayCurrent < static_cast<int>(record.listDay.size())) {
        OpenClaim(record.listDay[static_cast<size_t>(record.dayCurrent)]);
    }
}

engine::Routine DailyRewardController::Delay_Time_Count_Down(float time) {
    // The extra second carries the wait past midnight, so the clock already shows the new day.
    co_await engine::WaitForSeconds(time + 1);
    coroutineDelay = {};
    // If there is still no stored record, this opens the first day again and sets a new timer for
    // the following midnight.
    Show_DailyReward();
}

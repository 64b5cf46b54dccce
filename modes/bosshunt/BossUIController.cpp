/*
 * Runs the boss-hunt page from the saved player record. ShowTime brings the record up to today,
 * pays the boxes owed and fills two countdown slots, one for the hunt or the wait for midnight,
 * one for the free ticket. When a countdown ends, its step changes the record, redraws the page
 * and may start the next countdown, so the page moves on without being reopened. GetInforBoss has
 * to run before CheckStateReward, because it may replace yesterday's boss, health and boxes. Fight
 * results arrive through the stored health share, which this code reads and otherwise only sets
 * back to 1.
 */
#include "modes/bosshunt/BossUIController.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/reward/PopupReward.h"
#include "economy/spin/CountdownText.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/os/OS.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/FighterArt.h"
#include "modes/bosshunt/BossHuntDay.h"
#include "modes/bosshunt/BossHuntLabels.h"
#include "modes/bosshunt/BossHuntLookup.h"
#include "modes/bosshunt/PanelBossInfor.h"
#include "modes/bosshunt/PanelBossReward.h"
#include "modes/bosshunt/PanelSkipBoss.h"
#include "services/AnalyticsLogEvent.h"

// Registers ClearBoss under the text that CheckStateReward gives to Invoke and IsInvoking; a
// rename has to change all of them together.
ENGINE_DEFINE_METHODS(BossUIController, PanelBase, engine::Method("ClearBoss", &BossUIController::ClearBoss))

namespace {

using BossHuntLabels::SetValue;
using engine::DateTime;

// Null while no hub exists, so a step tests the result before it touches the record.
ObjectPooling* Hub() { return ObjectPooling::THIS.get(); }

// A stored date text, or now (stored back and saved) when it cannot be read.
DateTime ReadOrRepair(std::optional<std::string>& text, ObjectPooling& hub, const char* what) {
    const DateTime now = engine::OS::Now();
    if (auto parsed = DateTime::Parse(text.value_or(""))) return parsed.value();
    engine::Log::Error(std::string("Boss panel: the stored ") + what + " is no round-trip date; taken as now");
    text = now.ToString();
    hub.SaveUserEmpty();
    return now;
}

}  // namespace

void BossUIController::OnAwake() {
    // The countdowns rewrite these two buffers every second; reserving once spares them growing
    // while the text stays within 25 characters.
    stringBuilderHunting.reserve(25);
    stringBuilderFreeTicket.reserve(25);
}

void BossUIController::FirstOpenPanel() {
    ShowTime();
    // Drawing a fighter can take up to 60 frames, so it runs beside the page and does not hold up
    // the opening.
    StartCoroutine(CheckIdCharacter());
    if (auto* chooser = UICanvas::ChooseFighter::ScrollController::THIS.get()) chooser->isChangeHeroBossHun = false;
}

int BossUIController::GetIndexBoss() { return BossHuntDay::WeekdayIndex(engine::OS::Now()); }

void BossUIController::ShowTime() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // Both old countdowns go first, as one left running would keep writing into the labels filled
    // below.
    StopCountdowns();
    indexBoss = GetIndexBoss();
    const UserEmpty& player = hub->UserEmpty;
    // A count of 6 ends the page only if it belongs to today's hunt; yesterday's 6 falls through
    // to GetInforBoss, which starts again at boss 0.
    if (player.indexBossHunting >= kAllDone && BossHuntDay::IsHuntOf(player, engine::OS::Now())) {
        ShowAllDone();
    } else {
        GetInforBoss();
        CheckStateReward();
        // Covers first: a hunting time already over shows the day's end at once.
        SetCovers(false, hub->UserEmpty.indexBossHunting >= BossHuntLookup::kLastBoss);
        ShowFreeTicketTime();
        ShowHuntingTime();
    }
    // Comes last because the steps above may have credited tickets, from boxes or from free-ticket
    // periods, and the label must show the sum.
    ShowYourTicket();
}

void BossUIController::GetInforBoss() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    const DateTime now = engine::OS::Now();
    indexBoss = BossHuntDay::WeekdayIndex(now);
    if (!BossHuntDay::IsHuntOf(player, now)) {
        // A new day's hunt: the last one's boss, boxes and hunting time are left behind.
        RecordStore::Batch save;
        // Preference and record change under one batch, so the new hunt's start is stored
        // together. The fight time goes back to 0 so the new boss does not inherit seconds.
        engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey, 0);
        BossHuntDay::MarkBegun(now);
        player.indexBossHunting = 0;
        player.percentHpBossHunting = 1;
        player.indexBossWeak = indexBoss;
        // -1 means no box paid yet; CheckStateReward starts at the next one, box 0.
        player.indexRewardBossRecieve = -1;
        player.dateTimeEndHunting.reset();
        hub->SaveUserEmpty();
    }
    if (const BossWithDay* day = BossHuntLookup::Day(hub->bossData, indexBoss)) dataBoss = *day;
    // Read only after the reset above, which may just have changed the number to 0.
    const int number = player.indexBossHunting;
    ShowBoss(number);
    SetValue(lcParamSkipBoss, std::to_string(BossHuntLookup::TicketsToSkip(hub->bossData, number)));
}

// Looks the boss up under indexBoss, so callers set that weekday first. If the asset lacks the
// boss, the art and labels keep what they showed before.
void BossUIController::ShowBoss(int number) {
    ObjectPooling* hub = Hub();
    const CharacterPrivateData* boss = hub ? BossHuntLookup::Boss(hub->bossData, indexBoss, number) : nullptr;
    if (!boss) return;
    FighterArt::ShowIdle(skeletonPlayer, *boss,
                         skeletonPlayer ? skeletonPlayer->transform->localScale() : engine::Vector3::one());
    BossHuntLabels::FillStats(*boss, lcParamPlayerHp, lcParamPlayerMp, lcParamPlayerAtk, lcParamPlayerCrit);
    const BossHuntLookup::ShownReward reward = BossHuntLookup::Shown(hub->bossData, number);
    if (txtRewardGold) txtRewardGold->text = std::to_string(reward.gold);
    if (txtReawardGem) txtReawardGem->text = std::to_string(reward.gem);
    if (txtRewardTicket) txtRewardTicket->text = std::to_string(reward.ticket);
    BossHuntLabels::SetBossName(lcParamBossName, number, boss->strName);
}

void BossUIController::CheckStateReward() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    const float share = player.percentHpBossHunting;
    totalRewardGold = totalRewardGem = totalRewardTicket = 0;
    // A fresh boss at share 1 gives -1, so the loop below has no box to pay and the method only
    // clears the totals and fills the bar.
    const int reached = BossHuntLookup::ReachedBox(share);
    const bool defeated = share <= 0;
    SetHealthBar(share);

    // The kill box is already paid, so only the clear remains. The IsInvoking test keeps a second
    // opening within the delay from queuing another ClearBoss, which would move the boss number on
    // twice.
    if (defeated && player.indexRewardBossRecieve >= BossHuntLookup::kKillBox) {
        // Paid in an earlier session that ended before the clear.
        if (!IsInvoking("ClearBoss")) Invoke("ClearBoss", kClearDelay);
        return;
    }
    const int number = player.indexBossHunting;
    // Pays the boxes between the last one paid and the one reached. With box 0 paid and the share
    // now 0.2, reached is 2, so boxes 1 and 2 are added together.
    for (int box = player.indexRewardBossRecieve + 1; box <= reached; ++box) {
        const auto lines = BossHuntLookup::BoxLines(hub->bossData, number, box);
        totalRewardGold += BossHuntLookup::LineValue(lines, 0);
        totalRewardGem += BossHuntLookup::LineValue(lines, 1);
        totalRewardTicket += BossHuntLookup::LineValue(lines, 2);
    }
    // Gold also serves as the sign that something is owed: a total of 0 returns before any credit
    // or change of the paid box. A box in the asset therefore needs a gold line to be paid.
    if (totalRewardGold == 0) {
        if (defeated) engine::Log::Error("Boss panel: the defeated boss's boxes pay no gold; it stays uncleared");
        return;
    }
    // Gold and gems have a line even at 0 gems; tickets get one only when there are some.
    std::vector<RewardElement> lines{{RewardType::Gold, totalRewardGold}, {RewardType::Gem, totalRewardGem}};
    if (totalRewardTicket != 0) {
        lines.emplace_back(RewardType::Ticket, totalRewardTicket);
        totalRewardTicket = 0;
        Invoke("ClearBoss", kClearDelay);
    }
    // Owed: credited here, with the box index and the defeat, in one save; the popup shows them.
    {
        RecordStore::Batch save;
        player.indexRewardBossRecieve = reached;
        PopupReward::CreditLines(lines, player);
        // Must run while indexBossHunting still names the beaten boss; ClearBoss moves it on a
        // second later.
        if (defeated) CountDefeat();
        hub->SaveUserEmpty();
    }
    // Opened after the save, so a missing popup costs the player the display and not the reward.
    if (PopupReward* popup = ObjectPooling::PopupReward.get()) {
        popup->OpenPopupOwed(lines, TypeRewardPopup::Claim, false);
    } else {
        engine::Log::Error("Boss panel: no reward popup; the boxes are credited unshown");
    }
}

// Changes the record without saving it: CheckStateReward has checked the hub and saves the defeat
// together with the reward.
void BossUIController::CountDefeat() {
    UserEmpty& player = Hub()->UserEmpty;
    const int number = player.indexBossHunting;
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) {
        char event[32];
        // The event counts bosses from 1: number 0 logs BOSSHUNT_BOSS01_PASS.
        std::snprintf(event, sizeof event, "BOSSHUNT_BOSS%02d_PASS", number + 1);
        analytics->LogEventWithString(event);
    }
    // ClearBoss sets this time to 0, so it has to be read before that runs.
    const int seconds = engine::PlayerPrefs::GetInt(BossHuntDay::kTimeBestKey);
    if (player.listTimeShoterFightBoss.size() < static_cast<size_t>(BossHuntLookup::kBossesPerDay)) {
        // A shorter list keeps the times it has and gains zeros up to six places.
        player.listTimeShoterFightBoss.resize(BossHuntLookup::kBossesPerDay, 0);
    }
    if (number >= 0 && number < BossHuntLookup::kBossesPerDay) {
        int& best = player.listTimeShoterFightBoss[static_cast<size_t>(number)];
        // 0 stands for no time yet, hence the separate test. A first win in 95 s stores 95; a
        // later 120 leaves it, and 80 replaces it.
        if (best == 0 || seconds < best) best = seconds;
    }
    player.totalBossDefeated += 1;
}

void BossUIController::ShowHuntingTime() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    const auto& end = hub->UserEmpty.dateTimeEndHunting;
    // No stored end means the boss has not been fought yet, so its time is shown in full and does
    // not run.
    if (!end || end->empty()) {
        ShowFullHuntingTime();
        return;
    }
    const auto parsed = DateTime::Parse(*end);
    if (!parsed) engine::Log::Error("Boss panel: the stored hunting end is no round-trip date; counted from 0");
    // Seconds from now to the end, negative once it has passed. With 0 or less the countdown ends
    // on its first pass and goes straight to CheckNextBoss, which is also the way out for an
    // unreadable date.
    const float seconds = parsed ? static_cast<float>(parsed.value().SecondsSince(engine::OS::Now())) : 0.0f;
    if (lcHunting_ResetTime) lcHunting_ResetTime->SetTerm(kTermRemaining);
    StartCountdown(timeLine_, IEShowTimeHunting(seconds));
}

void BossUIController::ShowFullHuntingTime() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    const int minutes = BossHuntLookup::HuntingMinutes(hub->bossData, indexBoss, hub->UserEmpty.indexBossHunting);
    if (lcHunting_ResetTime) lcHunting_ResetTime->SetTerm(kTermTotalTime);
    WriteCountdown(stringBuilderHunting, static_cast<float>(minutes) * 60);
    SetValue(lcParamTimeHunting_Reset, stringBuilderHunting);
}

// Takes the ticket without checking the count; ClickFight opens the preview only while there is at
// least one.
void BossUIController::SaveTimeEndHunting() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    player.yourTicket -= 1;
    // Only the first fight sets the end. With 30 minutes and a start at 12:00 it is 12:30, and a
    // second fight at 12:10 leaves it there.
    if (!player.dateTimeEndHunting || player.dateTimeEndHunting->empty()) {
        // Uses the weekday saved when the hunt began, not today's, so a fight begun after midnight
        // still gets its own boss's time.
        const int minutes =
            BossHuntLookup::HuntingMinutes(hub->bossData, player.indexBossWeak, player.indexBossHunting);
        player.dateTimeEndHunting = engine::OS::Now().AddSeconds(static_cast<double>(minutes) * 60).ToString();
    }
    hub->SaveUserEmpty();
}

void BossUIController::CheckNextBoss() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    const DateTime end = ReadOrRepair(player.dateTimeEndHunting, *hub, "hunting end");
    // Whole days since the end, cut toward zero: 30 hours give 1, 20 hours give 0. A countdown
    // that finishes a fraction of a second early gives a small negative value, which also becomes
    // 0.
    const auto days = static_cast<long long>(engine::OS::Now().SecondsSince(end) / 86400.0);
    const auto nextBoss = [&player] {
        player.percentHpBossHunting = 1;
        player.indexRewardBossRecieve = -1;
        player.dateTimeEndHunting.reset();
    };
    // A day or more has passed, so the rest of that hunt is dropped instead of stepping through
    // its bosses one by one.
    if (days > 0) {
        player.indexBossHunting = 0;
        nextBoss();
        hub->SaveUserEmpty();
        ShowNewDailyBoss();
    } else if (player.indexBossHunting < BossHuntLookup::kLastBoss) {
        player.indexBossHunting += 1;
        // Has to precede the two calls below: with the old boss's share still stored,
        // CheckStateReward could pay the new boss's boxes at once.
        nextBoss();
        GetInforBoss();
        CheckStateReward();
        // The next boss's time starts with its first fight, so the full time stands still until
        // then.
        ShowFullHuntingTime();
        SetCovers(false, player.indexBossHunting >= BossHuntLookup::kLastBoss);
        hub->SaveUserEmpty();
    } else {
        // The last boss escaped: the panel waits for midnight, at every opening too.
        ShowAllDone();
    }
}

void BossUIController::ClearBoss() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    // With the count already at 6 there is no boss left to clear, and another step would take it
    // past kAllDone.
    if (player.indexBossHunting > BossHuntLookup::kLastBoss) return;
    RecordStore::Batch save;
    engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey, 0);
    // Clearing boss 4 leads to 5, the last one; clearing 5 gives 6, which is kAllDone.
    player.indexBossHunting += 1;
    player.dateTimeEndHunting.reset();
    if (player.indexBossHunting <= BossHuntLookup::kLastBoss) {
        player.percentHpBossHunting = 1;
        player.indexRewardBossRecieve = -1;
        GetInforBoss();
        SetHealthBar(1);
        // The beaten boss's countdown would overwrite the full time written next. This stops the
        // free-ticket countdown too, so ShowFreeTicketTime below starts that again.
        StopCountdowns();
        ShowFullHuntingTime();
        SetCovers(false, player.indexBossHunting >= BossHuntLookup::kLastBoss);
        ShowFreeTicketTime();
    } else {
        ShowAllDone();
    }
    hub->SaveUserEmpty();
}

void BossUIController::ShowNewDailyBoss() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // A countdown ends a second after its last shown second, which can fall just before
    // midnight: today's finished hunt then waits on until the day has turned.
    const DateTime now = engine::OS::Now();
    if (BossHuntDay::IsHuntOf(hub->UserEmpty, now)) {
        // The added second keeps this from calling itself without a pause. With 0.4 s left, a
        // countdown of 0.4 would end on its first pass and return here; 1.4 shows once, waits a
        // second and ends after midnight.
        ShowTimeLine(kTermResetDay, BossHuntDay::SecondsToMidnight(now) + 1);
        return;
    }
    // The day has turned, so this resets the record to boss 0 before the calls below read it.
    GetInforBoss();
    CheckStateReward();
    ShowFullHuntingTime();
    SetCovers(false, false);
}

void BossUIController::ShowAllDone() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // Stops both slots, so the free-ticket countdown is started again below: tickets keep coming
    // while the hunt is over.
    StopCountdowns();
    SetCovers(true, true);
    ShowFreeTicketTime();
    ShowTimeLine(kTermResetDay, BossHuntDay::SecondsToMidnight(engine::OS::Now()));
    indexBoss = GetIndexBoss();
    if (const BossWithDay* day = BossHuntLookup::Day(hub->bossData, indexBoss)) dataBoss = *day;
    // The page keeps showing the day's sixth boss with an empty bar, whether it was beaten or
    // escaped.
    ShowBoss(BossHuntLookup::kLastBoss);
    SetHealthBar(0);
}

void BossUIController::ShowTimeLine(const std::string& term, float seconds) {
    if (lcHunting_ResetTime) lcHunting_ResetTime->SetTerm(term);
    StartCountdown(timeLine_, IEShowResetBoss(seconds));
}

void BossUIController::SetCovers(bool fight, bool skip) {
    SetShown(objFightDisable, fight);
    SetShown(objSkipBossDisable, skip);
}

void BossUIController::SetHealthBar(float share) {
    if (imgSliderHPBoss) imgSliderHPBoss->SetFillAmount(share);
    for (int box = 0; box < BossHuntLookup::kBoxes; ++box) {
        if (engine::Button* button = listBtnBoxReward[static_cast<size_t>(box)]) {
            button->interactable = BossHuntLookup::IsBoxOpen(box, share);
        }
    }
}

void BossUIController::StartCountdown(engine::Coroutine& slot, engine::Routine routine) {
    // Two countdowns on one slot would write to the same label in turn and run their end step
    // twice.
    if (slot) StopCoroutine(slot);
    // Emptied before the start, so that a filled slot afterwards can only mean the end step put a
    // newer countdown there.
    slot = {};
    // A countdown whose end comes at once runs its end step inside StartCoroutine, and that
    // step may have put the next countdown in the slot already.
    const engine::Coroutine started = StartCoroutine(std::move(routine));
    if (!slot) slot = started;
}

void BossUIController::StopCountdowns() {
    if (timeLine_) StopCoroutine(timeLine_);
    if (freeTicket_) StopCoroutine(freeTicket_);
    timeLine_ = {};
    freeTicket_ = {};
}

void BossUIController::ShowFreeTicketLine(bool shown) {
    if (lcParamTimeFreeTicket) SetShown(lcParamTimeFreeTicket->gameObject, shown);
}

void BossUIController::ShowYourTicket() {
    if (const ObjectPooling* hub = Hub()) SetValue(lcParamYourTicket, std::to_string(hub->UserEmpty.yourTicket));
}

void BossUIController::ShowFreeTicketTime() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    const DateTime now = engine::OS::Now();
    // Stopped even when no new countdown follows; left running, it would add a ticket past the
    // limit checked here.
    if (freeTicket_) StopCoroutine(freeTicket_);
    freeTicket_ = {};
    if (!player.dateTimeFreeTicket || player.dateTimeFreeTicket->empty()) {
        ShowFreeTicketLine(false);
        player.dateTimeFreeTicket = now.ToString();
        return;
    }
    // Tickets from rewards can lift the count above six; this test then skips the branch, so the
    // room left below is at least 1.
    if (player.yourTicket < kMaxFreeTickets) {
        DateTime start = ReadOrRepair(player.dateTimeFreeTicket, *hub, "free-ticket start");
        double elapsed = now.SecondsSince(start);
        // Happens when the clock was set back. At -100 s the rest below would come to 1900 s,
        // longer than a whole period.
        if (elapsed < 0) {
            engine::Log::Error("Boss panel: the free-ticket period starts after now; it starts again now");
            start = now;
            player.dateTimeFreeTicket = now.ToString();
            elapsed = 0;
        }
        // Pays the full periods that passed while the page was closed, up to the limit. With 2
        // tickets and 4000 s gone, 4000 / 1800 gives 2 more.
        const int earned =
            std::min(static_cast<int>(elapsed) / kFreeTicketSeconds, kMaxFreeTickets - player.yourTicket);
        if (earned > 0) {
            player.yourTicket += earned;
            // Moves the start by the paid periods and not to now, so the remainder still counts:
            // of 4000 s, 3600 are paid and 400 stay.
            start = start.AddSeconds(static_cast<double>(earned) * kFreeTicketSeconds);
            player.dateTimeFreeTicket = start.ToString();
            elapsed = now.SecondsSince(start);
        }
        if (player.yourTicket < kMaxFreeTickets) {
            // Between 1 and 1800, never 0, since the remainder is below 1800: 400 s gone leave
            // 1400.
            const int left = kFreeTicketSeconds - static_cast<int>(elapsed) % kFreeTicketSeconds;
            StartCountdown(freeTicket_, IEShowTimeFreeTicket(static_cast<float>(left)));
            ShowFreeTicketLine(true);
            hub->SaveUserEmpty();
            return;
        }
    }
    ShowFreeTicketLine(false);
    // With the tickets full the period starts over now, so time gone by before this call earns
    // nothing later.
    player.dateTimeFreeTicket = now.ToString();
    hub->SaveUserEmpty();
}

void BossUIController::CheckTicketFree() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    UserEmpty& player = hub->UserEmpty;
    player.yourTicket += 1;
    ShowYourTicket();
    if (player.yourTicket < kMaxFreeTickets) {
        // The next period counts from this moment; the stored start lets ShowFreeTicketTime carry
        // on from it after the page is reopened.
        player.dateTimeFreeTicket = engine::OS::Now().ToString();
        StartCountdown(freeTicket_, IEShowTimeFreeTicket(static_cast<float>(kFreeTicketSeconds)));
        ShowFreeTicketLine(true);
    } else {
        ShowFreeTicketLine(false);
    }
    hub->SaveUserEmpty();
}

// Each countdown takes a second off, then shows the time left, then waits the second; at
// its end it lets go of its handle before its end step, which may start it again.
engine::Routine BossUIController::IEShowTimeHunting(float time) {
    while (true) {
        // The second comes off before the first showing: a time of 3 shows 2 and 1 and ends after
        // two waits, and a time of 1 or less ends without showing anything.
        time -= 1;
        if (time <= 0) {
            timeLine_ = {};
            CheckNextBoss();
            co_return;
        }
        WriteCountdown(stringBuilderHunting, time);
        SetValue(lcParamTimeHunting_Reset, stringBuilderHunting);
        co_await waitOneSec;
    }
}

engine::Routine BossUIController::IEShowResetBoss(float time) {
    while (true) {
        time -= 1;
        if (time <= 0) {
            timeLine_ = {};
            ShowNewDailyBoss();
            co_return;
        }
        WriteCountdown(stringBuilderHunting, time);
        SetValue(lcParamTimeHunting_Reset, stringBuilderHunting);
        co_await waitOneSec;
    }
}

engine::Routine BossUIController::IEShowTimeFreeTicket(float time) {
    while (true) {
        time -= 1;
        if (time <= 0) {
            // Without this, StartCountdown in CheckTicketFree would find the running countdown in
            // the slot and try to stop it from inside itself.
            freeTicket_ = {};
            CheckTicketFree();
            co_return;
        }
        WriteCountdown(stringBuilderFreeTicket, time);
        SetValue(lcParamTimeFreeTicket, stringBuilderFreeTicket);
        co_await waitOneSec;
    }
}

engine::Routine BossUIController::CheckIdCharacter() {
    ObjectPooling* hub = Hub();
    // A fighter chosen before is kept; the draw is for a player who has none set.
    if (!hub || hub->UserEmpty.characterIdBossHun != CharacterID::None) co_return;
    const int entries = static_cast<int>(hub->listElementDataCharacter.size());
    // One draw a frame, at most 60. With one entry or none there is nothing to draw from, and the
    // fallback takes over at once.
    for (int frame = 0; frame < kDrawFrames && entries > 1; ++frame) {
        const int id = engine::Random::Range(1, entries);
        const ElementDataCharacter* record = hub->GetDataCollectElementById(id);
        // Only an entry with unlock type None is accepted; a missing record or another type costs
        // one frame and a new draw.
        if (record && record->unlockType == UnlockType::None) {
            hub->UserEmpty.characterIdBossHun = static_cast<CharacterID>(id);
            co_return;
        }
        co_await engine::NextFrame();
    }
    TakeFirstOwnedFighter();
}

void BossUIController::TakeFirstOwnedFighter() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    for (const ElementDataCharacter& record : hub->listElementDataCharacter) {
        // Takes the first match in list order and passes over the entry that stands for no
        // character, since storing it would leave the choice unset.
        if (record.unlockType == UnlockType::None && record.name != CharacterID::None) {
            engine::Log::Error("Boss panel: the draw found no owned fighter; the first owned one hunts");
            hub->UserEmpty.characterIdBossHun = record.name;
            return;
        }
    }
    engine::Log::Error("Boss panel: the player owns no fighter to hunt with");
}

// Spends nothing: the ticket goes when the preview starts the fight through SaveTimeEndHunting.
// Without a ticket the ticket panel opens instead.
void BossUIController::ClickFight() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    if (hub->UserEmpty.yourTicket <= 0) {
        if (panelBoughTicket) panelBoughTicket->OpenPanel(ClassStack::kPopup, false);
        return;
    }
    const CharacterPrivateData* boss =
        BossHuntLookup::Boss(hub->bossData, hub->UserEmpty.indexBossWeak, hub->UserEmpty.indexBossHunting);
    if (!boss) return;
    if (panelBossInfor) panelBossInfor->OpenPopupFight();
    hub->idNpcChoose = static_cast<int>(boss->name);
}

void BossUIController::SkipBoss() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    // Having exactly the price is enough: 3 tickets pass a price of 3. Nothing is taken here.
    if (hub->UserEmpty.yourTicket < BossHuntLookup::TicketsToSkip(hub->bossData, hub->UserEmpty.indexBossHunting)) {
        if (panelBoughTicket) panelBoughTicket->OpenPanel(ClassStack::kPopup, false);
        return;
    }
    if (panelSkipBoss) panelSkipBoss->ShowSkipBoss();
}

void BossUIController::ShowIndexReward(int index) {
    ObjectPooling* hub = Hub();
    if (!hub || !panelBossReward) return;
    const auto lines = BossHuntLookup::BoxLines(hub->bossData, hub->UserEmpty.indexBossHunting, index);
    // A box without lines opens no popup; this only shows the contents and credits nothing.
    if (lines.empty()) return;
    panelBossReward->OpenPopup(lines, index);
}

/*
 * Runs the lucky wheel: checks and takes the price, rolls and credits the prizes, then turns the
 * wheel and shows what was won. Each way to spin opens a record batch, puts its price or date in
 * it and calls StartSpin, which settles the whole result before the first frame of turning.
 * SpinRotate and HandOver are only the show after that, and HandOver releases the lock that bars
 * another spin. Spins also count towards a second fighter, claimed separately, and a countdown
 * coroutine brings the free spin back.
 */
#include "economy/spin/SpinController.h"

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/currency/CoinGemController.h"
#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "economy/reward/PopupReward.h"
#include "economy/spin/CollectionPopups.h"
#include "economy/spin/CountdownText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "services/AdsController.h"
#include "services/AnalyticsLogEvent.h"

namespace {

// These tell HandOver how the spin was paid for; only kFree has an effect there, restarting the
// free countdown.
constexpr int kFree = 0;
constexpr int kAd = 1;
constexpr int kGold = 2;

void LogEvent(const std::string& name) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(name);
}

void SetValue(engine::LocalizationParamsManager* line, const std::string& parameter, float value) {
    // The cast drops the fraction, so 12.9 is shown as 12.
    if (line) line->SetParameterValue(parameter, std::to_string(static_cast<long>(value)));
}

// Spends through the counters, which save the record; without them straight from the record.
void Spend(bool gold, float amount) {
    // Does not check the balance: callers compare it with the price first. The amount comes in
    // positive and is negated here.
    if (CoinGemController* counters = CoinGemController::THIS.get()) {
        gold ? counters->Change_Gold(-amount) : counters->Change_Gem(-amount);
        return;
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    engine::Log::Error("Lucky spin: no currency counters; the price is taken unshown");
    gold ? hub->UserEmpty.AddGold(-amount) : hub->UserEmpty.AddGem(-amount);
}

}  // namespace

void SpinController::OnAwake() {
    SpinData data = SpinData::Load();
    percentRotate = std::move(data.percentRotate);
    numberGemSpend10Roll = data.numberGemSpend10Roll;
    stringBuilder.reserve(20);
}

void SpinController::Start() {
    // The methods called below use the hub without testing it, so Start must stop here when there
    // is none.
    if (!ObjectPooling::THIS) {
        engine::Log::Error("Lucky spin: no data hub");
        return;
    }
    GetInfor();
    ::UserEmpty& player = ObjectPooling::THIS->UserEmpty;
    if (player.IsCanFreeSpin()) {
        SetShown(objNotificationRotateFree, true);
    } else {
        // The free spin's date is readable here: the check above repairs one that is not.
        const auto last = engine::DateTime::Parse(player.dateTimeFreeSpin.value_or(""));
        // With no readable date the elapsed time is 0, which gives the full wait.
        const double since = last ? engine::OS::Now().SecondsSince(last.value()) : 0;
        SetShown(objNotificationRotateFree, false);
        SetShown(objTimeToFreeRoll, true);
        SetShown(objFree, false);
        // Only the rest of the wait is counted: a spin taken 600 seconds ago leaves
        // kFreeSpinSeconds less 600.
        StartFreeCountdown(kFreeSpinSeconds - static_cast<float>(since));
    }
    // Needs the fighter record that GetInfor fetched above.
    CheckRotateSpin();
}

void SpinController::FirstOpenPanel() { ChangeSpinCharacter(); }

int SpinController::GetIndexRotated() const {
    // A slot's chance is the width of its band, so changing one band's limits changes the odds and
    // may leave a gap or an overlap with its neighbours.
    return SpinData::SlotForRoll(percentRotate, engine::Random::Range(0, SpinData::kRolls));
}

void SpinController::Lock(bool locked) {
    // The flag reads the other way round from its name: true means a spin or its video is under
    // way, and the spin buttons return while it is set.
    isCanRotateSpin = locked;
    SetShown(imgLockSpin, locked);
}

bool SpinController::PrizeFighterLocked() const {
    // Uses the hub unchecked, so callers must know it exists. A fighter with no record counts as
    // not locked, and the wheel then offers gems in its place.
    const ElementDataCharacter* record = ObjectPooling::THIS->GetDataCollectElementById(SpinData::kPrizeFighter);
    return record && record->unlockType != UnlockType::None;
}

void SpinController::ClickSpinRotateFree() {
    if (isCanRotateSpin) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // Asks the record rather than the visible button, so a tap on a stale button cannot spend a
    // spin that is not due.
    if (!hub || !hub->UserEmpty.IsCanFreeSpin()) return;
    LogEvent("SPINNER_FREE");
    SetShown(objNotificationRotateFree, false);
    RecordStore::Batch batch;
    // The date is stamped inside the batch that credits the prize, so the used spin and its prize
    // are saved together.
    hub->UserEmpty.dateTimeFreeSpin = engine::OS::Now().ToString();
    hub->SaveUserEmpty();
    StartSpin(kFree, 1);
    batch.Commit();
}

void SpinController::RollSpinBy300Gold() {
    if (isCanRotateSpin) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    // A balance equal to the price is enough; only less opens the popup, and then nothing is taken
    // or locked.
    if (hub->UserEmpty.golds < kGoldSpinPrice) {
        if (PopupNotEnoughMoney* popup = NotEnoughPopup()) {
            popup->SetText(UnlockType::UnlockCoin);
            popup->OpenPanel(ClassStack::kPopup, false);
        }
        return;
    }
    LogEvent("SPINNER_300_GGOLD");
    // Opened before the price is taken and committed after StartSpin, so the record is not saved
    // with the price gone and the prize missing.
    RecordStore::Batch batch;
    Spend(true, kGoldSpinPrice);
    StartSpin(kGold, 1);
    batch.Commit();
}

void SpinController::ShowAds() {
    if (isCanRotateSpin) return;
    AdsController* ads = ObjectPooling::AdsController.get();
    if (!ads) {
        engine::Log::Error("Lucky spin: no ads controller for the spin video");
        return;
    }
    // Locked before the video is asked for, so that a closing notice arriving during the call
    // still has the last word on the lock.
    Lock(true);
    ads->ShowRewardedAd(TypeAds::FreeSpin, this);
}

void SpinController::RewardWatchVideoToSpin() {
    // Tests isTurning_ and not the lock, because ShowAds has already locked the wheel and testing
    // the lock would refuse every earned spin.
    if (isTurning_ || !ObjectPooling::THIS) {
        engine::Log::Error("Lucky spin: a spin video was earned while the wheel turns; no second spin");
        return;
    }
    LogEvent("SPINNER_WATCH_VIDEO");
    RecordStore::Batch batch;
    StartSpin(kAd, 1);
    batch.Commit();
}

void SpinController::CloseAdNotComplete() {
    // A close that comes while a spin runs (an earned video's close, a late notice) leaves
    // the lock to the prize.
    if (isTurning_) return;
    Lock(false);
}

void SpinController::Roll10Time() {
    if (isCanRotateSpin) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    if (hub->UserEmpty.gems < numberGemSpend10Roll) {
        if (PopupNotEnoughMoney* popup = NotEnoughPopup()) {
            popup->SetText(UnlockType::UnlockGems);
            popup->OpenPanel(ClassStack::kPopup, false);
        }
        return;
    }
    LogEvent("SPINNER_GEM");
    // Tells HandOver that this spin is not the free one, although it is started with kFree;
    // without it the paid ten would restart the free countdown.
    isRoll10Time = true;
    RecordStore::Batch batch;
    Spend(false, numberGemSpend10Roll);
    StartSpin(kFree, kTenSpins);
    batch.Commit();
}

// Turns a slot into the line to credit. Prizes other than a fighter pass through unchanged. A
// fighter is unlocked if still locked, and otherwise replaced by kOwnedFighterGems gems.
RewardElement SpinController::PayRoll(int slot, Prize& prize, bool single) {
    const PercentRoll& roll = percentRotate[static_cast<size_t>(slot)];
    if (roll.rewardSpin != RewardType::Character) return {roll.rewardSpin, roll.valueReward};
    // Switches the prize picture to gems, as the fighter is either owned already or being won now.
    GetLuckyCharacter();
    if (!PrizeFighterLocked()) return {RewardType::Gem, kOwnedFighterGems};
    LogEvent("SPINNER_UNLOCKED_CHARACTERS");
    if (single) {
        // The celebration unlocks the fighter and saves; it shows once the wheel rests.
        if (PopupUnlockCharacter* celebration = UnlockPopup()) celebration->SetData(SpinData::kPrizeFighter);
        // Keeps the fighter out of the reward lines and makes HandOver open the celebration
        // instead of the reward popup.
        prize.celebratesFighter = true;
    } else {
        ObjectPooling* hub = ObjectPooling::THIS.get();
        // Unlocked at once, not at the end, so a second fighter slot in the same ten finds it
        // owned and pays gems.
        hub->GetDataCollectElementById(SpinData::kPrizeFighter)->unlockType = UnlockType::None;
        hub->SaveCollectionData();
    }
    return {RewardType::Character, roll.valueReward};
}

// Called inside the batch of the spin's price: the prize is credited and the spins counted
// in that one save.
void SpinController::StartSpin(int typeRotate, int spins) {
    // Lock and turning flag are set before anything is rolled or paid and stay set until HandOver.
    Lock(true);
    isTurning_ = true;
    // The wheel comes to rest on this first roll; the other nine of a ten appear only in the
    // popup's list.
    currentSpin = GetIndexRotated();
    prize_ = {};
    const bool single = spins == 1;
    const RewardElement first = PayRoll(currentSpin, prize_, single);
    // A celebrated fighter adds no line, so a single spin that wins it credits an empty list.
    if (!prize_.celebratesFighter) prize_.lines.push_back(first);
    // Starts at 1 because the first roll is paid above. With spins at 1 the loop does not run;
    // with 10 it adds nine lines.
    for (int roll = 1; roll < spins; ++roll) {
        const int slot = GetIndexRotated();
        const bool fighterSlot =
            slot == SpinData::kFighterSlot && percentRotate[slot].rewardSpin == RewardType::Character;
        prize_.lines.push_back(fighterSlot
                                   ? PayRoll(slot, prize_, false)
                                   : RewardElement{percentRotate[slot].rewardSpin, percentRotate[slot].valueReward});
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    PopupReward::CreditLines(prize_.lines, hub->UserEmpty);
    // Saved before the wheel moves, so leaving the panel in mid-turn costs the player the show and
    // not the prize.
    hub->SaveUserEmpty();
    hub->questData.SetProgress(QuestAchievementEnum::QuestSpin1Time, static_cast<float>(spins), true);
    hub->achievementData.SetProgress(QuestAchievementEnum::AchieSpin30Time, static_cast<float>(spins), true);
    IncreaseRollSpin(spins);
    StartCoroutine(SpinRotate(typeRotate));
}

engine::Routine SpinController::SpinRotate(int typeRotate) {
    wheel_.Begin(currentSpin, engine::Random::Range(-WheelMotion::kMaxOffset, WheelMotion::kMaxOffset));
    while (wheel_.Turning()) {
        wheel_.Step();
        // Suspends once per step, which spreads the turn over time; the angle is applied after the
        // wait.
        co_await waitTimeSpin;
        if (rectRotate) rectRotate->SetLocalEulerAngles({0, 0, wheel_.Angle()});
    }
    co_await engine::WaitForSeconds(kPrizeDelay);
    HandOver(typeRotate);
}

void SpinController::HandOver(int typeRotate) {
    // Read and cleared first, so the next spin does not inherit it.
    const bool ten = isRoll10Time;
    isRoll10Time = false;
    if (!ten && typeRotate == kFree) {
        SetShown(objTimeToFreeRoll, true);
        SetShown(objFree, false);
        StartFreeCountdown(kFreeSpinSeconds);
    }
    if (prize_.celebratesFighter) {
        if (PopupUnlockCharacter* celebration = UnlockPopup()) celebration->OpenPanel(ClassStack::kPage, true);
    } else if (PopupReward* popup = ObjectPooling::PopupReward.get()) {
        // The lines were credited in StartSpin, so this popup must only show them; paying them
        // here would pay twice.
        popup->OpenPopupOwed(prize_.lines, TypeRewardPopup::RewardX2, false);
    } else {
        engine::Log::Error("Lucky spin: no reward popup to show the prize; it is credited");
    }
    // Released last, once the popup has been opened, so no new spin can replace prize_ while it is
    // still being read.
    isTurning_ = false;
    Lock(false);
}

void SpinController::IncreaseRollSpin(int numberRoll) {
    ElementDataCharacter* record = characterUnlockBySpin;
    if (!record) {
        engine::Log::Error("Lucky spin: no collection record for fighter " + std::to_string(kSpinCountFighter));
        return;
    }
    // A ten counts as ten: a count of 15 becomes 25.
    record->numberUsedSpin += static_cast<float>(numberRoll);
    CheckRotateSpin();
    // Goes to the collection data, a separate save from the player record's; the callers' open
    // batch covers both.
    ObjectPooling::THIS->SaveCollectionData();
    SetValue(lcNumberRoll10Time, "SPINROLL", record->numberUsedSpin);
}

void SpinController::CheckRotateSpin() {
    const ElementDataCharacter* record = characterUnlockBySpin;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!record || !hub) return;
    // Claimable needs enough spins and a reward not yet claimed. With a valueUnlock of 50, 49
    // spins hide the button and 50 show it until isGetRotateSpin is set.
    const bool claimable = record->numberUsedSpin >= record->valueUnlock && !hub->UserEmpty.isGetRotateSpin;
    SetShown(objClaim, claimable);
    if (!claimable) SetValue(lcParamNumberSpin, "SpinRoll", record->numberUsedSpin);
}

void SpinController::ClickClaimCharacter() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = characterUnlockBySpin;
    // Repeats the test behind the button, so a second tap after the claim does nothing.
    if (!hub || !record || hub->UserEmpty.isGetRotateSpin || record->numberUsedSpin < record->valueUnlock) return;
    SetShown(objClaimed, true);
    LogEvent("SPINNER_UNLOCKED_CHARACTER");
    PopupUnlockCharacter* celebration = UnlockPopup();
    {
        RecordStore::Batch batch;
        // The claimed flag and the unlock share one batch, so neither is saved without the other.
        hub->UserEmpty.isGetRotateSpin = true;
        if (celebration) {
            // SetData does the unlocking here; the other branch does it by hand when there is no
            // popup.
            celebration->SetData(kSpinCountFighter);
        } else {
            characterUnlockBySpin->unlockType = UnlockType::None;
            hub->SaveCollectionData();
        }
        hub->SaveUserEmpty();
        batch.Commit();
    }
    // Opened only after the commit, so the celebration shows a claim that is already saved.
    if (celebration) celebration->OpenPanel(ClassStack::kPopup, false);
    // Runs after the flag is set, so it hides the claim button and refreshes the spin count.
    CheckRotateSpin();
}

// Fetches the record that the spin count, claim button and claim all use, so it must run before
// them. The hub must exist.
void SpinController::GetInfor() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    characterUnlockBySpin = hub->GetDataCollectElementById(kSpinCountFighter);
    const ElementDataCharacter* record = characterUnlockBySpin;
    if (!record)
        engine::Log::Error("Lucky spin: no collection record for fighter " + std::to_string(kSpinCountFighter));
    if (const auto stats = hub->dataCharacter.GetPrivateData(kSpinCountFighter)) {
        if (txtName) txtName->text = stats->strName;
        SetValue(lcHp, "value", stats->maxHp);
        SetValue(lcAtk, "value", stats->atk);
        SetValue(lcMp, "value", stats->maxPower);
        SetValue(lcCrit, "value", stats->crit);
    }
    if (record) {
        SetValue(lcNumberRoll10Time, "SPINROLL", record->numberUsedSpin);
        SetShown(objClaimed, record->unlockType == UnlockType::None);
    }
    if (PrizeFighterLocked()) {
        ChangeSpinCharacter();
    } else {
        GetLuckyCharacter();
    }
}

void SpinController::GetLuckyCharacter() {
    // Shows the gems that stand in for the prize fighter; ChangeSpinCharacter puts the portrait
    // back only while that fighter is locked.
    if (imgCharacter) {
        imgCharacter->sprite = sprGems;
        imgCharacter->SetNativeSize();
    }
    if (txtGem) txtGem->text = std::to_string(kOwnedFighterGems);
}

void SpinController::ChangeSpinCharacter() {
    // Checks the hub itself, since FirstOpenPanel calls it directly and PrizeFighterLocked does
    // not check.
    if (!ObjectPooling::THIS || !PrizeFighterLocked()) return;
    if (imgCharacter) imgCharacter->sprite = listCharacterSpin.sprAvatar;
}

void SpinController::StartFreeCountdown(float seconds) {
    // An older countdown is stopped first; two running together would write different times into
    // the same text.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(IeShowTime(seconds));
}

engine::Routine SpinController::IeShowTime(float time) {
    while (true) {
        // Counts down before waiting, so the text shows what is left after each second. From 3 it
        // shows 0:00:02, then 0:00:01, and ends at 0 after three waits. A start of 0 or less ends
        // after one wait.
        time -= 1;
        co_await waitOneSec;
        if (time <= 0) break;
        WriteCountdown(stringBuilder, time);
        if (txtTimeToFree) txtTimeToFree->text = stringBuilder;
    }
    SetShown(objTimeToFreeRoll, false);
    SetShown(objFree, true);
    SetShown(objNotificationRotateFree, true);
    // Drops the handle of the finished routine, so the next StartFreeCountdown does not try to
    // stop it.
    countdown_ = {};
}

PopupNotEnoughMoney* SpinController::NotEnoughPopup() const {
    return NotEnoughFor(m_PopupNotEnoughMoney, "Lucky spin");
}

PopupUnlockCharacter* SpinController::UnlockPopup() const { return CelebrationFor(popupUnlockCharacter, "Lucky spin"); }

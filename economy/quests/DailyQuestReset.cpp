/*
 * Resets the hub's quests when a new day is due. RunIfDue stops early without a hub, without
 * stored quest data or when the kept day is today; otherwise it resets the quests and stamps the
 * day inside one batch. The clock is read once, so the check and the stamp use the same moment.
 */
#include "economy/quests/DailyQuestReset.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "core/hub/DayChange.h"
#include "core/hub/RecordStore.h"
#include "core/records/StaticValue.h"
#include "engine/core/Log.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

bool ResetToday(const engine::DateTime& now) {
    if (!engine::PlayerPrefs::HasKey(DailyQuestReset::kLastResetKey)) return false;
    const std::string last = engine::PlayerPrefs::GetString(DailyQuestReset::kLastResetKey);
    // An unreadable day counts as no reset today, so this run goes ahead and its stamp replaces
    // the bad text.
    if (!engine::DateTime::Parse(last)) {
        engine::Log::Error("Daily quests: the last reset day \"" + last + "\" is unreadable; the quests are reset");
        return false;
    }
    return !DayChange::IsOtherDay(last, now);
}

// Entries that are not quests are ignored, and an empty list counts as holding nothing, so then
// only the day is stamped.
bool HoldsNothingToReset(const DataQuestAchievement& quests) {
    return std::all_of(quests.listQuestAchievementElement.begin(), quests.listQuestAchievementElement.end(),
                       [](const QuestAchievementElement& goal) {
                           return !DataQuestAchievement::IsQuest(goal.questAchievementEnum) ||
                                  (goal.numberMissionComplete == 0 && goal.missionState == MissionState::CannotClaim);
                       });
}

}  // namespace

bool DailyQuestReset::RunIfDue() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Daily quests: no data hub; no reset");
        return false;
    }
    if (!RecordStore::Has(StaticValue::QuestData)) return false;
    const engine::DateTime now = engine::OS::Now();
    if (ResetToday(now)) return false;
    RecordStore::Batch batch;
    if (!HoldsNothingToReset(hub->questData)) hub->questData.ResetQuest();
    engine::PlayerPrefs::SetString(kLastResetKey, now.ToString());
    batch.Commit();
    return true;
}

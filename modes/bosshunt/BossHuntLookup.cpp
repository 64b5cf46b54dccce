/*
 * Turns a weekday, boss number and box into entries of the boss hunt's asset through one shared
 * bounds check, and a health share into a box number.
 */
#include "modes/bosshunt/BossHuntLookup.h"

#include <string>

#include "engine/core/Log.h"

namespace BossHuntLookup {

namespace {

// The result points into the list itself, so it holds only while the asset's list is left
// unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    engine::Log::Error(std::string("Boss hunt: the asset holds no ") + what + " " + std::to_string(index));
    return nullptr;
}

}  // namespace

const BossWithDay* Day(const BossData& data, int weekday) { return At(data.listBossInWeakend, weekday, "weekday"); }

const CharacterPrivateData* Boss(const BossData& data, int weekday, int number) {
    const BossWithDay* day = Day(data, weekday);
    // A missing day ends the chain here, so it logs one error and not two.
    return day ? At(day->listPrivateBossData, number, "boss") : nullptr;
}

int HuntingMinutes(const BossData& data, int weekday, int number) {
    const BossWithDay* day = Day(data, weekday);
    const int* minutes = day ? At(day->listMinuteResetBoss, number, "hunting time of boss") : nullptr;
    return minutes ? *minutes : 0;
}

int TicketsToSkip(const BossData& data, int number) {
    const int* price = At(data.listNumberTicketSkip, number, "skip price of boss");
    return price ? *price : 0;
}

ShownReward Shown(const BossData& data, int number) {
    const int* gold = At(data.totalRewardGold, number, "shown gold of boss");
    const int* gem = At(data.totalRewardGem, number, "shown gems of boss");
    const int* ticket = At(data.totalRewardTicket, number, "shown tickets of boss");
    // The three lists are checked separately: a missing gem entry still leaves the gold shown.
    return {gold ? *gold : 0, gem ? *gem : 0, ticket ? *ticket : 0};
}

std::vector<RewardElement> BoxLines(const BossData& data, int number, int box) {
    const RewarBossDay* boxes = At(data.listRewardBossIndexOfDay, number, "reward boxes of boss");
    const RewardWithPercent* lines = boxes ? At(boxes->listRewardBossPercent, box, "reward box") : nullptr;
    return lines ? lines->listRewardElement : std::vector<RewardElement>{};
}

int LineValue(const std::vector<RewardElement>& lines, size_t position) {
    // A short list is ordinary here, so unlike At this logs nothing.
    return position < lines.size() ? lines[position].valueReward : 0;
}

// The tests must run from the lowest bound up, since 0.2 also passes the later ones. A bound
// belongs to the box it reaches: 0.25 gives 2, 0.26 gives 1.
int ReachedBox(float share) {
    if (share <= 0) return 3;
    if (share <= 0.25f) return 2;
    if (share <= 0.5f) return 1;
    if (share <= 0.75f) return 0;
    return -1;
}

bool IsBoxOpen(int box, float share) { return share > 0.25f * static_cast<float>(box); }

}  // namespace BossHuntLookup

/*
 * Changes the player's balances, answers the two cooldown questions and clears a survival run.
 * Balance changes and date repairs end in Save, which hands the whole record to one handler shared
 * by all records; until SetSaveHandler has run, such changes live in memory only.
 */
#include "core/records/UserEmpty.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"

namespace {

// Built on the first call, so it is ready whatever the order in which static objects are
// initialised.
UserEmpty::SaveHandler& Handler() {
    static UserEmpty::SaveHandler handler;
    return handler;
}

}  // namespace

ENGINE_RESET_HOOK(UserEmpty_SaveHandler, [] { Handler() = nullptr; });

void UserEmpty::SetSaveHandler(SaveHandler handler) { Handler() = std::move(handler); }

bool UserEmpty::IsCanTrial() { return SecondsSinceStored(dateTimeTrial, true) >= 899.0; }

bool UserEmpty::IsCanFreeSpin() { return SecondsSinceStored(dateTimeFreeSpin, false) >= 900.0; }

void UserEmpty::AddGold(float value) {
    golds += value;
    Save();
}

void UserEmpty::AddGem(float value) {
    gems += value;
    Save();
}

void UserEmpty::ResetSurvival() {
    valueIncreaseAttack = 0;
    valueIncreaseMaxHP = 0;
    valueIncreaseCrit = 0;
    valueIncreaseMaxMP = 0;
    valueLifeSteal = 0;
    valueNumberTheFury = 0;
    roundSurvival = 0;
}

// Takes the field by reference because an unreadable date is replaced in the record itself. A date
// later than now gives a negative result, which fails both cooldown checks.
double UserEmpty::SecondsSinceStored(std::optional<std::string>& dateText, bool logParsed) {
    const engine::DateTime now = engine::OS::Now();
    auto parsed = engine::DateTime::Parse(dateText.value_or(""));
    engine::DateTime date;
    if (parsed) {
        date = parsed.value();
    } else {
        engine::Log::Error("UserEmpty: stored date is not a round-trip date; set to one day ago");
        // One day is 86400 s, more than the 899 s and 900 s waits, so the check that met the bad
        // date answers true.
        date = now.AddDays(-1);
        // Must come before Save, or the handler would receive the unreadable text again.
        dateText = date.ToString();
        Save();
    }
    if (logParsed) engine::Log::Info("Parse time to:" + date.ToString());
    return now.SecondsSince(date);
}

void UserEmpty::Save() {
    if (!Handler()) {
        engine::Log::Error("UserEmpty: no save handler registered; the change stays in memory");
        return;
    }
    Handler()(*this);
}

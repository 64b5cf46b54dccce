/*
 * Turns the records of requested ads into JSON with readable names for a report. Each entry
 * carries only the field that fits its format, kind or destination, and the list keeps the order
 * of the records.
 */
#include "services/AdRecord.h"

#include "services/AdKindNames.h"

std::string AdRecord::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Showing:
            return "showing";
        case Outcome::Watched:
            return "watched";
        case Outcome::ClosedEarly:
            return "closed early";
        case Outcome::Skipped:
            return "skipped";
        case Outcome::FailedToShow:
            return "failed to show";
        case Outcome::NotAvailable:
            return "not available";
        case Outcome::Offline:
            return "offline";
        case Outcome::Refused:
            return "refused";
    }
    // Reached only by a value outside the enum, since each outcome returns above.
    return "unknown";
}

nlohmann::ordered_json AdRecord::ToJson(const std::vector<AdRecord>& records) {
    // Made an array explicitly, so that no records give [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AdRecord& record : records) {
        // The ordered type writes the fields in the order they are set here, format first and
        // outcome last.
        nlohmann::ordered_json entry;
        if (record.rewarded) {
            entry["format"] = "rewarded";
            entry["kind"] = std::string(engine::EnumNames<TypeAds>::Name(record.kind));
        } else {
            entry["format"] = "interstitial";
            entry["destination"] = std::string(engine::EnumNames<TypeInterstitial>::Name(record.destination));
        }
        entry["outcome"] = OutcomeName(record.outcome);
        list.push_back(std::move(entry));
    }
    return list;
}

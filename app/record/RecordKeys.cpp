/*
 * Collects the key of each entry under "records" in the report's JSON, keeping order.
 */
#include "app/record/RecordKeys.h"

#include "app/play/PlayReport.h"

std::vector<std::string> RecordKeys(const PlayReport& report) {
    std::vector<std::string> keys;
    for (const auto& record : report.ToJson()["records"]) keys.push_back(record["key"].get<std::string>());
    return keys;
}

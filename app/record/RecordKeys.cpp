#include "app/record/RecordKeys.h"

#include "app/play/PlayReport.h"

std::vector<std::string> RecordKeys(const PlayReport& report) {
    const nlohmann::ordered_json json = report.ToJson();  // named: a range over a part of a temporary dangles
    std::vector<std::string> keys;
    for (const auto& record : json["records"]) keys.push_back(record["key"].get<std::string>());
    return keys;
}

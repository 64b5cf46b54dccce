#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The leaf values that differ between two JSON documents, as "path: before -> after"
// lines ("elementStoryData[2].rewardGoldStory: 100 -> 150"). Numbers are compared as the
// float fields they are read into, so 80 and 80.0 are one value.
class JsonDiff {
public:
    static std::vector<std::string> Changes(const nlohmann::ordered_json& before, const nlohmann::ordered_json& after);
};

// Every saved record's reader on one text, as the game reads its store: a text either
// reads or is refused, and a record that reads writes back to a text that reads to the
// same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/DailyRewardData.h"
#include "core/records/DataPVPOnline.h"
#include "core/records/DataQuestAchievement.h"
#include "core/records/ElementDataCharacter.h"
#include "core/records/IAPDataSave.h"
#include "core/records/MissionStoryMap.h"
#include "core/records/StoryDataSave.h"
#include "core/records/TouramentData.h"
#include "core/records/UserEmpty.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

template <class T>
void ReadAndWriteBack(std::string_view text) {
    const auto read = engine::Json::Read<T>(text);
    if (!read) return;
    const std::string written = engine::Json::Write(read.value());
    const auto again = engine::Json::Read<T>(written);
    if (!again) FuzzFailure("a record written by the game does not read back");
    if (engine::Json::Write(again.value()) != written) FuzzFailure("a record read back writes another text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceEngineLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndWriteBack<StoryDataSave>(text);
    ReadAndWriteBack<TouramentData>(text);
    ReadAndWriteBack<std::vector<MissionStoryMap>>(text);
    ReadAndWriteBack<std::vector<ElementDataCharacter>>(text);
    ReadAndWriteBack<UserEmpty>(text);
    ReadAndWriteBack<DataPVPOnline>(text);
    ReadAndWriteBack<DataQuestAchievement>(text);
    ReadAndWriteBack<IAPDataSave>(text);
    ReadAndWriteBack<DailyRewardData>(text);
    return 0;
}

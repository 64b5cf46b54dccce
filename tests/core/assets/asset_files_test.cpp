#include <gtest/gtest.h>

#include <string>

#include "tests/core/assets/ShippedAssets.h"
#include "tests/support/EngineHarness.h"

namespace {

using enginetest::EngineHarness;
using enginetest::LogCapture;

// Reads the file as T and writes the record back: the two must be the same JSON, so every
// key is a field of the record, in declaration order, with a value of the field's type (a
// misspelt key would be skipped and its field left at the default without a word).
template <class T>
void ExpectReadsBackExactly(const std::string& path, const char* leftOut = nullptr) {
    SCOPED_TRACE(path);
    LogCapture log;
    const auto text = engine::Assets::LoadText(path);
    ASSERT_TRUE(text);
    const auto read = engine::Json::Read<T>(*text);
    ASSERT_TRUE(read) << read.error();
    // A warning means a field of the wrong type, which the game would run with as its default.
    EXPECT_TRUE(log.lines().empty()) << log.All();
    const auto file = engine::Json::Parse(*text);
    auto written = engine::Json::Parse(engine::Json::Write(read.value()));
    ASSERT_TRUE(file && written);
    if (leftOut) written.value().erase(leftOut);
    EXPECT_TRUE(file.value() == written.value());
}

TEST(ShippedAssetFiles, EveryFileIsReadExactlyByItsRecordType) {
    EngineHarness harness;
    ExpectReadsBackExactly<HubDefaults>(HubDefaults::kAssetPath);
    ExpectReadsBackExactly<StoryData>("data/StoryData");
    ExpectReadsBackExactly<TouramentReward>("data/TouramentReward");
    ExpectReadsBackExactly<VersusReward>("data/VersusReward");
    ExpectReadsBackExactly<CreepData>("data/CreepData");
    ExpectReadsBackExactly<BossData>("data/BossData");
    ExpectReadsBackExactly<SurvivalData>("data/SurvivalData");
    ExpectReadsBackExactly<QuestAchievementTemplate>(QuestAchievementTemplate::kAssetPath);
    ExpectReadsBackExactly<std::vector<DataFake>>("Data/FakeData");
    // The default table leaves the last claim out (a file holding one would fail here), so
    // that a new record holds its creation time.
    ExpectReadsBackExactly<DailyRewardData>("data/DailyRewardData", "dayLast");
}

}  // namespace

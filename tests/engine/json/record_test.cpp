/*
 * Checks how types declared with ENGINE_RECORD go to JSON and back. Writing puts the listed fields
 * on one line in their order. Reading starts from a default record and overwrites the fields it
 * finds, so a missing field keeps its default without a word, and an unreadable one keeps it with
 * one logged error naming its path. A wrong type at the top level fails the whole read.
 */
#include "engine/json/Record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::DateTime;
using engine::Json;

// Stored as its number, so Gems is written as 2; the text "Coin" and the float 1.0 are both
// refused on reading.
enum class Unlock { None = 0, Coin = 1, Gems = 2 };

struct Part {
    int value = 0;
    std::string label;
    ENGINE_RECORD(value, label);
    // Lets the tests compare whole records, so a field that changes unexpectedly is noticed
    // without its own check.
    bool operator==(const Part&) const = default;
};

// Member names are deliberately out of alphabetical order.
struct Sample {
    float zGold = 0;
    int count = 0;
    int64_t points = 0;
    bool flag = false;
    double ratio = 0;
    std::string name;
    Unlock unlock = Unlock::None;
    DateTime when;
    Part part;
    std::vector<int> ids;
    std::vector<float> speeds;
    std::vector<Part> parts;
    std::vector<DateTime> history;
    // An empty optional is still written, as null, and null reads back as empty.
    std::optional<std::string> nickname;
    ENGINE_RECORD(zGold, count, points, flag, ratio, name, unlock, when, part, ids, speeds, parts, history, nickname);
    bool operator==(const Sample&) const = default;
};

// The 4 differs from Part's own default of 0, which shows whether a nested record was filled in
// place or built anew.
Part DefaultPart() { return {4, "d"}; }

// Defaults that differ from the type's zero, so a kept default shows.
struct Defaults {
    // The wrong-type cases set this next to the bad field, to show that the rest of the object is
    // still read.
    int marker = 0;
    int count = 5;
    bool flag = true;
    float gold = 1.5f;
    Unlock unlock = Unlock::Gems;
    std::string name = "keep";
    DateTime when = DateTime::Parse("2020-01-01T00:00:00.0000000+00:00").value();
    std::vector<int> ids{9, 9};
    Part part = DefaultPart();
    std::vector<Part> parts{Part{1, "a"}};
    ENGINE_RECORD(marker, count, flag, gold, unlock, name, when, ids, part, parts);
    bool operator==(const Defaults&) const = default;
};

Sample FullSample() {
    Sample s;
    s.zGold = 200;
    s.count = -3;
    // This is 2^53 + 1; a detour through double would bring back 9007199254740992.
    s.points = 9'007'199'254'740'993;  // not representable as a double
    s.flag = true;
    s.ratio = 0.1;
    s.name = "a \"q\" \\ b\nViệt";
    s.unlock = Unlock::Gems;
    s.when = DateTime::Parse("2024-03-05T14:07:09.1234567+07:00").value();
    s.part = {7, "x"};
    s.ids = {1, 2, 3};
    s.speeds = {0.1f, -1e-7f};
    s.parts = {{1, ""}, {2, "two"}};
    s.history = {DateTime::Parse("2026-12-27T14:47:11.0000000-09:30").value()};
    return s;
}

// A whole float keeps its fraction, 200.0, and 0.1f is written as 0.1, not with the digits of its
// double value. Non-ASCII letters stay unescaped.
constexpr const char* FullSampleText =
    R"({"zGold":200.0,"count":-3,"points":9007199254740993,"flag":true,"ratio":0.1,)"
    R"("name":"a \"q\" \\ b\nViệt","unlock":2,"when":"2024-03-05T14:07:09.1234567+07:00",)"
    R"("part":{"value":7,"label":"x"},"ids":[1,2,3],"speeds":[0.1,-1.0e-07],)"
    R"("parts":[{"value":1,"label":""},{"value":2,"label":"two"}],)"
    R"("history":["2026-12-27T14:47:11.0000000-09:30"],"nickname":null})";

TEST(RecordWrite, OneLineInDeclarationOrder) {
    EXPECT_EQ(Json::Write(FullSample()), FullSampleText);
    EXPECT_EQ(Json::Write(Part{}), R"({"value":0,"label":""})");
}

TEST(RecordWrite, ListsOfRecordsAreArrays) {
    const std::vector<Part> parts{{1, "a"}, {2, "b"}};
    EXPECT_EQ(Json::Write(parts), R"([{"value":1,"label":"a"},{"value":2,"label":"b"}])");
    EXPECT_EQ(Json::Write(std::vector<Part>{}), "[]");
}

TEST(RecordRead, ReadsBackEveryField) {
    const auto read = Json::Read<Sample>(FullSampleText);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), FullSample());
    // Dates compare equal whenever their instants match, so a lost offset would slip through the
    // comparison above.
    EXPECT_EQ(read.value().when.offsetMinutes(), 420);

    Sample named = FullSample();
    named.nickname = "Kid";
    EXPECT_EQ(Json::Read<Sample>(Json::Write(named)).value(), named);
    // A new list element starts from Part's own defaults, so the missing value reads as 0.
    EXPECT_EQ(Json::Read<std::vector<Part>>(R"([{"value":1,"label":"a"},{"label":"b"}])").value(),
              (std::vector<Part>{{1, "a"}, {0, "b"}}));
}

TEST(RecordRead, IgnoresUnknownFieldsAndDefaultsMissingOnes) {
    // The capture has to exist before the read, since the last check is that unknown and missing
    // fields log nothing.
    enginetest::LogCapture log;
    const auto read =
        Json::Read<Defaults>(R"({"future":{"x":[1,2]},"count":2,"part":{"label":"z","extra":true},"other":null})");
    ASSERT_TRUE(read.ok()) << read.error();
    Defaults expected;
    expected.count = 2;
    expected.part.label = "z";  // a nested record fills in place: its missing value stays 4
    EXPECT_EQ(read.value(), expected);
    EXPECT_EQ(Json::Read<Defaults>("{}").value(), Defaults{});
    EXPECT_TRUE(log.lines().empty()) << log.All();
}

TEST(RecordRead, ListsStartEmptyRatherThanAppending) {
    // The default ids are {9, 9}; appending would give {9, 9, 1}. An empty array likewise clears
    // the default parts.
    const auto read = Json::Read<Defaults>(R"({"ids":[1],"parts":[]})");
    EXPECT_EQ(read.value().ids, std::vector<int>{1});
    EXPECT_TRUE(read.value().parts.empty());
}

TEST(RecordRead, NullIsEmptyForTextsListsAndRecords) {
    enginetest::LogCapture log;
    // For these kinds null counts as missing: "keep", {9, 9} and {4, "d"} all stay, with no log
    // line. For a number such as count, null is an error instead.
    const auto read = Json::Read<Defaults>(R"({"name":null,"ids":null,"part":null})");
    EXPECT_EQ(read.value(), Defaults{});
    EXPECT_TRUE(log.lines().empty()) << log.All();

    EXPECT_FALSE(Json::Read<Sample>(R"({"nickname":null})").value().nickname.has_value());
    EXPECT_EQ(Json::Read<Sample>(R"({"nickname":"Kid"})").value().nickname, "Kid");
}

// The data hub switches the diagnostic log off for the whole run; a stored field that cannot
// be read is the player's trouble, so its line must still get through.
TEST(RecordRead, AFieldOfTheWrongTypeKeepsItsDefaultWithAnErrorThatDiagnosticsOffKeeps) {
    enginetest::EngineHarness harness;
    engine::Log::SetDiagnosticsEnabled(false);
    // Nothing is converted to fit: 3.5 is not cut to 3, 1 is not true, 3000000000 exceeds a 32-bit
    // int's 2147483647, and 1e39 exceeds the largest float.
    const struct {
        const char* field;  // the JSON member, with the path the warning names
        const char* path;
    } cases[] = {
        {R"("count":"3")", "'count'"},
        {R"("count":3.5)", "'count'"},
        {R"("count":3000000000)", "'count'"},
        {R"("count":null)", "'count'"},
        {R"("flag":1)", "'flag'"},
        {R"("gold":"1.0")", "'gold'"},
        {R"("gold":1e39)", "'gold'"},
        {R"("unlock":"Coin")", "'unlock'"},
        {R"("unlock":1.0)", "'unlock'"},
        {R"("name":7)", "'name'"},
        {R"("when":"yesterday")", "'when'"},
        {R"("when":20240305)", "'when'"},
        {R"("ids":[1,"2"])", "'ids'"},
        {R"("ids":{"0":1})", "'ids'"},
        {R"("part":[1])", "'part'"},
        {R"("part":{"value":"x"})", "'part.value'"},
        {R"("parts":[{"value":1},7])", "'parts'"},
        {R"("parts":[{"value":1},{"value":"x","label":"b"}])", "'parts[1].value'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh capture for each case, so the count of one line below belongs to this case
        // alone.
        enginetest::LogCapture log;
        const auto read = Json::Read<Defaults>(std::string(R"({"marker":1,)") + c.field + "}");
        ASSERT_TRUE(read.ok()) << read.error();
        Defaults expected;
        expected.marker = 1;
        // A bad element, such as the 7 above, discards the whole list and keeps the default. A bad
        // field inside an element costs only that field: the second part falls back to value 0 but
        // keeps its label "b".
        if (std::string(c.path) == "'parts[1].value'") expected.parts = {{1, ""}, {0, "b"}};
        EXPECT_EQ(read.value(), expected);
        ASSERT_EQ(log.lines().size(), 1u) << log.All();
        EXPECT_TRUE(log.Contains("error: json: field " + std::string(c.path))) << log.All();
    }
}

TEST(RecordRead, TopLevelOfTheWrongTypeIsAnError) {
    const auto notObject = Json::Read<Part>("[1,2]");
    EXPECT_FALSE(notObject.ok());
    EXPECT_EQ(notObject.error(), "expected object, found array");
    // After a failed read the value is still there to use, and holds the defaults.
    EXPECT_EQ(notObject.value(), Part{});

    const auto notArray = Json::Read<std::vector<Part>>(R"({"value":1})");
    EXPECT_FALSE(notArray.ok());
    EXPECT_EQ(notArray.error(), "expected array of object, found object");
    // null is accepted for a record held in a field, but not as the whole text.
    EXPECT_FALSE(Json::Read<Part>("null").ok());
}

TEST(RecordWrite, NonFiniteFloatsBecomeNullAndReadBackAsDefaultWithAnError) {
    enginetest::EngineHarness harness;
    engine::Log::SetDiagnosticsEnabled(false);
    enginetest::LogCapture log;
    Defaults record;
    // JSON has no way to write infinity, so the field becomes null and the number itself is lost.
    record.gold = std::numeric_limits<float>::infinity();
    const std::string text = Json::Write(record);
    EXPECT_NE(text.find(R"("gold":null)"), std::string::npos) << text;
    EXPECT_TRUE(log.Contains("error: json: a NaN or infinite float was written as null")) << log.All();
    // On reading, null is a wrong type for a float, so gold returns to its default 1.5 and not to
    // zero.
    EXPECT_EQ(Json::Read<Defaults>(text).value().gold, 1.5f);
}

}  // namespace

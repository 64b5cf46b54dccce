/*
 * Checks the text form of a recorded session in both directions. The first test writes one line
 * for each kind of event, joins them under a header, parses the text and compares the fields with
 * what went in. The second feeds damaged texts to the same parser and expects a refusal that says
 * where the trouble is. Both start from one header helper, which can also claim another version.
 * Nothing is run or read from disk: the name "a.rec" serves only to begin the error messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/record/Recording.h"

namespace {

// A header as a session writes it, with the given version.
std::string Header(int version = Recording::kVersion) {
    // The header goes through the real writer and is then patched as text, so a wrong version is
    // the only thing that differs from a valid line. A profile value of each kind is present: a
    // whole number, a fraction and a string whose own quotes must be escaped.
    Recording::Header header;
    header.seed = 7;
    header.clockStart = 1773482400000000;
    header.scripts = {{"versus.play", "autopilot on\n"}};
    header.profile.prefs = {{"Tutorial", 1}, {"enableSound", 0.5f}, {"UserEmpty", std::string("{\"golds\":3}")}};
    std::string line = Recording::HeaderLine(header);
    // The key is searched together with its number, so no other digit in the line can be replaced.
    // With version 1 and an argument of 2, "version":1 becomes "version":2. If the writer put a
    // space after the colon, find would return npos and replace would throw.
    const std::string current = "\"version\":" + std::to_string(Recording::kVersion);
    return line.replace(line.find(current), current.size(), "\"version\":" + std::to_string(version)) + "\n";
}

TEST(RecordingFileTest, EveryLineASessionWritesReadsBackAsWritten) {
    // Fractions such as 0.25 and 120.5 are exact in binary, so a comparison after the trip through
    // text needs no tolerance.
    Recording::Input input{3,    {0.25f, -1}, {{"Att", {true, true, false}}, {"Defense", {false, false, true}}},
                           true, true,        {120.5f, 33}};
    Recording::UiStep step{4, true, engine::UiDriver::Action::Kind::Type, "Canvas/Login/Name", {1, 0, 2}, "Ann", 0};
    Recording::WebReply web{9, 8, 2, "POST", "127.0.0.1/api/login", {}};
    web.reply.result = engine::WebReply::Result::HttpError;
    web.reply.status = 409;
    web.reply.body = "{\"error\":\"taken\"}";
    web.reply.headers = {{"Content-Type", "application/json"}};
    // The second value has its top bit set, so it is above the largest signed 64-bit number and
    // has more digits than a double can hold. It comes back equal only if the text keeps all 64
    // bits.
    Recording::Hash hash{60, {{1, 0xfedcba9876543210ull, 3, 4}}};
    // The order matters: the parser refuses a frame lower than the one before and any line after
    // the end. Equal frames are accepted, as with the script's completion and the end, both at 61.
    const std::string text = Header() + Recording::Line(input) + "\n" + Recording::Line(step) + "\n" +
                             Recording::Line(Recording::Reachability{4, false}) + "\n" +
                             Recording::Line(Recording::AdsSteering{5, true, false, false}) + "\n" +
                             Recording::Line(web) + "\n" + Recording::Line(Recording::ServiceCompletion{9, 12}) + "\n" +
                             Recording::Line(hash) + "\n" + Recording::Line(Recording::ScriptDone{61, 1}) + "\n" +
                             Recording::Line(Recording::End{61, "versus.play:3: refused"}) + "\n";

    const auto read = Recording::Parse(text, "a.rec");
    ASSERT_TRUE(read) << read.error();
    const Recording& recording = read.value();
    EXPECT_EQ(recording.header.seed, 7u);
    EXPECT_EQ(recording.header.clockStart, 1773482400000000);
    EXPECT_EQ(recording.header.scripts.at(0).text, "autopilot on\n");
    EXPECT_EQ(recording.header.profile.prefs.at("enableSound"), engine::PrefValue(0.5f));
    EXPECT_EQ(recording.header.profile.prefs.at("UserEmpty"), engine::PrefValue(std::string("{\"golds\":3}")));
    ASSERT_EQ(recording.inputs.size(), 1u);
    EXPECT_TRUE(recording.inputs[0].SameAs(input));
    ASSERT_EQ(recording.uiSteps.size(), 1u);
    EXPECT_EQ(recording.uiSteps[0].kind, engine::UiDriver::Action::Kind::Type);
    EXPECT_TRUE(recording.uiSteps[0].afterTick);
    EXPECT_EQ(recording.uiSteps[0].place, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(recording.uiSteps[0].text, "Ann");
    EXPECT_FALSE(recording.reachability.at(0).online);
    EXPECT_FALSE(recording.adsSteering.at(0).rewardedFill);
    ASSERT_EQ(recording.webReplies.size(), 1u);
    EXPECT_EQ(recording.webReplies[0].tick, 8);
    EXPECT_EQ(recording.webReplies[0].reply.result, engine::WebReply::Result::HttpError);
    EXPECT_EQ(recording.webReplies[0].reply.body, web.reply.body);
    EXPECT_EQ(recording.webReplies[0].reply.headers, web.reply.headers);
    EXPECT_EQ(recording.completions.at(0).number, 12u);
    ASSERT_EQ(recording.hashes.size(), 1u);
    EXPECT_EQ(recording.hashes[0].state, hash.state);
    EXPECT_EQ(recording.scriptsDone.at(0).index, 1);
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(recording.end->failure, "versus.play:3: refused");
}

TEST(RecordingFileTest, AMalformedOrTruncatedRecordingIsRefusedNamingItsLine) {
    const std::string header = Header();
    // One valid line at frame 60, used whole where its position is wrong and halved where the text
    // must break off in the middle.
    const std::string hash = Recording::Line(Recording::Hash{60, {}}) + "\n";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"empty", "", "a.rec: empty, not a recording of a session"},
        {"not JSON", "a session\n", "a.rec:1: malformed JSON"},
        {"another kind of file", "{\"recording\":\"report\"}\n", "a.rec:1: \"recording\" is not fight-game session"},
        {"a later version", Header(Recording::kVersion + 1), "a.rec:1: version 2 (this game reads version 1)"},
        {"a header missing a field", "{\"recording\":\"fight-game session\",\"version\":1}\n",
         "a.rec:1: \"seed\" is not present"},
        {"cut short", header + hash.substr(0, hash.size() / 2), "a.rec:2: the line is cut short"},
        {"a frame going back", header + Recording::Line(Recording::Hash{120, {}}) + "\n" + hash,
         "a.rec:3: frame 60 comes after frame 120"},
        {"an unknown event", header + "{\"f\":3,\"jump\":true}\n", "a.rec:2: unknown event \"jump\""},
        {"a frame before the first", header + "{\"f\":0,\"online\":true}\n", "a.rec:2: \"f\" is not a frame from 1"},
        {"a bad hash", header + "{\"f\":60,\"hash\":{\"fighters\":\"12\"}}\n",
         "a.rec:2: \"fighters\" is not 16 hex digits"},
        {"a bad button",
         header + "{\"f\":1,\"input\":{\"axes\":[0,0],\"back\":false,\"pointer\":false,\"at\":[0,0],"
                  "\"buttons\":[[\"Att\",1,0,0]]}}\n",
         "a.rec:2: \"buttons\" is not true or false"},
        {"an action of no kind", header + "{\"f\":2,\"ui\":{\"when\":\"after\",\"do\":\"swipe\",\"path\":\"A\"}}\n",
         "a.rec:2: \"do\" is not click, toggle, type or select"},
        {"two events on a line", header + "{\"f\":2,\"online\":true,\"service\":3}\n",
         "a.rec:2: expected the frame and one event"},
        {"a line after the end", header + Recording::Line(Recording::End{60, ""}) + "\n" + hash,
         "a.rec:3: a line after the end of the session"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = Recording::Parse(c.text, "a.rec");
        // A fatal check inside the loop ends the whole test, so the cases after a wrongly accepted
        // one are not tried.
        ASSERT_FALSE(read);
        // Only the beginning is compared, which lets a message go on with further detail. An error
        // shorter than expected still fails, since substr then returns all of it.
        EXPECT_EQ(read.error().substr(0, c.error.size()), c.error);
    }
}

}  // namespace

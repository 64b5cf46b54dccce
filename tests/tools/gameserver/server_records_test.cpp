/*
 * Uploads texts to the seven record paths and reads them back from the login reply. The names and
 * the texts are two parallel lists, paired by index, and both live in function statics built on
 * first use. One test checks that the texts survive unchanged, the other that an upload replaces
 * its own record and no other.
 */
#include <gtest/gtest.h>

#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;

const std::vector<std::string>& RecordNames() {
    static const std::vector<std::string> names = {"StoryData", "CollectionData", "MissionStory", "UserEmpty",
                                                   "PVPData",   "IapData",        "CustomData"};
    return names;
}

// Texts the game may store: JSON with escaped quotes and backslashes, non-ASCII names,
// control characters, a NUL, an empty list, and text that is no JSON at all.
const std::vector<std::string>& Texts() {
    // An array rather than a pointer, so that its size is known: sizeof minus 1 drops the closing
    // NUL but keeps the one inside, where a plain C string would end.
    static constexpr char kControl[] = "line one\nline two\t\x01 and a NUL \0 inside";
    static const std::vector<std::string> texts = {
        R"({"strCustomName":"Ngô \"Đại\" \\ 龍","golds":200.0,"listTimeShoterFightBoss":[1,2]})",
        R"([{"name":2,"normalFormName":2,"tranformState":0,"unlockType":0,"valueUnlock":0.0}])",
        std::string(kControl, sizeof(kControl) - 1),
        "[]",
        "not JSON at all: \\\" \\u0041 \xF0\x9F\x98\x80",
        R"({"userName":"\u00e9\\\"","avatar":7})",
        R"({"a":"\\\\\\\""})",
    };
    return texts;
}

TEST(ServerRecordsTest, TheLoginAnswersEachUploadedTextByteForByte) {
    enginetest::StandInGameServer server;
    const std::string token = server.SignUp("alice", "alice-secret");
    // Pairs record i with text i, so Texts needs at least as many entries as RecordNames; both
    // have seven.
    for (size_t i = 0; i < RecordNames().size(); ++i) {
        const auto& name = RecordNames()[i];
        const auto reply = server.Post("/update/" + name, Body({{"token", token}, {name, Texts()[i]}}));
        ASSERT_EQ(Code(reply), 1000) << name << ": " << reply.body;
    }
    // One login after all the uploads, so a record overwritten by a later one would show up here.
    const auto login = server.Post("/user/login", servertest::LoginBody("alice", "alice-secret"));
    ASSERT_EQ(login.status, 200);
    for (size_t i = 0; i < RecordNames().size(); ++i) {
        const auto& member = login.json["user_info_game"][RecordNames()[i]];
        ASSERT_TRUE(member.is_string()) << RecordNames()[i];
        // Compared as std::string, whose length is counted, so the part after the embedded NUL is
        // checked too.
        EXPECT_EQ(member.get<std::string>(), Texts()[i]) << RecordNames()[i];
    }
}

TEST(ServerRecordsTest, ALaterUploadReplacesTheRecordAndLeavesTheOthers) {
    enginetest::StandInGameServer server;
    const std::string token = server.SignUp("alice", "alice-secret");
    server.Post("/update/UserEmpty", Body({{"token", token}, {"UserEmpty", "{\"golds\":1.0}"}}));
    server.Post("/update/StoryData", Body({{"token", token}, {"StoryData", "{\"story\":3}"}}));
    // An empty text is uploaded between two full ones; only the last upload may remain.
    server.Post("/update/UserEmpty", Body({{"token", token}, {"UserEmpty", ""}}));
    server.Post("/update/UserEmpty", Body({{"token", token}, {"UserEmpty", "{\"golds\":2.5}"}}));
    const auto login = server.Post("/user/login", servertest::LoginBody("alice", "alice-secret"));
    EXPECT_EQ(login.json["user_info_game"]["UserEmpty"], "{\"golds\":2.5}");
    EXPECT_EQ(login.json["user_info_game"]["StoryData"], "{\"story\":3}");
    // Never uploaded in this test, so it still answers the empty text.
    EXPECT_EQ(login.json["user_info_game"]["PVPData"], "");
}

}  // namespace

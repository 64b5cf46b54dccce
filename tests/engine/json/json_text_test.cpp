/*
 * Pins down how JSON text is checked, parsed and written. Parse gives a tree or an error, Read
 * goes on to fill a record, Dump prints a tree on one line, and JsonWriter builds text directly
 * from keys and values. Nesting depth is judged before the syntax, and errors give a byte position
 * without showing the content.
 */
#include "engine/json/Json.h"
#include "engine/json/JsonDepth.h"
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace {

using engine::Json;

// The defaults are what a failed Read leaves in its value, so a broken reply never looks like a
// success.
struct Reply {
    bool success = false;
    std::string token;
    ENGINE_RECORD(success, token);
};

TEST(JsonText, MalformedTextsAreReportedErrors) {
    const std::string deep(100'000, '[');
    // The NUL case passes its length, 15, because a string built from the bare literal would end
    // at the NUL and test a different text.
    const std::string cases[] = {
        "",
        "   \n",
        "{",
        R"({"success":})",
        "nul",
        R"({"success":true} x)",
        "{'success':true}",
        R"({"success":01})",
        R"({"token":"abc)",
        "{\"token\":\"\xff\xfe\"}",
        std::string("{\"token\":\"a\0b\"}", 15),
        deep,
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        const auto parsed = Json::Parse(text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_FALSE(parsed.error().empty());
        const auto read = Json::Read<Reply>(text);
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.value().success);
    }
}

TEST(JsonText, NestingBeyondTheLimitIsRefusedBeforeParsing) {
    const auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
    };
    // The limit itself is still allowed: 256 levels pass and 257 do not.
    EXPECT_TRUE(Json::Parse(nested(engine::JsonDepth::kMaxDepth, '[', ']')).ok());
    // Brackets inside texts, escaped quotes included, are not nesting.
    EXPECT_TRUE(Json::Parse("[\"\\\"" + std::string(1000, '{') + "\"]").ok());
    for (const std::string& deep : {nested(engine::JsonDepth::kMaxDepth + 1, '[', ']'), nested(100'000, '[', ']'),
                                    std::string(100'000, '{') + "}"}) {
        const auto read = Json::Read<Reply>(deep);
        EXPECT_FALSE(read.ok());
        // Positions count from zero, so byte 256 is the 257th opening bracket. The run of braces
        // is already malformed at its second byte, yet it gets this message too, because depth is
        // checked first.
        EXPECT_EQ(read.error(), "JSON nested deeper than 256 levels at byte 256");
    }
}

TEST(JsonText, ErrorsNeverQuoteTheText) {
    // The syntax error comes right after the token's value. nlohmann's own messages quote the text
    // read last, so passing them on could put the token in a log.
    const auto read = Json::Read<Reply>(R"({"success":true,"token":"TOKEN-4f9a" oops})");
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error().find("TOKEN"), std::string::npos) << read.error();
    EXPECT_NE(read.error().find("byte"), std::string::npos) << read.error();
}

TEST(JsonText, DumpIsOneLineInInsertionOrder) {
    auto value = Json::Parse(R"({
        "zeta": 1,
        "alpha": {"list": [1, 2], "text": "two\nlines"}
    })");
    ASSERT_TRUE(value.ok()) << value.error();
    // zeta stays ahead of alpha because the tree is an ordered_json; the library's default json
    // type would sort the keys.
    EXPECT_EQ(Json::Dump(value.value()), R"({"zeta":1,"alpha":{"list":[1,2],"text":"two\nlines"}})");
}

TEST(JsonText, DumpReplacesInvalidUtf8) {
    nlohmann::ordered_json value;
    // The literal is split because a b right after \xff would be taken as another hex digit.
    value["text"] = std::string("a\xff") + "b";
    EXPECT_EQ(Json::Dump(value),
              "{\"text\":\"a\xEF\xBF\xBD"
              "b\"}");
    // Writing a record replaces the bad byte just as Dump does, with U+FFFD, which is EF BF BD in
    // UTF-8.
    EXPECT_EQ(Json::Write(Reply{true, "a\xff"}), "{\"success\":true,\"token\":\"a\xEF\xBF\xBD\"}");
}

TEST(JsonText, ReadsARecordFromAParsedMember) {
    const auto reply = Json::Parse(R"({"user":{"token":"t1","success":true},"n":2})");
    ASSERT_TRUE(reply.ok());
    const auto user = Json::FromValue<Reply>(reply.value()["user"]);
    ASSERT_TRUE(user.ok());
    EXPECT_TRUE(user.value().success);
    EXPECT_EQ(user.value().token, "t1");
    // A member that is a number cannot fill a record, so the conversion reports an error.
    EXPECT_FALSE(Json::FromValue<Reply>(reply.value()["n"]).ok());
}

}  // namespace

namespace {

// Keys and texts as the writer writes them: byte for byte as the library dumps them, plain
// ASCII included, which the writer copies straight.
TEST(JsonWriterText, KeysAndTextsAreWrittenAsTheLibraryDumpsThem) {
    // 0x7f and ~ (0x7e) sit on either side of the end of printable ASCII, where a shortcut for
    // plain text is easily off by one.
    std::vector<std::string> texts = {"",
                                      "plain text",
                                      "quote \" backslash \\ slash /",
                                      "\x7f",
                                      "~",
                                      "Vi\xe1\xbb\x87t",
                                      "bad \xff\xfe utf-8",
                                      std::string("nul \0 inside", 12)};
    // Puts each byte value before an x: control characters, the quote and the backslash need
    // escapes, and a byte from 0x80 up is invalid UTF-8 when an x follows.
    for (int byte = 0; byte < 0x100; ++byte) texts.push_back(std::string(1, static_cast<char>(byte)) + "x");
    for (const std::string& text : texts) {
        // The trace is dumped with non-ASCII escaped, so a failure stays readable; the expected
        // text below keeps such characters as they are.
        SCOPED_TRACE(
            nlohmann::ordered_json(text).dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace));
        engine::JsonWriter writer;
        writer.BeginObject();
        writer.Key(text);
        writer.String(text);
        writer.EndObject();
        const std::string dumped =
            nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        EXPECT_EQ(writer.Take(), "{" + dumped + ":" + dumped + "}");
    }
}

}  // namespace

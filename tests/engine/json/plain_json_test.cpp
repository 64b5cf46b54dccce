/*
 * Holds a quick JSON parser to the results of nlohmann's. PlainJson::Parse returns a tree for the
 * plain texts it handles and nothing for the rest, which Json::Parse still judges. A declined text
 * is therefore not always a bad one, but an accepted text has to give the library's tree, down to
 * number kinds and key order. SameTree does that comparison for the test cases and for the game's
 * data files.
 */
#include "engine/json/PlainJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonDepth.h"

namespace {

using engine::PlainJson;
using Value = nlohmann::ordered_json;

// Equal trees of equal kinds: 1, 1u and 1.0 differ, and so does the order of keys.
bool SameTree(const Value& a, const Value& b) {
    // The library's own == calls 1 and 1.0 equal, so the kinds have to be compared first.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // The sizes are already known to match, so checking only the left iterator for the end is
        // enough.
        for (auto left = a.items().begin(), right = b.items().begin(); left != a.items().end(); ++left, ++right) {
            if (left.key() != right.key() || !SameTree(left.value(), right.value())) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!SameTree(a[i], b[i])) return false;
        }
        return true;
    }
    // Only texts, numbers, booleans and null get here. -0.0 == 0.0 holds, so the sign of a float
    // is checked as well.
    return a == b && (!a.is_number_float() || std::signbit(a.get<double>()) == std::signbit(b.get<double>()));
}

Value LibraryTree(const std::string& text) { return Value::parse(text); }

TEST(PlainJson, ReadsTheTreeTheLibraryReads) {
    // The two long integers are 2^64 - 1 and -2^63, the last that fit an unsigned and a signed
    // 64-bit number. A repeated key has to be settled as the library settles it, and the final
    // text nests exactly to the limit.
    const std::string cases[] = {
        "0",
        "-0",
        "7",
        "-12",
        "18446744073709551615",
        "-9223372036854775808",
        "1.5",
        "-0.0",
        "1e3",
        "1E-2",
        "2.5e+10",
        "0.1",
        "3.4028234663852886e+38",
        "1e-300",
        "true",
        "false",
        "null",
        R"("")",
        R"("quote \" backslash \\ slash \/ \b\f\n\r\t end")",
        "[]",
        "{}",
        " \t\r\n[ 1 , 2.0 , \"x\" ]\n",
        R"({"b":1,"a":{"c":[true,null,{"d":-1}]},"e":[]})",
        R"({"a":1,"b":2,"a":3})",
        R"([{"characterStoryData":{"name":199,"atk":70.0,"listTagEffect":[]},"modeNPC":0}])",
        std::string(static_cast<size_t>(engine::JsonDepth::kMaxDepth), '[') +
            std::string(static_cast<size_t>(engine::JsonDepth::kMaxDepth), ']'),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto plain = PlainJson::Parse(text);
        // Has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(plain.has_value());
        EXPECT_TRUE(SameTree(*plain, LibraryTree(text))) << plain->dump() << " against " << LibraryTree(text).dump();
    }
}

TEST(PlainJson, TheGamesDataAssetsTakeTheQuickPath) {
    const char* root = std::getenv("GAME_ASSETS_DIR");
    // Without the variable the test fails instead of being skipped.
    ASSERT_NE(root, nullptr);
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "data")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto plain = PlainJson::Parse(text.str());
        ASSERT_TRUE(plain.has_value());
        EXPECT_TRUE(SameTree(*plain, LibraryTree(text.str())));
        ++read;
    }
    // A folder with few or no JSON files would pass the loop almost untested, so at least six must
    // have been compared.
    EXPECT_GT(read, 5);
}

TEST(PlainJson, DeclinesAnythingElseAndTheLibraryJudgesIt) {
    // libraryReads tells whether nlohmann alone accepts the text, leaving the depth limit aside.
    struct Case {
        std::string text;
        bool libraryReads;
    };
    // The first group is valid JSON outside the plain subset: escapes by code point, non-ASCII
    // text, a byte order mark, and numbers that do not fit 64 bits or underflow. 1e999 differs
    // from 1e-400 in that it overflows a double, which the library reports as an error.
    const Case cases[] = {
        {R"("caf\u00e9")", true},
        {"\"Vi\xe1\xbb\x87t\"", true},
        {"\xef\xbb\xbf{}", true},        // a byte order mark
        {"18446744073709551616", true},  // past the unsigned range: a double
        {"-9223372036854775809", true},  // past the signed range: a double
        {"1e-400", true},                // underflows to zero
        {"1e999", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"/* note */ {}", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"+1", false},
        {"tru", false},
        {"truex", false},
        {"[1 2]", false},
        {"{\"a\" 1}", false},
        {"{1:2}", false},
        {"\"tab\there\"", false},
        {"\"\\x\"", false},
        {"\"open", false},
        {"[] []", false},
        {"\"\xff\"", false},
        {std::string("[\0]", 3), false},
        {std::string(static_cast<size_t>(engine::JsonDepth::kMaxDepth) + 1, '[') +
             std::string(static_cast<size_t>(engine::JsonDepth::kMaxDepth) + 1, ']'),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        EXPECT_FALSE(PlainJson::Parse(c.text).has_value());
        const auto parsed = engine::Json::Parse(c.text);
        const bool tooDeep = engine::JsonDepth::Refusal(c.text).has_value();
        // The last case is sound for the library but nests one level too deep, so it expects true
        // && !true, which is a refusal.
        EXPECT_EQ(parsed.ok(), c.libraryReads && !tooDeep);
        if (parsed.ok()) {
            EXPECT_TRUE(SameTree(parsed.value(), LibraryTree(c.text)));
        }
    }
}

}  // namespace

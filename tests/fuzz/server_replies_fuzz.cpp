// Every reader of the game server's replies on one text, as the client reads a reply: a
// text either reads or is refused, never crashes, and what reads keeps the readers' rules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "online/server/ServerReplies.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// A reply that reads, written as the record it became, reads again to the same record.
template <class Reply>
void ReadAndWriteBack(std::string_view text) {
    const auto read = Reply::Read(text);
    if (!read) return;
    const std::string written = engine::Json::Write(read.value());
    const auto again = Reply::Read(written);
    if (!again) FuzzFailure("a reply written back does not read");
    if (engine::Json::Write(again.value()) != written) FuzzFailure("a reply read back writes another text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceEngineLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto login = LoginReply::Read(text); login && login.value().success && login.value().user.token.empty()) {
        FuzzFailure("a log-in reply read without a token");
    }
    if (const auto create = CreateReply::Read(text);
        create && create.value().success && create.value().user.token.empty()) {
        FuzzFailure("a sign-up reply read without a token");
    }
    ReadAndWriteBack<CodeReply>(text);
    ReadAndWriteBack<RankReply>(text);
    ReadAndWriteBack<TopScoreReply>(text);
    ReadAndWriteBack<PvpDataReply>(text);
    if (!NoReply::Read(text)) FuzzFailure("an update's reply was read");
    return 0;
}

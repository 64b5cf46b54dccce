/*
 * Turns the text of a clock option into an instant through two gates: a character-by-character
 * check of the shape, then the platform's conversion of the six numbers to local time. Number()
 * checks nothing itself, so it may be called only once HasTheShape() has passed. A refusal at
 * either gate comes back as a message that quotes the text.
 */
#include "app/ClockOption.h"

#include <optional>
#include <string>

#include "engine/os/OS.h"

namespace {

// Letters stand for digits; the rest must stand as they are.
constexpr std::string_view kShape = "YYYY-MM-DDTHH:MM:SS";

bool HasTheShape(std::string_view text) {
    if (text.size() != kShape.size()) return false;
    for (size_t i = 0; i < kShape.size(); ++i) {
        // 'T' lies between 'A' and 'Z' too, so it is left out by hand: at index 10 the text needs
        // a T, not a digit.
        const bool digitWanted = kShape[i] != 'T' && kShape[i] >= 'A' && kShape[i] <= 'Z';
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

int Number(std::string_view text, size_t begin, size_t count) {
    int value = 0;
    for (const char c : text.substr(begin, count)) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

engine::ParseResult<int64_t> ParseClockOption(std::string_view text) {
    const auto failure = [text](const std::string& why) {
        return engine::ParseResult<int64_t>::Failure("--clock \"" + std::string(text) + "\": " + why);
    };
    if (!HasTheShape(text)) {
        return failure("expected a local date and time as " + std::string(kShape) + ", such as 2026-03-14T10:00:00");
    }
    const std::optional<int64_t> instant =
        engine::OS::LocalInstant(Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2), Number(text, 11, 2),
                                 Number(text, 14, 2), Number(text, 17, 2));
    if (!instant) return failure("no such date and time in the local time zone");
    return engine::ParseResult<int64_t>::Success(*instant);
}

/*
 * Parses a common subset of JSON by recursive descent, moving one pointer forward through the
 * text. Document reads a single value and requires the text to end after it; ReadValue picks a
 * reader by the first character, and arrays and objects call back into it. Finished items and
 * members collect on two stacks shared by all levels, and each container moves its own part off
 * the top when it closes. A false from any reader passes straight up and ends the parse, so Parse
 * returns either the complete tree or nothing.
 */
#include "engine/json/PlainJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/json/JsonDepth.h"

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A recursive descent over the text; every reader returns false to decline.
class Reader {
public:
    // Only pointers into the text are kept, so the characters must outlive the Reader.
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Document(Value& out) {
        SkipSpace();
        if (!ReadValue(out, 0)) return false;
        SkipSpace();
        // Anything left over, as in "1 2", declines the whole text.
        return at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    void SkipDigits() {
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }

    // Expects leading space to be skipped already. The depth is the number of containers around
    // the value, so a top-level array is read at depth 1. Characters that start no known value
    // fall to ReadNumber, which declines them.
    bool ReadValue(Value& out, int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return ReadObject(out, depth + 1);
            case '[':
                return ReadArray(out, depth + 1);
            case '"': {
                std::string text;
                if (!ReadString(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return ReadLiteral("true", Value(true), out);
            case 'f':
                return ReadLiteral("false", Value(false), out);
            case 'n':
                return ReadLiteral("null", Value(nullptr), out);
            default:
                return ReadNumber(out);
        }
    }

    bool ReadLiteral(std::string_view word, Value value, Value& out) {
        // The length is compared first so that memcmp cannot read past the end. What follows the
        // word is left to the caller: in "truex" the x is neither a comma, a closer nor the end,
        // so the text is declined there.
        if (static_cast<size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) {
            return false;
        }
        at_ += word.size();
        out = std::move(value);
        return true;
    }

    // The library's kinds: a whole number is unsigned, or signed when it has a minus, and
    // anything with a fraction or an exponent is a double. One out of range is declined
    // (the library reads it as a double, or refuses it).
    bool ReadNumber(Value& out) {
        const char* start = at_;
        Take('-');
        if (at_ == end_) return false;
        // A leading zero stands alone: for 01 the number ends after the 0, and the caller declines
        // at the 1.
        if (*at_ == '0') {
            ++at_;
        } else if (IsDigit(*at_)) {
            SkipDigits();
        } else {
            return false;
        }
        bool whole = true;
        if (Take('.')) {
            whole = false;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            SkipDigits();
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return false;
            SkipDigits();
        }
        // So -5 is signed, 5 unsigned, and 5.0 or 5e0 a double; -0 counts as whole and becomes a
        // signed zero.
        if (whole && *start == '-') return Convert<Value::number_integer_t>(start, out);
        if (whole) return Convert<Value::number_unsigned_t>(start, out);
        double number = 0;
        const auto [stop, error] = std::from_chars(start, at_, number);
        if (error != std::errc() || stop != at_ || !std::isfinite(number)) return false;
        out = number;
        return true;
    }

    template <class Number>
    bool Convert(const char* start, Value& out) {
        Number number = 0;
        // One past the unsigned maximum, 18446744073709551616, gives an error here and is
        // declined, not wrapped.
        const auto [stop, error] = std::from_chars(start, at_, number);
        if (error != std::errc() || stop != at_) return false;
        out = number;
        return true;
    }

    // ASCII only, with the short escapes; a \u escape or any other byte is declined.
    bool ReadString(std::string& out) {
        ++at_;  // the opening quote
        // Marks the start of the characters not yet copied. Plain stretches are appended in one
        // go, at an escape or at the closing quote: for ab\ncd, "ab" is copied, then the line
        // feed, and the run restarts at c.
        const char* run = at_;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out.append(run, at_);
                ++at_;
                return true;
            }
            if (c < 0x20 || c > 0x7f) return false;
            if (c != '\\') {
                ++at_;
                continue;
            }
            out.append(run, at_);
            // A text that ends right after the backslash has no escape letter to look at.
            if (++at_ == end_) return false;
            switch (*at_) {
                case '"':
                case '\\':
                case '/':
                    out += *at_;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;
            }
            run = ++at_;
        }
        return false;
    }

    // Items and members wait on a stack shared by every level, so that each array and
    // object is allocated once, at its final size.
    bool ReadArray(Value& out, int depth) {
        // Checked before descending, so recursion stays bounded: level 256 is read, level 257 is
        // declined.
        if (depth > JsonDepth::kMaxDepth) return false;
        ++at_;
        // This array's items start here, above those of the arrays still open around it. For
        // [1,[2,3],4], the outer array starts at 0 and the inner at 1; the inner moves 2 and 3 out
        // and shrinks the stack back to 1, then is pushed as the outer's second item. An index is
        // kept because growth may move the stack's storage.
        const size_t first = items_.size();
        SkipSpace();
        if (!Take(']')) {
            while (true) {
                Value item;
                // Declining leaves unfinished items on the stack, which does no harm as the Reader
                // is not used again. A closer after a comma, as in [1,], also ends here, since it
                // starts no value.
                if (!ReadValue(item, depth)) return false;
                items_.push_back(std::move(item));
                SkipSpace();
                if (Take(']')) break;
                if (!Take(',')) return false;
                SkipSpace();
            }
        }
        out = Value::array();
        auto& items = out.get_ref<Value::array_t&>();
        items.reserve(items_.size() - first);
        for (size_t i = first; i < items_.size(); ++i) items.push_back(std::move(items_[i]));
        // Drops the moved-from values, giving the enclosing array back the stack as it left it.
        items_.resize(first);
        return true;
    }

    // A repeated key keeps its first place and takes the last value, as in the library.
    bool ReadObject(Value& out, int depth) {
        if (depth > JsonDepth::kMaxDepth) return false;
        ++at_;
        const size_t first = members_.size();
        SkipSpace();
        if (!Take('}')) {
            while (true) {
                // The quote is checked here because ReadString steps over its first character
                // without looking at it.
                if (at_ == end_ || *at_ != '"') return false;
                std::string key;
                if (!ReadString(key)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                SkipSpace();
                Value value;
                if (!ReadValue(value, depth)) return false;
                // Called only once the value is complete, when any nested object has already taken
                // its own members off the stack.
                Keep(first, std::move(key), std::move(value));
                SkipSpace();
                if (Take('}')) break;
                if (!Take(',')) return false;
                SkipSpace();
            }
        }
        out = Value::object();
        auto& members = out.get_ref<Value::object_t&>();
        members.reserve(members_.size() - first);
        for (size_t i = first; i < members_.size(); ++i) {
            // Appending directly skips the container's own search for the key, which is sound
            // because Keep has made the keys unique. The stack's pairs have non-const keys, so the
            // strings can be moved rather than copied.
            members.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
        }
        members_.resize(first);
        return true;
    }

    void Keep(size_t first, std::string key, Value value) {
        // The search starts at this object's first member, so an equal key in an enclosing object
        // is not touched. {"a":1,"b":2,"a":3} ends as a 3, b 2. Each new key is compared with
        // those before it, so the cost grows with the square of the member count.
        for (size_t i = first; i < members_.size(); ++i) {
            if (members_[i].first == key) {
                members_[i].second = std::move(value);
                return;
            }
        }
        members_.emplace_back(std::move(key), std::move(value));
    }

    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
    const char* at_;
    const char* end_;
};

}  // namespace

std::optional<nlohmann::ordered_json> PlainJson::Parse(std::string_view text) {
    Value value;
    // A value completed before trailing text caused the decline is discarded, so no partial result
    // gets out.
    if (!Reader(text).Document(value)) return std::nullopt;
    return value;
}

}  // namespace engine

/*
 * Turns marked-up text into runs of equal colour and size. Parse gives the text to a Parser, whose
 * Run cuts it at each '<', has ReadTag check the form of a tag and Apply its meaning; a tag that
 * fails either is appended as ordinary text. Open colours and sizes sit on two separate stacks,
 * and each run copies the top of both, so nesting is already resolved in the result. Strip joins
 * the runs back into visible text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <map>

namespace engine {
namespace {

// The cast is needed: bytes of UTF-8 text can be negative as char, for which isspace is undefined.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// A tag's inside, "sprite name=\"x\"" read as name "sprite" and attributes {"name": "x"};
// the value right after the name ("color=red") has the empty key.
struct Tag {
    bool closing = false;
    std::string name;
    std::map<std::string, std::string> attributes;
};

// Judges form only: an unknown name passes here and is turned down by Apply. An empty result means
// the text between the brackets is shown as written.
std::optional<Tag> ReadTag(std::string_view inside) {
    Tag tag;
    // "< b >" is text, not a tag: the name must follow '<' at once.
    std::string_view rest = inside;
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    if (!rest.empty() && rest.front() == '/') {
        tag.closing = true;
        rest.remove_prefix(1);
    }
    size_t n = 0;
    while (n < rest.size() && std::isalpha(static_cast<unsigned char>(rest[n]))) ++n;
    // Text such as "<3" has no letter after the '<' and stays text.
    if (n == 0) return std::nullopt;
    tag.name = Lower(rest.substr(0, n));
    rest = Trim(rest.substr(n));
    bool first = true;
    while (!rest.empty()) {
        size_t k = 0;
        while (k < rest.size() && std::isalpha(static_cast<unsigned char>(rest[k]))) ++k;
        // Only the first attribute may lack a key. In "sprite=3 =4" the second bare value spoils
        // the tag.
        if (k == 0 && !first) return std::nullopt;
        const std::string key = Lower(rest.substr(0, k));
        rest = Trim(rest.substr(k));
        // A word without '=' is no attribute, so "b bold" is not read as a bold tag.
        if (rest.empty() || rest.front() != '=') return std::nullopt;
        rest = Trim(rest.substr(1));
        std::string_view value;
        if (!rest.empty() && rest.front() == '"') {
            const size_t end = rest.find('"', 1);
            if (end == std::string_view::npos) return std::nullopt;
            // Quotes let a value hold spaces, as in name="big coin"; an unquoted value ends at the
            // first space.
            value = rest.substr(1, end - 1);
            rest = rest.substr(end + 1);
        } else {
            size_t v = 0;
            while (v < rest.size() && !IsSpace(rest[v])) ++v;
            value = rest.substr(0, v);
            rest = rest.substr(v);
        }
        // An empty value or a repeated key rejects the whole tag, so no attribute silently
        // replaces another.
        if (value.empty() || tag.attributes.count(key)) return std::nullopt;
        tag.attributes[key] = std::string(value);
        rest = Trim(rest);
        first = false;
    }
    return tag;
}

std::optional<float> ReadNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole value must be the number: "20" is read, while "20px" and "+20" are not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// These tags are recognised only so that they vanish from the text; no run records them.
bool IsLayoutTag(const std::string& name) {
    return name == "b" || name == "i" || name == "u" || name == "s" || name == "sup" || name == "sub";
}

class Parser {
public:
    std::vector<RichTextRun> Run(std::string_view source) {
        size_t i = 0;
        while (i < source.size()) {
            if (source[i] == '<') {
                const size_t close = source.find('>', i + 1);
                const size_t nextOpen = source.find('<', i + 1);
                // A tag must close before the next '<'. In "a < b < c>" the first '<' is text
                // because another one comes before any '>'. Quotes are not considered here, so a
                // '>' inside a quoted value ends the tag too.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                    const auto tag = ReadTag(source.substr(i + 1, close - i - 1));
                    if (tag && Apply(*tag)) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // The search starts after i, so a refused '<' is taken into the text and the loop
            // moves on.
            const size_t next = source.find('<', i + 1);
            const size_t end = next == std::string_view::npos ? source.size() : next;
            Append(source.substr(i, end - i));
            i = end;
        }
        // Moving runs_ out leaves the parser spent, so Parse makes a new one for each text.
        return std::move(runs_);
    }

private:
    std::optional<Color> CurrentColor() const {
        return colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
    }
    std::optional<float> CurrentSize() const {
        return sizes_.empty() ? std::nullopt : std::optional<float>(sizes_.back());
    }

    void Append(std::string_view chunk) {
        if (chunk.empty()) return;
        const auto color = CurrentColor();
        const auto size = CurrentSize();
        // Text of the same style joins the last run, so a layout tag in the middle of a word does
        // not split it. A sprite run is never extended.
        if (!runs_.empty() && !runs_.back().isSprite() && runs_.back().color == color && runs_.back().size == size) {
            runs_.back().text += chunk;
        } else {
            runs_.push_back({std::string(chunk), color, size, {}});
        }
    }

    // False when the tag is not one of ours, so it shows as written.
    bool Apply(const Tag& tag) {
        const auto& a = tag.attributes;
        const auto value = a.find("");
        // True for "size=20"; false for "size=20 x=1" and for "size x=1".
        const bool onlyValue = a.size() == 1 && value != a.end();
        if (tag.closing) {
            if (!a.empty()) return false;
            if (tag.name == "color") {
                // Uncovers the enclosing colour: after red, then blue, then one closing tag, the
                // text is red again. Colours and sizes may close in any order relative to each
                // other, as each has its own stack.
                if (!colors_.empty()) colors_.pop_back();
                return true;
            }
            if (tag.name == "size") {
                if (!sizes_.empty()) sizes_.pop_back();
                return true;
            }
            return tag.name == "voffset" || IsLayoutTag(tag.name);
        }
        if (tag.name == "color" && onlyValue) {
            const auto color = RichText::ParseColor(value->second);
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (tag.name == "size" && onlyValue) {
            const auto size = ReadNumber(value->second);
            if (!size || *size < 0) return false;
            sizes_.push_back(*size);
            return true;
        }
        if (tag.name == "sprite") return ApplySprite(a);
        // The offset is dropped, but it must be a number for the tag to be accepted.
        if (tag.name == "voffset") return onlyValue && ReadNumber(value->second).has_value();
        return IsLayoutTag(tag.name) && a.empty();
    }

    // <sprite=3>, <sprite index=3>, <sprite name="coin">; a sprite-sheet name after '='
    // may come first: <sprite="icons" index=3>.
    bool ApplySprite(const std::map<std::string, std::string>& a) {
        std::string sprite;
        // A name wins over an index, and an index over the bare value, which counts only if it is
        // all digits. So sprite="icons" index=3 gives "3" and the sheet name is dropped, while
        // sprite="icons" alone is refused.
        if (auto name = a.find("name"); name != a.end()) {
            sprite = name->second;
        } else if (auto index = a.find("index"); index != a.end()) {
            if (!AllDigits(index->second)) return false;
            sprite = index->second;
        } else if (auto value = a.find(""); value != a.end() && AllDigits(value->second)) {
            sprite = value->second;
        } else {
            return false;
        }
        // Checked before the run is added, so a refused tag leaves no sprite behind.
        for (const auto& [key, _] : a) {
            if (key != "" && key != "name" && key != "index") return false;
        }
        runs_.push_back({{}, CurrentColor(), CurrentSize(), sprite});
        return true;
    }

    std::vector<RichTextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text) { return Parser().Run(text); }

std::string RichText::Strip(std::string_view text) {
    std::string visible;
    for (const RichTextRun& run : Parse(text)) visible += run.isSprite() ? SpritePlaceholder(run.sprite) : run.text;
    return visible;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        static const std::map<std::string, Color> names = {
            {"black", {0, 0, 0, 1}},
            {"blue", {0, 0, 1, 1}},
            {"green", {0, 1, 0, 1}},
            {"orange", {1, 128.0f / 255, 0, 1}},
            {"purple", {160.0f / 255, 32.0f / 255, 240.0f / 255, 1}},
            {"red", {1, 0, 0, 1}},
            {"white", {1, 1, 1, 1}},
            {"yellow", {1, 1, 0, 1}},
        };
        // Lowercased first, so "Red" and "RED" find "red".
        const auto it = names.find(Lower(value));
        return it == names.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    const std::string_view hex = value.substr(1);
    std::vector<int> digits;
    for (char c : hex) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    // Alpha stays 1 unless the digits bring a fourth channel.
    float channels[4] = {1, 1, 1, 1};
    if (digits.size() == 3 || digits.size() == 4) {
        // A single digit counts as doubled, and d * 17 equals d * 16 + d: the 8 in "#F80" becomes
        // 136, just as 88 does in "#FF8800".
        for (size_t i = 0; i < digits.size(); ++i) channels[i] = static_cast<float>(digits[i] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, which gives 128 / 255, about 0.5.
        for (size_t i = 0; i < digits.size() / 2; ++i)
            channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine

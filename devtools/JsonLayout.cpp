/*
 * Re-spaces compact JSON in one pass over its characters, without parsing it into values. A stack
 * of open blocks gives both the indent depth and the choice at a comma between a new line and a
 * space. The input must have no whitespace between tokens, since the one-character look-ahead
 * would mistake it for the start of a plain value.
 */
#include "devtools/JsonLayout.h"

#include <vector>

namespace {

enum class Block { Object, RecordList, ValueList };

void NewLine(std::string& out, size_t depth) {
    out += '\n';
    out.append(depth * 2, ' ');
}

}  // namespace

std::string JsonLayout::Indent(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    std::vector<Block> open;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (c) {
            case '"': {
                // Copies the string whole, so braces and commas inside it are not taken for
                // structure. A backslash skips two characters, which keeps an escaped quote from
                // ending the string.
                const size_t start = i++;
                while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
                out.append(text.substr(start, i - start + 1));
                break;
            }
            case '{':
            case '[':
                if (next == (c == '{' ? '}' : ']')) {
                    out += c;
                    out += next;
                    ++i;
                    break;
                }
                out += c;
                // The first character decides for the whole list: [1,2] becomes [1, 2] on one
                // line.
                if (c == '[' && next != '{' && next != '[') {
                    open.push_back(Block::ValueList);
                } else {
                    open.push_back(c == '{' ? Block::Object : Block::RecordList);
                    NewLine(out, open.size());
                }
                break;
            case '}':
            case ']':
                if (!open.empty() && open.back() != Block::ValueList) NewLine(out, open.size() - 1);
                if (!open.empty()) open.pop_back();
                out += c;
                break;
            case ',':
                out += ',';
                if (!open.empty() && open.back() == Block::ValueList) {
                    out += ' ';
                } else {
                    NewLine(out, open.size());
                }
                break;
            case ':':
                out += ": ";
                break;
            default:
                out += c;
        }
    }
    out += '\n';
    return out;
}

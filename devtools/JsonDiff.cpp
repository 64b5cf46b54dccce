/*
 * Walks two JSON documents side by side and collects one line for each leaf that differs. Changes
 * starts the recursion at the root with an empty path; Compare extends that path by member name or
 * index on the way down and appends to one shared vector.
 */
#include "devtools/JsonDiff.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// Two integers are compared exactly. Otherwise both sides are narrowed to float first, so 0.1 and
// 0.10000000149 count as equal.
bool SameNumber(const Json& a, const Json& b) {
    if (a.is_number_integer() && b.is_number_integer()) return a == b;
    return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
}

// Long values (a whole record that is missing) are cut so that a line stays readable.
std::string Show(const Json* value) {
    constexpr size_t kShown = 80;
    if (!value) return "(none)";
    std::string text = value->dump();
    if (text.size() > kShown) text = text.substr(0, kShown - 3) + "...";
    return text;
}

// A null pointer stands for a value absent on that side, which is not the same as a JSON null: a
// member missing before and null after is reported as "(none) -> null".
void Compare(const Json* a, const Json* b, const std::string& path, std::vector<std::string>& out) {
    const std::string where = path.empty() ? "(top)" : path;
    if (a && b && a->is_object() && b->is_object()) {
        for (const auto& [key, value] : a->items()) {
            const auto other = b->find(key);
            Compare(&value, other == b->end() ? nullptr : &*other, path.empty() ? key : path + "." + key, out);
        }
        // Members of both objects were handled above, so this pass adds just those new in b.
        for (const auto& [key, value] : b->items()) {
            if (!a->contains(key)) Compare(nullptr, &value, path.empty() ? key : path + "." + key, out);
        }
        return;
    }
    if (a && b && a->is_array() && b->is_array()) {
        const size_t count = std::max(a->size(), b->size());
        for (size_t i = 0; i < count; ++i) {
            Compare(i < a->size() ? &(*a)[i] : nullptr, i < b->size() ? &(*b)[i] : nullptr,
                    path + "[" + std::to_string(i) + "]", out);
        }
        return;
    }
    const bool same = a && b && (a->is_number() && b->is_number() ? SameNumber(*a, *b) : *a == *b);
    if (!same) out.push_back(where + ": " + Show(a) + " -> " + Show(b));
}

}  // namespace

std::vector<std::string> JsonDiff::Changes(const Json& before, const Json& after) {
    std::vector<std::string> out;
    Compare(&before, &after, "", out);
    return out;
}

/*
 * Builds tables of calls by name, each linked to its base class's table by a plain pointer, so the
 * base table must outlive those built on it.
 */
#include "engine/core/MethodTable.h"

namespace engine {

MethodTable::MethodTable(const MethodTable* base, std::initializer_list<Entry> entries) : base_(base) {
    for (const auto& entry : entries) Add(entry);
}

MethodTable MethodTable::FromList(const MethodTable* base, const std::vector<Entry>& entries) {
    MethodTable table(base);
    for (const auto& entry : entries) table.Add(entry);
    return table;
}

const MethodTable::Invoker* MethodTable::Find(std::string_view name) const {
    // The nearest table wins, so a class's own entry hides a base entry of the same name.
    for (const MethodTable* table = this; table; table = table->base_) {
        auto it = table->methods_.find(name);
        if (it != table->methods_.end()) return &it->second;
    }
    return nullptr;
}

const MethodTable& MethodTable::Empty() {
    static const MethodTable table(nullptr, {});
    return table;
}

}  // namespace engine

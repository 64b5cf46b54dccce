#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The values a controller asset stores for one behaviour of one state ("indexCombo",
// "animationClip", ...). A behaviour reads them into its own fields when it is created.
class BehaviourFields {
public:
    using Value = std::variant<bool, int, float, std::string>;

    BehaviourFields() = default;
    explicit BehaviourFields(std::string context) : context_(std::move(context)) {}

    void Set(const std::string& name, Value value) { values_[name] = std::move(value); }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }

    // Each leaves the field as it is when the asset gives no value; a value of another
    // type is logged and ignored. A whole number also reads into a float field.
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, float& field) const;
    void Read(std::string_view name, std::string& field) const;

private:
    const Value* Find(std::string_view name) const;
    void Mismatch(std::string_view name, const char* expected) const;

    std::string context_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine

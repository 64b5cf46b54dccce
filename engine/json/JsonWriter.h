#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes single-line JSON text straight from values, so float fields keep their float
// texts (FloatText) instead of nlohmann's double ones. The caller keeps the calls
// balanced; keys are given inside objects only.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    // NaN and infinities have no JSON text: they are written as null, with a warning.
    void Float(float value);
    void Double(double value);
    // Invalid UTF-8 is replaced, never thrown on.
    void String(std::string_view value);

    std::string Take();

private:
    void BeforeValue();

    std::string out_;
    std::vector<bool> hasItems_;  // one per open object or array
    bool afterKey_ = false;
};

}  // namespace engine

/*
 * Maps C++ types to JSON and back by choosing a branch at compile time from the static type. Write
 * streams a value into a JsonWriter, while Read checks a parsed tree and fills a target; both call
 * themselves for the contents of enums, optionals, vectors and records. Records pair a list of
 * names with a tuple of fields by index. Failure travels up as false until ReadField, which logs
 * it, notes the path and goes on with the next field, so one bad field does not fail its record.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/DateTime.h"
#include "engine/json/FloatText.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Record.h"

namespace engine {

namespace json_detail {
// The specializations match the exact template, and the branches below then use value_type to
// reach the element type.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// Depends on T so that the static_assert using it fires only when its branch is instantiated; a
// plain false could reject the whole template.
template <class T>
inline constexpr bool Unsupported = false;
}  // namespace json_detail

// Writes and reads each field type of a record (see Record.h). Reading a value either
// succeeds or leaves the target untouched and returns false; a record's field that
// fails keeps its default and is reported with its path ("list[2].name").
class JsonCodec {
public:
    // Where a read is: the path of the value being read, and where to list the paths of
    // the fields that kept their defaults (none: they are only logged).
    struct ReadContext {
        // One string serves the whole walk: each level appends its part before descending and cuts
        // back to the old length afterwards.
        std::string path;
        std::vector<std::string>* badFields = nullptr;
    };

    template <class T>
    static void Write(JsonWriter& writer, const T& value) {
        // Must come before the integral branches: bool counts as integral too, and true would
        // otherwise be written as 1.
        if constexpr (std::is_same_v<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_enum_v<T>) {
            // Enums are stored as numbers, so renumbering the enumerators changes what already
            // saved texts mean.
            Write(writer, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            writer.Int(value);
        } else if constexpr (std::is_integral_v<T>) {
            writer.UInt(value);
        } else if constexpr (std::is_same_v<T, float>) {
            writer.Float(value);
        } else if constexpr (std::is_same_v<T, double>) {
            writer.Double(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            writer.String(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            writer.String(value.ToString());
        } else if constexpr (json_detail::IsOptional<T>::value) {
            if (value) {
                Write(writer, *value);
            } else {
                writer.Null();
            }
        } else if constexpr (json_detail::IsVector<T>::value) {
            writer.BeginArray();
            // The element type is named rather than deduced because iterating a vector<bool> can
            // yield a proxy object, which would match no branch.
            for (const auto& item : value) Write<typename T::value_type>(writer, item);
            writer.EndArray();
        } else if constexpr (Record<T>) {
            WriteRecord(writer, value);
        } else {
            static_assert(json_detail::Unsupported<T>, "this type cannot be a record field");
        }
    }

    template <class T>
    static bool Read(const nlohmann::ordered_json& json, T& out, ReadContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            // The range that counts is that of the underlying type, not of the enumerators: over
            // uint8_t, 300 fails but 200 is accepted even if no enumerator has that value.
            std::underlying_type_t<T> raw{};
            if (!Read(json, raw, context)) return false;
            out = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            // Unsigned is tested first because is_number_integer is true for unsigned numbers as
            // well, and values above the int64_t maximum would not survive the signed path. A
            // double matches neither test, so 3.0 is refused for an integer field. The range check
            // stops wrapping: -1 or 256 fails for uint8_t.
            if (json.is_number_unsigned()) {
                const auto raw = json.get<uint64_t>();
                if (!std::in_range<T>(raw)) return false;
                out = static_cast<T>(raw);
            } else if (json.is_number_integer()) {
                const auto raw = json.get<int64_t>();
                if (!std::in_range<T>(raw)) return false;
                out = static_cast<T>(raw);
            } else {
                return false;
            }
        } else if constexpr (std::is_same_v<T, float>) {
            if (!json.is_number()) return false;
            const auto value = FloatText::ToFloat(json.get<double>());
            if (!value) return false;
            out = *value;
        } else if constexpr (std::is_same_v<T, double>) {
            if (!json.is_number()) return false;
            out = json.get<double>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
            out = json.get_ref<const std::string&>();
        } else if constexpr (std::is_same_v<T, DateTime>) {
            if (!json.is_string()) return false;
            const auto date = DateTime::Parse(json.get_ref<const std::string&>());
            if (!date) return false;
            out = date.value();
        } else if constexpr (json_detail::IsOptional<T>::value) {
            // Null is a successful read here and clears the optional, even if its default held a
            // value.
            if (json.is_null()) {
                out.reset();
                return true;
            }
            typename T::value_type value{};
            if (!Read(json, value, context)) return false;
            out = std::move(value);
        } else if constexpr (json_detail::IsVector<T>::value) {
            if (!json.is_array()) return false;
            // Items gather in a local list, so one failing item rejects the whole list and leaves
            // the target as it was: [1, "x", 3] read as integers changes nothing. An item that is
            // a record fails only when it is not an object; a bad field inside it costs just that
            // field.
            T items;
            items.reserve(json.size());
            for (size_t i = 0; i < json.size(); ++i) {
                const size_t mark = context.path.size();
                context.path += '[' + std::to_string(i) + ']';
                typename T::value_type item{};
                const bool ok = Read(json[i], item, context);
                // The index is removed before the failure return, so the error names the list
                // field itself, such as "list" and not "list[2]".
                context.path.resize(mark);
                if (!ok) return false;
                items.push_back(std::move(item));
            }
            out = std::move(items);
        } else if constexpr (Record<T>) {
            if (!json.is_object()) return false;
            // The result is true whatever happens to the fields, since ReadField deals with each
            // failure on its own.
            ReadRecord(json, out, context);
        } else {
            static_assert(json_detail::Unsupported<T>, "this type cannot be a record field");
        }
        return true;
    }

    // What a field of this type holds, for messages: "array of integer".
    template <class T>
    static std::string TypeName() {
        // The order matters as in Write: bool would otherwise be called an integer. Wrappers nest,
        // so an optional vector of int gives "array of integer or null".
        if constexpr (std::is_same_v<T, bool>) {
            return "boolean";
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return "integer";
        } else if constexpr (std::is_floating_point_v<T>) {
            return "number";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return "round-trip date";
        } else if constexpr (json_detail::IsOptional<T>::value) {
            return TypeName<typename T::value_type>() + " or null";
        } else if constexpr (json_detail::IsVector<T>::value) {
            return "array of " + TypeName<typename T::value_type>();
        } else {
            return "object";
        }
    }

private:
    template <class T>
    static void WriteRecord(JsonWriter& writer, const T& record) {
        constexpr auto names = T::EngineRecordNames();
        const auto fields = record.EngineRecordFields();
        // Names and fields are matched only by position, so a differing count stops the build
        // rather than shifting values under wrong keys.
        static_assert(std::tuple_size_v<decltype(fields)> == names.size());
        writer.BeginObject();
        // The comma fold runs left to right, which puts each key directly before its value and
        // keeps the fields in the order of the names.
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((writer.Key(names[I]), Write(writer, std::get<I>(fields))), ...);
        }
        (std::make_index_sequence<names.size()>{});
        writer.EndObject();
    }

    template <class T>
    static void ReadRecord(const nlohmann::ordered_json& json, T& record, ReadContext& context) {
        constexpr auto names = T::EngineRecordNames();
        // The tuple is const, yet ReadField assigns through its elements, so they have to be
        // references.
        const auto fields = record.EngineRecordFields();
        // The loop goes over the record's names and looks each one up, so the order of members in
        // the text does not matter.
        [&]<size_t... I>(std::index_sequence<I...>) { (ReadField(json, names[I], std::get<I>(fields), context), ...); }
        (std::make_index_sequence<names.size()>{});
    }

    template <class F>
    static void ReadField(const nlohmann::ordered_json& json, std::string_view name, F& field, ReadContext& context) {
        const auto found = json.find(name);
        // A missing field is not an error: nothing is logged and its path is not added to
        // badFields.
        if (found == json.end()) return;
        // Null means "holds nothing": a text, list or record keeps its default quietly.
        constexpr bool nullIsEmpty = std::is_same_v<F, std::string> || json_detail::IsVector<F>::value || Record<F>;
        // Optionals are absent from the test because their own Read accepts null. For numbers,
        // booleans, enums and dates, null goes on to Read, fails there and is reported.
        if (found->is_null() && nullIsEmpty) return;
        const size_t mark = context.path.size();
        // The dot only separates: a top-level field is "name", one inside a list item
        // "list[2].name".
        if (!context.path.empty()) context.path += '.';
        context.path += name;
        if (!Read(*found, field, context)) {
            Log::Error("json: field '" + context.path + "' is not " + TypeName<F>() + " (found " + found->type_name() +
                       "); kept its default");
            if (context.badFields) context.badFields->push_back(context.path);
        }
        // Done after success and failure alike, and after the path was reported, so the next field
        // starts from the parent's path.
        context.path.resize(mark);
    }
};

}  // namespace engine

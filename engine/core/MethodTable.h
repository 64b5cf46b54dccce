#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The argument an event or delayed call carries: none, an int, a float or a string.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// Methods a component class can be called by name (animation events, Invoke).
// Each class's table falls back to its base class's table.
class MethodTable {
public:
    using Invoker = std::function<void(Component&, const MethodArg&)>;
    struct Entry {
        std::string name;
        Invoker call;
    };

    MethodTable(const MethodTable* base, std::initializer_list<Entry> entries);
    // A table made from a list worked out at run time (a class whose events are data).
    static MethodTable FromList(const MethodTable* base, const std::vector<Entry>& entries);
    const Invoker* Find(std::string_view name) const;

    static const MethodTable& Empty();

private:
    explicit MethodTable(const MethodTable* base) : base_(base) {}
    void Add(const Entry& entry) { methods_[entry.name] = entry.call; }

    // Looked up by a string_view without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    const MethodTable* base_;
    std::unordered_map<std::string, Invoker, NameHash, std::equal_to<>> methods_;
};

namespace detail {
inline int ArgAsInt(const MethodArg& a) {
    if (auto p = std::get_if<int>(&a)) return *p;
    if (auto p = std::get_if<float>(&a)) return static_cast<int>(*p);
    return 0;
}
inline float ArgAsFloat(const MethodArg& a) {
    if (auto p = std::get_if<float>(&a)) return *p;
    if (auto p = std::get_if<int>(&a)) return static_cast<float>(*p);
    return 0.0f;
}
inline std::string ArgAsString(const MethodArg& a) {
    if (auto p = std::get_if<std::string>(&a)) return *p;
    return {};
}
}  // namespace detail

// Binds a member function by name: void(), void(int), void(float) or void(string).
template <class T>
MethodTable::Entry Method(std::string name, void (T::*fn)()) {
    return {std::move(name), [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }};
}
template <class T>
MethodTable::Entry Method(std::string name, void (T::*fn)(int)) {
    return {std::move(name), [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(detail::ArgAsInt(a)); }};
}
template <class T>
MethodTable::Entry Method(std::string name, void (T::*fn)(float)) {
    return {std::move(name),
            [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(detail::ArgAsFloat(a)); }};
}
template <class T>
MethodTable::Entry Method(std::string name, void (T::*fn)(const std::string&)) {
    return {std::move(name),
            [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(detail::ArgAsString(a)); }};
}

}  // namespace engine

// In the class body:
#define ENGINE_METHODS()                                   \
public:                                                    \
    const ::engine::MethodTable& Methods() const override; \
    static const ::engine::MethodTable& StaticMethods()

// In the source file, listing the class's own callable methods:
//   ENGINE_DEFINE_METHODS(PlayerController, BaseController,
//       engine::Method("Skill1", &PlayerController::Skill1))
#define ENGINE_DEFINE_METHODS(Class, Base, ...)                                          \
    const ::engine::MethodTable& Class::StaticMethods() {                                \
        static const ::engine::MethodTable table(&Base::StaticMethods(), {__VA_ARGS__}); \
        return table;                                                                    \
    }                                                                                    \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

/*
 * Turns reply texts into records and refuses a reply rather than filling gaps with defaults. A
 * text must first parse as a JSON object; then ReadStrict walks the record's fields, going into
 * nested records and arrays and carrying the path so that a failure can name the spot. Replies
 * with one fixed shape go through ReadWhole, while the log-in and sign-up replies read `success`
 * first and let it decide which other members are needed. NoReply stands apart and accepts any
 * text.
 */
#include "online/server/ServerReplies.h"

#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonCodec.h"

namespace {

using JsonValue = nlohmann::ordered_json;

// Tells optional fields from others at compile time; the pair after it does the same for vectors.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

std::string Named(const std::string& path) { return "'" + path + "'"; }

// Reads a value strictly: every field of a record must be there with its type, apart
// from optional ones, which may be absent or null. On failure error names the path.
template <class T>
bool ReadStrict(const JsonValue& json, T& out, const std::string& path, std::string& error) {
    if constexpr (engine::Record<T>) {
        if (!json.is_object()) {
            error = "field " + Named(path) + " is not an object";
            return false;
        }
        constexpr auto names = T::EngineRecordNames();
        auto fields = out.EngineRecordFields();
        return [&]<size_t... I>(std::index_sequence<I...>) {
            // The && fold stops at the first field that fails, so error names that one and the
            // fields after it stay unread.
            return ([&] {
                const std::string name(names[I]);
                // At the top the path is empty and the name stands alone; further down the parts
                // are joined, as in user_info.score.
                const std::string fieldPath = path.empty() ? name : path + "." + name;
                auto& field = std::get<I>(fields);
                const auto found = json.find(name);
                if (found == json.end()) {
                    // An absent optional field keeps the value it has, which is empty in a fresh
                    // record.
                    if constexpr (IsOptional<std::remove_reference_t<decltype(field)>>::value) return true;
                    error = "field " + Named(fieldPath) + " is missing";
                    return false;
                }
                return ReadStrict(*found, field, fieldPath, error);
            }() && ...);
        }
        (std::make_index_sequence<names.size()>{});
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            error = "field " + Named(path) + " is not an array";
            return false;
        }
        // Collected aside and moved over at the end, so a bad element leaves out as it was. The
        // path of an element carries its index: the third entry of list_score is list_score[2].
        T items;
        items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            if (!ReadStrict(json[i], item, path + "[" + std::to_string(i) + "]", error)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        engine::JsonCodec::ReadContext context;
        if (engine::JsonCodec::Read(json, out, context)) return true;
        error = "field " + Named(path) + " is not " + engine::JsonCodec::TypeName<T>();
        return false;
    }
}

// One member of the reply object.
template <class T>
bool ReadMember(const JsonValue& object, const std::string& name, T& out, std::string& error) {
    const auto found = object.find(name);
    if (found == object.end()) {
        error = "field " + Named(name) + " is missing";
        return false;
    }
    return ReadStrict(*found, out, name, error);
}

engine::ParseResult<JsonValue> ParseObject(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed) return engine::ParseResult<JsonValue>::Failure("the reply is not JSON: " + parsed.error());
    if (!parsed.value().is_object()) return engine::ParseResult<JsonValue>::Failure("the reply is not a JSON object");
    return parsed;
}

bool ReadAccount(const JsonValue& object, AccountUser& user, std::string& error) {
    if (!ReadMember(object, "user", user, error)) return false;
    // An empty token has the right type but is refused here, since GameServerClient sends no
    // request that needs a token without one.
    if (user.token.empty()) {
        error = "field 'user.token' is empty";
        return false;
    }
    return true;
}

// A reply read as one record with every field strict.
template <class Reply>
ServerResult<Reply> ReadWhole(std::string_view text) {
    const auto object = ParseObject(text);
    if (!object) return ServerResult<Reply>::Failure(object.error());
    Reply reply;
    std::string error;
    // Members the record does not name are passed over, so a code reply with extra fields still
    // reads.
    if (!ReadStrict(object.value(), reply, "", error)) return ServerResult<Reply>::Failure(error);
    return ServerResult<Reply>::Success(std::move(reply));
}

}  // namespace

ServerResult<LoginReply> LoginReply::Read(std::string_view text) {
    const auto object = ParseObject(text);
    if (!object) return ServerResult<LoginReply>::Failure(object.error());
    LoginReply reply;
    std::string error;
    if (!ReadMember(object.value(), "success", reply.success, error)) return ServerResult<LoginReply>::Failure(error);
    // A refused log-in still counts as a reply that was read, with user and user_info_game left at
    // their defaults, so callers must test success as well. The account is tried first, and when
    // it fails the cloud copy is not looked at.
    if (reply.success && (!ReadAccount(object.value(), reply.user, error) ||
                          !ReadMember(object.value(), "user_info_game", reply.user_info_game, error))) {
        return ServerResult<LoginReply>::Failure(error);
    }
    return ServerResult<LoginReply>::Success(std::move(reply));
}

ServerResult<CreateReply> CreateReply::Read(std::string_view text) {
    const auto object = ParseObject(text);
    if (!object) return ServerResult<CreateReply>::Failure(object.error());
    CreateReply reply;
    std::string error;
    if (!ReadMember(object.value(), "success", reply.success, error)) return ServerResult<CreateReply>::Failure(error);
    // One of the two is read and the other keeps its default: code stays 0 after a success, user
    // stays empty after a refusal.
    const bool read = reply.success ? ReadAccount(object.value(), reply.user, error)
                                    : ReadMember(object.value(), "code", reply.code, error);
    if (!read) return ServerResult<CreateReply>::Failure(error);
    return ServerResult<CreateReply>::Success(std::move(reply));
}

ServerResult<CodeReply> CodeReply::Read(std::string_view text) { return ReadWhole<CodeReply>(text); }

ServerResult<RankReply> RankReply::Read(std::string_view text) { return ReadWhole<RankReply>(text); }

ServerResult<TopScoreReply> TopScoreReply::Read(std::string_view text) { return ReadWhole<TopScoreReply>(text); }

ServerResult<PvpDataReply> PvpDataReply::Read(std::string_view text) { return ReadWhole<PvpDataReply>(text); }

// Cannot fail, even on an empty text; a failed request is caught by GameServerClient before it
// calls a reader.
ServerResult<NoReply> NoReply::Read(std::string_view) { return ServerResult<NoReply>::Success({}); }

/*
 * Turns a session into JSON lines and reads them back. For writing, HeaderLine and the Line
 * overloads each build one object and return its text without a newline. For reading, Parse cuts
 * the text into lines, hands the first to ReadHeader and the others to ReadEvent, and both fill
 * one Recording. The readers of a line share one error string: the first failure stays in it and
 * later reads do nothing, so they run on without checking each field, and Parse stops after that
 * line. Field names and value order appear in both halves and have to change together.
 */
#include "app/record/Recording.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "engine/json/Json.h"

namespace {

using Json = nlohmann::ordered_json;
using Kind = engine::UiDriver::Action::Kind;

// Indexed by the number of the action's kind when written and searched by NameIndex when read, so
// the order has to match the enum. A new kind needs a name here, or the index would run past the
// table.
constexpr const char* kKinds[] = {"click", "toggle", "type", "select"};
// Follows the order of engine::WebReply::Result in the same way as the table above follows its
// enum.
constexpr const char* kResults[] = {"success", "http-error", "connection-error"};

std::string Dump(const Json& json) { return engine::Json::Dump(json); }

// Makes the two-member shape that ReadEvent insists on, for example {"f": 12, "online": true}: the
// frame, then the kind as the name of the body.
Json Event(int64_t frame, const char* kind, Json body) { return Json{{"f", frame}, {kind, std::move(body)}}; }

Json Pair(engine::Vector2 v) { return Json::array({v.x, v.y}); }

// Reads the fields of one object of a line; the first thing wrong is kept as the error.
class Fields {
public:
    // The error string belongs to the caller and outlives this reader. A value that is no object
    // fails at once, and the reads that follow then return before looking anything up.
    Fields(const Json& object, std::string& error) : object_(object), error_(error) {
        if (!object.is_object()) Fail("", "an object");
    }

    // Looks at the shared string, so a failure noted by another reader of the same line stops this
    // one as well.
    bool ok() const { return error_.empty(); }

    // Returns null both for a missing field, which is itself an error, and after an earlier
    // failure. The pointer leads into the JSON object and is good only as long as that object is.
    const Json* Find(const char* name) {
        if (!ok()) return nullptr;
        const auto it = object_.find(name);
        if (it == object_.end()) {
            Fail(name, "present");
            return nullptr;
        }
        return &*it;
    }

    // For a required field; on failure out keeps the value it had.
    template <class T>
    void Get(const char* name, T& out) {
        if (const Json* value = Find(name)) Read(name, *value, out);
    }

    // A missing field and a null both leave out as it was, because HeaderLine writes null for an
    // unset value. A value that is there but has the wrong type is still an error.
    template <class T>
    void Optional(const char* name, std::optional<T>& out) {
        if (!ok()) return;
        const auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        T value{};
        Read(name, *it, value);
        out = value;
    }

    // A whole number that fits T.
    template <class T>
    void Read(const char* name, const Json& value, T& out) {
        // bool has to be tested before the whole numbers: it counts as an integral type in C++,
        // and would otherwise take the branch for numbers.
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return Fail(name, "true or false");
            out = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) return Fail(name, "a text");
            out = value.get<std::string>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) return Fail(name, "a number");
            const double read = value.get<double>();
            // Checks the range before narrowing. For a float, 1e39 is finite as a double but
            // beyond the largest float, so it is refused here instead of being cast.
            if (!std::isfinite(read) || std::abs(read) > std::numeric_limits<T>::max()) return Fail(name, "a number");
            out = static_cast<T>(read);
        } else {
            static_assert(std::is_integral_v<T>);
            // The JSON library keeps parsed whole numbers without a sign as unsigned and negative
            // ones as signed. Comparing the first sort as uint64_t lets a uint64_t field use its
            // full range, while an int field refuses 2147483648.
            if (value.is_number_unsigned()) {
                const uint64_t read = value.get<uint64_t>();
                if (read > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Fail(name, "a smaller number");
                out = static_cast<T>(read);
            } else if (value.is_number_integer()) {
                const int64_t read = value.get<int64_t>();
                // The lower bound turns away -1 for an unsigned T, whose minimum is 0, and lets it
                // through for an int. The upper bound is compared as unsigned, so it is tried for
                // positive values alone: a negative one would turn into a huge number there.
                if (read < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (read > 0 && static_cast<uint64_t>(read) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
                    return Fail(name, "a number in range");
                }
                out = static_cast<T>(read);
            } else {
                return Fail(name, "a whole number");
            }
        }
    }

    // Keeps the first failure, which is the cause; later ones may merely follow from it.
    // Fail("seed", "a whole number") gives "seed" is not a whole number, with the name in quotes,
    // and an empty name gives "expected ..." about the object as a whole.
    void Fail(const std::string& name, const std::string& expected) {
        if (!ok()) return;
        error_ = name.empty() ? "expected " + expected : "\"" + name + "\" is not " + expected;
    }

private:
    const Json& object_;
    std::string& error_;
};

void ReadPair(Fields& fields, const char* name, const Json& value, engine::Vector2& out) {
    // The size is checked before indexing, because reading past the end of a const JSON array is
    // undefined. A bad half is reported under the name of the whole pair.
    if (!value.is_array() || value.size() != 2) return fields.Fail(name, "a pair of numbers");
    fields.Read(name, value[0], out.x);
    fields.Read(name, value[1], out.y);
}

// Gives the position of the name in the table, which callers cast to the matching enum, or -1 when
// it is not there. "type" in kKinds gives 2. Callers have to test for -1 before the cast.
template <size_t N>
int NameIndex(const char* const (&names)[N], const std::string& name) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<int>(i);
    }
    return -1;
}

// Wraps the value in an object that names its type, such as {"int": 3} or {"float": 3.0}. A bare
// number would not tell ReadPref which of the variant's types to restore. A further type in the
// variant needs a branch in both functions.
Json PrefJson(const engine::PrefValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return Json{{"int", v}};
            if constexpr (std::is_same_v<T, float>) return Json{{"float", v}};
            if constexpr (std::is_same_v<T, std::string>) return Json{{"string", v}};
        },
        value);
}

void ReadPref(Fields& fields, const std::string& key, const Json& value, engine::PrefValue& out) {
    // Exactly one member is required, so begin() below is valid and there is no question which
    // type is meant. The preference's own key serves as the field name in errors.
    if (!value.is_object() || value.size() != 1) return fields.Fail(key, "one of {\"int\"}, {\"float\"}, {\"string\"}");
    const std::string kind = value.begin().key();
    if (kind == "int") {
        int read = 0;
        fields.Read(key.c_str(), value.begin().value(), read);
        out = read;
    } else if (kind == "float") {
        float read = 0;
        fields.Read(key.c_str(), value.begin().value(), read);
        out = read;
    } else if (kind == "string") {
        std::string read;
        fields.Read(key.c_str(), value.begin().value(), read);
        out = read;
    } else {
        fields.Fail(key, "one of {\"int\"}, {\"float\"}, {\"string\"}");
    }
}

void ReadHeader(const Json& json, Recording::Header& header, std::string& error) {
    Fields fields(json, error);
    std::string format;
    fields.Get("recording", format);
    // The format and version are settled before the other fields are read, so a different kind of
    // file or another version is reported as that and not as some missing or mistyped field.
    if (fields.ok() && format != Recording::kFormat) return fields.Fail("recording", Recording::kFormat);
    int version = 0;
    fields.Get("version", version);
    if (fields.ok() && version != Recording::kVersion) {
        // Set directly, since the wording does not fit Fail's "is not" form. Nothing is
        // overwritten: ok() has just shown the error to be empty.
        error = "version " + std::to_string(version) + " (this game reads version " +
                std::to_string(Recording::kVersion) + ")";
        return;
    }
    fields.Get("seed", header.seed);
    fields.Get("clockStart", header.clockStart);
    fields.Get("timeZoneOffset", header.timeZoneOffset);
    fields.Optional("storyIndex", header.storyIndex);
    fields.Optional("replyFrames", header.replyFrames);
    fields.Optional("frames", header.frames);
    fields.Get("maxSeconds", header.maxSeconds);
    fields.Get("handPlay", header.handPlay);
    fields.Get("playsTutorial", header.playsTutorial);
    if (const Json* scripts = fields.Find("scripts")) {
        if (!scripts->is_array()) return fields.Fail("scripts", "a list");
        for (const Json& entry : *scripts) {
            // Each entry gets a reader of its own over the same error string. A broken entry is
            // still appended, which does no harm because Parse then returns a failure and drops
            // the whole recording.
            Fields script(entry, error);
            Recording::Script read;
            script.Get("source", read.source);
            script.Get("text", read.text);
            header.scripts.push_back(std::move(read));
        }
    }
    if (const Json* profile = fields.Find("profile")) {
        Fields part(*profile, error);
        part.Get("deviceId", header.profile.deviceId);
        part.Optional("settings", header.profile.settings);
        part.Get("loggedIn", header.profile.loggedIn);
        if (const Json* prefs = part.Find("prefs")) {
            if (!prefs->is_object()) return part.Fail("prefs", "an object");
            for (const auto& [key, value] : prefs->items()) {
                // Leaves at the first bad preference, before the subscript below adds an entry for
                // another key.
                if (!error.empty()) return;
                ReadPref(part, key, value, header.profile.prefs[key]);
            }
        }
    }
    if (const Json* environment = fields.Find("environment")) {
        if (!environment->is_object()) return fields.Fail("environment", "an object");
        for (const auto& [name, value] : environment->items()) {
            // The map holds strings, so this picks the text branch of Read: a number or a boolean
            // as a variable's value is refused.
            fields.Read(name.c_str(), value, header.environment[name]);
        }
    }
}

void ReadInput(const Json& json, Recording::Input& input, std::string& error) {
    Fields fields(json, error);
    if (const Json* axes = fields.Find("axes")) ReadPair(fields, "axes", *axes, input.axes);
    fields.Get("back", input.back);
    fields.Get("pointer", input.pointer);
    if (const Json* at = fields.Find("at")) ReadPair(fields, "at", *at, input.pointerPosition);
    const Json* buttons = fields.Find("buttons");
    if (!buttons) return;
    if (!buttons->is_array()) return fields.Fail("buttons", "a list");
    for (const Json& button : *buttons) {
        // The types and the size are tested before any element is taken, because
        // get<std::string>() throws on a value that is no string. The order is the one that Line
        // writes: name, held, down, up.
        if (!button.is_array() || button.size() != 4 || !button[0].is_string() ||
            button[0].get<std::string>().empty()) {
            return fields.Fail("buttons", "a list of [name, held, down, up]");
        }
        engine::VirtualInput::ButtonSample sample;
        fields.Read("buttons", button[1], sample.held);
        fields.Read("buttons", button[2], sample.down);
        fields.Read("buttons", button[3], sample.up);
        input.buttons.emplace_back(button[0].get<std::string>(), sample);
    }
}

void ReadUiStep(const Json& json, Recording::UiStep& step, std::string& error) {
    Fields fields(json, error);
    std::string when;
    std::string kind;
    fields.Get("when", when);
    fields.Get("do", kind);
    fields.Get("path", step.path);
    // After a failure the two words may still be empty, so nothing is decided from them.
    if (!fields.ok()) return;
    if (when != "before" && when != "after") return fields.Fail("when", "\"before\" or \"after\"");
    step.afterTick = when == "after";
    const int index = NameIndex(kKinds, kind);
    if (index < 0) return fields.Fail("do", "click, toggle, type or select");
    step.kind = static_cast<Kind>(index);
    if (const Json* place = fields.Find("place")) {
        // A step needs at least one index here, so an empty list is refused and not taken as "no
        // place given".
        if (!place->is_array() || place->empty()) return fields.Fail("place", "a list of indices");
        for (const Json& at : *place) {
            int read = 0;
            fields.Read("place", at, read);
            step.place.push_back(read);
        }
    }
    // Line writes the text for a Type step and the index for a Select step alone. Asking for them
    // in other kinds would refuse an ordinary click as having a missing field.
    if (step.kind == Kind::Type) fields.Get("text", step.text);
    if (step.kind == Kind::Select) fields.Get("index", step.index);
}

void ReadWeb(const Json& json, Recording::WebReply& web, std::string& error) {
    Fields fields(json, error);
    fields.Get("tick", web.tick);
    fields.Get("request", web.request);
    fields.Get("method", web.method);
    fields.Get("where", web.where);
    std::string result;
    fields.Get("result", result);
    // Status, body and error are required whatever the result was, since the writer puts them in
    // each web line; a connection error has to carry them too.
    fields.Get("status", web.reply.status);
    fields.Get("body", web.reply.body);
    fields.Get("error", web.reply.error);
    if (!fields.ok()) return;
    const int index = NameIndex(kResults, result);
    if (index < 0) return fields.Fail("result", "success, http-error or connection-error");
    web.reply.result = static_cast<engine::WebReply::Result>(index);
    const Json* headers = fields.Find("headers");
    if (!headers) return;
    if (!headers->is_array()) return fields.Fail("headers", "a list");
    for (const Json& header : *headers) {
        if (!header.is_array() || header.size() != 2 || !header[0].is_string() || !header[1].is_string()) {
            return fields.Fail("headers", "a list of [name, value]");
        }
        web.reply.headers.emplace_back(header[0].get<std::string>(), header[1].get<std::string>());
    }
}

void ReadHash(const Json& json, StateHash& state, std::string& error) {
    Fields fields(json, error);
    // The parts are looked up by name, so their order within the line does not matter, but a
    // missing one makes the line invalid. The text is decoded only when it was read without an
    // error.
    for (size_t i = 0; i < StateHash::kParts; ++i) {
        std::string text;
        fields.Get(StateHash::kPartNames[i], text);
        if (fields.ok() && !ReadHashText(text, state.parts[i])) {
            fields.Fail(StateHash::kPartNames[i], "16 hex digits");
        }
    }
}

// One event line into the recording; the error says what is wrong with it.
void ReadEvent(const Json& json, Recording& recording, std::string& error) {
    Fields fields(json, error);
    int64_t frame = 0;
    fields.Get("f", frame);
    if (!fields.ok()) return;
    if (frame < 1) return fields.Fail("f", "a frame from 1");
    // Equal frames are allowed, because one frame can have several events, such as its input, a
    // web reply and a hash. After frame 7, another 7 passes and a 6 is refused.
    if (frame < recording.lastFrame) {
        error = "frame " + std::to_string(frame) + " comes after frame " + std::to_string(recording.lastFrame);
        return;
    }
    // "f" is known to be there by now, so a size of 2 leaves exactly one other member, the event.
    // An object with two events, or with none, is refused.
    if (json.size() != 2) return fields.Fail("", "the frame and one event");
    recording.lastFrame = frame;
    auto it = json.begin();
    // JSON members may come in either order: when the frame is first, step over it, and otherwise
    // the iterator is already at the event.
    if (it.key() == "f") ++it;
    const std::string kind = it.key();
    const Json& body = it.value();
    // For the kinds whose body is a bare value and not an object, such as {"f": 3, "service": 9}.
    // Read takes the value directly, and the kind serves as the name in errors.
    Fields event(json, error);
    if (kind == "input") {
        Recording::Input input;
        input.frame = frame;
        ReadInput(body, input, error);
        // Appended even when reading it failed, as in the branches below: Parse checks the error
        // right after this call and returns no recording then.
        recording.inputs.push_back(std::move(input));
    } else if (kind == "online") {
        bool online = false;
        event.Read("online", body, online);
        recording.reachability.push_back({frame, online});
    } else if (kind == "ui") {
        Recording::UiStep step;
        step.frame = frame;
        ReadUiStep(body, step, error);
        recording.uiSteps.push_back(std::move(step));
    } else if (kind == "ads") {
        Recording::AdsSteering steering;
        steering.frame = frame;
        Fields ads(body, error);
        ads.Get("interstitialFill", steering.interstitialFill);
        ads.Get("rewardedFill", steering.rewardedFill);
        ads.Get("watchedToEnd", steering.watchedToEnd);
        recording.adsSteering.push_back(steering);
    } else if (kind == "web") {
        Recording::WebReply web;
        web.frame = frame;
        ReadWeb(body, web, error);
        recording.webReplies.push_back(std::move(web));
    } else if (kind == "service") {
        uint64_t number = 0;
        event.Read("service", body, number);
        recording.completions.push_back({frame, number});
    } else if (kind == "hash") {
        Recording::Hash hash;
        hash.frame = frame;
        ReadHash(body, hash.state, error);
        recording.hashes.push_back(hash);
    } else if (kind == "scriptDone") {
        int index = 0;
        event.Read("scriptDone", body, index);
        recording.scriptsDone.push_back({frame, index});
    } else if (kind == "end") {
        Recording::End end;
        // The end line has no count of its own in the body: its "f" is the number of frames the
        // session ran. Once this is set, Parse accepts no further line.
        end.frames = frame;
        Fields ended(body, error);
        ended.Get("failure", end.failure);
        recording.end = std::move(end);
    } else {
        error = "unknown event \"" + kind + "\"";
    }
}

}  // namespace

// Leaves the frame number out, so that the same input in two frames counts as the same. Floats are
// compared exactly, so the smallest movement makes a difference, and the buttons have to be in the
// same order.
bool Recording::Input::SameAs(const Input& other) const {
    return axes.x == other.axes.x && axes.y == other.axes.y && buttons == other.buttons && back == other.back &&
           pointer == other.pointer && pointerPosition.x == other.pointerPosition.x &&
           pointerPosition.y == other.pointerPosition.y;
}

std::string Recording::HeaderLine(const Header& header) {
    // Starts as an explicit array, as prefs and environment start as explicit objects. With
    // nothing to add, a plain Json would be written as null, which ReadHeader refuses.
    Json scripts = Json::array();
    for (const Script& script : header.scripts) scripts.push_back({{"source", script.source}, {"text", script.text}});
    Json prefs = Json::object();
    for (const auto& [key, value] : header.profile.prefs) prefs[key] = PrefJson(value);
    // An unset value becomes null, so the field is in the header either way; Fields::Optional
    // reads null back as unset.
    const auto optional = [](const auto& value) { return value ? Json(*value) : Json(); };
    Json environment = Json::object();
    for (const auto& [name, value] : header.environment) environment[name] = value;
    return Dump({{"recording", kFormat},
                 {"version", kVersion},
                 {"seed", header.seed},
                 {"clockStart", header.clockStart},
                 {"timeZoneOffset", header.timeZoneOffset},
                 {"storyIndex", optional(header.storyIndex)},
                 {"replyFrames", optional(header.replyFrames)},
                 {"frames", optional(header.frames)},
                 {"maxSeconds", header.maxSeconds},
                 {"handPlay", header.handPlay},
                 {"playsTutorial", header.playsTutorial},
                 {"scripts", std::move(scripts)},
                 {"profile",
                  {{"prefs", std::move(prefs)},
                   {"deviceId", header.profile.deviceId},
                   {"settings", optional(header.profile.settings)},
                   {"loggedIn", header.profile.loggedIn}}},
                 {"environment", std::move(environment)}});
}

std::string Recording::Line(const Input& input) {
    Json buttons = Json::array();
    // A button becomes a flat array, for example ["name", true, false, false] for one held since
    // an earlier frame, whose length of 4 ReadInput checks.
    for (const auto& [name, sample] : input.buttons) buttons.push_back({name, sample.held, sample.down, sample.up});
    return Dump(Event(input.frame, "input",
                      {{"axes", Pair(input.axes)},
                       {"buttons", std::move(buttons)},
                       {"back", input.back},
                       {"pointer", input.pointer},
                       {"at", Pair(input.pointerPosition)}}));
}

std::string Recording::Line(const Reachability& reachability) {
    return Dump(Event(reachability.frame, "online", reachability.online));
}

std::string Recording::Line(const UiStep& step) {
    Json body{{"when", step.afterTick ? "after" : "before"},
              {"do", kKinds[static_cast<int>(step.kind)]},
              {"path", step.path},
              {"place", step.place}};
    // Written under the same conditions as ReadUiStep reads them; the two have to stay in step.
    if (step.kind == Kind::Type) body["text"] = step.text;
    if (step.kind == Kind::Select) body["index"] = step.index;
    return Dump(Event(step.frame, "ui", std::move(body)));
}

std::string Recording::Line(const AdsSteering& steering) {
    return Dump(Event(steering.frame, "ads",
                      {{"interstitialFill", steering.interstitialFill},
                       {"rewardedFill", steering.rewardedFill},
                       {"watchedToEnd", steering.watchedToEnd}}));
}

std::string Recording::Line(const WebReply& web) {
    Json headers = Json::array();
    for (const auto& [name, value] : web.reply.headers) headers.push_back({name, value});
    return Dump(Event(web.frame, "web",
                      {{"tick", web.tick},
                       {"request", web.request},
                       {"method", web.method},
                       {"where", web.where},
                       {"result", kResults[static_cast<int>(web.reply.result)]},
                       {"status", web.reply.status},
                       {"body", web.reply.body},
                       {"headers", std::move(headers)},
                       {"error", web.reply.error}}));
}

std::string Recording::Line(const ServiceCompletion& completion) {
    return Dump(Event(completion.frame, "service", completion.number));
}

std::string Recording::Line(const Hash& hash) {
    Json parts = Json::object();
    // Each part goes out as the text from HashText, under its name in kPartNames, and ReadHash
    // turns it back with ReadHashText.
    for (size_t i = 0; i < StateHash::kParts; ++i) parts[StateHash::kPartNames[i]] = HashText(hash.state.parts[i]);
    return Dump(Event(hash.frame, "hash", std::move(parts)));
}

std::string Recording::Line(const ScriptDone& done) { return Dump(Event(done.frame, "scriptDone", done.index)); }

std::string Recording::Line(const End& end) { return Dump(Event(end.frames, "end", {{"failure", end.failure}})); }

// Stops at the first bad line and returns no partial recording. A text without an end line is
// accepted and leaves end unset.
engine::ParseResult<Recording> Recording::Parse(std::string_view text, const std::string& source) {
    using Result = engine::ParseResult<Recording>;
    Recording recording;
    int number = 0;
    bool headerRead = false;
    while (!text.empty()) {
        ++number;
        const size_t newline = text.find('\n');
        // Captures the line number by reference, so the message names the line being read, counted
        // from 1.
        const auto fail = [&](const std::string& message) {
            return Result::Failure(source + ":" + std::to_string(number) + ": " + message);
        };
        // The last line needs its newline too. A session stopped in the middle of a write can
        // leave half a line, which might still happen to parse, as a number with digits missing
        // would.
        if (newline == std::string_view::npos) return fail("the line is cut short (the file ends inside it)");
        const std::string_view line = text.substr(0, newline);
        // Moves only the start of the view; line still points into the caller's text and stays
        // valid.
        text.remove_prefix(newline + 1);
        if (recording.end) return fail("a line after the end of the session");
        const auto json = engine::Json::Parse(line);
        if (!json) return fail(json.error());
        std::string error;
        if (!headerRead) {
            ReadHeader(json.value(), recording.header, error);
            headerRead = true;
        } else {
            ReadEvent(json.value(), recording, error);
        }
        if (!error.empty()) return fail(error);
    }
    // An empty text never enters the loop, so this is where it is refused.
    if (!headerRead) return Result::Failure(source + ": empty, not a recording of a session");
    return Result::Success(std::move(recording));
}

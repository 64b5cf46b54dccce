#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/record/StateHash.h"
#include "engine/core/Vector.h"
#include "engine/input/VirtualInput.h"
#include "engine/json/ParseResult.h"
#include "engine/net/WebReply.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/UiDriver.h"

// A recorded session: what it started from and everything from outside that its frames
// saw, so that a replay plays it again frame for frame. The file is JSON lines, written as
// the session goes: a header line first, then one line per event in frame order, each
// naming its frame ("f", the runner's frame, from 1) and one kind of event, and an end
// line when the session ended (a session that crashed has none, and replays as far as it
// got). See the README's runner section for the lines.
struct Recording {
    static constexpr const char* kFormat = "fight-game session";
    static constexpr int kVersion = 1;

    struct Script {
        std::string source;
        std::string text;
    };
    // The profile as the session found it, after any preparation: the replay starts a
    // profile of its own from it and never touches the player's.
    struct Profile {
        std::map<std::string, engine::PrefValue> prefs;
        std::string deviceId;
        std::optional<std::string> settings;  // the profile's settings file
        bool loggedIn = false;                // a login token was stored (its value is not kept)
    };
    struct Header {
        uint32_t seed = 0;
        int64_t clockStart = 0;  // microseconds since 1970, UTC
        int timeZoneOffset = 0;  // minutes east of UTC, as the device's clock read it
        std::optional<int> storyIndex;
        std::optional<int> replyFrames;
        std::optional<int64_t> frames;
        double maxSeconds = 0;
        bool handPlay = false;
        bool playsTutorial = false;
        std::vector<Script> scripts;
        Profile profile;
        std::map<std::string, std::string> environment;  // the GAME_SETTING_ variables
    };

    // The input one frame sampled; written when it differs from the frame before.
    struct Input {
        int64_t frame = 0;
        engine::Vector2 axes;
        std::vector<std::pair<std::string, engine::VirtualInput::ButtonSample>> buttons;  // those not plainly up
        bool back = false;
        bool pointer = false;
        engine::Vector2 pointerPosition;
        bool SameAs(const Input& other) const;
    };
    struct Reachability {
        int64_t frame = 0;
        bool online = true;
    };
    // A player's action on a control, before the frame's tick or after it (a script's).
    struct UiStep {
        int64_t frame = 0;
        bool afterTick = false;
        engine::UiDriver::Action::Kind kind = engine::UiDriver::Action::Kind::Click;
        std::string path;
        std::vector<int> place;
        std::string text;
        int index = 0;
    };
    // How the ads stand-in was steered from then on (a script's "ads" lines).
    struct AdsSteering {
        int64_t frame = 0;
        bool interstitialFill = true;
        bool rewardedFill = true;
        bool watchedToEnd = true;
        bool operator==(const AdsSteering& other) const {
            return interstitialFill == other.interstitialFill && rewardedFill == other.rewardedFill &&
                   watchedToEnd == other.watchedToEnd;
        }
    };
    struct WebReply {
        int64_t frame = 0;
        int64_t tick = 0;  // the engine's frame count at the delivery
        int64_t request = 0;
        std::string method;
        std::string where;
        engine::WebReply reply;
    };
    struct ServiceCompletion {
        int64_t frame = 0;
        uint64_t number = 0;
    };
    struct Hash {
        int64_t frame = 0;
        StateHash state;
    };
    // The script at this index ended in this frame.
    struct ScriptDone {
        int64_t frame = 0;
        int index = 0;
    };
    struct End {
        int64_t frames = 0;
        std::string failure;
    };

    Header header;
    std::vector<Input> inputs;
    std::vector<Reachability> reachability;
    std::vector<UiStep> uiSteps;
    std::vector<AdsSteering> adsSteering;
    std::vector<WebReply> webReplies;
    std::vector<ServiceCompletion> completions;
    std::vector<Hash> hashes;
    std::vector<ScriptDone> scriptsDone;
    std::optional<End> end;
    int64_t lastFrame = 0;  // of any line

    // The lines as written.
    static std::string HeaderLine(const Header& header);
    static std::string Line(const Input& input);
    static std::string Line(const Reachability& reachability);
    static std::string Line(const UiStep& step);
    static std::string Line(const AdsSteering& steering);
    static std::string Line(const WebReply& reply);
    static std::string Line(const ServiceCompletion& completion);
    static std::string Line(const Hash& hash);
    static std::string Line(const ScriptDone& done);
    static std::string Line(const End& end);

    // The whole file; the error names the source and the line ("a.rec:7: ...") and what is
    // wrong with it. Refuses anything but a complete, well-formed recording of this version
    // (a last line cut short included), frames going back, and unknown events.
    static engine::ParseResult<Recording> Parse(std::string_view text, const std::string& source);
};

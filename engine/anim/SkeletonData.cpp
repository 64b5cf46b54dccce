/*
 * Turns JSON text into SkeletonData objects that are read-only once built, and keeps the loaded
 * ones in a map by path. Load looks in the map first, then reads the text and hands it to Parse,
 * which fills animations, slots and skins. Slots must be read before skins, because a skin's
 * attachments are checked against them. The Find methods serve Parse for spotting duplicates as
 * well as later callers. Clearing the map on a reset drops only its own share: whoever still holds
 * a pointer keeps the data alive.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/anim/AssetReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Cache = std::map<std::string, std::shared_ptr<const SkeletonData>>;
Cache& Skeletons() {
    static Cache cache;
    return cache;
}

double Micros(float seconds) { return static_cast<double>(SecondsToMicros(seconds)); }

std::optional<SkeletonData::Animation> ReadAnimation(const AssetReader& r) {
    SkeletonData::Animation animation;
    animation.name = r.String("name");
    if (animation.name.empty()) {
        Log::Error(r.context() + ": no name; left out");
        return std::nullopt;
    }
    const float duration = r.Number("duration", 0);
    if (duration < 0) Log::Error(r.context() + ": duration below 0; 0 is used");
    // A negative duration does not cost the animation its place: it is kept with length 0, and the
    // clamp below then moves its events to time 0.
    animation.duration = Micros(std::max(duration, 0.0f));
    const auto& events = r.Array("events");
    for (size_t i = 0; i < events.size(); ++i) {
        AssetReader e(events[i], r.context() + " \"" + animation.name + "\", event " + std::to_string(i));
        SkeletonEvent event;
        event.name = e.String("name");
        if (event.name.empty()) {
            Log::Error(e.context() + ": no name; left out");
            continue;
        }
        const float time = e.Number("time", 0);
        // With a duration of 0.5, an event at 0.7 moves to 0.5 and one at -0.1 moves to 0; the
        // event is kept either way.
        event.time = std::clamp(time, 0.0f, static_cast<float>(animation.duration / 1e6));
        if (event.time != time) Log::Error(e.context() + ": time lies outside the animation; moved to its edge");
        // The cast cuts the fraction off: 2.9 gives 2 and -2.9 gives -2.
        event.intValue = static_cast<int>(e.Number("int", 0));
        event.floatValue = e.Number("float", 0);
        event.stringValue = e.String("string");
        animation.events.push_back(std::move(event));
    }
    // The sort is stable, so events at the same time keep the order the asset lists them in.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    for (const auto& event : animation.events) {
        // Filled after the sort, so that eventTimes[i] belongs to events[i]. The event's time has
        // been through a float, whose rounding could put it just past the end; the minimum keeps
        // it within the duration.
        animation.eventTimes.push_back(std::min(Micros(event.time), animation.duration));
    }
    return animation;
}

}  // namespace

ENGINE_RESET_HOOK(SkeletonDataCache, [] { SkeletonData::ClearCache(); });

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& source) {
    auto root = AssetReader::ParseObject(text, source);
    // Only a text without a usable root object gives null; a fault in a single entry costs no more
    // than that entry.
    if (!root) return nullptr;
    auto data = std::make_shared<SkeletonData>();
    data->source_ = source;
    AssetReader reader(*root, source);

    const auto& animations = reader.Array("animations");
    for (size_t i = 0; i < animations.size(); ++i) {
        auto animation = ReadAnimation(AssetReader(animations[i], source + ", animation " + std::to_string(i)));
        if (!animation) continue;
        if (data->FindAnimation(animation->name)) {
            Log::Error(source + ": animation \"" + animation->name + "\" is given twice; the first is kept");
            continue;
        }
        data->animations_.push_back(std::move(*animation));
    }

    const auto& slots = reader.Array("slots");
    for (size_t i = 0; i < slots.size(); ++i) {
        AssetReader r(slots[i], source + ", slot " + std::to_string(i));
        Slot slot{r.String("name"), r.String("attachment")};
        // A slot's index is its place among the kept slots, not in the asset: if the second of
        // three entries is left out, the third gets index 1.
        if (slot.name.empty() || data->FindSlot(slot.name) >= 0) {
            Log::Error(r.context() + ": no name, or one given twice; left out");
            continue;
        }
        data->slots_.push_back(std::move(slot));
    }

    const auto& skins = reader.Array("skins");
    for (size_t i = 0; i < skins.size(); ++i) {
        AssetReader r(skins[i], source + ", skin " + std::to_string(i));
        Skin skin(r.String("name"));
        if (skin.name().empty() || data->FindSkin(skin.name())) {
            Log::Error(r.context() + ": no name, or one given twice; left out");
            continue;
        }
        if (r.Has("attachments")) {
            const auto& attachments = skins[i].at("attachments");
            if (!attachments.is_object()) {
                Log::Error(r.context() + ": \"attachments\" must map slot names to attachment names");
                // This leaves out the whole skin, whereas a single bad attachment further down is
                // skipped and the rest of its skin kept.
                continue;
            }
            for (const auto& [slot, attachment] : attachments.items()) {
                if (data->FindSlot(slot) < 0 || !attachment.is_string()) {
                    Log::Error(r.context() + ": slot \"" + slot + "\" is unknown or has no attachment name; left out");
                    continue;
                }
                skin.SetAttachment(slot, attachment.get<std::string>());
            }
        }
        data->skins_.push_back(std::move(skin));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    auto& cache = Skeletons();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = Assets::LoadText(path);
    if (!text) return nullptr;
    auto data = Parse(*text, path);
    // A failure is not remembered, so the next Load of the path tries again. The key is the path
    // as given: "a" and "a.json" are parsed and kept separately even if both lead to the same
    // file.
    if (data) cache[path] = data;
    return data;
}

void SkeletonData::ClearCache() { Skeletons().clear(); }

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : animations_) {
        // The pointer leads into animations_, which does not change after Parse returns, so it
        // holds for as long as the SkeletonData lives.
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : skins_) {
        if (skin.name() == name) return &skin;
    }
    return nullptr;
}

bool SkeletonData::HasAttachment(int slot, std::string_view attachment) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
    // A slot without a set-up attachment stores an empty name, so asking for an empty name is
    // answered with true there.
    if (slots_[slot].attachment == attachment) return true;
    // Searches every skin of the data, not just one that a skeleton is wearing.
    for (const auto& skin : skins_) {
        const std::string* given = skin.GetAttachment(slots_[slot].name);
        if (given && *given == attachment) return true;
    }
    return false;
}

}  // namespace engine

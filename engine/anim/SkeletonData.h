#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/Skin.h"

namespace engine {

// A skeleton's data asset (JSON), shared by every skeleton that shows it:
//
// { "animations": [ {"name": "attack1", "duration": 0.5,                 // seconds
//                    "events": [ {"time": 0.2, "name": "hit", "int": 1, "float": 0.5, "string": "a"} ]} ],
//   "slots": [ {"name": "head", "attachment": "head"}, {"name": "weapon"} ],  // set-up attachment, if any
//   "skins": [ {"name": "Hair/Hair3", "attachments": {"hair": "hair3"}} ] }
//
// Faults are logged; a faulty entry is left out.
class SkeletonData {
public:
    struct Animation {
        std::string name;
        double duration = 0;                // microseconds
        std::vector<SkeletonEvent> events;  // by time
        std::vector<double> eventTimes;     // the same, in microseconds
    };
    struct Slot {
        std::string name;
        std::string attachment;  // shown in the set-up pose; empty for none
    };

    // Loaded through Assets::LoadText and cached by path until Engine::Reset; null, with
    // the fault logged, when the text is missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& source);
    static void ClearCache();

    const std::string& source() const { return source_; }
    const std::vector<Animation>& animations() const { return animations_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Skin>& skins() const { return skins_; }

    const Animation* FindAnimation(std::string_view name) const;
    int FindSlot(std::string_view name) const;  // -1 when unknown
    const Skin* FindSkin(std::string_view name) const;
    // Whether the slot can show the attachment: its set-up one or one that a skin gives it.
    bool HasAttachment(int slot, std::string_view attachment) const;

private:
    std::string source_;
    std::vector<Animation> animations_;
    std::vector<Slot> slots_;
    std::vector<Skin> skins_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"

namespace engine {

// The pose of one skeleton: its skin and what each slot shows. It starts in the set-up
// pose with no skin.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }

    // One of the data's skins; false, logged, for an unknown name.
    bool SetSkin(std::string_view name);
    // Any skin, such as one composed from parts; it is copied. The slots it covers show
    // its attachments at once; the others keep what they show.
    void SetSkin(const Skin& skin);
    const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }

    // Every slot shows the skin's attachment for it, else its set-up attachment.
    void SetSlotsToSetupPose();

    // An empty attachment name empties the slot. False, logged, for an unknown slot or an
    // attachment the slot cannot show.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // What the slot shows; empty for an empty or unknown slot.
    std::string GetAttachment(std::string_view slot) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::optional<Skin> skin_;
    std::vector<std::string> shown_;  // per slot of the data
};

}  // namespace engine

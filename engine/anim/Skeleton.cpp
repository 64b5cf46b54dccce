/*
 * Keeps the attachment name shown by each slot, in the order of the data's slots, so an index from
 * FindSlot also indexes shown_. Set-up pose fills the list, and skins and single attachments then
 * overwrite entries in it. Without data the list stays empty and slot lookups fail before reaching
 * it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { SetSlotsToSetupPose(); }

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_ ? data_->FindSkin(name) : nullptr;
    if (!skin) {
        Log::Error("Skeleton" + (data_ ? " " + data_->source() : std::string()) + ": no skin \"" + std::string(name) +
                   "\"");
        return false;
    }
    SetSkin(*skin);
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    // Stored before the data check, so the skin is kept even when there are no slots to show it.
    skin_ = skin;
    if (!data_) return;
    for (const auto& [slot, attachment] : skin.attachments()) {
        const int index = data_->FindSlot(slot);
        if (index < 0) {
            Log::Error("Skeleton " + data_->source() + ": skin \"" + skin.name() + "\" names no slot \"" + slot + "\"");
            continue;
        }
        // Slots covered only by the previous skin keep its attachments until SetSlotsToSetupPose
        // is called.
        shown_[index] = attachment;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    shown_.clear();
    if (!data_) return;
    for (const auto& slot : data_->slots()) {
        const std::string* fromSkin = skin_ ? skin_->GetAttachment(slot.name) : nullptr;
        shown_.push_back(fromSkin ? *fromSkin : slot.attachment);
    }
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    if (index < 0) {
        Log::Error("Skeleton: no slot \"" + std::string(slot) + "\"");
        return false;
    }
    const std::string* fromSkin = skin_ ? skin_->GetAttachment(slot) : nullptr;
    // The current skin is asked first, since a composed one may hold an attachment the data does
    // not list for this slot.
    const bool known =
        attachment.empty() || (fromSkin && *fromSkin == attachment) || data_->HasAttachment(index, attachment);
    if (!known) {
        Log::Error("Skeleton " + data_->source() + ": slot \"" + std::string(slot) + "\" has no attachment \"" +
                   std::string(attachment) + "\"");
        return false;
    }
    shown_[index] = std::string(attachment);
    return true;
}

std::string Skeleton::GetAttachment(std::string_view slot) const {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    return index < 0 ? std::string() : shown_[index];
}

}  // namespace engine

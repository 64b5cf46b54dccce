/*
 * Looks attachments up by slot and lays one skin over another; slots the other lacks keep theirs.
 */
#include "engine/anim/Skin.h"

namespace engine {

const std::string* Skin::GetAttachment(std::string_view slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& part) {
    for (const auto& [slot, attachment] : part.attachments_) attachments_[slot] = attachment;
}

}  // namespace engine

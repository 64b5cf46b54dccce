#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A named set of attachments, one per slot it covers: what those slots show when the
// skin is set. A new skin can be composed from parts with AddSkin.
class Skin {
public:
    using Attachments = std::map<std::string, std::string, std::less<>>;

    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const Attachments& attachments() const { return attachments_; }

    void SetAttachment(const std::string& slot, const std::string& attachment) { attachments_[slot] = attachment; }
    // Null when the skin does not cover the slot.
    const std::string* GetAttachment(std::string_view slot) const;

    // Adds every attachment of the part; where both cover a slot, the part's wins.
    void AddSkin(const Skin& part);

private:
    std::string name_;
    Attachments attachments_;
};

}  // namespace engine

/*
 * Keeps one table of 32 layer names for the whole process, where a layer's index is also its bit
 * in a mask. Lookups scan up from index 0, so of two layers with the same name the lower one
 * answers.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayers> BuiltIn() {
    std::array<std::string, LayerMask::kLayers> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayers>& Names() {
    static auto names = BuiltIn();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this an empty name would match slot 3 of the
    // built-in table.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayers; ++i) {
        if (Names()[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayers) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask: no layer named \"" + name + "\"");
            continue;
        }
        // "Default" and "UI" give 1 | 32 = 33. Layer 31 takes the sign bit, so a mask holding it
        // is negative.
        mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayers) {
        Log::Error("LayerMask: layer index out of range: " + std::to_string(layer));
        return;
    }
    Names()[layer] = name;
}

void LayerMask::Reset() { Names() = BuiltIn(); }

}  // namespace engine

#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Named layers 0 to 31 and masks built from their names.
class LayerMask {
public:
    static constexpr int kLayers = 32;

    static int NameToLayer(const std::string& name);  // -1 when no layer has the name
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    static void SetLayerName(int layer, const std::string& name);
    static void Reset();  // back to the built-in names
};

}  // namespace engine

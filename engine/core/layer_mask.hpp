// Layer names (project settings) and masks of layers for physics queries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kEverything = ~0;
    /// -1 when no layer has the name.
    static int nameToLayer(std::string_view name);
    static std::string layerToName(int layer);
    /// Names the content's own layers (0 to 31); the built-in ones are named from the start.
    static void setLayerName(int layer, std::string name);
    static int getMask(std::initializer_list<std::string_view> names);
    static bool contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace engine

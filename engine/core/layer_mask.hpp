// Layer names (project settings) and masks of layers for physics queries.
#pragma once

#include <array>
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

    /// Project settings: which layers' colliders touch, one row of layer bits per layer (every pair does
    /// until content says otherwise). A physics world takes the rows when it is made and again at the first
    /// scene load after they change; code may still change its own matrix afterwards.
    static void setProjectLayerCollisions(const std::array<std::uint32_t, 32>& rows);
    static const std::array<std::uint32_t, 32>& projectLayerCollisions();
    /// Rises with every change of the project rows.
    static std::uint64_t projectLayerCollisionsVersion();
};

}  // namespace engine

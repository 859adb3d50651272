/*
 * Keeps two process-wide tables, the 32 layer names and the 32 rows of collision bits, each built
 * on first use inside a function. Name lookups and masks read the first; the second carries a
 * version number that lets readers notice a change without comparing rows.
 */
#include "engine/core/layer_mask.hpp"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}

// All bits start set, so every pair of layers collides until other rows are stored.
struct ProjectCollisions {
    std::array<std::uint32_t, 32> rows;
    std::uint64_t version = 0;
    ProjectCollisions() { rows.fill(~0u); }
};

ProjectCollisions& projectCollisions() {
    static ProjectCollisions p;
    return p;
}
}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        if (names()[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return names()[static_cast<std::size_t>(layer)];
}

void LayerMask::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return;
    names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::getMask(std::initializer_list<std::string_view> list) {
    int mask = 0;
    for (std::string_view n : list) {
        const int l = nameToLayer(n);
        // Unknown names add no bit. "Water" and "UI" give 1 << 4 | 1 << 5, which is 48.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

void LayerMask::setProjectLayerCollisions(const std::array<std::uint32_t, 32>& rows) {
    ProjectCollisions& p = projectCollisions();
    // Storing equal rows leaves the version alone, so readers do not reload for nothing.
    if (p.rows == rows) return;
    p.rows = rows;
    ++p.version;
}

const std::array<std::uint32_t, 32>& LayerMask::projectLayerCollisions() { return projectCollisions().rows; }

std::uint64_t LayerMask::projectLayerCollisionsVersion() { return projectCollisions().version; }

}  // namespace engine

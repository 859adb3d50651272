// A component as a Collider, worked out once per component type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"

namespace engine::physics {

/// The component as a Collider, or null. What the cast gives is kept per type (by its dense index): a
/// type makes one class of component, and a cast that fails walks its class tree. Lookups that run every
/// physics step over an object's components ask this instead of a cast per component.
inline Collider* asCollider(Component& c) {
    constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;
    constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    // per thread, as lookups may run on a background task
    static thread_local std::vector<std::ptrdiff_t> offsets;
    const std::uint32_t index = c.type().index();
    if (index >= offsets.size()) offsets.resize(static_cast<std::size_t>(index) + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[index];
    if (offset == kUnknown) {
        Collider* collider = dynamic_cast<Collider*>(&c);
        offset = collider ? reinterpret_cast<char*>(collider) - reinterpret_cast<char*>(&c) : kNotOne;
    }
    return offset == kNotOne ? nullptr : reinterpret_cast<Collider*>(reinterpret_cast<char*>(&c) + offset);
}

}  // namespace engine::physics

// Component lookups by C++ type without a full dynamic_cast per component tried.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.hpp"

namespace engine::detail {

/// What a cast from Component to one target type gives for each dynamic type met so far: the offset
/// of the target within the object, or "not one". The offset is fixed for a complete class, so it
/// holds for every object of that class. Lookups ask mostly about components that are not a T,
/// which a dynamic_cast answers only after comparing type names along the hierarchy.
struct ComponentCastCache {
    // a power of two above the number of component classes a scene holds (about 300 are registered):
    // when full, casts go the slow way
    static constexpr std::size_t kSize = 512;
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    Entry entries[kSize];
};

template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (c == nullptr) return nullptr;
        // per thread: lookups may run on a background task; zero-initialised, so no guard on access
        static thread_local ComponentCastCache cache;
        const std::type_info* type = &typeid(*c);
        const auto hash = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(type) >> 4);
        for (std::size_t probe = 0; probe < ComponentCastCache::kSize; ++probe) {
            ComponentCastCache::Entry& e = cache.entries[(hash + probe) & (ComponentCastCache::kSize - 1)];
            if (e.type == type) {
                if (e.offset == ComponentCastCache::kNotOne) return nullptr;
                return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
            }
            if (e.type == nullptr) {
                T* t = dynamic_cast<T*>(c);
                e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : ComponentCastCache::kNotOne;
                e.type = type;
                return t;
            }
        }
        return dynamic_cast<T*>(c);
    }
}

}  // namespace engine::detail

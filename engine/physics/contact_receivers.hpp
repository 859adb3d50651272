// What the physics system keeps on a collider about the behaviours that hear of its contacts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace engine::physics {

/// The behaviours of one object whose classes override a contact or trigger hook, in component order,
/// with their hook masks. An object's components are only ever appended or removed, so while it has
/// as many as when they were looked at and the last is the same live component, the set is the same
/// (and so is the object: a component never changes objects).
struct ObjectReceivers {
    std::vector<std::pair<Ref<Behaviour>, std::uint32_t>> list;
    Ref<Component> last;
    std::size_t count = 0;
    std::uint32_t hooks = 0;  // every mask of the list together
    bool known = false;

    /// Whether the list still stands for the object's components.
    bool holdsFor(const GameObject& g) const {
        const auto& components = g.components();
        return known && components.size() == count && !components.empty() && last.get() == components.back().get();
    }
    /// Looks at every component of the object. A behaviour that has not had onCreate yet is not told
    /// until it has, so while one is waiting the list is not kept.
    void rebuild(const GameObject& g, std::uint32_t hookMask) {
        list.clear();
        hooks = 0;
        known = true;
        for (const auto& comp : g.components()) {
            if (!(comp->hooks() & hookMask)) continue;
            auto* b = static_cast<Behaviour*>(comp.get());  // only behaviours have hooks
            if (b->hadCreate()) {
                list.emplace_back(Ref<Behaviour>(b), comp->hooks());
                hooks |= comp->hooks();
            } else {
                known = false;
            }
        }
        count = g.components().size();
        last = count ? Ref<Component>(*g.components().back()) : Ref<Component>();
    }
};

/// A collider's receivers: those of its own object and those of the object of the body it moves with.
struct ContactReceivers {
    ObjectReceivers own;
    ObjectReceivers body;
};

}  // namespace engine::physics

/*
 * Gives each object a slot in a shared table on construction and releases it on destruction. Freed
 * slots are reused, and the generation counter tells the new occupant from the old one.
 */
#include "engine/core/object.hpp"

#include <vector>

namespace engine {

detail::HandleSlot* detail::handleSlots = nullptr;
std::uint32_t detail::handleSlotCount = 0;

namespace {

struct SlotTable {
    std::vector<detail::HandleSlot> slots;
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

SlotTable& table() {
    static SlotTable t;
    return t;
}

}  // namespace

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name) : name_(std::move(name)) {
    SlotTable& t = table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
        // Growing the vector may move its storage, so the pointer and count read by handles are
        // published again.
        detail::handleSlots = t.slots.data();
        detail::handleSlotCount = static_cast<std::uint32_t>(t.slots.size());
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
    instanceId_ = t.nextInstanceId++;
}

Object::~Object() {
    SlotTable& t = table();
    detail::HandleSlot& s = t.slots[slot_];
    s.object = nullptr;
    // A handle made at generation 1 fails to match once the slot is at 2, even after reuse.
    ++s.generation;  // every handle to this slot now reads as null
    t.free.push_back(slot_);
}

}  // namespace engine

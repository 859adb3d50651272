#include "engine/core/object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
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
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
    instanceId_ = t.nextInstanceId++;
}

Object::~Object() {
    SlotTable& t = table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    ++s.generation;  // every handle to this slot now reads as null
    t.free.push_back(slot_);
}

Object* detail::objectInSlot(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine

// Base of every engine object: a name, an instance id and a slot in the handle table.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when a handle to a destroyed or never-set object is dereferenced. The engine catches it at
/// the callback boundary, logs it and abandons only that callback.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int instanceId() const { return instanceId_; }

    /// Handle-table slot and generation, read by Ref<T>.
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    /// True between destroy() and the end of the frame, when the object is really removed.
    bool isDestroyPending() const { return destroyPending_; }

protected:
    friend class World;
    std::string name_;
    bool destroyPending_ = false;

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
};

namespace detail {
/// One entry of the handle table: the object living in the slot and the slot's generation.
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
/// The handle table, read inline by every Ref<T>; written only by Object's constructor and destructor.
extern HandleSlot* handleSlots;
extern std::uint32_t handleSlotCount;

/// The object living in a handle slot, or null once it is gone.
inline Object* objectInSlot(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= handleSlotCount) return nullptr;
    const HandleSlot& s = handleSlots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace engine

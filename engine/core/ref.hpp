// Weak generational handle to an engine object: reads as null once the object is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.hpp"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { assign(object); }
    Ref(T& object) { assign(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        assign(static_cast<T*>(other.get()));
    }

    /// The object, or null when it was never set or has been destroyed.
    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(static_cast<Object*>(detail::objectInSlot(slot_, generation_)));
    }

    /// Throws MissingReference when null, like the platform does on a destroyed object.
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNull() const { return get() == nullptr; }

    void reset() {
        slot_ = 0;
        generation_ = 0;
    }

    /// A handle of another type to the same object, null when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void assign(T* object) {
        if (object == nullptr) {
            reset();
            return;
        }
        const Object* base = object;
        slot_ = base->slot();
        generation_ = base->generation();
    }

    T* checked() const {
        T* p = get();
        if (p == nullptr) {
            throw MissingReference(std::string("The object of type ") + typeid(T).name() +
                                   " has been destroyed or was never assigned.");
        }
        return p;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

// A journal page lying in the level: taken by the player, or burnt.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class TakeNote : public engine::Behaviour {
public:
    /// Blackens and burns the page, which then removes itself.
    void SetPagesOnFire();

    static void describe(engine::TypeInfo<TakeNote>& t) { t.method("SetPagesOnFire", &TakeNote::SetPagesOnFire); }
};

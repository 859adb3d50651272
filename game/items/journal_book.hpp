// The journal lying in the level: the player takes it into his hand.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class JournalBook : public engine::Behaviour {
public:
    void UseObject() { HoldBook(); }
    void HoldBook();

    static void describe(engine::TypeInfo<JournalBook>& t);
};

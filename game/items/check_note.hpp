// A note that opens the note panel with its text.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class CheckNote : public engine::Behaviour {
public:
    /// Index of the note's text in the level's message table.
    int messageIndex = 0;

    void UseObject() { OpenNote(); }
    void OpenNote();

    static void describe(engine::TypeInfo<CheckNote>& t);
};

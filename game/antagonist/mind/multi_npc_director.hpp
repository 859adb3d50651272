// The director of the extreme challenge, which sets two hostile antagonists on the player at once.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class MultiNPCDirector : public engine::Behaviour {
public:
    inline static engine::Ref<MultiNPCDirector> director;

    /// The extreme two-antagonist mode is on.
    bool extremeYangireActive = false;

    /// Both hostile bodies attack together.
    bool bothYangireActive = false;

    bool finalExtremePoint = false;
    /// Starts its final extreme-mode sequence.
    void StartExtremeModeFinally();

    static void describe(engine::TypeInfo<MultiNPCDirector>& t) {
        t.field("finalExtremePoint", &MultiNPCDirector::finalExtremePoint);
        t.field("bothYangireActive", &MultiNPCDirector::bothYangireActive);
        t.method("StartExtremeModeFinally", &MultiNPCDirector::StartExtremeModeFinally);
        t.field("extremeYangireActive", &MultiNPCDirector::extremeYangireActive);
    }
};

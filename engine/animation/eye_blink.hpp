// The eye controller of a character's face: blinks its eyelids at a steady rhythm while blinking is on.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// Runs on scaled time, so a paused game holds the eyes as they are. Blinking off, or the component
/// disabled, leaves the eyes open.
class EyeBlink : public Behaviour {
public:
    bool blinking = true;
    /// Seconds from the start of one blink to the start of the next.
    float interval = 4.0f;
    /// Seconds the eyes stay closed in a blink.
    float duration = 0.15f;

    /// The eyelids are shut this frame.
    bool closed() const { return closed_; }

    void onFrame() override;
    void onDisable() override;

    static void describe(TypeInfo<EyeBlink>& t);

private:
    float sinceBlink_ = 0.0f;
    bool closed_ = false;
};

}  // namespace engine

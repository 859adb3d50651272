/*
 * Keeps a timer that shuts the eyes at the start of each period and opens them again once the
 * blink's duration has passed. Turning blinking off or disabling the component resets both timer
 * and eyes, so the next blink comes a full period after resuming.
 */
#include "engine/animation/eye_blink.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"

namespace engine {

void EyeBlink::onFrame() {
    if (!blinking) {
        closed_ = false;
        sinceBlink_ = 0.0f;
        return;
    }
    const float period = std::isfinite(interval) && interval > 0.0f ? interval : 4.0f;
    const float shut = std::isfinite(duration) ? std::clamp(duration, 0.0f, period) : 0.0f;
    sinceBlink_ += Time::deltaTime();
    if (sinceBlink_ >= period) {
        // a long frame skips the blinks it passed over: only the latest one shows
        sinceBlink_ = std::fmod(sinceBlink_, period);
        closed_ = true;
    }
    if (closed_ && sinceBlink_ >= shut) closed_ = false;
}

void EyeBlink::onDisable() {
    closed_ = false;
    sinceBlink_ = 0.0f;
}

void EyeBlink::describe(TypeInfo<EyeBlink>& t) {
    t.field("blinking", &EyeBlink::blinking);
    t.field("interval", &EyeBlink::interval);
    t.field("duration", &EyeBlink::duration);
    // The setter does nothing, so writing this property has no effect.
    t.property("closed", &EyeBlink::closed, [](EyeBlink&, bool) {});
}

}  // namespace engine

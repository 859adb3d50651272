// The ear of the scene: the global listener volume and pause.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

/// The volume and pause belong to the running world, whether or not a listener component exists.
class AudioListener : public Behaviour {
public:
    static void describe(TypeInfo<AudioListener>& t);

    /// 0 or more; 1 by default.
    static float volume();
    static void setVolume(float volume);
    /// While paused, sources (unless they ignore the listener's pause) do not advance.
    static bool pause();
    static void setPause(bool paused);
};

}  // namespace engine

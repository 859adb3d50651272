// A blood clog the player can push free, once, at the cost of alerting the antagonist.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class BloodClog : public engine::Behaviour {
public:
    /// The clog's position marker; its local height goes from start to end.
    engine::Ref<engine::Transform> bloodClog;
    float start = 0.0f;
    float end = 0.0f;
    /// Set for good once the clog is pushed.
    bool isUnClogging = false;
    /// The draining sound.
    engine::Ref<engine::AudioSource> source;

    /// Starts "unClog" unless it already ran or runs.
    void UseObject();
    /// The alert, then 10 s of draining.
    engine::Sequence unClog();

    static void describe(engine::TypeInfo<BloodClog>& t);
};

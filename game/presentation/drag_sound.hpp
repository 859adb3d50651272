// The sound of grabbing a physics object: once per grab, or once in the whole game.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// Default: once per grab. Once: the first grab only, kept across saves.
enum class dragSoundType : int { Default = 0, Once = 1 };

NAREI_ENUM(dragSoundType, {"Default", 0}, {"Once", 1});

class DragSound : public engine::Behaviour {
public:
    dragSoundType soundType = dragSoundType::Default;
    std::shared_ptr<engine::AudioClip> dragSound;
    float dragVolume = 0.0f;
    /// A Once object has sounded; saved and restored by name.
    bool isPlayed = false;

    /// Reached by the message "OnRigidbodyDrag" when the object is grabbed.
    void OnRigidbodyDrag();
    /// Reached by the message "OnRigidbodyRelease" when it is dropped or thrown.
    void OnRigidbodyRelease();

    static void describe(engine::TypeInfo<DragSound>& t);

private:
    /// A sound has been played in the current grab.
    bool once = false;

    void playAtObject();
};

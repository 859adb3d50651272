/*
 * Fires a one-time scare when the player enters the volume: an animation, a sound and the camera
 * effects run by JumpscareEffects. The first frame links those effects through the camera's
 * parents, and a missing link just drops its part of the scare.
 */
#include "game/player/jumpscare.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "game/player/jumpscare_effects.hpp"

// The effects sit on the camera's grandparent; a link the scene sets already is kept.
void Jumpscare::onFirstFrame() {
    if (effects.get() != nullptr) return;
    const engine::Camera* cam = engine::Camera::main();
    engine::Transform* parent = cam != nullptr ? cam->transform().parent() : nullptr;
    engine::Transform* rig = parent != nullptr ? parent->parent() : nullptr;
    if (rig == nullptr) return;
    if (auto* found = rig->gameObject().getComponent<JumpscareEffects>()) effects = found;
}

void Jumpscare::onTriggerEnter(engine::Collider& other) {
    // The tag test keeps other colliders from using up the single scare.
    if (isPlayed || !other.gameObject().compareTag("Player")) return;
    if (engine::Animation* anim = AnimationObject.get()) anim->play();
    if (AnimationSound != nullptr) {
        const engine::Camera* cam = engine::Camera::main();
        // Playing the sound at the camera keeps it at the listener's view however large the volume
        // is; without a camera it plays at the volume.
        const engine::Vector3 at = cam != nullptr ? cam->transform().position() : transform().position();
        engine::AudioSource::playClipAtPoint(AnimationSound, at, SoundVolume);
    }
    if (JumpscareEffects* e = effects.get()) e->Scare(ScareLevelSec);
    isPlayed = true;
}

void Jumpscare::describe(engine::TypeInfo<Jumpscare>& t) {
    t.field("effects", &Jumpscare::effects);
    t.field("AnimationObject", &Jumpscare::AnimationObject);
    t.field("AnimationSound", &Jumpscare::AnimationSound);
    t.field("SoundVolume", &Jumpscare::SoundVolume);
    t.field("ScareLevelSec", &Jumpscare::ScareLevelSec);
    // Registered as saveable, unlike the fields above, because it records whether this scare is
    // used up.
    t.saveable("isPlayed", &Jumpscare::isPlayed);
}

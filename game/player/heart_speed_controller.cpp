/*
 * Turns a rate set through SetHeartRateSpeed into one of four animation speeds and sound clips, or
 * stops the heart. The work is done in the next physics step, and only when heartSpeed differs
 * from lastHeartSpeed.
 */
#include "game/player/heart_speed_controller.hpp"

#include "engine/core/field_codecs.hpp"

void HeartSpeedController::onPhysicsStep() {
    // Both fields start at 70, so with those values nothing is played until the rate changes.
    if (heartSpeed == lastHeartSpeed) return;
    engine::Animation* anim = heartAnim.get();
    engine::AudioSource* s = source.get();
    auto setClipSpeed = [&](float value) {
        if (anim != nullptr)
            if (engine::AnimationState* st = anim->state("heartBeat")) st->speed = value;
    };
    if (heartSpeed <= 0.0f) {
        // Speed 0 freezes the clip, even though play is still called on it below.
        setClipSpeed(0.0f);
        if (s != nullptr) {
            s->clip = nullptr;
            s->stop();
        }
    } else {
        // The lower limits are inclusive: 120 gives band 1, speed 0.7 and the second clip, while
        // 119 gives band 2. A change inside one band, such as 125 to 135, still restarts the
        // sound.
        const int band = heartSpeed >= 180.0f ? 0 : heartSpeed >= 120.0f ? 1 : heartSpeed >= 90.0f ? 2 : 3;
        constexpr float kSpeeds[] = {1.0f, 0.7f, 0.5f, 0.4f};
        setClipSpeed(kSpeeds[band]);
        if (s != nullptr) {
            // A prop with fewer clips keeps the one it has rather than reading past the list.
            if (band < static_cast<int>(heartRateSounds.size())) s->clip = heartRateSounds[static_cast<size_t>(band)];
            s->play();
        }
    }
    if (anim != nullptr) anim->play("heartBeat");
    lastHeartSpeed = heartSpeed;
}

void HeartSpeedController::describe(engine::TypeInfo<HeartSpeedController>& t) {
    t.field("heartAnim", &HeartSpeedController::heartAnim);
    t.field("heartSpeed", &HeartSpeedController::heartSpeed);
    t.field("source", &HeartSpeedController::source);
    t.field("heartRateSounds", &HeartSpeedController::heartRateSounds);
    t.field("lastHeartSpeed", &HeartSpeedController::lastHeartSpeed);
    t.method("SetHeartRateSpeed", &HeartSpeedController::SetHeartRateSpeed);
}

#include "game/player/heal.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

void Heal::onFirstFrame() {
    if (engine::Camera* main = engine::Camera::main())
        hm = main->transform().root().gameObject().getComponent<HealthManager>();
}

void Heal::UseObject() {
    HealthManager* health = hm.get();
    if (health == nullptr) return;
    const float before = health->Health;
    health->ApplyHeal(HealAmout);
    // A heal that raised nothing (at the cap, or at 0 health) leaves the pickup for later. Judged on the
    // health itself: last frame's isMaximum may be stale after a hit in this frame.
    if (health->Health <= before) return;
    if (HealSound != nullptr) engine::AudioSource::playClipAtPoint(HealSound, transform().position(), 1.0f);
    gameObject().world().destroy(gameObject());
}

void Heal::describe(engine::TypeInfo<Heal>& t) {
    t.field("HealAmout", &Heal::HealAmout);
    t.field("HealSound", &Heal::HealSound);
    t.field("hm", &Heal::hm);
    t.method("UseObject", &Heal::UseObject);
}

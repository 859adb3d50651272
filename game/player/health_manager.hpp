// The player's health: damage, bleeding, heals and the death flag that stops the player's work.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class HealthManager : public engine::Behaviour {
public:
    /// Death decided; stops all per-frame work of the player.
    bool isDead = false;
    /// Current health.
    float Health = 100.0f;

    /// Takes `damage` health; serious damage can kill.
    void ApplyDamage(float damage, bool isSerious);
    void ApplyBleedDamage(float damage);

    static void describe(engine::TypeInfo<HealthManager>& t) {
        t.field("isDead", &HealthManager::isDead);
        t.field("Health", &HealthManager::Health);
    }
};

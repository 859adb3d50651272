/*
 * Keeps a flag for the player's presence in a trigger volume, refreshed by stay events and cleared
 * on exit or while disabled.
 */
#include "game/characters/attack_trigger.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/physics/collider.hpp"

void AttackTrigger::onFrame() {
    // The exit handler ignores events while disabled, so the flag is cleared here instead.
    if (!Enabled) PlayerInTrigger = false;
}

void AttackTrigger::onTriggerStay(engine::Collider& other) {
    if (Enabled && other.compareTag("Player")) PlayerInTrigger = true;
}

void AttackTrigger::onTriggerExit(engine::Collider& other) {
    if (Enabled && other.compareTag("Player")) PlayerInTrigger = false;
}

void AttackTrigger::describe(engine::TypeInfo<AttackTrigger>& t) {
    t.field("PlayerInTrigger", &AttackTrigger::PlayerInTrigger);
    t.field("Enabled", &AttackTrigger::Enabled);
}

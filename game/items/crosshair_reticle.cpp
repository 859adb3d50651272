/*
 * Registers the three sprites and the size by name; the class holds data and runs no code of its
 * own.
 */
#include "game/items/crosshair_reticle.hpp"

#include "engine/core/field_codecs.hpp"

void CrosshairReticle::describe(engine::TypeInfo<CrosshairReticle>& t) {
    t.field("interactSprite", &CrosshairReticle::interactSprite);
    t.field("interactUnlockSprite", &CrosshairReticle::interactUnlockSprite);
    t.field("interactOpenSprite", &CrosshairReticle::interactOpenSprite);
    t.field("size", &CrosshairReticle::size);
}

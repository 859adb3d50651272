/*
 * Picks one material at random on the first frame and sets it on the object's mesh renderer.
 * Without a renderer it does nothing.
 */
#include "game/presentation/bullet_hole.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"

void BulletHole::onFirstFrame() {
    engine::MeshRenderer* renderer = getComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return;
    if (BulletHoles.empty()) {
        engine::log::warning("BulletHole " + gameObject().name() + " has no looks to choose from");
        return;
    }
    // Relies on range leaving out its upper bound: with three looks the pick is 0, 1 or 2.
    const int pick = engine::Random::range(0, static_cast<int>(BulletHoles.size()));
    renderer->setSharedMaterial(BulletHoles[static_cast<std::size_t>(pick)]);
}

void BulletHole::describe(engine::TypeInfo<BulletHole>& t) { t.field("BulletHoles", &BulletHole::BulletHoles); }

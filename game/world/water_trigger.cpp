// Water volumes: splash and foam records for floating bodies, the player's wading, and draining.
#include "game/world/water_trigger.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/field_codecs.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/dynamic_object_her.hpp"

namespace {

/// The object a collider moves with: its body's object, else its own.
engine::GameObject& moverOf(engine::Collider& c) {
    engine::Rigidbody* body = c.attachedRigidbody();
    return body != nullptr ? body->gameObject() : c.gameObject();
}

// The player is taken to be the root of the main camera's hierarchy; null while there is no main
// camera.
engine::GameObject* playerRoot() {
    engine::Camera* cam = engine::Camera::main();
    return cam != nullptr ? &cam->transform().root().gameObject() : nullptr;
}

/// Names a foam after the body it follows, as each frame does; building the name only when it differs.
void renameFoam(engine::GameObject& foam, const std::string& body) {
    constexpr std::string_view kPrefix = "Foam_";
    const std::string& name = foam.name();
    // The length test makes the two partial matches exact. For a body named "Crate" only a
    // 10-character name passes, so "Foam_BigCrate", which has the right start and end but 13
    // characters, is renamed.
    if (name.size() == kPrefix.size() + body.size() && name.starts_with(kPrefix) && name.ends_with(body)) return;
    foam.setName(std::string(kPrefix) + body);
}

}  // namespace

// With isParent set but no parent above, the volume's own object stands for the water.
engine::GameObject& WaterTrigger::water() const {
    engine::Transform* parent = transform().parent();
    return isParent && parent != nullptr ? parent->gameObject() : gameObject();
}

// Computed from the current position, so water that is moved takes its surface along. An origin at
// y 2 with foamHeight 0.5 gives 2.5.
float WaterTrigger::surface() const { return water().transform().position().y + foamHeight; }

void WaterTrigger::onFirstFrame() {
    // Without a main camera at the first frame, footsteps keeps the value the scene gave it.
    if (engine::GameObject* root = playerRoot()) footsteps = root->getComponent<Footsteps>();
}

void WaterTrigger::onTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    // Colliders without a body, and bodies that ignore gravity, make neither splash nor foam.
    if (body == nullptr || !body->useGravity()) return;
    engine::GameObject& mover = body->gameObject();
    const engine::Transform& at = mover.transform();
    if (const engine::GameObject* splash = WaterSplash.get()) engine::instantiate(*splash, at.position(), at.rotation());
    const engine::Buoyancy* floating = mover.getComponent<engine::Buoyancy>();
    // Tested after the splash: any falling body splashes, but only a buoyant one that asks for
    // foam gets a record, and only while the volume allows foam.
    if (floating == nullptr || !floating->foam || !enableWaterFoam) return;
    WaterFoamClass record;
    record.FoamObject = &mover;
    // Without a foam to copy the record is still added, with an empty Foam that onFrame skips. The
    // copy takes the volume's rotation, not the tumbling body's.
    if (const engine::ParticleSystem* foam = WaterFoam.get())
        record.Foam = &engine::instantiate(*foam, at.position(), transform().rotation());
    WaterFoams.push_back(record);
}

void WaterTrigger::onTriggerStay(engine::Collider& other) {
    if (!other.compareTag("Player")) return;
    PlayerController* player = door_her::player();
    Footsteps* steps = footsteps.get();
    if (player != nullptr && player->onLadder) {
        // On a ladder the player counts as out of the water even while inside the volume, and
        // neither the wading call nor the state reset below is reached.
        if (steps != nullptr) steps->inWater = false;
        return;
    }
    if (steps != nullptr) steps->inWater = true;
    if (player == nullptr) return;
    // Sent again on every stay event, so the player follows a surface that moves.
    player->PlayerInWater(surface());
    // nobody crouches or crawls in water
    player->state = 0;
}

void WaterTrigger::onTriggerExit(engine::Collider& other) {
    const engine::GameObject* leaving = &moverOf(other);
    // Records are matched by the moving object, the same one onTriggerEnter stored. The foam copy
    // is destroyed with its record, since the record is what refers to it.
    std::erase_if(WaterFoams, [leaving](const WaterFoamClass& record) {
        if (record.FoamObject.get() != leaving) return false;
        if (engine::ParticleSystem* foam = record.Foam.get()) engine::destroy(foam->gameObject());
        return true;
    });
    // The player may be recognised by the body's object or by the collider's own, as the body need
    // not sit on the root.
    if (leaving == playerRoot() || &other.gameObject() == playerRoot())
        if (Footsteps* steps = footsteps.get()) steps->inWater = false;
}

void WaterTrigger::onFrame() {
    const float y = surface();
    for (const WaterFoamClass& record : WaterFoams) {
        engine::GameObject* object = record.FoamObject.get();
        engine::ParticleSystem* foam = record.Foam.get();
        // The body or its foam can be gone before an exit is reported; such a record is passed
        // over.
        if (object == nullptr || foam == nullptr) continue;
        renameFoam(foam->gameObject(), object->name());
        const engine::Vector3 p = object->transform().position();
        // The foam follows the body across the water but stays at surface height, however deep the
        // body bobs.
        foam->transform().setPosition({p.x, y, p.z});
        const engine::Rigidbody* body = object->getComponent<engine::Rigidbody>();
        // An object that no longer has a body counts as still, so its foam stops.
        const float speed = body != nullptr ? body->velocity().magnitude() : 0.0f;
        // Strictly above the threshold: with the default 0.5, a body at exactly 0.5 m/s makes no
        // foam.
        if (speed > foamShowSpeed) {
            if (!foam->isPlaying()) foam->play(true);
        } else if (foam->isEmitting()) {
            foam->stop(true);
        }
    }
}

void WaterTrigger::DestroyEvent() {
    if (engine::Collider* volume = getComponent<engine::Collider>()) volume->setEnabled(false);
    // Cleared by hand, because onTriggerStay no longer runs for a disabled volume and the flag
    // would depend on an exit event.
    if (Footsteps* steps = footsteps.get()) steps->inWater = false;
    // Last, because without isParent this is the volume's own object.
    water().setActive(false);
}

// Describes one element of the WaterFoams list; the record is a plain struct, not a component.
void WaterFoamClass::describe(engine::TypeInfo<WaterFoamClass>& t) {
    t.field("FoamObject", &WaterFoamClass::FoamObject);
    t.field("Foam", &WaterFoamClass::Foam);
}

void WaterTrigger::describe(engine::TypeInfo<WaterTrigger>& t) {
    t.field("WaterSplash", &WaterTrigger::WaterSplash);
    t.field("WaterFoam", &WaterTrigger::WaterFoam);
    t.field("foamShowSpeed", &WaterTrigger::foamShowSpeed);
    t.field("foamHeight", &WaterTrigger::foamHeight);
    t.field("enableWaterFoam", &WaterTrigger::enableWaterFoam);
    t.field("isParent", &WaterTrigger::isParent);
    t.field("WaterFoams", &WaterTrigger::WaterFoams);
    t.field("footsteps", &WaterTrigger::footsteps);
    t.field("localTop", &WaterTrigger::localTop);
    t.method("DestroyEvent", &WaterTrigger::DestroyEvent);
}

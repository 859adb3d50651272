/*
 * Turns the player's contact with a trigger volume into one call on the linked portal. Enter and
 * exit both filter on the Player tag and then meet in runAction, which picks the portal's method
 * from triggerType; nothing is remembered between contacts.
 */
#include "game/levels/hallway_trigger.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/levels/hallway_teleporter.hpp"

void HallwayTrigger::describe(engine::TypeInfo<HallwayTrigger>& t) {
    t.field("triggerType", &HallwayTrigger::triggerType);
    t.field("teleporter", &HallwayTrigger::teleporter);
}

void HallwayTrigger::onTriggerEnter(engine::Collider& other) {
    engine::log::info("hallway teleporter triggered : " + other.gameObject().name());
    if (other.gameObject().compareTag("Player")) runAction();
}

// Leaving runs the same action as entering: a walk through a volume acts twice.
void HallwayTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) runAction();
}

void HallwayTrigger::runAction() {
    HallwayTeleporter* portal = teleporter.get();
    // The link is looked up anew at every contact, so a volume with a null link only logs a
    // warning.
    if (portal == nullptr) {
        engine::log::warning("HallwayTrigger: " + gameObject().name() + " has no teleporter");
        return;
    }
    // There is no default case: a value outside 0 to 3 runs no action.
    switch (triggerType) {
        case HallwayTriggerType::SpawnPortal: portal->TriggerBlackPortal(); break;
        case HallwayTriggerType::CloseHallwayDoor: portal->TriggerDoorClose(); break;
        case HallwayTriggerType::CloseDoorAndDestroy: portal->TriggerExitedHallwayIntoAnotherHallway(); break;
        case HallwayTriggerType::OpenHallwayDoor: portal->TriggerDoorOpen(); break;
    }
}

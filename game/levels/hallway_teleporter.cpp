/*
 * Changes what a portal shows and does by switching its triggers, surfaces and light, and by
 * working the door it stands at. Signs are hung once from spawnedHallwayNumber, so the number has
 * to be set before SetupPortalNumber runs. Linking writes to both portals, so that each names the
 * other as its target. Leaving the hallway schedules RemoveLastTeleporter, which passes the
 * clean-up on to HallwayTeleporterManager.
 */
#include "game/levels/hallway_teleporter.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "game/levels/apartment_number.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"
#include "game/levels/hallway_trigger.hpp"

void HallwayTeleporter::describe(engine::TypeInfo<HallwayTeleporter>& t) {
    t.field("tileType", &HallwayTeleporter::tileType);
    t.field("spawnedHallwayNumber", &HallwayTeleporter::spawnedHallwayNumber);
    t.field("teleportPoints", &HallwayTeleporter::teleportPoints);
    t.field("portalsInfluencePoints", &HallwayTeleporter::portalsInfluencePoints);
    t.field("targetHallwayTeleporter", &HallwayTeleporter::targetHallwayTeleporter);
    t.field("isWhiteShadow", &HallwayTeleporter::isWhiteShadow);
    t.field("targetRoomIndex", &HallwayTeleporter::targetRoomIndex);
    t.field("hallwayTeleportType", &HallwayTeleporter::hallwayTeleportType);
    t.field("playerSpawnPosition", &HallwayTeleporter::playerSpawnPosition);
    t.field("doorConnected", &HallwayTeleporter::doorConnected);
    t.field("connectedAIRoomManager", &HallwayTeleporter::connectedAIRoomManager);
    t.field("pointOfTeleportForAI", &HallwayTeleporter::pointOfTeleportForAI);
    t.field("blackPortals", &HallwayTeleporter::blackPortals);
    t.field("hallwayTriggers", &HallwayTeleporter::hallwayTriggers);
    t.field("whitePortalMat", &HallwayTeleporter::whitePortalMat);
    t.field("whiteLight", &HallwayTeleporter::whiteLight);
    t.field("apartmentNumberPrefab", &HallwayTeleporter::apartmentNumberPrefab);
    t.field("apartmentNumberSpotOnLeft", &HallwayTeleporter::apartmentNumberSpotOnLeft);
    t.field("apartmentNumberSpotOnRight", &HallwayTeleporter::apartmentNumberSpotOnRight);
    t.field("hasPortalNumber", &HallwayTeleporter::hasPortalNumber);
    t.method("SetupPortalNumber", &HallwayTeleporter::SetupPortalNumber);
    t.method("ChangeToWhiteShadow", &HallwayTeleporter::ChangeToWhiteShadow);
    t.method("ChangeHallwayToOppo", &HallwayTeleporter::ChangeHallwayToOppo);
    t.method("TriggerBlackPortal", &HallwayTeleporter::TriggerBlackPortal);
    t.method("TriggerDoorClose", &HallwayTeleporter::TriggerDoorClose);
    t.method("TriggerExitedHallwayIntoAnotherHallway", &HallwayTeleporter::TriggerExitedHallwayIntoAnotherHallway);
    t.method("TriggerDoorOpen", &HallwayTeleporter::TriggerDoorOpen);
    // TriggerExitedHallwayIntoAnotherHallway schedules this method by the same string, so the two
    // must change together.
    t.method("RemoveLastTeleporter", &HallwayTeleporter::RemoveLastTeleporter);
}

namespace {

// An index past the end or an unresolved entry is ignored without a message, unlike in
// showTrigger, which logs a warning.
void showObjectOf(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t index, bool show) {
    if (index < list.size())
        if (engine::Transform* t = list[index].get()) t->gameObject().setActive(show);
}

}  // namespace

void HallwayTeleporter::showTrigger(std::size_t index, bool show) {
    HallwayTrigger* trigger = index < hallwayTriggers.size() ? hallwayTriggers[index].get() : nullptr;
    if (trigger == nullptr) {
        engine::log::warning("HallwayTeleporter: " + gameObject().name() + " has no trigger " + std::to_string(index));
        return;
    }
    trigger->gameObject().setActive(show);
}

void HallwayTeleporter::SetupPortalNumber() {
    if (tileType == TileType::Forest || hasPortalNumber) return;
    // Raised before the number and the template are checked, so a portal that had no number on the
    // first call gets no signs on a later one either.
    hasPortalNumber = true;
    engine::GameObject* sign = apartmentNumberPrefab ? apartmentNumberPrefab->root() : nullptr;
    if (spawnedHallwayNumber.empty() || sign == nullptr) return;
    // Makes one sign for each side, both with the same number but with separately drawn spots.
    for (const auto* spots : {&apartmentNumberSpotOnLeft, &apartmentNumberSpotOnRight}) {
        engine::GameObject& made = gameObject().world().instantiate(*sign, &transform());
        // Draws 0, 1 or 2. If that side has fewer spots, say two with a draw of 2, the sign keeps
        // the template's placement but still gets its number.
        const int a = engine::Random::range(0, 3);
        if (static_cast<std::size_t>(a) < spots->size())
            if (const engine::Transform* spot = (*spots)[static_cast<std::size_t>(a)].get()) {
                // Local values can be copied straight across because the sign is a child of the
                // portal and the spots are given in the portal's space.
                made.transform().setLocalPosition(spot->localPosition());
                made.transform().setLocalScale(spot->localScale());
                made.transform().setLocalRotation(spot->localRotation());
            }
        if (ApartmentNumber* number = made.getComponent<ApartmentNumber>()) number->SetupApartmentNumber(spawnedHallwayNumber);
    }
}

// A null partner leaves this portal unchanged. The number is copied first because the signs are
// made from it; a portal whose signs were already set up takes the new number but keeps the old
// signs.
void HallwayTeleporter::ConnectTeleporterToAnotherTeleporter(engine::Ref<HallwayTeleporter> porter) {
    HallwayTeleporter* other = porter.get();
    if (other == nullptr) return;
    spawnedHallwayNumber = other->spawnedHallwayNumber;
    SetupPortalNumber();
    hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
    other->hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
    targetHallwayTeleporter = other;
    other->targetHallwayTeleporter = this;
}

// The flag is set even when the surface, its renderer or the light is missing; those parts are
// changed only where they exist.
void HallwayTeleporter::ChangeToWhiteShadow() {
    isWhiteShadow = true;
    if (!blackPortals.empty())
        if (engine::Transform* surface = blackPortals[0].get())
            if (auto* renderer = surface->gameObject().getComponent<engine::Renderer>()) renderer->setSharedMaterial(whitePortalMat);
    if (engine::GameObject* light = whiteLight.get()) light->setActive(true);
}

// Leaves CloseDoorAndDestroy as the trigger switched on and does not touch trigger 3. The centre
// of the fade is hidden as well.
void HallwayTeleporter::ChangeHallwayToOppo() {
    showTrigger(0, false);
    showTrigger(1, false);
    showTrigger(2, true);
    showObjectOf(portalsInfluencePoints, 0, false);
}

void HallwayTeleporter::TriggerBlackPortal() { showObjectOf(blackPortals, 1, true); }

// Uses the door only while isOpened is false. A locked door is unlocked first, and that happens
// whether or not the use follows.
void HallwayTeleporter::TriggerDoorClose() {
    DynamicObject* door = doorConnected.get();
    if (door == nullptr) return;
    if (door->useType == Type_Use::Locked) door->ChangeToUnlockDoor();
    if (!door->isOpened) door->DarozurUseObject(false);
}

// The door is used at once if it is open, and the removal follows half a second later. Without a
// connected door the removal is still scheduled.
void HallwayTeleporter::TriggerExitedHallwayIntoAnotherHallway() {
    if (DynamicObject* door = doorConnected.get(); door != nullptr && door->isOpened) door->DarozurUseObject(false);
    callLater("RemoveLastTeleporter", 0.5f);
}

// The counterpart of TriggerDoorClose: it uses the door only while isOpened is true.
void HallwayTeleporter::TriggerDoorOpen() {
    if (DynamicObject* door = doorConnected.get(); door != nullptr && door->isOpened) door->DarozurUseObject(false);
}

// The portal removed is the oldest one the manager has stored, which need not be this one. The
// apartment mesh is shown again even if there was nothing to remove, which undoes the hiding done
// by SpawnHallwayTeleporterOpoPointAtIndex.
void HallwayTeleporter::RemoveLastTeleporter() {
    HallwayTeleporterManager* manager = HallwayTeleporterManager::instance.get();
    if (manager == nullptr) return;
    manager->RemoveLastHallwayTeleporter();
    manager->ToggleApartmentMesh(true);
}

// A room of the building: its doors, lights and how long the player has been in it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include <vector>
#include "engine/core/ref.hpp"

class AIInteractibleObject;

class AIRoom : public engine::Behaviour {
public:
    /// Seconds since the player was last in the room.
    float timeSincePlayerInRoom = 0.0f;
    /// The player stands on one of the room's floors (kept by the player's floor markers).
    bool playerInRoom = false;
    /// A trap is laid in the room, and has gone off.
    bool hasTrapInstalled = false;
    bool hasTrapTriggered = false;
    /// Her kick breaks the room's doors down instead of forcing them open.
    bool canBreakDoor = false;

    /// The room's doors; element 0 is unjammed before sleep and used for the infirmary.
    std::vector<engine::Ref<AIInteractibleObject>> door;
    /// The room's light-switch spot.
    engine::Ref<AIInteractibleObject> lightSwitch;
    /// Adds the id to the room's key list unless it is there.
    void AddKeyToTheRoom(int keyid);
    /// Removes the first occurrence of the id.
    void RemoveKeyFromTheRoom(int keyid);

    /// Destroys the key object spawned in the room, when there is one.
    void DestroyKeySpawnedInRoom();

    static void describe(engine::TypeInfo<AIRoom>& t) {
        t.method("DestroyKeySpawnedInRoom", &AIRoom::DestroyKeySpawnedInRoom);
        t.field("door", &AIRoom::door);
        t.field("lightSwitch", &AIRoom::lightSwitch);
        t.method("AddKeyToTheRoom", &AIRoom::AddKeyToTheRoom);
        t.method("RemoveKeyFromTheRoom", &AIRoom::RemoveKeyFromTheRoom);
        t.field("timeSincePlayerInRoom", &AIRoom::timeSincePlayerInRoom);
        t.field("playerInRoom", &AIRoom::playerInRoom);
        t.field("hasTrapInstalled", &AIRoom::hasTrapInstalled);
        t.field("hasTrapTriggered", &AIRoom::hasTrapTriggered);
        t.field("canBreakDoor", &AIRoom::canBreakDoor);
    }
};
// The room's spots refer back to it; they are complete by the time its type table is used.
#include "game/world/ai_interactible_object.hpp"

// A portal at an apartment door or on a maze tile; the player fades out near it and arrives at its target.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/prefab.hpp"
#include "game/levels/hall_way_connector.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"

enum class HallwayTeleporterType : int {
    HallwayNetwork = 0,
    HallwayOppo = 1,
    LocalTeleport = 2,
    HallwayInsideRoomApartment = 3,
    HallwayGoingToSchool = 4,
    HallwayGoingToZuzidApartment = 5,
    HallwayGoingToForest = 7,
    NoTeleport = 8,
    AISpawnTeleporter = 9,
};

NAREI_ENUM(HallwayTeleporterType, {"HallwayNetwork", 0}, {"HallwayOppo", 1}, {"LocalTeleport", 2},
           {"HallwayInsideRoomApartment", 3}, {"HallwayGoingToSchool", 4}, {"HallwayGoingToZuzidApartment", 5},
           {"HallwayGoingToForest", 7}, {"NoTeleport", 8}, {"AISpawnTeleporter", 9});

class HallwayTrigger;

class HallwayTeleporter : public engine::Behaviour {
public:
    /// Portals on forest tiles carry no number signs.
    TileType tileType = TileType::Hallway;
    std::string spawnedHallwayNumber;
    /// Index 1 is the arrival point, index 2 the point the player is turned to face.
    std::vector<engine::Ref<engine::Transform>> teleportPoints;
    /// Element 0 is the centre of the fade.
    std::vector<engine::Ref<engine::Transform>> portalsInfluencePoints;
    engine::Ref<HallwayTeleporter> targetHallwayTeleporter;
    bool isWhiteShadow = false;
    std::string targetRoomIndex;
    HallwayTeleporterType hallwayTeleportType = HallwayTeleporterType::NoTeleport;
    /// Where the player stands when a level starts at this hallway.
    engine::Ref<engine::Transform> playerSpawnPosition;
    /// The apartment door the portal stands at.
    engine::Ref<DynamicObject> doorConnected;
    /// The room manager of the level part the portal leads into.
    engine::Ref<AIRoomManager> connectedAIRoomManager;
    /// Where a character coming through is placed.
    engine::Ref<engine::Transform> pointOfTeleportForAI;
    /// [0] the portal surface, [1] the portal object a SpawnPortal trigger shows.
    std::vector<engine::Ref<engine::Transform>> blackPortals;
    /// Addressed by index: 0 SpawnPortal, 1 CloseHallwayDoor, 2 CloseDoorAndDestroy, 3 OpenHallwayDoor.
    std::vector<engine::Ref<HallwayTrigger>> hallwayTriggers;
    std::shared_ptr<engine::Material> whitePortalMat;
    engine::Ref<engine::GameObject> whiteLight;
    std::shared_ptr<engine::Prefab> apartmentNumberPrefab;
    /// Three spots each, local to the portal, where a number sign may hang.
    std::vector<engine::Ref<engine::Transform>> apartmentNumberSpotOnLeft;
    std::vector<engine::Ref<engine::Transform>> apartmentNumberSpotOnRight;
    /// The signs were set up (or skipped) once.
    bool hasPortalNumber = false;

    void SetupPortalNumber();
    /// Takes porter's number and signs; both become LocalTeleport portals naming each other.
    void ConnectTeleporterToAnotherTeleporter(engine::Ref<HallwayTeleporter> porter);
    void ChangeToWhiteShadow();
    void ChangeHallwayToOppo();
    void TriggerBlackPortal();
    void TriggerDoorClose();
    void TriggerExitedHallwayIntoAnotherHallway();
    void TriggerDoorOpen();
    /// Reached 0.5 s after a CloseDoorAndDestroy trigger by a delayed call by name.
    void RemoveLastTeleporter();
    /// Shows or hides trigger `index` (a missing one is logged).
    void showTrigger(std::size_t index, bool show);

    static void describe(engine::TypeInfo<HallwayTeleporter>& t);
};

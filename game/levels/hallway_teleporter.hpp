// A portal at an apartment door or on a maze tile; the player fades out near it and arrives at its target.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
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

class HallwayTeleporter : public engine::Behaviour {
public:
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

    static void describe(engine::TypeInfo<HallwayTeleporter>& t);
};

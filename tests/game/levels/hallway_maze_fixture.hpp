// A tiny apartment block in code: the portal network's manager with 40 doors, a hallway generator
// with our own tile templates (one exit record per exit of each shape) and a pool of maze levels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/testing/test_world.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"
#include "game/levels/hallway_trigger.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"

// Building this struct runs the whole set-up, so a test starts with locked doors, a drawn number
// for her door and no maze. The raw pointers refer to objects owned by tw and are valid only while
// it lives. Position i means the same placement in doors, in the manager's placement data and in
// numberOf.
struct HallwayMazeWorld {
    engine::testing::TestWorld tw{0.02f};
    std::vector<std::unique_ptr<engine::Prefab>> keep;  // prefab assets made from in-world templates
    HallwayGenerator* generator = nullptr;
    HallwayTeleporterManager* manager = nullptr;
    AIRoomManager* apartmentRooms = nullptr;
    NPCManager* npcs = nullptr;
    HallwayTeleporter* spawnPortal = nullptr;
    std::vector<AIRoomManager*> pool;
    std::vector<DynamicObject*> doors;

    // Numbers run in rows of eight, each digit starting at 1: index 0 gives "11", 7 gives "18", 8
    // gives "21" and 39 gives "58".
    static std::string numberOf(int i) { return std::to_string(i / 8 + 1) + std::to_string(i % 8 + 1); }

    std::shared_ptr<engine::Prefab> tileTemplate(const std::string& name, int exits, bool portal) {
        engine::GameObject& root = tw.create("Tile_" + name);
        auto& connector = root.addComponent<HallWayConnector>();
        // The exit records stay default-constructed; only their number tells the shapes apart.
        connector.connectionData.resize(static_cast<std::size_t>(exits));
        if (portal) root.addComponent<HallwayTeleporter>();
        return std::make_shared<engine::Prefab>(root);
    }

    std::shared_ptr<engine::Prefab> doorPortalTemplate() {
        engine::GameObject& root = tw.create("DoorPortal");
        auto& portal = root.addComponent<HallwayTeleporter>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& volume = tw.create("Trigger" + std::to_string(i));
            volume.transform().setParent(&root.transform());
            auto& trigger = volume.addComponent<HallwayTrigger>();
            // The loop index doubles as the trigger type, so hallwayTriggers[i] holds the trigger
            // of type value i. Tests rely on this when they look up entries 1 and 3.
            trigger.triggerType = static_cast<HallwayTriggerType>(i);
            trigger.teleporter = &portal;
            portal.hallwayTriggers.push_back(&trigger);
        }
        for (const char* part : {"Surface", "Shown"}) {
            engine::GameObject& child = tw.create(part);
            child.transform().setParent(&root.transform());
            portal.blackPortals.push_back(&child.transform());
        }
        engine::GameObject& influence = tw.create("Influence");
        influence.transform().setParent(&root.transform());
        portal.portalsInfluencePoints.push_back(&influence.transform());
        return std::make_shared<engine::Prefab>(root);
    }

    explicit HallwayMazeWorld(int poolSize = 6, std::uint32_t seed = 1) {
        // Seeding comes before any object exists, so the drawing of her number and the maze's
        // growth repeat for a given seed. Tests pick another seed when they need a different maze.
        engine::Random::initState(seed);
        engine::GameObject& block = tw.create("ApartmentBlock");
        apartmentRooms = &block.addComponent<AIRoomManager>();
        apartmentRooms->levelFlag = LevelFlag::Apartment;
        manager = &block.addComponent<HallwayTeleporterManager>();
        manager->hallwayTeleporterPrefab = doorPortalTemplate();
        for (int i = 0; i < HallwayTeleporterManager::kPlacements; ++i) {
            ApartmentPlacementsData data;
            data.apartmentPlacementId = numberOf(i);
            engine::GameObject& door = tw.create("Door" + data.apartmentPlacementId);
            auto& dynamic = door.addComponent<DynamicObject>();
            dynamic.isDoor = true;
            doors.push_back(&dynamic);
            data.apartmentDoor = &dynamic;
            data.hallwayTeleportSpawnPoint = &tw.create("Spot" + data.apartmentPlacementId).transform();
            data.hallwayTeleportSpawnPointOpo = &tw.create("Opo" + data.apartmentPlacementId).transform();
            data.apartmentSpawnPoint = &tw.create("Inside" + data.apartmentPlacementId).transform();
            // The entry is added only after its door and all three spots are filled in, because
            // the list gets a copy of data.
            manager->apartmentsPlacementsData.push_back(data);
        }

        engine::GameObject& spawner = tw.create("NPCManager");
        npcs = &spawner.addComponent<NPCManager>();
        NPCManager::instance = npcs;
        engine::GameObject& spawnerPortal = tw.create("AISpawnPortal");
        spawnPortal = &spawnerPortal.addComponent<HallwayTeleporter>();
        npcs->teleporter = spawnPortal;
        // The spawn portal belongs to a room manager of its own, apart from the apartment block
        // and the pool.
        spawnPortal->connectedAIRoomManager = &tw.create("SchoolRooms").addComponent<AIRoomManager>();

        engine::GameObject& genObject = tw.create("HallwayGenerator");
        generator = &genObject.addComponent<HallwayGenerator>();
        HallwayGenerator::instance = generator;
        // Read both tables together by shape index. Shape 3, for example, has three exits and no
        // portal, shape 1 has a portal but no exit, and shapes 9 and 10 have neither. The order
        // matters, since hallwaysPrefab is filled by the same index.
        const int exits[15] = {1, 0, 1, 3, 2, 2, 2, 1, 1, 0, 0, 1, 1, 3, 1};
        const bool portals[15] = {true, true, false, false, false, false, false, false, false, false, false, true, true, false, true};
        for (int i = 0; i < 15; ++i)
            generator->hallwaysPrefab.push_back(tileTemplate(std::to_string(i), exits[i], portals[i]));
        for (int i = 0; i < poolSize; ++i) {
            engine::GameObject& level = tw.create("HallwayLevel" + std::to_string(i));
            auto& rooms = level.addComponent<AIRoomManager>();
            rooms.levelFlag = LevelFlag::Hallway;
            // Levels start inactive, which lets a test see from activeSelf whether a maze has
            // claimed one.
            level.setActive(false);
            pool.push_back(&rooms);
            generator->hallwayLevels.push_back(&rooms);
        }
        tw.step();  // the manager's set-up
    }

    /// The first placement that is not hers.
    int freshPlacement(int from = 0) const {
        // Only her door is skipped, not doors that were already used. A test that wants a second
        // door passes the first index plus one as from.
        for (int i = from; i < HallwayTeleporterManager::kPlacements; ++i)
            if (!manager->IsNareiApartmentDoor(i)) return i;
        return -1;
    }

    /// Steps until the growing maze is complete (and its end nodes numbered); false when it never is.
    bool growToTheEnd(int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            tw.step();
            // An idle generator is not enough: the end nodes are handled by two further sequences,
            // and doors queued during growth are drained by the manager afterwards. All four must
            // be quiet, and the check follows a step so that freshly requested work gets a frame
            // to run.
            if (!generator->isGenerating() && !generator->isSequenceRunning("setupEndNodes") &&
                !generator->isSequenceRunning("generateEndNodes") && !manager->isSequenceRunning("drainQueuedUnlocks"))
                return true;
        }
        return false;
    }
};

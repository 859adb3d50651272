/*
 * Closes the edges that a grown maze leaves open and links the portals placed there.
 * generateEndNodes turns the entries of connectionEmpty into numbered ends, forest caves or small
 * dead ends, spread over frames, then starts setupEndNodes, which gives the numbered ends their
 * apartment numbers and doors. setupSmallEndNodes links dead ends in pairs and may give one to the
 * NPC spawn portal. The steps share connectionEmpty, listOfEndTeleporterSpawned and
 * smallEndPortals, so a dead end can be paired only once it has been laid.
 */
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/characters/npc_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter_manager.hpp"

engine::Ref<HallWayConnector> HallwayGenerator::PutHallwayEnd(const ConnectionData& edge) {
    return placeTemplate(1, edge.connectionPointSmall.get());
}

// The cave hangs on the edge's big connection point, while the other two ends use the small one.
engine::Ref<HallWayConnector> HallwayGenerator::PutHallwayCaveEnd(const ConnectionData& edge) {
    return placeTemplate(12, edge.connectionPointBig.get());
}

engine::Ref<HallWayConnector> HallwayGenerator::PutHallwaySmallEnd(const ConnectionData& edge) {
    return placeTemplate(11, edge.connectionPointSmall.get());
}

engine::Sequence HallwayGenerator::generateEndNodes() {
    // smallEndPortals is not cleared with these two and may still hold dead ends of earlier mazes,
    // hence the start index that setupSmallEndNodes takes.
    endPortals.clear();
    listOfEndTeleporterSpawned.clear();
    HallwayTeleporterManager* manager = HallwayTeleporterManager::instance.get();
    const int remaining = manager != nullptr ? static_cast<int>(manager->apartmentNumbers.size()) : 0;
    // A numbered end needs a number that is still left: with 4 numbers and 9 open edges, 4 ends
    // are laid and 5 edges go to the dead-end loop. A forest or a missing manager gives 0.
    numberOfEndHallWays = tileType == TileType::Hallway ? std::min(remaining, static_cast<int>(connectionEmpty.size())) : 0;
    const GameData* data = GameData::instance.get();
    engine::log::info("difficulty chosen : " +
                      std::string(data != nullptr ? engine::enumName(data->difficultyChosen) : std::string_view("none")));
    // Has to run before the dead-end loop, which closes whatever edges are still in
    // connectionEmpty.
    putForestCaves();
    AIRoomManager* room = currentGeneratingRoomManager.get();
    for (int i = 0; i < numberOfEndHallWays && !connectionEmpty.empty(); ++i) {
        const auto drawn = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(connectionEmpty.size())));
        engine::Ref<HallWayConnector> end = PutHallwayEnd(connectionEmpty[drawn]);
        if (HallwayTeleporter* portal = portalOf(end.get())) {
            portal->connectedAIRoomManager = room;
            if (room != nullptr) room->AddToTeleportersOpened(portal);
            listOfEndTeleporterSpawned.push_back(portal);
        }
        if (end.get() != nullptr) endPortals.push_back(end);
        // The edge is dropped even when no tile could be placed, so it is neither drawn again nor
        // closed a second time below.
        connectionEmpty.erase(connectionEmpty.begin() + static_cast<std::ptrdiff_t>(drawn));
        co_await engine::nextFrame();
    }
    for (std::size_t i = 0; i < connectionEmpty.size(); ++i) {
        if (engine::Ref<HallWayConnector> dead = PutHallwaySmallEnd(connectionEmpty[i]); dead.get() != nullptr)
            smallEndPortals.push_back(dead);
        co_await engine::nextFrame();
    }
    startSequence("setupEndNodes", setupEndNodes());
}

engine::Sequence HallwayGenerator::setupEndNodes() {
    HallwayTeleporterManager* manager = HallwayTeleporterManager::instance.get();
    const auto ends = listOfEndTeleporterSpawned;
    if (!ends.empty() && manager != nullptr) {
        const std::vector<std::string> numbers = manager->GetRandomTeleporterNumbers(static_cast<int>(ends.size()));
        // The manager may return fewer numbers than asked for; ends past the last number are left
        // as they were placed.
        for (std::size_t i = 0; i < ends.size() && i < numbers.size(); ++i) {
            HallwayTeleporter* end = ends[i].get();
            if (end == nullptr) continue;
            end->spawnedHallwayNumber = numbers[i];
            end->SetupPortalNumber();
            const int index = manager->GetApartmentNumberIndex(numbers[i]);
            if (HallwayTeleporter* door = manager->SpawnHallwayTeleporterPointAtIndex(index, false).get()) {
                door->ConnectTeleporterToAnotherTeleporter(end);
                if (DynamicObject* apartmentDoor = door->doorConnected.get()) apartmentDoor->UnlockTheDoorAndOpen(false);
            }
            end->targetRoomIndex = numbers[i];
            end->hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
        }
    }
    co_await engine::nextFrame();
}

engine::Sequence HallwayGenerator::setupSmallEndNodes(std::size_t firstOfThisMaze) {
    if (tileType == TileType::Forest) {
        co_await engine::nextFrame();
        co_return;
    }
    AIRoomManager* room = currentGeneratingRoomManager.get();
    NPCManager* npcs = NPCManager::instance.get();
    HallwayTeleporter* spawner = npcs != nullptr ? npcs->teleporter.get() : nullptr;
    auto deadEnd = [&](std::size_t i) { return i < smallEndPortals.size() ? portalOf(smallEndPortals[i].get()) : nullptr; };
    auto hide = [](HallwayTeleporter* portal) {
        if (portal == nullptr) return;
        for (auto* list : {&portal->portalsInfluencePoints, &portal->blackPortals})
            if (!list->empty())
                if (engine::Transform* t = (*list)[0].get()) t->gameObject().setActive(false);
    };
    // Only this maze's dead ends are walked: pairing again from the oldest would break the links of
    // earlier mazes and the NPC spawn portal's.
    const std::size_t count = smallEndPortals.size() > firstOfThisMaze ? smallEndPortals.size() - firstOfThisMaze : 0;
    if (count < 2) {
        if (count == 1 && spawner != nullptr) {
            if (spawner->targetHallwayTeleporter.get() == nullptr) {
                if (HallwayTeleporter* only = deadEnd(firstOfThisMaze)) only->targetHallwayTeleporter = spawner;
            } else {
                hide(deadEnd(firstOfThisMaze));
            }
        }
        co_await engine::nextFrame();
        co_return;
    }
    // With firstOfThisMaze 4 and 9 dead ends in the list, a free spawner takes 4, and then 5-6 and
    // 7-8 are paired. If the spawner is already linked, the pairs are 4-5 and 6-7, and 8 is left
    // over and hidden.
    std::size_t x = firstOfThisMaze;
    if (spawner != nullptr && spawner->targetHallwayTeleporter.get() == nullptr) {
        if (HallwayTeleporter* first = deadEnd(x)) {
            first->targetHallwayTeleporter = spawner;
            first->hallwayTeleportType = HallwayTeleporterType::AISpawnTeleporter;
            first->connectedAIRoomManager = room;
            // This back link marks the spawner as taken, so the next maze pairs its first dead end
            // normally.
            spawner->targetHallwayTeleporter = first;
            if (AIRoomManager* spawnerRoom = spawner->connectedAIRoomManager.get()) {
                spawnerRoom->connectedAIRoomManager = {room};
                if (room != nullptr) room->connectedAIRoomManager.push_back(spawnerRoom);
            }
            if (room != nullptr) room->teleportersOpened.push_back(first);
        }
        ++x;
    }
    for (;;) {
        // The size is read again on each pass because the list can grow while this sequence is
        // suspended.
        const std::size_t n = smallEndPortals.size();
        if (x >= n) {
            co_await engine::nextFrame();
            break;
        }
        if (x + 1 < n) {
            HallwayTeleporter* a = deadEnd(x);
            HallwayTeleporter* b = deadEnd(x + 1);
            if (a != nullptr) a->targetHallwayTeleporter = b;
            if (b != nullptr) b->targetHallwayTeleporter = a;
            x += 2;
        } else {
            hide(deadEnd(x));
            x += 1;
        }
        co_await engine::endOfFrame();
    }
}

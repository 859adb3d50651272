/*
 * Keeps the level-wide registry that the rest of the game reaches through `instance`, and acts on
 * its rooms as a group: which lamps are lit, which maze sections connect, which hidden elevator
 * landings show and which classrooms hold traps. Creation claims the registry and lights the
 * school's starting set; the first frame hands the elevator over on Nightmare. The methods work on
 * the public lists in place, and a reference in them may be empty, so each is tested before use.
 * Bad indices and missing partners are mostly logged and leave the level as it was.
 */
#include "game/world/ai_room_manager.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/stalk_point_group.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/elevator.hpp"
#include "game/world/elevator_control.hpp"

// With candidates {no, yes, no, yes} and quota 3, indices 1 and 3 are taken for their keys, one
// quota is left, and a draw of 1 from the remaining {0, 2} adds 2, giving {1, 3, 2}. Quota 4 gives
// three rooms as well, since at most one keyless room is added.
std::vector<std::size_t> chooseTrapRooms(const std::vector<bool>& candidateHasKeys, int quota,
                                         const std::function<int(int)>& draw) {
    std::vector<std::size_t> chosen;
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < candidateHasKeys.size(); ++i) {
        if (candidateHasKeys[i] && quota > 0) {
            chosen.push_back(i);
            --quota;
        } else {
            left.push_back(i);
        }
    }
    if (quota > 0 && !left.empty()) {
        // The clamp keeps the index inside `left` whatever the supplied `draw` returns; `left` is
        // known to be non-empty here, so the upper bound is at least 0.
        const int k = std::clamp(draw(static_cast<int>(left.size())), 0, static_cast<int>(left.size()) - 1);
        chosen.push_back(left[static_cast<std::size_t>(k)]);
    }
    return chosen;
}

// -- registration --

void AIRoomManager::onCreate() {
    // Maze sections return before either step, so creating one neither replaces the level's
    // registry nor touches lights.
    if (levelFlag == LevelFlag::Hallway) return;
    instance = this;
    if (levelFlag == LevelFlag::School) SwitchSets(kSchoolStartSet);
}

// A level spawned later inside the running scene takes the registry over.
void AIRoomManager::onEnable() {
    if (levelFlag != LevelFlag::Hallway) instance = this;
}

// Only a level with an elevator, played on Nightmare, registers it. The elevator controller sets
// its own `instance` in its first frame, so that must have run before this one for the lookup to
// succeed.
void AIRoomManager::onFirstFrame() {
    if (!elevator) return;
    const GameData* data = GameData::instance.get();
    if (data == nullptr || data->difficultyChosen != DifficultyChosen::Nightmare) return;
    ApartmentElevatorController* elevators = ApartmentElevatorController::instance.get();
    if (elevators == nullptr) {
        engine::log::warning("AIRoomManager " + gameObject().name() + ": no elevator controller; the level's elevator stays unregistered");
        return;
    }
    elevators->SetupEleControllers(elevatorControllers, elevator, engine::Ref<AIRoomManager>(this));
}

// -- light sets --

void AIRoomManager::SwitchSets(int setName) {
    engine::log::info("switching sets :" + std::to_string(setName));
    // A level without light sets leaves quietly; the warning below is for a level that has sets
    // but not the one asked for.
    if (roomsSets.empty()) return;
    if (setName < 0 || static_cast<std::size_t>(setName) >= roomsSets.size()) {
        engine::log::warning("AIRoomManager " + gameObject().name() + ": there is no light set " + std::to_string(setName) +
                             " (the level has " + std::to_string(roomsSets.size()) + "); the lights stay as they are");
        return;
    }
    // `currentSetIndex` starts at -1, which no valid set equals, so the first switch goes through.
    if (currentSetIndex >= 0 && setName == currentSetIndex) return;
    // Everything goes dark before the new set is lit, so a room that belongs to both the old and
    // the new set ends up lit. Lighting first would leave it dark.
    for (const engine::Ref<AIRoom>& room : lightControlRooms) {
        if (AIRoom* r = room.get()) r->setAllowLights(false);
    }
    currentSetIndex = setName;
    // Set entries are positions in `lightControlRooms`, not in `rooms`, so reordering that list
    // changes what each set lights. A bad entry is skipped and the others still light.
    for (int index : roomsSets[static_cast<std::size_t>(setName)].roomsIndexs) {
        AIRoom* r = index >= 0 && static_cast<std::size_t>(index) < lightControlRooms.size()
                        ? lightControlRooms[static_cast<std::size_t>(index)].get()
                        : nullptr;
        if (r == nullptr) {
            engine::log::warning("AIRoomManager " + gameObject().name() + ": light set " + std::to_string(setName) +
                                 " names no light-control room at " + std::to_string(index));
            continue;
        }
        r->setAllowLights(true);
    }
}

// -- hallway maze links --

void AIRoomManager::AddToTeleportersOpened(engine::Ref<HallwayTeleporter> teleport) {
    const HallwayTeleporter* door = teleport.get();
    if (door == nullptr) {
        engine::log::warning("AIRoomManager " + gameObject().name() + ": no teleporter to add");
        return;
    }
    if (const engine::Ref<AIRoomManager>& linked = door->connectedAIRoomManager) {
        // Several doors may lead to the same section, so the link is added once while each door is
        // still recorded below.
        if (std::find(connectedAIRoomManager.begin(), connectedAIRoomManager.end(), linked) == connectedAIRoomManager.end())
            connectedAIRoomManager.push_back(linked);
    }
    teleportersOpened.push_back(teleport);
}

// Takes out the first match only and does nothing when there is none. The section links in
// `connectedAIRoomManager` are left as they are.
void AIRoomManager::RemoveTeleporterFromList(engine::Ref<HallwayTeleporter> teleport) {
    auto it = std::find(teleportersOpened.begin(), teleportersOpened.end(), teleport);
    if (it != teleportersOpened.end()) teleportersOpened.erase(it);
}

// Distance is measured to where each door lets the AI out, not to the door itself, and the far end
// is what comes back. With arrivals 12 and 7 units from `aiPos`, the far end of the second door is
// returned.
engine::Ref<HallwayTeleporter> AIRoomManager::GetClosestTeleporter(engine::Ref<engine::Transform> aiPos) {
    if (teleportersOpened.empty()) return {};
    const engine::Transform* from = aiPos.get();
    if (from == nullptr) {
        engine::log::warning("AIRoomManager " + gameObject().name() + ": no position to find the closest teleporter from");
        return {};
    }
    // Doubles as the range limit: an arrival 1000 or more away never beats it. The strict
    // comparison below keeps the earlier door on a tie.
    float best = 1000.0f;
    engine::Ref<HallwayTeleporter> found;
    for (const engine::Ref<HallwayTeleporter>& opened : teleportersOpened) {
        const HallwayTeleporter* door = opened.get();
        if (door == nullptr) continue;
        engine::log::info("teleporters that are opened : " + door->gameObject().name());
        const HallwayTeleporter* farEnd = door->targetHallwayTeleporter.get();
        const engine::Transform* arrival = farEnd != nullptr ? farEnd->pointOfTeleportForAI.get() : nullptr;
        if (arrival == nullptr) continue;
        const float d = engine::Vector3::distance(arrival->position(), from->position());
        if (d < best) {
            best = d;
            found = door->targetHallwayTeleporter;
        }
    }
    return found;
}

// Deliberately answers in walk order, an entry itself before the entry's own links, so the first entry
// that reaches the enemy's section wins even when the enemy's registry is linked directly further on.
engine::Ref<AIRoomManager> AIRoomManager::GetClosestAIRoomManagerFromPlayer(engine::Ref<AIRoomManager> enemyRoomManager) {
    const AIRoomManager* enemy = enemyRoomManager.get();
    if (enemy == nullptr) return {};
    for (const engine::Ref<AIRoomManager>& entry : connectedAIRoomManager) {
        const AIRoomManager* area = entry.get();
        if (area == nullptr) continue;
        // A direct neighbour is answered with this registry itself, whereas a section two links
        // away is answered with the entry leading to it. Nothing further than two links is looked
        // for.
        if (area == enemy) return engine::Ref<AIRoomManager>(this);
        for (const engine::Ref<AIRoomManager>& second : area->connectedAIRoomManager) {
            const AIRoomManager* next = second.get();
            if (next == nullptr) continue;
            engine::log::info("ai room manager name : " + next->gameObject().name());
            if (next == enemy) return entry;
        }
    }
    return {};
}

// -- hidden elevator landings --

bool AIRoomManager::hasElevatorPoint(int index, const char* operation) const {
    // The landing, wall and close trigger of one spot share an index, so it must exist in all
    // three lists. With sizes 2, 2 and 1, index 1 is refused. The negative test comes first
    // because the cast would turn -1 into a huge size.
    const auto fits = [index](std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; };
    if (fits(hiddenElevatorPoints.size()) && fits(toiletElevatorWalls.size()) && fits(hiddenCloseTriggers.size())) return true;
    engine::log::warning("AIRoomManager " + gameObject().name() + ": " + operation + " has no hidden landing " +
                         std::to_string(index));
    return false;
}

// Indexes the three lists unchecked; both callers go through `hasElevatorPoint` first. The wall
// takes the opposite state to the other two, and an empty slot is skipped without holding back the
// rest.
void AIRoomManager::showElevatorPoint(std::size_t i, bool open) {
    if (engine::GameObject* wall = toiletElevatorWalls[i].get()) wall->setActive(!open);
    if (ElevatorControl* landing = hiddenElevatorPoints[i].get()) landing->gameObject().setActive(open);
    if (engine::GameObject* trigger = hiddenCloseTriggers[i].get()) trigger->setActive(open);
}

void AIRoomManager::OpenElevatorPoint(int index) {
    if (hasElevatorPoint(index, "OpenElevatorPoint")) showElevatorPoint(static_cast<std::size_t>(index), true);
}

void AIRoomManager::CloseOfElevatorPoint(int index) {
    if (hasElevatorPoint(index, "CloseOfElevatorPoint")) showElevatorPoint(static_cast<std::size_t>(index), false);
}

// -- traps --

void AIRoomManager::SetUpRandomTraps() {
    // The upper bound is exclusive, so the quota is 3 or 4. It counts new traps only; rooms that
    // already have one are left out of the candidates and do not reduce it.
    const int quota = engine::Random::range(3, 5);
    // `candidates` and `keyed` grow together, so an index chosen from the flags also picks the
    // room.
    std::vector<AIRoom*> candidates;
    std::vector<bool> keyed;
    for (const engine::Ref<AIRoom>& room : rooms) {
        AIRoom* r = room.get();
        if (r == nullptr || r->roomType != RoomType::ClassRoom || r->hasTrapInstalled) continue;
        candidates.push_back(r);
        keyed.push_back(!r->keyObjects.empty());
    }
    // Checked before the antagonist is looked up, so a level with nothing to trap gives no
    // warning.
    if (candidates.empty()) return;
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    const PlayerController* pc = hub != nullptr ? hub->playerController.get() : nullptr;
    DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    if (her == nullptr) {
        engine::log::warning("AIRoomManager " + gameObject().name() + ": no antagonist to lay the traps");
        return;
    }
    for (std::size_t i : chooseTrapRooms(keyed, quota, [](int count) { return engine::Random::range(0, count); }))
        her->SpawnTrapInRoom(engine::Ref<AIRoom>(candidates[i]));
}

// Clears first and lays afterwards. `ResetTraps` removes only traps that have gone off, so a
// waiting trap stays in its classroom, while the hall's are all destroyed. Without a main hall
// room the classrooms still get their new traps.
void AIRoomManager::ResetAllTraps() {
    for (const engine::Ref<AIRoom>& room : rooms) {
        AIRoom* r = room.get();
        if (r != nullptr && r->roomType == RoomType::ClassRoom) r->ResetTraps();
    }
    if (AIRoom* hall = mainHallRoom.get()) {
        hall->DestroyAllHallwayTraps();
    } else {
        engine::log::warning("AIRoomManager " + gameObject().name() + ": no main hall room; hallway traps stay");
    }
    SetUpRandomTraps();
}

// The registered names are separate strings, so renaming a member in C++ does not change the name
// it is known by here. `instance` and the two private helpers are not registered.
void AIRoomManager::describe(engine::TypeInfo<AIRoomManager>& t) {
    t.field("rooms", &AIRoomManager::rooms);
    t.field("lightControlRooms", &AIRoomManager::lightControlRooms);
    t.field("roomsSets", &AIRoomManager::roomsSets);
    t.field("currentSetIndex", &AIRoomManager::currentSetIndex);
    t.field("takeNewKnifeLocation", &AIRoomManager::takeNewKnifeLocation);
    t.field("restPoint", &AIRoomManager::restPoint);
    t.field("infirmaryRoom", &AIRoomManager::infirmaryRoom);
    t.field("mainHallRoom", &AIRoomManager::mainHallRoom);
    t.field("officeRoom", &AIRoomManager::officeRoom);
    t.field("lastPositionToGoBack", &AIRoomManager::lastPositionToGoBack);
    t.field("hiddenElevatorPoints", &AIRoomManager::hiddenElevatorPoints);
    t.field("toiletElevatorWalls", &AIRoomManager::toiletElevatorWalls);
    t.field("hiddenCloseTriggers", &AIRoomManager::hiddenCloseTriggers);
    t.field("levelFlag", &AIRoomManager::levelFlag);
    t.field("wayPointGroup", &AIRoomManager::wayPointGroup);
    t.field("stalkPointGroup", &AIRoomManager::stalkPointGroup);
    t.field("aiSpawnPoints", &AIRoomManager::aiSpawnPoints);
    t.field("teleportersOpened", &AIRoomManager::teleportersOpened);
    t.field("connectedAIRoomManager", &AIRoomManager::connectedAIRoomManager);
    t.field("elevator", &AIRoomManager::elevator);
    t.field("elevatorControllers", &AIRoomManager::elevatorControllers);
    t.field("completlyProcessed", &AIRoomManager::completlyProcessed);
    t.method("SwitchSets", &AIRoomManager::SwitchSets);
    t.method("AddToTeleportersOpened", &AIRoomManager::AddToTeleportersOpened);
    t.method("RemoveTeleporterFromList", &AIRoomManager::RemoveTeleporterFromList);
    t.method("GetClosestTeleporter", &AIRoomManager::GetClosestTeleporter);
    t.method("GetClosestAIRoomManagerFromPlayer", &AIRoomManager::GetClosestAIRoomManagerFromPlayer);
    t.method("OpenElevatorPoint", &AIRoomManager::OpenElevatorPoint);
    t.method("CloseOfElevatorPoint", &AIRoomManager::CloseOfElevatorPoint);
    t.method("SetUpRandomTraps", &AIRoomManager::SetUpRandomTraps);
    t.method("ResetAllTraps", &AIRoomManager::ResetAllTraps);
}

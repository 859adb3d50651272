// The registry of one level's rooms and level-wide places: light sets, named rooms, groups, spawn points, elevators and maze links.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "game/framework/shared_types.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/room_set.hpp"

class Elevator;
class ElevatorControl;
class HallwayTeleporter;
class StalkPointGroup;
class WaypointGroup;

/// Which candidates get a string trap, as indices into `candidateHasKeys` in the order they get it:
/// candidates holding keys first, in order, up to `quota`; then, while quota is left, one more drawn by
/// `draw(count)` (0 to count - 1) among those left. The rest of the quota is dropped.
std::vector<std::size_t> chooseTrapRooms(const std::vector<bool>& candidateHasKeys, int quota,
                                         const std::function<int(int)>& draw);

class AIRoomManager : public engine::Behaviour {
public:
    /// The level's registry; the hallway maze's registries never take it.
    inline static engine::Ref<AIRoomManager> instance;
    /// The light set switched on when the school level is created.
    static constexpr int kSchoolStartSet = 12;

    std::vector<engine::Ref<AIRoom>> rooms;
    /// The rooms whose lamps follow the light sets.
    std::vector<engine::Ref<AIRoom>> lightControlRooms;
    std::vector<RoomSet> roomsSets;
    /// The light set in force; -1 before the first switch.
    int currentSetIndex = -1;
    engine::Ref<engine::Transform> takeNewKnifeLocation;
    engine::Ref<engine::Transform> restPoint;
    engine::Ref<AIRoom> infirmaryRoom;
    /// The room that stands for the main hall; it keeps the hallway traps.
    engine::Ref<AIRoom> mainHallRoom;
    engine::Ref<AIRoom> officeRoom;
    /// World space.
    engine::Vector3 lastPositionToGoBack;
    std::vector<engine::Ref<ElevatorControl>> hiddenElevatorPoints;
    /// Same index as the landing: the wall that closes it and the trigger that closes it again.
    std::vector<engine::Ref<engine::GameObject>> toiletElevatorWalls;
    std::vector<engine::Ref<engine::GameObject>> hiddenCloseTriggers;
    LevelFlag levelFlag = LevelFlag::School;
    engine::Ref<WaypointGroup> wayPointGroup;
    engine::Ref<StalkPointGroup> stalkPointGroup;
    std::vector<engine::Ref<engine::Transform>> aiSpawnPoints;
    /// The maze's door teleporters of this section.
    std::vector<engine::Ref<HallwayTeleporter>> teleportersOpened;
    /// Registries of the sections reachable through those teleporters; no duplicates.
    std::vector<engine::Ref<AIRoomManager>> connectedAIRoomManager;
    engine::Ref<Elevator> elevator;
    std::vector<engine::Ref<ElevatorControl>> elevatorControllers;
    bool completlyProcessed = false;

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;

    /// Turns every light-control room off, then the rooms of set `setName` on; the set in force changes nothing.
    void SwitchSets(int setName);

    void AddToTeleportersOpened(engine::Ref<HallwayTeleporter> teleport);
    void RemoveTeleporterFromList(engine::Ref<HallwayTeleporter> teleport);
    /// The far end of the opened teleporter whose far end is nearest to `aiPos` (under 1000), or none.
    engine::Ref<HallwayTeleporter> GetClosestTeleporter(engine::Ref<engine::Transform> aiPos);
    /// This registry when `enemyRoomManager` is one of its links, else the link that lists it, else none.
    engine::Ref<AIRoomManager> GetClosestAIRoomManagerFromPlayer(engine::Ref<AIRoomManager> enemyRoomManager);

    void OpenElevatorPoint(int index);
    void CloseOfElevatorPoint(int index);

    void SetUpRandomTraps();
    void ResetAllTraps();

    static void describe(engine::TypeInfo<AIRoomManager>& t);

private:
    bool hasElevatorPoint(int index, const char* operation) const;
    /// The landing and its close trigger shown and the wall hidden, or the reverse.
    void showElevatorPoint(std::size_t i, bool open);
};

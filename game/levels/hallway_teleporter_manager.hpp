// The apartment block's doors and the portals behind them: set-up, door unlocks, portal spawning and removal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/scene/prefab.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/dynamic_object.hpp"

/// One apartment door of the block; placement i is locked with key id 22 + i.
struct ApartmentPlacementsData {
    /// Floor digit then door digit, each 1 to 9.
    std::string apartmentPlacementId;
    engine::Ref<engine::Transform> hallwayTeleportSpawnPoint;
    engine::Ref<engine::Transform> hallwayTeleportSpawnPointOpo;
    engine::Ref<engine::Transform> apartmentSpawnPoint;
    engine::Ref<DynamicObject> apartmentDoor;

    static void describe(engine::TypeInfo<ApartmentPlacementsData>& t);
};

class HallwayTeleporterManager : public engine::Behaviour {
public:
    inline static engine::Ref<HallwayTeleporterManager> instance;

    /// The first apartment key id; placement i is locked with kFirstApartmentKey + i.
    static constexpr int kFirstApartmentKey = 22;
    static constexpr int kPlacements = 40;

    engine::Ref<engine::GameObject> apartmentNarei;
    std::vector<engine::Ref<engine::GameObject>> apartmentMesh;
    std::shared_ptr<engine::Prefab> hallwayTeleporterPrefab;
    std::vector<ApartmentPlacementsData> apartmentsPlacementsData;
    /// Door portals kept for later removal, oldest first.
    std::vector<engine::Ref<HallwayTeleporter>> spawnedHallways;
    std::vector<engine::Ref<HallwayTeleporter>> listOfHallwayTeleportPoints;
    std::vector<std::string> apartmentNumbers;
    std::string randomChosenApartmentNumber;

    void onFirstFrame() override;

    /// Placement index of a two-digit apartment number (floor digit × 8 + door digit − 9); -1 (logged)
    /// for a number that is not two digits 1 to 9.
    int GetApartmentNumberIndex(std::string number);
    std::vector<std::string> GetRandomTeleporterNumbers(int numberOfNumbers);
    bool IsNareiApartmentDoor(int id) const;
    void LockAllDoors();
    void SetupRandomApartmentNumberChoose();
    engine::Ref<HallwayTeleporter> SpawnHallwayTeleporterPointAtIndex(int idex, bool storeItIn);
    engine::Ref<HallwayTeleporter> SpawnHallwayTeleporterPointAtIndexAndConnectWithExistingTeleporter(
        int idex, engine::Ref<HallwayTeleporter> etele);
    /// Spawns a door portal at placement `idex` linked both ways with `cteleporter` as local portals.
    engine::Ref<HallwayTeleporter> SpawnHallwayTeleporterPointAtIndexInRoom(int idex,
                                                                           engine::Ref<HallwayTeleporter> cteleporter);
    /// Spawns the antagonist's-apartment portal at the opposite point of placement `idex`.
    engine::Ref<HallwayTeleporter> SpawnHallwayTeleporterOpoPointAtIndex(int idex);
    /// Destroys the oldest kept door portal; nothing when there is none.
    void RemoveLastHallwayTeleporter();
    void ToggleApartmentMesh(bool toggle);

    /// The unlock of an apartment door, 0.1 s after its key was used and before it opens.
    void HandleDoorUnlocked(DynamicObject& door);

    static void describe(engine::TypeInfo<HallwayTeleporterManager>& t);

private:
    /// Placement idex when it exists and was valid at set-up; logs and gives null otherwise.
    const ApartmentPlacementsData* placement(int idex, const char* operation) const;
    HallwayTeleporter* makePortal(const ApartmentPlacementsData& data, engine::Transform* at);
    void handleUnlock(int id);
    /// Drops a portal from every list and link that names it before it is destroyed.
    void forgetPortal(HallwayTeleporter& portal);

    /// Placements whose number passed the set-up check.
    std::vector<bool> validPlacement_;
    /// Doors unlocked while a maze was growing, handled in order once it completes.
    std::vector<int> queuedUnlocks_;
    bool drainingQueue_ = false;
    engine::Sequence drainQueuedUnlocks();
};

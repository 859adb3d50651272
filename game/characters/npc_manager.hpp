// Spawns and moves the level's NPC characters.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "game/characters/npc_controller.hpp"

class AIRoomManager;
class HallwayGenerator;
class HallwayTeleporter;

class NPCManager : public engine::Behaviour {
public:
    inline static engine::Ref<NPCManager> instance;

    /// The level's NPC controllers by character slot; slot 1 is Duz, slot 3 the sister, slots 2 and
    /// above the maze roll-out pool.
    std::vector<engine::Ref<NPCController>> npcs;
    /// The undead-care girl placed dead in the forest.
    engine::Ref<NPCController> deadNarei;
    /// Set by the maze generator when a door maze is complete; cleared by every placement.
    bool canStartSpawningNPC = false;
    /// The manager's spawn portal; the maze generator links its far end.
    engine::Ref<HallwayTeleporter> teleporter;
    /// Where a rolled-out NPC waits until its portal is linked.
    engine::Ref<engine::Transform> aiSpawnPoint;
    /// The NPC parked at the spawn point; none when none is.
    engine::Ref<NPCController> currentNPCToRollOut;
    /// Forest: the dead girl at the starting tile's spawn point on every challenge.
    bool debug = false;

    void onFirstFrame() override;

    engine::Sequence spawnTimer();
    void SpawnDeadNareiInForest();
    void MoveDeadNareiToPosition(engine::Ref<AIRoomManager> roomManager, engine::Ref<engine::Transform> position);
    void SpawnDuzInForest();
    /// Moves Duz (NPC slot 1) to the point in the loaded forest level and binds that level's room.
    void SpawnDuzInForest(engine::Ref<engine::Transform> npcSpawnPoint);
    void MoveDuzToPosition(engine::Ref<AIRoomManager> roomManager, engine::Ref<engine::Transform> position);
    /// Moves Ulmira (NPC slot 3) to the point in the loaded forest level, searching.
    void SpawnUlmiraInForest(engine::Ref<engine::Transform> npcSpawnPoint);
    void MoveUlmiraToPosition(engine::Ref<AIRoomManager> roomManager, engine::Ref<engine::Transform> position);
    void MoveNPCToPositionAtIndex(engine::Ref<AIRoomManager> roomManager, int index, int spawnIndex);

    static void describe(engine::TypeInfo<NPCManager>& t);

private:
    /// Seconds between two roll-out passes.
    static constexpr float kRollOutSeconds = 5.0f;

    /// One roll-out pass: parks a pool NPC when a maze asks for one, binds the parked one once its
    /// portal is linked.
    void rollOutTick();
    /// The shared placement: off, into the area at the point, searching, on; clears the roll-out flag.
    void place(NPCController& npc, AIRoomManager& area, const engine::Transform& point, bool withRotation, bool activate);
    /// The shared placement of slot index with its controller woken; null (logged) when nothing is placed.
    NPCController* placeAwake(int index, AIRoomManager* area, engine::Transform* point, const char* what);
    /// The forest's start tile and its generator; null (logged) when the forest has none.
    static HallwayTeleporter* forestStart(const char* what, HallwayGenerator*& generator);
    /// The controller in slot index; null (logged) when the slot is missing or empty.
    NPCController* slot(int index, const char* what) const;
    /// The loaded forest level's area; null (logged) when the forest is not loaded.
    static AIRoomManager* loadedForestArea(const char* what);
};

/*
 * Places NPCs in two ways: a repeating pass rolls spare ones out into a maze, and direct calls put
 * a chosen one at a point in the forest or a room. Either way the NPC gets its area and that
 * area's waypoints and stalk points before it is set searching. The two ways share
 * canStartSpawningNPC, which the pass waits for and both clear. The direct calls check what they
 * need first, and log a warning and place nothing when it is missing.
 */
#include "game/characters/npc_manager.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/forest_tile.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/levels/items_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_room_manager.hpp"

namespace {

PlayerController* player() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

// Without game data no challenge matches, not even the easy one, so callers take their ordinary
// branch.
bool onChallenge(ChallengeChosen challenge) {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->challengeChosen == challenge;
}

}  // namespace

// The instance is empty until this first frame, so code that runs earlier must expect none.
void NPCManager::onFirstFrame() {
    instance = this;
    startSequence("spawnTimer");
}

// A number out of range and an empty slot give the same null and the same warning; what names the
// calling operation in the log.
NPCController* NPCManager::slot(int index, const char* what) const {
    NPCController* npc = index >= 0 && static_cast<std::size_t>(index) < npcs.size() ? npcs[static_cast<std::size_t>(index)].get() : nullptr;
    if (npc == nullptr) engine::log::warning(std::string(what) + ": NPC slot " + std::to_string(index) + " is empty, nothing placed");
    return npc;
}

// A missing level changer, a missing forest level and a level object without an area component all
// end in the same warning.
AIRoomManager* NPCManager::loadedForestArea(const char* what) {
    LevelChanger* changer = LevelChanger::instance.get();
    engine::GameObject* forest = changer != nullptr ? changer->loadedForestLevel.get() : nullptr;
    AIRoomManager* area = forest != nullptr ? forest->getComponent<AIRoomManager>() : nullptr;
    if (area == nullptr) engine::log::warning(std::string(what) + ": the forest is not loaded, nothing placed");
    return area;
}

// Works in two halves, parking and then binding. The parked NPC is read again between them, so one
// pass can do both if the portal is already linked; otherwise the NPC stays parked and later
// passes try only the binding.
void NPCManager::rollOutTick() {
    if (currentNPCToRollOut.get() == nullptr && canStartSpawningNPC) {
        PlayerController* pc = player();
        if (pc != nullptr && pc->activeRoomManager.get() != nullptr) {
            // Takes the first switched-off NPC from slot 2 up. With slot 2 in use, slot 3 empty
            // and slot 4 off, slot 4 is parked. If none is free, the request stays set and the
            // next pass looks again.
            for (std::size_t i = 2; i < npcs.size(); ++i) {
                NPCController* npc = npcs[i].get();
                if (npc == nullptr || npc->gameObject().activeSelf()) continue;
                currentNPCToRollOut = npc;
                // Moved before it is switched on, so that it does not appear at its old position.
                if (engine::Transform* point = aiSpawnPoint.get()) npc->transform().setPosition(point->position());
                npc->gameObject().setActive(true);
                break;
            }
        }
    }
    NPCController* parked = currentNPCToRollOut.get();
    HallwayTeleporter* portal = teleporter.get();
    HallwayTeleporter* farEnd = portal != nullptr ? portal->targetHallwayTeleporter.get() : nullptr;
    // A portal without a far end is an ordinary wait and is not logged, unlike a far end without
    // an area.
    if (parked == nullptr || farEnd == nullptr) return;
    AIRoomManager* area = farEnd->connectedAIRoomManager.get();
    if (area == nullptr) {
        engine::log::warning("NPC roll-out: the spawn portal's far end has no area, " + parked->gameObject().name() + " keeps waiting");
        return;
    }
    // The area and its points are set before the searching state, so the state starts with the new
    // area's points and not those of an earlier one.
    parked->activeRoomManager = area;
    if (NPCAI* brain = parked->npcAI.get()) {
        brain->Waypoints = area->wayPointGroup;
        brain->stalkPoints = area->stalkPointGroup;
    }
    parked->SetNewNPCState(NPCAIState::Searching);
    parked->isActive = true;
    // Clearing both ends this request; another NPC is parked only after the flag is set again.
    canStartSpawningNPC = false;
    currentNPCToRollOut = nullptr;
}

engine::Sequence NPCManager::spawnTimer() {
    // The first pass only waits: nothing is rolled out at start-up.
    for (;;) {
        co_await engine::seconds(kRollOutSeconds);
        // A manager found inactive after the wait ends the sequence altogether instead of skipping
        // one pass.
        if (!gameObject().activeInHierarchy()) co_return;
        rollOutTick();
    }
}

// The NPC is off while it is moved and bound and comes on last, so it does not run half placed.
// Without withRotation it keeps the way it faced.
void NPCManager::place(NPCController& npc, AIRoomManager& area, const engine::Transform& point, bool withRotation, bool activate) {
    npc.gameObject().setActive(false);
    npc.activeRoomManager = &area;
    npc.transform().setPosition(point.position());
    if (withRotation) npc.transform().setRotation(point.rotation());
    if (NPCAI* brain = npc.npcAI.get()) {
        brain->Waypoints = area.wayPointGroup;
        brain->stalkPoints = area.stalkPointGroup;
    }
    // Without activate the flag keeps its old value; it is not cleared.
    if (activate) npc.isActive = true;
    npc.SetNewNPCState(NPCAIState::Searching);
    npc.gameObject().setActive(true);
    // Also drops a maze request that no pass has served yet, though an NPC already parked stays
    // parked.
    canStartSpawningNPC = false;
}

// The generator is handed back even when the start tile is missing, so callers must test the
// returned tile. When that is not null, the generator is not null either.
HallwayTeleporter* NPCManager::forestStart(const char* what, HallwayGenerator*& generator) {
    LevelChanger* changer = LevelChanger::instance.get();
    generator = changer != nullptr ? changer->forestLevelGenerator.get() : nullptr;
    HallwayTeleporter* start = generator != nullptr ? generator->startingHallway.get() : nullptr;
    if (start == nullptr) engine::log::warning(std::string(what) + ": the forest has no start tile, nothing placed");
    return start;
}

// The slot is checked before the area and point, so a failure logs one warning. A null result
// means the NPC was not touched, and callers stop there.
NPCController* NPCManager::placeAwake(int index, AIRoomManager* area, engine::Transform* point, const char* what) {
    NPCController* npc = slot(index, what);
    if (npc == nullptr) return nullptr;
    if (area == nullptr || point == nullptr) {
        engine::log::warning(std::string(what) + ": no area or point, nothing placed");
        return nullptr;
    }
    place(*npc, *area, *point, true, true);
    return npc;
}

void NPCManager::SpawnDeadNareiInForest() {
    AIRoomManager* area = loadedForestArea("SpawnDeadNareiInForest");
    HallwayGenerator* generator = nullptr;
    // Skipped without an area, which has already logged its own warning.
    HallwayTeleporter* start = area != nullptr ? forestStart("SpawnDeadNareiInForest", generator) : nullptr;
    if (start == nullptr) return;
    ForestTile* tile = start->gameObject().getComponent<ForestTile>();
    engine::Ref<engine::Transform> point = tile != nullptr ? tile->deadNareiSpawnPoint : engine::Ref<engine::Transform>();
    // Hard swaps the start tile's own point for one the generator picks, unless debug is set; the
    // other challenges keep the tile's point. If neither yields a point, MoveDeadNareiToPosition
    // logs it.
    if (!debug && onChallenge(ChallengeChosen::Hard)) point = generator->GetFurthestNPCPointToSpawnNPC(&start->transform());
    MoveDeadNareiToPosition(area, point);
}

void NPCManager::SpawnDuzInForest() {
    AIRoomManager* area = loadedForestArea("SpawnDuzInForest");
    HallwayGenerator* generator = nullptr;
    HallwayTeleporter* start = area != nullptr ? forestStart("SpawnDuzInForest", generator) : nullptr;
    if (start == nullptr) return;
    // The point comes from the generator on every challenge, measured from the start tile; only
    // the query differs on hard. An empty answer is refused by placeAwake.
    MoveDuzToPosition(area, onChallenge(ChallengeChosen::Hard) ? generator->GetFurthestNPCPointToSpawnNPCForReal(&start->transform())
                                                              : generator->GetFurthestNPCPointToSpawnNPC(&start->transform()));
}

void NPCManager::MoveDeadNareiToPosition(engine::Ref<AIRoomManager> roomManager, engine::Ref<engine::Transform> position) {
    AIRoomManager* area = roomManager.get();
    engine::Transform* point = position.get();
    NPCController* girl = deadNarei.get();
    if (area == nullptr || point == nullptr || girl == nullptr) {
        engine::log::warning("MoveDeadNareiToPosition: no area, point or undead girl, nothing placed");
        return;
    }
    engine::log::info(area->gameObject().name());
    // She is turned to match the point, but her isActive flag is left as it was.
    place(*girl, *area, *point, true, false);
}

void NPCManager::SpawnDuzInForest(engine::Ref<engine::Transform> npcSpawnPoint) {
    if (AIRoomManager* area = loadedForestArea("SpawnDuzInForest")) MoveDuzToPosition(area, npcSpawnPoint);
}

void NPCManager::MoveDuzToPosition(engine::Ref<AIRoomManager> roomManager, engine::Ref<engine::Transform> position) {
    // Placement comes first, so when it fails the player's partner stays the same and no key is
    // handed out.
    NPCController* duz = placeAwake(1, roomManager.get(), position.get(), "MoveDuzToPosition");
    if (duz == nullptr) return;
    PlayerController* pc = player();
    if (pc != nullptr) pc->npcController = duz;
    if (ItemsManager* items = ItemsManager::instance.get()) items->SpawnForestExitKeyUnderParent(duz->keyPocket, duz);
    else engine::log::warning("MoveDuzToPosition: no items manager, Duz carries no exit key");
    // The key goes with him on every challenge; only the easy one adds the spoken line and the
    // hiding.
    if (!onChallenge(ChallengeChosen::Easy)) return;
    if (NPCFacialController* face = duz->facial.get()) face->PlayFoundPlayer(1);
    // Must follow the placement, which sets the searching state and would otherwise override the
    // hiding.
    if (pc != nullptr) duz->GoHideBehindTreeCloseToOrigin(pc->npcDetect);
}

void NPCManager::SpawnUlmiraInForest(engine::Ref<engine::Transform> npcSpawnPoint) {
    if (AIRoomManager* area = loadedForestArea("SpawnUlmiraInForest")) MoveUlmiraToPosition(area, npcSpawnPoint);
}

void NPCManager::MoveUlmiraToPosition(engine::Ref<AIRoomManager> roomManager, engine::Ref<engine::Transform> position) {
    // A failed placement leaves the player's partner as it was.
    if (placeAwake(3, roomManager.get(), position.get(), "MoveUlmiraToPosition") == nullptr) return;
    // Deliberately Duz (slot 1), as her own placement does: the player's partner stays Duz.
    if (PlayerController* pc = player()) pc->npcController = npcs.size() > 1 ? npcs[1] : engine::Ref<NPCController>();
}

void NPCManager::MoveNPCToPositionAtIndex(engine::Ref<AIRoomManager> roomManager, int index, int spawnIndex) {
    AIRoomManager* area = roomManager.get();
    NPCController* npc = slot(index, "MoveNPCToPositionAtIndex");
    if (npc == nullptr) return;
    if (area == nullptr) {
        engine::log::warning("MoveNPCToPositionAtIndex: no area, nothing placed");
        return;
    }
    engine::log::info(area->gameObject().name());
    // With three spawn points, 0 to 2 are accepted; -1 and 3 give no point and end in the warning
    // below.
    const bool inRange = spawnIndex >= 0 && static_cast<std::size_t>(spawnIndex) < area->aiSpawnPoints.size();
    engine::Transform* point = inRange ? area->aiSpawnPoints[static_cast<std::size_t>(spawnIndex)].get() : nullptr;
    if (point == nullptr) {
        engine::log::warning("MoveNPCToPositionAtIndex: " + area->gameObject().name() + " has no spawn point " + std::to_string(spawnIndex) +
                             ", nothing placed");
        return;
    }
    // Unlike the forest placements, this one keeps the NPC's own rotation and does not set
    // isActive.
    place(*npc, *area, *point, false, false);
}

void NPCManager::describe(engine::TypeInfo<NPCManager>& t) {
    t.field("npcs", &NPCManager::npcs);
    t.field("deadNarei", &NPCManager::deadNarei);
    t.field("canStartSpawningNPC", &NPCManager::canStartSpawningNPC);
    t.field("teleporter", &NPCManager::teleporter);
    t.field("aiSpawnPoint", &NPCManager::aiSpawnPoint);
    t.field("currentNPCToRollOut", &NPCManager::currentNPCToRollOut);
    t.field("debug", &NPCManager::debug);
    t.sequence("spawnTimer", &NPCManager::spawnTimer);
    t.method("SpawnDeadNareiInForest", &NPCManager::SpawnDeadNareiInForest);
    // The name has two overloads, so the cast is needed to pick the one that takes a point.
    t.method("SpawnDuzInForest", static_cast<void (NPCManager::*)(engine::Ref<engine::Transform>)>(&NPCManager::SpawnDuzInForest));
    t.method("SpawnUlmiraInForest", &NPCManager::SpawnUlmiraInForest);
    t.method("MoveDuzToPosition", &NPCManager::MoveDuzToPosition);
    t.method("MoveUlmiraToPosition", &NPCManager::MoveUlmiraToPosition);
    t.method("MoveDeadNareiToPosition", &NPCManager::MoveDeadNareiToPosition);
}

/*
 * Turns unlocked apartment doors into portals. The first frame checks the placements, locks their
 * doors, fills the pool of numbers and draws one of them as the special apartment. Later
 * HandleDoorUnlocked maps a door's key to its placement, queues it while a maze is growing, and
 * hands it to handleUnlock, which makes a white portal, links to an end portal already in a maze,
 * or starts a new maze. A placement's index, its entry in validPlacement_ and its key id belong
 * together, so reordering the placements changes which key fits which door.
 */
#include "game/levels/hallway_teleporter_manager.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/world/ai_room_manager.hpp"

void ApartmentPlacementsData::describe(engine::TypeInfo<ApartmentPlacementsData>& t) {
    t.field("apartmentPlacementId", &ApartmentPlacementsData::apartmentPlacementId);
    t.field("hallwayTeleportSpawnPoint", &ApartmentPlacementsData::hallwayTeleportSpawnPoint);
    t.field("hallwayTeleportSpawnPointOpo", &ApartmentPlacementsData::hallwayTeleportSpawnPointOpo);
    t.field("apartmentSpawnPoint", &ApartmentPlacementsData::apartmentSpawnPoint);
    t.field("apartmentDoor", &ApartmentPlacementsData::apartmentDoor);
}

void HallwayTeleporterManager::describe(engine::TypeInfo<HallwayTeleporterManager>& t) {
    t.field("apartmentNarei", &HallwayTeleporterManager::apartmentNarei);
    t.field("apartmentMesh", &HallwayTeleporterManager::apartmentMesh);
    t.field("hallwayTeleporterPrefab", &HallwayTeleporterManager::hallwayTeleporterPrefab);
    t.field("apartmentsPlacementsData", &HallwayTeleporterManager::apartmentsPlacementsData);
    t.field("spawnedHallways", &HallwayTeleporterManager::spawnedHallways);
    t.field("listOfHallwayTeleportPoints", &HallwayTeleporterManager::listOfHallwayTeleportPoints);
    t.field("apartmentNumbers", &HallwayTeleporterManager::apartmentNumbers);
    t.field("randomChosenApartmentNumber", &HallwayTeleporterManager::randomChosenApartmentNumber);
    t.method("GetApartmentNumberIndex", &HallwayTeleporterManager::GetApartmentNumberIndex);
    t.method("RemoveLastHallwayTeleporter", &HallwayTeleporterManager::RemoveLastHallwayTeleporter);
    t.method("SpawnHallwayTeleporterOpoPointAtIndex", &HallwayTeleporterManager::SpawnHallwayTeleporterOpoPointAtIndex);
    t.method("LockAllDoors", &HallwayTeleporterManager::LockAllDoors);
    t.method("SetupRandomApartmentNumberChoose", &HallwayTeleporterManager::SetupRandomApartmentNumberChoose);
    t.method("ToggleApartmentMesh", &HallwayTeleporterManager::ToggleApartmentMesh);
}

namespace {

// Zero is not allowed in either place: "47" passes, while "40", "07" and "7" fail.
bool isApartmentNumber(const std::string& number) {
    return number.size() == 2 && number[0] >= '1' && number[0] <= '9' && number[1] >= '1' && number[1] <= '9';
}

}  // namespace

// The steps build on each other: the flags must be set before the doors are locked and the numbers
// collected, and the pool must be full before one number is drawn from it.
void HallwayTeleporterManager::onFirstFrame() {
    instance = this;
    if (engine::GameObject* narei = apartmentNarei.get()) narei->setActive(false);
    // Bad placements are flagged, not erased, so the ones after them keep their index and with it
    // their key id.
    validPlacement_.assign(apartmentsPlacementsData.size(), false);
    for (std::size_t i = 0; i < apartmentsPlacementsData.size(); ++i) {
        const std::string& number = apartmentsPlacementsData[i].apartmentPlacementId;
        if (i >= static_cast<std::size_t>(kPlacements)) {
            // Key ids past the apartment keys belong to other locks.
            engine::log::error("HallwayTeleporterManager: placement " + std::to_string(i) + " (\"" + number +
                               "\") is past the 40 apartment doors; it is skipped");
        } else if (!isApartmentNumber(number)) {
            engine::log::error("HallwayTeleporterManager: placement " + std::to_string(i) + " has the number \"" + number +
                               "\", not two digits from 1 to 9; it is skipped");
        } else {
            validPlacement_[i] = true;
        }
    }
    LockAllDoors();
    // Starts from an empty pool, so numbers already in this described field do not mix with those
    // of the placements.
    apartmentNumbers.clear();
    for (std::size_t i = 0; i < apartmentsPlacementsData.size(); ++i)
        if (validPlacement_[i]) apartmentNumbers.push_back(apartmentsPlacementsData[i].apartmentPlacementId);
    SetupRandomApartmentNumberChoose();
}

// Placement 5 gets the key kFirstApartmentKey + 5, and HandleDoorUnlocked subtracts the same base
// to get back to 5. Placements flagged as bad are left as they are.
void HallwayTeleporterManager::LockAllDoors() {
    for (std::size_t i = 0; i < apartmentsPlacementsData.size(); ++i) {
        if (i >= validPlacement_.size() || !validPlacement_[i]) continue;
        if (DynamicObject* door = apartmentsPlacementsData[i].apartmentDoor.get())
            door->KeyLockTheDoorWithId(kFirstApartmentKey + static_cast<int>(i));
    }
}

void HallwayTeleporterManager::SetupRandomApartmentNumberChoose() {
    if (apartmentNumbers.empty()) {
        engine::log::error("HallwayTeleporterManager: no apartment numbers; no apartment is hers");
        return;
    }
    // The upper bound is exclusive, as the result is used directly as an index.
    const auto drawn = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(apartmentNumbers.size())));
    randomChosenApartmentNumber = apartmentNumbers[drawn];
    // Taken out of the pool so that no later draw gives this number to a portal in a maze.
    apartmentNumbers.erase(apartmentNumbers.begin() + static_cast<std::ptrdiff_t>(drawn));
}

int HallwayTeleporterManager::GetApartmentNumberIndex(std::string number) {
    if (!isApartmentNumber(number)) {
        engine::log::error("HallwayTeleporterManager: \"" + number + "\" is not an apartment number");
        return -1;
    }
    // Counts in rows of eight, starting from "11": that gives 8 + 1 - 9 = 0, "18" gives 7, "21"
    // gives 8 and "58" gives 39.
    const int index = 8 * (number[0] - '0') + (number[1] - '0') - 9;
    engine::log::info("index number : " + std::to_string(index));
    return index;
}

// Draws without putting back, so a number comes up once per entry in the pool. Asking for 5 with 3
// left returns 3, and a count of zero or less returns none. The shorter pool also lowers the count
// from which doorMazeRun sizes the next maze.
std::vector<std::string> HallwayTeleporterManager::GetRandomTeleporterNumbers(int numberOfNumbers) {
    std::vector<std::string> drawn;
    for (int i = 0; i < numberOfNumbers && !apartmentNumbers.empty(); ++i) {
        const auto at = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(apartmentNumbers.size())));
        drawn.push_back(apartmentNumbers[at]);
        apartmentNumbers.erase(apartmentNumbers.begin() + static_cast<std::ptrdiff_t>(at));
    }
    engine::log::info("Apartment numbers left ---- " + std::to_string(apartmentNumbers.size()));
    for (const std::string& number : apartmentNumbers) engine::log::info("number left : " + number);
    return drawn;
}

// The common check for the spawn methods and handleUnlock. Before onFirstFrame the flags are
// empty, so every index is refused. The result points into apartmentsPlacementsData and is valid
// only while that vector is not resized; operation serves only the log text.
const ApartmentPlacementsData* HallwayTeleporterManager::placement(int idex, const char* operation) const {
    if (idex < 0 || static_cast<std::size_t>(idex) >= apartmentsPlacementsData.size() ||
        static_cast<std::size_t>(idex) >= validPlacement_.size() || !validPlacement_[static_cast<std::size_t>(idex)]) {
        engine::log::error(std::string("HallwayTeleporterManager::") + operation + ": no usable placement " +
                           std::to_string(idex) + "; nothing is made");
        return nullptr;
    }
    return &apartmentsPlacementsData[static_cast<std::size_t>(idex)];
}

// Compares the number, not the index. The test for an empty choice keeps a placement with an empty
// number from matching when nothing has been drawn.
bool HallwayTeleporterManager::IsNareiApartmentDoor(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= apartmentsPlacementsData.size()) return false;
    return !randomChosenApartmentNumber.empty() &&
           apartmentsPlacementsData[static_cast<std::size_t>(id)].apartmentPlacementId == randomChosenApartmentNumber;
}

// Builds the part shared by both sides of a door: instance, room, number, signs and door link.
// Type, target and triggers are left to the caller, as is adding the portal to the manager's
// lists.
HallwayTeleporter* HallwayTeleporterManager::makePortal(const ApartmentPlacementsData& data, engine::Transform* at) {
    engine::GameObject* original = hallwayTeleporterPrefab ? hallwayTeleporterPrefab->root() : nullptr;
    if (original == nullptr || at == nullptr) {
        engine::log::error("HallwayTeleporterManager: no portal template or spawn point for " + data.apartmentPlacementId +
                           "; no portal is made");
        return nullptr;
    }
    engine::GameObject& made = gameObject().world().instantiate(*original, at->position(), at->rotation(), &transform());
    HallwayTeleporter* portal = made.getComponentInChildren<HallwayTeleporter>(true);
    if (portal == nullptr) {
        engine::log::error("HallwayTeleporterManager: the portal template has no HallwayTeleporter");
        // The instance already exists at this point, so it is destroyed instead of being left in
        // the world without a portal.
        gameObject().world().destroy(made);
        return nullptr;
    }
    // The room is looked up on the manager's own object, so door portals share it whichever
    // apartment they stand at. Without one the portal is still made, only not registered.
    AIRoomManager* room = gameObject().getComponent<AIRoomManager>();
    portal->connectedAIRoomManager = room;
    if (room != nullptr) room->AddToTeleportersOpened(portal);
    // Set before SetupPortalNumber, which reads it and does its work only once.
    portal->spawnedHallwayNumber = data.apartmentPlacementId;
    portal->SetupPortalNumber();
    portal->doorConnected = data.apartmentDoor;
    return portal;
}

// storeItIn decides whether RemoveLastHallwayTeleporter can later pick this portal. handleUnlock
// passes true for the drawn apartment and false for a door that starts a maze.
engine::Ref<HallwayTeleporter> HallwayTeleporterManager::SpawnHallwayTeleporterPointAtIndex(int idex, bool storeItIn) {
    const ApartmentPlacementsData* data = placement(idex, "SpawnHallwayTeleporterPointAtIndex");
    HallwayTeleporter* portal = data != nullptr ? makePortal(*data, data->hallwayTeleportSpawnPoint.get()) : nullptr;
    if (portal == nullptr) return {};
    portal->showTrigger(0, false);
    portal->hallwayTeleportType = HallwayTeleporterType::HallwayNetwork;
    listOfHallwayTeleportPoints.push_back(portal);
    if (storeItIn) spawnedHallways.push_back(portal);
    return portal;
}

// Links both ways when etele resolves. With an empty etele the portal is still made and stored,
// but has no target.
engine::Ref<HallwayTeleporter> HallwayTeleporterManager::SpawnHallwayTeleporterPointAtIndexAndConnectWithExistingTeleporter(
    int idex, engine::Ref<HallwayTeleporter> etele) {
    const ApartmentPlacementsData* data = placement(idex, "SpawnHallwayTeleporterPointAtIndexAndConnectWithExistingTeleporter");
    HallwayTeleporter* portal = data != nullptr ? makePortal(*data, data->hallwayTeleportSpawnPoint.get()) : nullptr;
    if (portal == nullptr) return {};
    HallwayTeleporter* other = etele.get();
    portal->targetHallwayTeleporter = etele;
    portal->showTrigger(0, false);
    portal->hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
    if (other != nullptr) {
        other->hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
        other->targetHallwayTeleporter = portal;
    }
    spawnedHallways.push_back(portal);
    listOfHallwayTeleportPoints.push_back(portal);
    return portal;
}

engine::Ref<HallwayTeleporter> HallwayTeleporterManager::SpawnHallwayTeleporterPointAtIndexInRoom(
    int idex, engine::Ref<HallwayTeleporter> cteleporter) {
    return SpawnHallwayTeleporterPointAtIndexAndConnectWithExistingTeleporter(idex, std::move(cteleporter));
}

// Nothing in the scene changes unless the portal could be made. On success the regular apartment
// meshes give way to apartmentNarei, which is moved to the placement's spot if it has one. The
// portal goes into spawnedHallways but not into listOfHallwayTeleportPoints.
engine::Ref<HallwayTeleporter> HallwayTeleporterManager::SpawnHallwayTeleporterOpoPointAtIndex(int idex) {
    const ApartmentPlacementsData* data = placement(idex, "SpawnHallwayTeleporterOpoPointAtIndex");
    HallwayTeleporter* portal = data != nullptr ? makePortal(*data, data->hallwayTeleportSpawnPointOpo.get()) : nullptr;
    if (portal == nullptr) return {};
    portal->ChangeHallwayToOppo();
    spawnedHallways.push_back(portal);
    ToggleApartmentMesh(false);
    if (engine::GameObject* narei = apartmentNarei.get()) {
        narei->setActive(true);
        if (const engine::Transform* spot = data->apartmentSpawnPoint.get()) {
            narei->transform().setPosition(spot->position());
            narei->transform().setRotation(spot->rotation());
        }
    }
    return portal;
}

// Clears references to a portal about to be destroyed. It compares addresses of living objects, so
// it has to run before the destroy call. spawnedHallways is not touched, because the caller has
// already taken the entry out.
void HallwayTeleporterManager::forgetPortal(HallwayTeleporter& portal) {
    auto drop = [&](std::vector<engine::Ref<HallwayTeleporter>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == &portal; }), list.end());
    };
    drop(listOfHallwayTeleportPoints);
    if (AIRoomManager* room = portal.connectedAIRoomManager.get()) drop(room->teleportersOpened);
    // Every portal that leads here, not only the current partner: an end teleporter relinked to a
    // newer door portal leaves its older partner pointing one way.
    for (const auto& object : gameObject().world().objects()) {
        for (HallwayTeleporter* other : object->getComponents<HallwayTeleporter>())
            if (other != &portal && other->targetHallwayTeleporter.get() == &portal) other->targetHallwayTeleporter = nullptr;
    }
}

// Removes from the front, so the oldest stored portal goes first, and at most one living portal
// per call. With a lost entry followed by A and B, the lost entry and A go and B stays.
void HallwayTeleporterManager::RemoveLastHallwayTeleporter() {
    while (!spawnedHallways.empty()) {
        engine::Ref<HallwayTeleporter> oldest = spawnedHallways.front();
        spawnedHallways.erase(spawnedHallways.begin());
        HallwayTeleporter* portal = oldest.get();
        if (portal == nullptr) continue;  // already gone with its level: take the next
        forgetPortal(*portal);
        gameObject().world().destroy(portal->gameObject());
        return;
    }
}

void HallwayTeleporterManager::ToggleApartmentMesh(bool toggle) {
    for (const auto& mesh : apartmentMesh)
        if (engine::GameObject* object = mesh.get()) object->setActive(toggle);
}

void HallwayTeleporterManager::HandleDoorUnlocked(DynamicObject& door) {
    const int id = door.keyID - kFirstApartmentKey;
    // Doors whose keys lie outside the apartment range also arrive here and are ignored.
    if (id < 0 || id >= kPlacements) return;
    const HallwayGenerator* maze = HallwayGenerator::instance.get();
    // The queue is tested as well as the generator: a maze may have just ended while the drain has
    // not resumed, and a door unlocked then must not overtake those already waiting.
    if ((maze != nullptr && maze->isGenerating()) || !queuedUnlocks_.empty()) {
        // The maze's grid, counters and lists belong to the one growing: this door waits its turn.
        engine::log::info("HallwayTeleporterManager: a maze is growing; door " + std::to_string(id) + " waits for it");
        queuedUnlocks_.push_back(id);
        // Keeps a single drain sequence running, however many doors are queued meanwhile.
        if (!drainingQueue_) {
            drainingQueue_ = true;
            startSequence("drainQueuedUnlocks", drainQueuedUnlocks());
        }
        return;
    }
    handleUnlock(id);
}

// Waits anew before each door, because handling one can start another maze. With doors 3 and 7
// queued, 7 is held until the maze started for 3 is finished.
engine::Sequence HallwayTeleporterManager::drainQueuedUnlocks() {
    while (!queuedUnlocks_.empty()) {
        co_await engine::until([] {
            // Looked up on each check, so the wait also ends if the generator disappears.
            const HallwayGenerator* maze = HallwayGenerator::instance.get();
            return maze == nullptr || !maze->isGenerating();
        });
        const int id = queuedUnlocks_.front();
        queuedUnlocks_.erase(queuedUnlocks_.begin());
        handleUnlock(id);
    }
    // No frame passes between the last look at the queue and this line, so a door queued later
    // finds the flag down and starts a new drain.
    drainingQueue_ = false;
}

// The cases are tried in order: the drawn apartment, a number already on an end portal, then a new
// maze. The caller makes sure that no maze is growing.
void HallwayTeleporterManager::handleUnlock(int id) {
    const ApartmentPlacementsData* data = placement(id, "HandleDoorUnlocked");
    if (data == nullptr) return;
    if (IsNareiApartmentDoor(id)) {
        HallwayTeleporter* portal = SpawnHallwayTeleporterPointAtIndex(id, true).get();
        if (portal == nullptr) return;
        // Replaces the HallwayNetwork type set by the spawn call. Trigger 0 is already hidden
        // there; here CloseHallwayDoor gives way to OpenHallwayDoor.
        portal->hallwayTeleportType = HallwayTeleporterType::HallwayOppo;
        portal->showTrigger(1, false);
        portal->showTrigger(3, true);
        portal->ChangeToWhiteShadow();
        return;
    }
    HallwayGenerator* maze = HallwayGenerator::instance.get();
    const std::string& number = data->apartmentPlacementId;
    // This apartment already has an end portal in an earlier maze, so its door is joined to that
    // one and no further maze is grown.
    if (maze != nullptr && maze->CheckIfKeyIdContainsInAlreadySpawnedHallwayPortal(number)) {
        SpawnHallwayTeleporterPointAtIndexAndConnectWithExistingTeleporter(id, maze->GetHallwayTeleporterFromAlreadySpawnedList(number));
        return;
    }
    // Cleared so that doorMazeRun can tell a failed start from the start portal of an earlier
    // maze.
    if (maze != nullptr) maze->startingHallway = nullptr;
    // Made before the maze because the run needs it as the target of the start tile. If it could
    // not be made, no maze is requested.
    engine::Ref<HallwayTeleporter> portal = SpawnHallwayTeleporterPointAtIndex(id, false);
    if (maze == nullptr) {
        engine::log::error("HallwayTeleporterManager: no hallway generator; the portal at " + number + " leads nowhere");
        return;
    }
    if (portal.get() != nullptr) maze->RandomGenerateLevelLayout(number, portal);
}

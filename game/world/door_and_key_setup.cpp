// The school's two set-ups by difficulty: locked rooms, keys, the code boards, the body props and the pickups.
#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/shoes_spawn_points.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/apply_force_head.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dead_body.hpp"
#include "game/world/key_setup_choices.hpp"
#include "game/world/letters_puzzle_manager.hpp"

namespace {

// Without a GameData instance the set-up runs as Normal, so a scene started on its own still gets
// a definite branch in the switch on difficulty.
DifficultyChosen setupDifficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

// Accepts a null reference and does nothing with it, which lets callers pass optional scene
// objects unchecked.
void hide(engine::Ref<engine::GameObject> object) {
    if (engine::GameObject* o = object.get()) o->setActive(false);
}

// Marks the room and each of its doors as locked under one key number. SpawnKey is later given the
// same GetKeyID value, and that shared number is what ties the key to these doors. Null spots and
// spots without a DynamicObject are passed over.
void keyLockRoom(AIRoom& room) {
    room.isLockedRoom = true;
    const int id = room.GetKeyID();
    for (const engine::Ref<AIInteractibleObject>& spot : room.door) {
        DynamicObject* door = spot ? spot->dynamicObj.get() : nullptr;
        if (door == nullptr) continue;
        door->useType = Type_Use::Locked;
        door->isLocked = true;
        door->keyID = id;
    }
}

}  // namespace

// -- the regular set-up ---------------------------------------------------------------------------

void DoorAndKeyManager::SetupDoorsAndKey() {
    // The steps build on each other: one classroom per wing is locked, the puzzle gets those
    // rooms, three keys go to classrooms, the body goes to what is left, and the fourth key goes
    // to a utility room. The lists are emptied first so that a second run does not append to the
    // rooms of an earlier one.
    rndOrder.clear();
    roomsSelected.clear();
    roomsWithKeys.clear();
    std::vector<int> order{0, 1, 2, 3};
    Shuffle(order);
    // With no room manager the lists are built from an empty vector, so the steps below report
    // what they lack through skipStep instead of dereferencing null.
    const keysetup::RoomLists lists = keysetup::sortRooms(roomManager ? roomManager->rooms : std::vector<engine::Ref<AIRoom>>{});
    std::vector<engine::Ref<AIRoom>> classrooms = lists.classrooms;
    std::vector<engine::Ref<AIRoom>> utility = lists.utilityRooms;

    // Indexed by wing, so a wing without classrooms leaves a null entry here rather than shifting
    // the others.
    std::array<engine::Ref<AIRoom>, 4> picks;
    for (std::size_t w = 0; w < 4; ++w) {
        if (lists.wings[w].empty()) {
            skipStep(std::string("classroom in wing ") + keysetup::kWings[w] + " to lock");
            continue;
        }
        picks[w] = lists.wings[w][static_cast<std::size_t>(rng_.index(static_cast<int>(lists.wings[w].size())))];
    }
    // Turns the picks into a dense list in random wing order. With order {2, 0, 3, 1} the rooms
    // come from wings 2, 0, 3 and 1; if wing 3 had no room, the list would hold three entries from
    // 2, 0 and 1.
    for (int i : order) {
        if (picks[static_cast<std::size_t>(i)]) roomsSelected.push_back(picks[static_cast<std::size_t>(i)]);
    }
    for (const engine::Ref<AIRoom>& room : roomsSelected) keyLockRoom(*room);

    if (LettersPuzzleManager* puzzle = letterPuzzleManager.get()) {
        // The puzzle receives the rooms in the shuffled order, the same order that decides below
        // which of them is fourth and has its key put in a utility room.
        puzzle->SetupPuzzle(roomsSelected);
    } else {
        skipStep("code puzzle (letterPuzzleManager)");
    }
    Shuffle(utility);

    // Only the first three locked rooms have their keys hidden in classrooms; a fourth is handled
    // at the end. With fewer than four rooms locked, this loop covers them all.
    const std::size_t keyed = std::min<std::size_t>(3, roomsSelected.size());
    for (std::size_t t = 0; t < keyed; ++t) {
        // The first character of a room's name is its wing letter, and a key must not lie in the
        // wing of the door it opens.
        const std::string letter = roomsSelected[t]->roomName.substr(0, 1);
        engine::Ref<AIRoom> chosen = GetRoomOtherThenLetter(letter, classrooms);
        if (!chosen) {
            skipStep("unlocked classroom outside wing " + letter + " for the key of " + roomsSelected[t]->roomName);
            // The null keeps roomsWithKeys[j] lined up with roomsSelected[j] for the spawn loop.
            // The nulls may only be erased after that loop, or later keys would go to the wrong
            // rooms.
            roomsWithKeys.push_back(nullptr);
            continue;
        }
        roomsWithKeys.push_back(chosen);
        // Taking the whole wing out means no two of these keys share a wing. For locked rooms in
        // C, A, D, B, the C key may go to A, the A key to B and the D key to C, which leaves wing
        // D for the body. Even on the third draw two wings remain and only one can be ruled out,
        // so four stocked wings do not run dry.
        keysetup::removeWing(classrooms, chosen->roomName.substr(0, 1));
    }
    for (std::size_t j = 0; j < keyed; ++j) {
        if (!roomsWithKeys[j]) continue;
        SpawnKey(roomsSelected[j]->GetKeyID(), roomsSelected[j]->roomName, roomsWithKeys[j], false);
    }
    // Rooms that got no key stay out of the list the key queries walk.
    roomsWithKeys.erase(std::remove_if(roomsWithKeys.begin(), roomsWithKeys.end(), [](const engine::Ref<AIRoom>& r) { return !r; }),
                        roomsWithKeys.end());

    // The dead body lies in the one wing without a key.
    if (classrooms.empty()) {
        skipStep("classroom left for the dead body");
    } else {
        AIRoom& room = *classrooms[static_cast<std::size_t>(rng_.index(static_cast<int>(classrooms.size())))];
        if (room.lockers.empty()) {
            skipStep("locker in " + room.roomName + " for the dead body");
        } else {
            AIInteractibleObject* locker = room.lockers[static_cast<std::size_t>(rng_.index(static_cast<int>(room.lockers.size())))].get();
            DeadBody* body = deadbody.get();
            // Both the locker and the body must exist before anything is marked, so hasDeadBody is
            // not set on a locker that receives no body.
            if (locker != nullptr && body != nullptr) {
                locker->hasDeadBody = true;
                // Gives the body's force component the same locker door that the body is placed
                // behind.
                if (ApplyForce* force = body->bodyForce.get()) force->locker = locker->dynamicObj;
                // The body is placed relative to the parent of the locker's interaction spot, not
                // to the spot itself.
                body->PutInsideLocker(locker->transform().parent());
            } else if (body == nullptr) {
                skipStep("dead body (deadbody)");
            }
        }
    }

    // Index 3 exists only when all four wings supplied a room. Its key was left out of the loop
    // above and goes to a random utility room instead.
    if (roomsSelected.size() == 4) {
        if (utility.empty()) {
            skipStep("utility room for the key of " + roomsSelected[3]->roomName);
        } else {
            engine::Ref<AIRoom> room = utility[static_cast<std::size_t>(rng_.index(static_cast<int>(utility.size())))];
            SpawnKey(roomsSelected[3]->GetKeyID(), roomsSelected[3]->roomName, room, false);
        }
    }
    SpawnFirstAidKitShoesAndDeadHead();
}

// Draws a random room outside the wing named by the letter and returns null if there is none. The
// list comes by value, so the caller's own list is narrowed only by its removeWing call.
engine::Ref<AIRoom> DoorAndKeyManager::GetRoomOtherThenLetter(std::string letter, std::vector<engine::Ref<AIRoom>> rooms) {
    std::vector<engine::Ref<AIRoom>> candidates = keysetup::roomsOutsideWing(rooms, letter);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(rng_.index(static_cast<int>(candidates.size())))];
}

// -- the sweet difficulty's set-up ----------------------------------------------------------------

void DoorAndKeyManager::SetupDoorsAndKeyForDarozur() {
    rndOrder.clear();
    std::vector<engine::Ref<AIRoom>> classrooms, utility;
    std::array<std::vector<engine::Ref<AIRoom>>, 4> wings;
    engine::Ref<AIRoom> cooking, registry;
    // One pass both sorts the rooms and locks those whose state depends on type alone. The
    // classrooms are only gathered here, because which of them get locked depends on the draws
    // further down.
    for (const engine::Ref<AIRoom>& ref : roomManager ? roomManager->rooms : std::vector<engine::Ref<AIRoom>>{}) {
        AIRoom* room = ref.get();
        if (room == nullptr) continue;
        switch (room->roomType) {
        case RoomType::ClassRoom: {
            classrooms.push_back(ref);
            const int w = keysetup::wingIndex(room->roomName);
            // A negative index means the name matches no wing; such a classroom takes no part in
            // the draws per wing.
            if (w >= 0) wings[static_cast<std::size_t>(w)].push_back(ref);
            break;
        }
        case RoomType::UtilityRoom:
            utility.push_back(ref);
            LockTheDoorsForTheRoom(ref);
            break;
        case RoomType::SideRoom:
            if (room->roomName == "Cooking") cooking = ref;
            // Side rooms are locked unless their name contains \"Toilet\" anywhere, so a toilet
            // with a longer name is left out of the locking as well.
            if (room->roomName.find("Toilet") == std::string::npos) LockTheDoorsForTheRoom(ref);
            break;
        case RoomType::Infirmary:
            room->hasGasTrap = true;
            LockTheDoorsForTheRoom(ref);
            break;
        case RoomType::StaffRoom:
            // Every staff room is locked, but only the one with exactly this name gets the gas
            // trap and becomes the goal of the last key in the chain.
            if (room->roomName == "RegistryRoom") {
                registry = ref;
                room->hasGasTrap = true;
            }
            LockTheDoorsForTheRoom(ref);
            break;
        }
    }

    std::vector<engine::Ref<AIRoom>> roomsWithActualNumber, normalRooms, lockedRooms;
    for (std::size_t w = 0; w < 4; ++w) {
        std::vector<engine::Ref<AIRoom>> left = wings[w];
        // Three different rooms are drawn per wing, one for each list. A wing with fewer gives
        // none at all, so the three lists stay equally long, with at most four rooms each.
        if (left.size() < 3) {
            skipStep(std::string("three classrooms in wing ") + keysetup::kWings[w]);
            continue;
        }
        std::vector<engine::Ref<AIRoom>>* into[] = {&roomsWithActualNumber, &normalRooms, &lockedRooms};
        for (auto* list : into) {
            const std::size_t k = static_cast<std::size_t>(rng_.index(static_cast<int>(left.size())));
            list->push_back(left[k]);
            // Removing the drawn room is what keeps the three lists from sharing a room.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    if (LettersPuzzleManager* puzzle = letterPuzzleManager.get()) {
        // At this point the same index in all three lists means the same wing. The separate
        // shuffles below end that match, so the puzzle must be set up before them. The argument
        // order also differs from the draw order: locked rooms come before normal ones.
        puzzle->SetupDarozurPuzzle(roomsWithActualNumber, lockedRooms, normalRooms);
    } else {
        skipStep("code puzzle (letterPuzzleManager)");
    }
    for (const engine::Ref<AIRoom>& room : roomsWithActualNumber) {
        keyLockRoom(*room);
        room->hasGasTrap = true;
    }
    for (const engine::Ref<AIRoom>& room : normalRooms) keyLockRoom(*room);
    for (const engine::Ref<AIRoom>& room : utility) keyLockRoom(*room);
    // Shuffled after the locking, which does not depend on order, and before the key chain, whose
    // order is this list's order.
    Shuffle(roomsWithActualNumber);
    Shuffle(lockedRooms);
    Shuffle(normalRooms);

    // The chain: the cooking room holds the first room's key, each room the next one's, the last the registry's.
    const std::size_t n = roomsWithActualNumber.size();
    // With four rooms, l runs over 0, 1 and 2: room 0 holds the key of room 1, room 1 that of room
    // 2, and room 2 that of room 3. Writing l + 1 < n rather than l < n - 1 matters because n is
    // unsigned and n - 1 would wrap around for an empty list.
    for (std::size_t l = 0; l + 1 < n; ++l) {
        AIRoom& next = *roomsWithActualNumber[l + 1];
        SpawnKey(next.GetKeyID(), next.roomName, roomsWithActualNumber[l], false);
    }
    // Adds the two ends of the chain, which need at least one room: the last room holds the
    // registry key and the cooking room holds the key of room 0.
    if (n > 0) {
        if (registry) {
            SpawnKey(registry->GetKeyID(), registry->roomName, roomsWithActualNumber[n - 1], false);
        } else {
            skipStep("staff room named \"RegistryRoom\" for the last key of the chain");
        }
        if (cooking) {
            SpawnKey(roomsWithActualNumber[0]->GetKeyID(), roomsWithActualNumber[0]->roomName, cooking, false);
        } else {
            skipStep("side room named \"Cooking\" for the first key of the chain");
        }
    }
    if (AIRoom* storage = storageRoom.get()) {
        SpawnKeyOnNarei(storage->GetKeyID(), storage->roomName);
    } else {
        skipStep("storage room (storageRoom) for her pocket key");
    }
    // The dead body of the regular set-up is switched off here; this set-up uses Senpai's body
    // instead.
    if (DeadBody* body = deadbody.get()) body->gameObject().setActive(false);
    SpawnFirstAidKitShoesAndDeadHead();
    SpawnSenpaiInLocker(normalRooms);
}

// Puts the body in the second locker of one random room from the list. The room is drawn once, so
// if it has no such locker the step is skipped and no other room is tried.
void DoorAndKeyManager::SpawnSenpaiInLocker(std::vector<engine::Ref<AIRoom>> normalRooms) {
    if (normalRooms.empty()) {
        skipStep("room for Senpai's body");
        return;
    }
    AIRoom& room = *normalRooms[static_cast<std::size_t>(rng_.index(static_cast<int>(normalRooms.size())))];
    if (room.lockers.size() < 2 || !room.lockers[1]) {
        skipStep("second locker in " + room.roomName + " for Senpai's body");
        return;
    }
    AIInteractibleObject& locker = *room.lockers[1];
    // The leading :: names the global type, which the member of the same name would otherwise hide
    // inside this class.
    if (::SenpaiBody* body = SenpaiBody.get()) {
        body->SetupLocationInsideLocker(&locker.transform());
    } else {
        skipStep("Senpai's body (SenpaiBody)");
    }
    // Room and locker are flagged together, so either can be asked about the body.
    room.hasSenpaiLocked = true;
    locker.hasSenpaiLocked = true;
}

// -- pickups and the dead head --------------------------------------------------------------------

void DoorAndKeyManager::SpawnFirstAidKitShoesAndDeadHead() {
    // Called last by both set-ups. If several rooms share a type, the last one in the manager's
    // list is used.
    AIRoom* infirmary = nullptr;
    AIRoom* staff = nullptr;
    for (const engine::Ref<AIRoom>& ref : roomManager ? roomManager->rooms : std::vector<engine::Ref<AIRoom>>{}) {
        AIRoom* room = ref.get();
        if (room == nullptr) continue;
        if (room->roomType == RoomType::Infirmary) infirmary = room;
        if (room->roomType == RoomType::StaffRoom) staff = room;
    }
    const DifficultyChosen chosen = setupDifficulty();
    if (infirmary == nullptr) {
        skipStep("infirmary for the bottles and the kit");
    } else if (chosen == DifficultyChosen::Rovedov) {
        // Index 6 is the seventh point, so the list needs more than six entries, and that entry
        // must not be null.
        if (infirmary->keySpawnPoints.size() > 6 && infirmary->keySpawnPoints[6]) {
            // Without a template the scene's own bottle stays: her guided help points at it.
            engine::Ref<engine::GameObject> bottle =
                spawnAt(superHealthBottlePrefab, "superHealthBottlePrefab", infirmary->keySpawnPoints[6]->position());
            if (bottle) specialPillBottle = bottle;
        } else {
            skipStep("seventh key point in the infirmary for the pill bottle");
        }
    } else {
        // Works on a copy, since used points are erased from it below while the infirmary's own
        // list must stay whole.
        std::vector<engine::Ref<engine::Transform>> free = infirmary->keySpawnPoints;
        std::erase_if(free, [](const engine::Ref<engine::Transform>& p) { return !p; });
        // The antidote bottle is listed twice on purpose of count: two bottles and one kit are
        // spawned, each at its own point. The order sets the priority: with only two free points
        // both bottles are placed and the kit is skipped.
        const std::pair<engine::Ref<engine::GameObject>, std::string_view> templates[] = {
            {antidoteBottlePrefab, "antidoteBottlePrefab"},
            {antidoteBottlePrefab, "antidoteBottlePrefab"},
            {firstAidKitPrefab, "firstAidKitPrefab"}};
        for (const auto& [templ, field] : templates) {
            if (free.empty()) {
                skipStep("free key point in the infirmary for a bottle or the kit");
                break;
            }
            const std::size_t k = static_cast<std::size_t>(rng_.index(static_cast<int>(free.size())));
            spawnAt(templ, field, free[k]->position());
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    if (engine::GameObject* key = officeRoomKey.get()) {
        if (staff == nullptr || staff->keySpawnPoints.empty()) {
            skipStep("key point in a staff room for the office key");
        } else if (engine::Transform* p = staff->keySpawnPoints[static_cast<std::size_t>(rng_.index(static_cast<int>(staff->keySpawnPoints.size())))].get()) {
            // The office key is an object already in the scene, so it is moved to the drawn point
            // rather than spawned.
            key->transform().setPosition(p->position());
        }
    }
    // Decides which of the scene's own pickups remain. Easy keeps the starting bottle and the kit
    // as they are and places the shoes, Normal keeps only the shoes, and Hard and Rovedov hide all
    // three.
    switch (chosen) {
    case DifficultyChosen::Normal:
        hide(startAntidoteBottle);
        hide(firstAidKit);
        placeShoes();
        break;
    case DifficultyChosen::Hard:
    case DifficultyChosen::Rovedov:
        hide(startAntidoteBottle);
        hide(shoes);
        hide(firstAidKit);
        break;
    case DifficultyChosen::Easy:
        placeShoes();
        break;
    case DifficultyChosen::Nightmare:
    case DifficultyChosen::Halloween:
    case DifficultyChosen::DebugMode:
        break;
    }
    if (chosen == DifficultyChosen::Rovedov) {
        if (ApplyForceHead* head = deadHead.get()) head->gameObject().setActive(false);
        hide(officeRoomKey);
        hide(startAntidoteBottle);
        hide(infirmaryKey);
        if (engine::GameObject* bottle = cookingAntidoteBottle.get()) bottle->setActive(true);
    } else {
        SpawnDeadHead();
    }
}

// Draws a set of points, then a point in it. The pair is switched on only after it has been moved,
// so a skipped step leaves both its position and its active state unchanged.
void DoorAndKeyManager::placeShoes() {
    engine::GameObject* pair = shoes.get();
    if (pair == nullptr) return;
    std::vector<ShoesSpawnPoints*> sets;
    for (const engine::Ref<ShoesSpawnPoints>& set : shoesSpawnPoints) {
        if (set) sets.push_back(set.get());
    }
    if (sets.empty()) {
        skipStep("shoe spawn points");
        return;
    }
    ShoesSpawnPoints& set = *sets[static_cast<std::size_t>(rng_.index(static_cast<int>(sets.size())))];
    // The draw gives 0 to 8 whatever the size of the set, so the bounds check must come before the
    // access.
    const int k = rng_.index(9);
    if (k >= static_cast<int>(set.points.size()) || !set.points[static_cast<std::size_t>(k)]) {
        skipStep("ninth shoe point in " + set.gameObject().name());
        return;
    }
    pair->transform().setPosition(set.points[static_cast<std::size_t>(k)]->position());
    pair->setActive(true);
}

void DoorAndKeyManager::SpawnDeadHead() {
    ApplyForceHead* head = deadHead.get();
    if (head == nullptr) {
        skipStep("dead head (deadHead)");
        return;
    }
    std::vector<AIRoom*> candidates;
    for (const engine::Ref<AIRoom>& ref : roomManager ? roomManager->rooms : std::vector<engine::Ref<AIRoom>>{}) {
        AIRoom* room = ref.get();
        // Only classrooms whose spawnLocations list is empty qualify for the head.
        if (room != nullptr && room->roomType == RoomType::ClassRoom && room->spawnLocations.empty()) candidates.push_back(room);
    }
    if (candidates.empty()) {
        skipStep("classroom with an empty spawn list for the dead head");
        return;
    }
    AIRoom& room = *candidates[static_cast<std::size_t>(rng_.index(static_cast<int>(candidates.size())))];
    // The seventh key point serves only to find its parent, the piece of furniture or fitting that
    // the head is attached to.
    engine::Transform* point = room.keySpawnPoints.size() > 6 ? room.keySpawnPoints[6].get() : nullptr;
    engine::Transform* parent = point != nullptr ? point->parent() : nullptr;
    if (parent == nullptr) {
        skipStep("seventh key point with a parent in " + room.roomName + " for the dead head");
        return;
    }
    engine::Transform& t = head->transform();
    t.setParent(parent, false);
    // These values are local to the new parent, so the head follows it and sits at the same offset
    // in whichever room was drawn.
    t.setLocalPosition(engine::Vector3{-0.382f, 0.3043f, 0.0f});
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale(engine::Vector3{100.0f, 100.0f, 100.0f});
    engine::Transform* opener = parent->childCount() > 1 ? parent->getChild(1) : nullptr;
    // The second child of that parent is taken as the moving part that drops the head. If it is
    // absent or has no DynamicObject, the head keeps its place but has no interaction.
    head->interaction = opener != nullptr ? opener->gameObject().getComponent<DynamicObject>() : nullptr;
    if (!head->interaction) skipStep("door or drawer (child 1 of " + parent->gameObject().name() + ") that drops the dead head");
}

// -- the exit door and the sweet difficulty's start ------------------------------------------------

void DoorAndKeyManager::UnlockExitDoor() {
    DynamicObject* door = exitDoor.get();
    if (door == nullptr) return;
    // The exit may have two leaves, and both must change together; a single door has a null
    // attachedDoor, which is skipped. useType and isLocked are set as a pair so that they do not
    // contradict each other.
    for (DynamicObject* leaf : {door, door->attachedDoor.get()}) {
        if (leaf == nullptr) continue;
        leaf->useType = Type_Use::Normal;
        leaf->isLocked = false;
    }
}

// The exact reverse of UnlockExitDoor, again on both leaves.
void DoorAndKeyManager::LockExitDoor() {
    DynamicObject* door = exitDoor.get();
    if (door == nullptr) return;
    for (DynamicObject* leaf : {door, door->attachedDoor.get()}) {
        if (leaf == nullptr) continue;
        leaf->useType = Type_Use::Locked;
        leaf->isLocked = true;
    }
}

void DoorAndKeyManager::SpawnPlayerOutside() {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    PlayerController* player = hub != nullptr ? hub->playerController.get() : nullptr;
    // fpsPlayer takes precedence, with the controller's own object as the fallback. The camera
    // turn below still needs the controller, so with only fpsPlayer set the player is moved but
    // not turned.
    engine::GameObject* body = fpsPlayer ? fpsPlayer.get() : (player != nullptr ? &player->gameObject() : nullptr);
    if (body != nullptr && darozurModeSpawn) body->transform().setPosition(darozurModeSpawn->position());
    if (player != nullptr) {
        if (CameraMotionController* camera = player->cameraMotionController.get(); camera != nullptr && exitDoor) {
            camera->RotateTowardsDirection(exitDoor->transform().position());
        }
    }
    if (AIInteractibleObject* locker = officeLocker.get(); locker != nullptr && locker->dynamicObj) locker->dynamicObj->UseObject(false);
    if (AIInteractibleObject* door = officeDoor.get(); door != nullptr && door->dynamicObj) door->dynamicObj->UnlockTheDoorAndOpen(false);
    if (engine::GameObject* trigger = exitGameTrigger.get()) trigger->setActive(false);
    // The player now stands outside, so both leaves are unlocked to let them in.
    UnlockExitDoor();
}

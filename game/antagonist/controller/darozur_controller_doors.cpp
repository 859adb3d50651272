// Her work with the building: judging the door ahead, opening, pleading and kicking, glass, shutting the
// player in, switches and the power lever, string traps in classrooms and halls.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/items/gas_bottle_projectile.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/floor_traps.hpp"

using namespace darozur;

namespace {

float doorsStep() { return engine::Time::fixedDeltaTime(); }

// Gives one pointer to test for two failures: the fitting itself may be gone, or it may carry no
// moving leaf. Callers check the result once and don't look at the fitting separately.
DynamicObject* doorsLeafOf(const engine::Ref<AIInteractibleObject>& fitting) {
    AIInteractibleObject* spot = fitting.get();
    return spot != nullptr ? spot->dynamicObj.get() : nullptr;
}

// Puts her back into the state saved before the errand. It works only if the errand called
// setPrevious before its own setState; saved afterwards, the errand would return to itself.
void doorsGoBack(DarozurController& her) { setState(her, previous(her)); }

// A missing room and a room without its point end the same way: `what` is logged and null comes
// back. Callers must test for null before they change any state, so that an incomplete level
// leaves her in what she was doing.
engine::Transform* roomPoint(const DarozurController& her, const AIRoom* room, const char* what) {
    Waypoint* point = room != nullptr ? room->roomPoint.get() : nullptr;
    if (point == nullptr) {
        her.logMissingOnce(what);
        return nullptr;
    }
    return &point->transform();
}

// Either of the two being on the roof is enough. Her own floor tag is read first; the target's tag
// is consulted only when hers is missing or names another floor.
bool onRoof(DarozurController& her) {
    const CustomTag* mine = her.lastFloorTag.get();
    if (mine != nullptr && mine->Tag == "Roof") return true;
    NPCDetectionTag* target = her.currentTarget.get();
    const CustomTag* his = target != nullptr ? target->GetFloorTag().get() : nullptr;
    return his != nullptr && his->Tag == "Roof";
}

// Compares rooms by identity, not by name. The test for a null door room matters: without it, a
// door with no room would match a manager with no infirmary, since null equals null.
bool infirmaryDoor(const AIInteractibleObject& door) {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    return rooms != nullptr && door.room.get() != nullptr && door.room.get() == rooms->infirmaryRoom.get();
}

/// The door's local facing: its last-used interaction point's forward in the door parent's space.
void faceDoor(DarozurController& her, const AIInteractibleObject& door) {
    // The index may be negative or beyond the list when no point has been used. She then keeps her
    // present facing, and the list is not read out of range.
    if (door.lastPointInteracted >= 0 && static_cast<std::size_t>(door.lastPointInteracted) < door.pointsOfInteraction.size())
        faceAlongDoorPoint(her, door, door.lastPointInteracted);
}

/// The trip to the power room: `MoveToLocation` calls the power shutdown on arrival.
void startPowerTrip(DarozurController& her) {
    DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    AIRoom* storage = keys != nullptr ? keys->storageRoom.get() : nullptr;
    engine::Transform* point = roomPoint(her, storage, "DoorAndKeyManager.storageRoom.roomPoint");
    // Leaves before anything is written, so without a storage point her slow-down type and hide
    // room stay as they were. Callers still return as though the trip had begun.
    if (point == nullptr) return;
    her.slowDownType = SlowDownType::PowerShutDown;
    her.hideRoom = storage;
    her.MoveToCertainLocation(point->position());
}

/// The walk to a point inside the room from which she shuts the door.
void walkToCloseFromInside(DarozurController& her, const engine::Ref<AIInteractibleObject>& door, engine::Vector3 to) {
    // The caller resolves `to` first; from here on nothing can fail. Clearing isInteracting makes
    // the later twoBeatUse begin with its first beat, and the current state is saved before
    // CloseDoorFromInside replaces it, so doorsGoBack has somewhere to return to.
    her.playerInteractedDoor = door;
    her.isInteracting = false;
    setPrevious(her, state(her));
    her.DisablePendingAnimations();
    setState(her, AIState::CloseDoorFromInside);
    her.isLookingAround = false;
    her.RunToDestination(to);
    stoppingDistance(her, 0.0f);
}

/// Whether the rope's sleeping gas is armed: the mood's keys and anger, then a 3-in-4 draw.
bool armGas(DarozurController& her) {
    const DarozurMoodController* feelings = her.mood.get();
    if (feelings == nullptr) return false;
    // The keys-or-anger test is a gate in front of the draw. With no keys unlocked and anger at 2
    // the answer is false whatever weakenStateIndex is. Once past the gate, draws 0, 1 and 2 arm
    // the gas and 3 does not, unless weakenStateIndex is 2 or more, which arms it regardless.
    return (feelings->numberOfKeysUnlocked > 0 || feelings->angerLevel > 2) &&
           (engine::Random::range(0, 4) < 3 || her.weakenStateIndex > 1);
}

// The copy becomes a child of `at`, and its local position and rotation are zeroed, so the rope
// takes its placement wholly from the trap point. Whatever offset the template had in the level is
// dropped.
engine::GameObject& layRope(const engine::GameObject& rope, engine::Transform& at) {
    engine::GameObject& copy = engine::instantiate(rope, &at);
    copy.transform().setLocalPosition(engine::Vector3{});
    copy.transform().setLocalRotation(engine::Quaternion::identity());
    // The template waits inactive in the level.
    copy.setActive(true);
    return copy;
}

// Arming means switching on the bottle object inside the trap. An unarmed trap is left as it was
// laid, and a trap without a bottle is accepted silently.
void armBottle(StringTrap* trap, bool armed) {
    if (trap == nullptr || !armed) return;
    if (GasBottleProjectile* bottle = trap->sleepGasBottle.get()) bottle->gameObject().setActive(true);
}

}  // namespace

// ---- the shared shapes of her fitting work ----

void DarozurController::resumeAfterFitting(bool afterDoor) {
    // Restores the saved state first, then sends her walking again, because the trip to the
    // fitting replaced her destination. `afterDoor` is true after an ordinary door use and false
    // after kicking a door or breaking glass; some states get a new destination only in the first
    // case.
    doorsGoBack(*this);
    switch (previous(*this)) {
    case AIState::FoundYou:
    case AIState::Attacking:
    case AIState::Investigating:
        // Both walks lead to the last known player position, not to where the player is now. isRun
        // picks the pace she had before the door.
        if (isRun) RunToDestination(lastPlayerPos);
        else PatrolToDestination(lastPlayerPos);
        break;
    case AIState::Searching: PatrolToDestination(wayPointChosenLocation); break;
    case AIState::MoveToLocation:
        // After a door the whole move is started again through MoveToCertainLocation; after a kick
        // or glass she just runs on to the stored final location.
        if (afterDoor) MoveToCertainLocation(finalMoveLocation);
        else RunToDestination(finalMoveLocation);
        break;
    case AIState::HideBehindDesk: HideBehindDesk(targetRoom(*this).get()); break;
    case AIState::Stalking:
    case AIState::FindingSpot:
    case AIState::Moving:
        // All three stalking states fall back to FindingSpot with the chosen point cleared, so she
        // picks a spot afresh and does not head for one chosen before the detour.
        isAttacking = false;
        if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
        setState(*this, AIState::FindingSpot);
        break;
    case AIState::WaitForPlayerToCloseCloseToExit:
        // After a kick or broken glass the state is restored but no new walk is ordered here; the
        // two room-leading cases below follow the same rule.
        if (!afterDoor) break;
        if (const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get(); keys != nullptr) {
            if (const engine::Transform* exit = keys->exitRoomPointFinal.get()) RunToDestination(exit->position());
            else logMissingOnce("DoorAndKeyManager.exitRoomPointFinal");
        }
        break;
    case AIState::TakeToRoom:
        if (!afterDoor) break;
        if (engine::Transform* point = roomPoint(*this, helpingRoom.get(), "helpingRoom.roomPoint")) PatrolToDestination(point->position());
        break;
    case AIState::TeasePlayerWithKey:
        if (!afterDoor) break;
        if (engine::Transform* point = roomPoint(*this, helpingRoom.get(), "helpingRoom.roomPoint")) ChaseToDestination(point->position());
        break;
    // Other states are restored without a destination, so their own branch has to supply one.
    // SetStringTrap does this by calling headFor again whenever it is still under way.
    default: break;
    }
}

// Meant to be called again and again. The first call fires the trigger and `use`, sets the wait
// and returns Started; later calls return Waiting until the time is up, then Done. It never clears
// isInteracting, so the caller must do that on Done, or the next use would skip its first beat.
// With a coolDown of 0.25, Done arrives a quarter of a second after Started, plus any time spent
// in `holdWhile`.
DarozurController::UseBeat DarozurController::twoBeatUse(const char* trigger, float coolDown, void (*use)(DarozurController&),
                                                         const char* holdWhile) {
    if (!isInteracting) {
        isInteracting = true;
        if (trigger != nullptr) setTrigger(*this, trigger);
        if (use != nullptr) use(*this);
        doorOpenCoolDown = coolDown;
        return UseBeat::Started;
    }
    // While the named animation plays the countdown stands still, so the total wait is the
    // animation followed by the full coolDown, not the longer of the two.
    if (holdWhile != nullptr && topStateInfo.name == holdWhile) return UseBeat::Waiting;
    if (doorOpenCoolDown > 0.0f) {
        engine::log::info("door interacted wait");
        if (!countDown(doorOpenCoolDown)) return UseBeat::Waiting;
    }
    doorOpenCoolDown = 0.0f;
    return UseBeat::Done;
}

// kickedDoor_ remembers the leaf that RunDoorCheckUp marked with BrokenDoor. The mark stays while
// she is still in BreakTheDoor on that same leaf; a changed state or another door takes it off.
// Clearing the pointer afterwards keeps the mark from being undone twice.
void DarozurController::releaseUnfinishedKick() {
    DynamicObject* marked = kickedDoor_.get();
    if (marked == nullptr) return;
    if (state(*this) == AIState::BreakTheDoor && doorsLeafOf(playerInteractedDoor) == marked) return;
    // She left before breaking it: the player must be able to use the door again.
    marked->UnBrokenDoor();
    kickedDoor_ = nullptr;
}

// ---- judging a door ----

bool DarozurController::IsDoorCanBeInteracted(engine::Ref<AIInteractibleObject> door) {
    // This is more than a question. Depending on the case it unlocks or unjams the leaf, marks the
    // room visited, speaks a line, raises a mood counter or destroys a key, so it should be called
    // only when she is ready to act on the answer. The cases are split by who stands in a room:
    // neither, both in the same one, she alone, then the remaining combinations. Their order
    // matters, since later cases rely on earlier ones having returned.
    engine::log::info("Narei Door being interacted");
    AIInteractibleObject* spot = door.get();
    if (spot == nullptr || isAttacking) return false;
    DynamicObject* leaf = spot->dynamicObj.get();
    if (leaf == nullptr) return false;
    const AIState s = state(*this);
    AIRoom* mine = herRoom(*this).get();
    AIRoom* his = targetRoom(*this).get();
    AIRoom* doorRoom = spot->room.get();
    const bool closed = !leaf->isOpened;
    const bool ofHelpingRoom = helpingRoom.get() != nullptr && doorRoom == helpingRoom.get();
    // An errand is a trip with a fixed goal. Such trips get narrower door rules throughout: she
    // opens locked doors of the helping room, and otherwise mostly plain closed ones.
    const bool errand = s == AIState::MoveToLocation || s == AIState::TakeNewKnife;
    auto mark = [&] {
        if (doorRoom != nullptr) doorRoom->enemyVisited = true;
    };
    auto unlockAndMark = [&] {
        leaf->ChangeToUnlockDoor();
        mark();
        return true;
    };
    // A jammed leaf gives way only while she is inside a room. When `mine` is null a jammed door
    // fails both tests and the answer is false; a closed Normal door is accepted from either side.
    auto tail = [&] {
        if (leaf->useType == Type_Use::Jammed && mine != nullptr) {
            leaf->UnjamDoor();
            return true;
        }
        return leaf->useType == Type_Use::Normal && !leaf->isOpened;
    };

    if (mine == nullptr && his == nullptr) {
        engine::log::info("door detected 1");
        // With both of them outside rooms, a chase does not take her through closed doors, except
        // on the roof, where a door stands in the route itself.
        if (s == AIState::FoundYou) return onRoof(*this) && closed;
        if (errand || s == AIState::TeasePlayerWithKey) {
            if (ofHelpingRoom && leaf->isLocked) return unlockAndMark();
            return tail();
        }
        if (s == AIState::TakeToRoom && closed) {
            const AIRoom* helping = helpingRoom.get();
            // While leading the player she opens the door of the room she is leading to and no
            // other. Rooms are matched by roomName here, so another room object with the same name
            // would pass as well.
            if (helping == nullptr || doorRoom == nullptr || doorRoom->roomName != helping->roomName) return false;
            if (!leaf->isLocked) return true;
            sweetLine(*this, doorRoom->roomType == RoomType::ClassRoom ? 19 : 4);
            // The key goes before the unlock, and only for Storage. This is reached only when that
            // door was still locked; an unlocked one has already returned true above.
            if (doorRoom->roomName == "Storage") DestroyPocketKey();
            return unlockAndMark();
        }
        if (s == AIState::SetStringTrap && closed) return true;
        // A search in the open goes through a closed door only on the roof or when the chosen
        // waypoint lies higher than 7.5. At y 7.5 exactly, with neither of them on the roof, the
        // answer is false.
        return stateIn(*this, AIState::Investigating, AIState::LookAround, AIState::Searching) && closed &&
               (onRoof(*this) || wayPointChosenLocation.y > 7.5f);
    }
    // She shares a room with the target. In a chase, an attack, a kill or a search for a spot she
    // ignores the door, since leaving would take her away from him. In other states outside an
    // errand a closed door is unjammed and accepted.
    if (mine != nullptr && mine == his) {
        engine::log::info("door detected 2");
        if (s == AIState::SetStringTrap && closed) return true;
        if (!errand) {
            if (!leaf->isLocked && !leaf->isReallyClosed && leaf->isOpened) return false;
            // The infirmary check comes before the state check below, so a locked infirmary door
            // opens for her even in the middle of a chase or an attack.
            if (infirmaryDoor(*spot) && leaf->isLocked) {
                leaf->ChangeToUnlockDoor();
                return true;
            }
            if (stateIn(*this, AIState::FoundYou, AIState::Attacking, AIState::Kill, AIState::FindingSpot) || leaf->isOpened)
                return false;
            leaf->UnjamDoor();
            return true;
        }
        if (ofHelpingRoom && leaf->useType == Type_Use::Locked) return unlockAndMark();
        return tail();
    }
    // She is in a room, he is not, and the door between is shut: the player is taken to have
    // closed it on her. Every call that lands here while she is not passive adds one slam, and
    // branchCloseDoorFromInside later uses that count to decide whether to jam the door.
    if (mine != nullptr && his == nullptr && closed) {
        engine::log::info("door detected 3");
        if (infirmaryDoor(*spot) && leaf->isLocked) leaf->ChangeToUnlockDoor();
        if (!passive(*this)) {
            if (DarozurMoodController* feelings = mood.get()) feelings->numberOfTimesSlamedDoorOnFace += 1;
            sweetLine(*this, 14);
        }
        return true;
    }
    // She can get here only with the target in a room other than hers, or with her outside, as a
    // closed door with him outside has returned already. Jammed counts as passable here even
    // though it may be locked, because RunDoorCheckUp then turns it into pleading or kicking.
    if (closed && (!leaf->isLocked || leaf->useType == Type_Use::Jammed)) {
        engine::log::info("door detected 4");
        if (!errand) return true;
        if (ofHelpingRoom && leaf->useType == Type_Use::Locked) return unlockAndMark();
        if (leaf->useType == Type_Use::Jammed && mine != nullptr) {
            leaf->UnjamDoor();
            return true;
        }
        return leaf->useType == Type_Use::Normal && !leaf->isOpened;
    }
    // Both are in different rooms and the door is locked but not jammed. Answering true hands the
    // choice between pleading and kicking to RunDoorCheckUp, except for the infirmary, which is
    // unlocked on the spot.
    if (mine != nullptr && closed && leaf->isLocked) {
        if (infirmaryDoor(*spot)) leaf->ChangeToUnlockDoor();
        engine::log::info("door detected 5 ");
        return true;
    }
    // What remains is the target in a room, her outside, and a door either open or locked without
    // being jammed. Outside an errand or a trap trip the answer is false, though a locked
    // RegistryRoom door may still set off PlayerStillInOffice on the way.
    if (mine == nullptr && his != nullptr) {
        engine::log::info("door detected 6 ");
        if (s == AIState::SetStringTrap) return true;
        if (errand) {
            if (helpingRoom.get() != nullptr &&
                ((leaf->useType == Type_Use::Locked && ofHelpingRoom) || leaf->useType == Type_Use::Jammed))
                return unlockAndMark();
            return leaf->useType == Type_Use::Normal && !leaf->isOpened;
        }
        if (doorRoom != nullptr && doorRoom->roomName == "RegistryRoom" && leaf->isLocked && leaf->useType != Type_Use::Jammed &&
            !hasBeenToOffice && targetIsSenpai(*this))
            PlayerStillInOffice();
        return false;
    }
    return false;
}

// Turns an accepted door into one of three states. An unlocked leaf is simply used, a locked one
// is pleaded at when she is sweet, and kicked otherwise. The matching branch method then does the
// work once she has arrived.
void DarozurController::RunDoorCheckUp(engine::Ref<AIInteractibleObject> door) {
    AIInteractibleObject* spot = door.get();
    DynamicObject* leaf = doorsLeafOf(door);
    if (spot == nullptr || leaf == nullptr) return;
    AIRoom* mine = herRoom(*this).get();
    AIRoom* doorRoom = spot->room.get();
    const bool pleads = leaf->isLocked && sweet(*this);
    const bool kicks = leaf->isLocked && !pleads;
    // Where she goes, looked up first: a level that leaves the spot out makes the door check do nothing.
    engine::Transform* spotToStand = nullptr;
    // Pleading from inside a room needs no standing spot, since she stays where she is; that is
    // why `mine` is tested here and spotToStand may still be null later in that one case.
    if (pleads && mine == nullptr) {
        spotToStand = doorRoom != nullptr ? at(doorRoom->standAndStare, 0, "door.room.standAndStare").get() : nullptr;
        if (spotToStand == nullptr) return;
    } else if (kicks) {
        // Index 1 is where she stands to kick from inside the room, index 0 from outside.
        spotToStand = doorRoom != nullptr ? at(doorRoom->doorBreakPositions, mine != nullptr ? 1 : 0, "door.room.doorBreakPositions").get()
                                          : nullptr;
        if (spotToStand == nullptr) return;
    }

    playerInteractedDoor = door;
    isInteracting = false;
    // Saved before any of the setState calls below. resumeAfterFitting reads it to find out what
    // she was doing before the door.
    setPrevious(*this, state(*this));
    DisablePendingAnimations();
    if (!leaf->isLocked) {
        setState(*this, AIState::InteractingWithDoor);
    } else if (pleads) {
        // Zero means her patience has already run out, so the first pass of branchAskToOpenDoor
        // after she arrives acts at once and waits only before the later steps.
        timeBeforeNareiLoosePatience = 0.0f;
        setState(*this, AIState::AskToOpenDoor);
    } else {
        // At most one leaf carries the kick mark. If she turns from one door to another, the first
        // must be released here, because kickedDoor_ is about to be overwritten and could no
        // longer lead back to it.
        if (DynamicObject* old = kickedDoor_.get(); old != nullptr && old != leaf) old->UnBrokenDoor();
        leaf->BrokenDoor();
        kickedDoor_ = leaf;
        numOfTimeKicks = 0;
        setState(*this, AIState::BreakTheDoor);
    }
    isLookingAround = false;
    auto go = [this](engine::Vector3 point) {
        if (upset(*this)) RunToDestination(point);
        else PatrolToDestination(point);
    };
    // Switches on the state set just above, not on the door, so walking target and state cannot
    // disagree. Pace depends on her mood: upset she runs, otherwise she walks.
    switch (state(*this)) {
    case AIState::InteractingWithDoor: go(spot->GetNearestDoorPoint(transform().position())); break;
    case AIState::AskToOpenDoor:
        if (mine != nullptr) {
            // Pleading at a door from inside makes sense only if he is in there with her. If he is
            // elsewhere, she has been shut in: the door is dropped, anger jumps to 100, and she
            // goes straight back to the chase.
            if (targetRoom(*this).get() != mine) {
                playerInteractedDoor = nullptr;
                setState(*this, AIState::FoundYou);
                stoppingDistance(*this, 1.0f);
                if (DarozurMoodController* feelings = mood.get()) {
                    feelings->angerLevel = 100;
                    feelings->IncreaseAngerNumber();
                }
                return;
            }
            stoppingDistance(*this, 0.0f);
            engine::log::info("door now interacting method finish");
            return;
        }
        go(spotToStand->position());
        break;
    default: go(spotToStand->position()); break;
    }
    stoppingDistance(*this, 0.0f);
    engine::log::info("door now interacting method finish");
}

// ---- door states ----

bool DarozurController::branchInteractingWithDoor() {
    // Runs in three stages over many calls: a possible question before entering, the push or
    // handle, then a short wait before her earlier state resumes. Losing the door at any point
    // sends her back to that state.
    AIInteractibleObject* door = playerInteractedDoor.get();
    if (door == nullptr) {
        doorsGoBack(*this);
        return false;
    }
    faceDoor(*this, *door);
    const AIRoom* room = door->room.get();
    // She asks only when calm, unseen through, not chasing, outside any room and at the door's
    // point 0, for a room not visited yet. The stateBeforeDialogue test stops a loop: it is set to
    // InteractingWithDoor just below, so after the talk she opens the door and does not ask again.
    const bool askFirst = !(previous(*this) == AIState::TakeToRoom || previous(*this) == AIState::SetStringTrap ||
                            previous(*this) == AIState::MoveToLocation) &&
                          !upset(*this) && !playerKnows && !(room != nullptr && room->isVisitedRoom) && door->lastPointInteracted == 0 &&
                          !inChase && (aI.get() == nullptr || aI->stateBeforeDialogue != AIState::InteractingWithDoor) &&
                          herRoom(*this).get() == nullptr && !turnedInvisible;
    if (askFirst) {
        StopAgent(true);
        setStateBeforeDialogue(*this, AIState::InteractingWithDoor);
        setState(*this, AIState::Dialogue);
        if (DarozurFacialControl* face = facial.get()) face->PlayAreYouInTheRoom();
        return true;
    }
    if (!isInteracting) {
        // Mood is read once and used for the animation, the way the door is moved and the length
        // of the wait, so the three match.
        const bool angry = upset(*this);
        isInteracting = true;
        if (angry) {
            setTrigger(*this, "PushAngry");
        } else {
            setTrigger(*this, "Interact");
            const AIState before = previous(*this);
            if (before != AIState::MoveToLocation && before != AIState::SetStringTrap && !turnedInvisible)
                if (DarozurFacialControl* face = facial.get()) face->There();
        }
        // A DynamicNode on the fitting takes precedence over the plain leaf. Using both would move
        // the same door twice.
        if (DynamicNode* node = door->dynamicNode.get()) {
            if (angry) node->DarozurUseObject();
            else {
                engine::log::info("door accessed");
                node->UseObject();
            }
        } else if (DynamicObject* leaf = door->dynamicObj.get()) {
            if (angry) leaf->DarozurUseObject(false);
            else {
                engine::log::info("door accessed");
                leaf->UseObject(false);
            }
        }
        // Her angry shove is quicker than the handle.
        doorOpenCoolDown = angry ? 0.2f : 0.35f;
        return false;
    }
    engine::log::info("door cooldown");
    // The first beat was done by hand above because it varies with mood, so only the waiting half
    // of twoBeatUse is wanted. isInteracting is already true, which means the null trigger and the
    // zero coolDown passed here are never used.
    if (twoBeatUse(nullptr, 0.0f, nullptr, nullptr) != UseBeat::Done) return false;
    // Back to Idle so that she may ask again at the next door; left at InteractingWithDoor, the
    // askFirst test would stay false.
    setStateBeforeDialogue(*this, AIState::Idle);
    isInteracting = false;
    resumeAfterFitting(true);
    return false;
}

// Her pleading goes through numbered steps kept in the mood controller's patience count, one step
// for each time the timer runs out. It ends when the door is no longer locked, or when the count
// is used up.
bool DarozurController::branchAskToOpenDoor() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    DynamicObject* leaf = doorsLeafOf(playerInteractedDoor);
    if (door == nullptr || leaf == nullptr) {
        setState(*this, AIState::FoundYou);
        return false;
    }
    NPCDetectionTag* target = currentTarget.get();
    // A target other than senpai is not worth pleading with: while sweet she leaves the door,
    // takes Cooking as the helping room and goes for a new knife.
    if (target != nullptr && !target->IsSenpai() && sweet(*this)) {
        StopAgent(true);
        sweetLine(*this, 14);
        if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) helpingRoom = keys->GetSpecificRoom("Cooking");
        GoTakeNewKnife();
        return true;
    }
    if (!PathCompleted()) return false;
    faceDoor(*this, *door);
    // The first half is tested before countDown, so a timer already at zero counts as run out
    // without being lowered further.
    const bool ranOut = timeBeforeNareiLoosePatience <= 0.0f || countDown(timeBeforeNareiLoosePatience);
    StopAgent(true);
    DarozurMoodController* feelings = mood.get();
    // Checked before the patience steps, so an opened door ends the scene at once, even in the
    // middle of a wait. She then says a different line depending on whether she is hostile, and
    // hostile also ends her act.
    if (!leaf->isLocked) {
        hasTopAnimationForced = false;
        setBool(*this, "LookingLocker", false);
        if (hostile(*this)) {
            voiceLine(*this, 8);
            StopActingDarozur();
        } else {
            voiceLine(*this, 26);
        }
        stoppingDistance(*this, 0.0f);
        if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setUpdateRotation(true);
        StopAgent(false);
        setState(*this, AIState::FoundYou);
        stoppingDistance(*this, 1.0f);
        return false;
    }
    if (!ranOut || feelings == nullptr) return false;
    const int patience = feelings->numberOfTimeNareiLoosePatience;
    // No steps left. The pose flags must be cleared before she leaves, or she would enter the
    // chase still posed at the door.
    if (patience < 1) {
        hasTopAnimationForced = false;
        setBool(*this, "LookingLocker", false);
        if (hostile(*this)) StopActingDarozur();
        else feelings->IncreaseAngerNumber();
        setState(*this, AIState::FoundYou);
        stoppingDistance(*this, 1.0f);
        return false;
    }
    const bool inRoom = herRoom(*this).get() != nullptr;
    DarozurFacialControl* face = facial.get();
    switch (patience) {
    case 1:
        hasTopAnimationForced = false;
        if (face != nullptr) face->PlayDarozurOpenTheDoor(4);
        setTrigger(*this, "Kick");
        leaf->PlayDoorBreakSound();
        leaf->ShakeDoor(inRoom);
        break;
    case 2:
        hasTopAnimationForced = false;
        setBool(*this, "LookingLocker", false);
        if (face != nullptr) face->PlayDarozurOpenTheDoor(engine::Random::range(1, 4));
        break;
    case 3:
        hasTopAnimationForced = false;
        setBool(*this, "LookingLocker", true);
        if (face != nullptr) face->PlayDarozurOpenTheDoor(0);
        setTrigger(*this, "DoorBanging");
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->DoorBanging();
        break;
    case 4:
        hasTopAnimationForced = true;
        setTrigger(*this, "Interact");
        leaf->PlayLockedTry();
        break;
    default: break;
    }
    feelings->numberOfTimeNareiLoosePatience = patience - 1;
    // The wait after the handle is 1 second, so the banging follows almost at once. With patience
    // 4, patience - 1 is 3 and gives 1.0; with patience 3 it is 2 and gives 6 to 10.
    timeBeforeNareiLoosePatience = patience - 1 == 3 ? 1.0f : engine::Random::range(6.0f, 10.0f);
    return false;
}

// Three kicks end the door. The first falls on arrival, the second about 1.5 seconds later, and
// the third, at about 3 seconds, finds numOfTimeKicks at 2 and breaks or forces it.
bool DarozurController::branchBreakTheDoor() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    DynamicObject* leaf = doorsLeafOf(playerInteractedDoor);
    if (door == nullptr || leaf == nullptr) {
        setState(*this, previous(*this));
        return false;
    }
    if (!PathCompleted()) return false;
    faceDoor(*this, *door);
    const bool inRoom = herRoom(*this).get() != nullptr;
    if (!isInteracting) {
        isInteracting = true;
        setTrigger(*this, "Kick");
        voiceLine(*this, 27);
        leaf->PlayDoorBreakSound();
        leaf->ShakeDoor(inRoom);
        numOfTimeKicks += 1;
        door->BreakGlassWindow();
        delayBetweenKicks = 1.5f;
        // This clock covers the whole scene. It also runs down on the calls in which she kicks,
        // while delayBetweenKicks does not, so 4.5 seconds are over shortly before a fourth kick
        // would come due.
        doorOpenCoolDown = 4.5f;
    } else if (delayBetweenKicks <= 0.0f) {
        setTrigger(*this, "Kick");
        voiceLine(*this, 27);
        leaf->PlayDoorBreakSound();
        if (numOfTimeKicks < 2) {
            leaf->ShakeDoor(inRoom);
            numOfTimeKicks += 1;
            // A double door has its second leaf's glass broken on the second kick; the first leaf
            // lost its glass on the first.
            if (DynamicObject* other = leaf->attachedDoor.get())
                if (AIInteractibleObject* otherSpot = other->getComponent<AIInteractibleObject>()) otherSpot->BreakGlassWindow();
        } else {
            // Forgotten before the outcome is chosen, because both outcomes settle the door here.
            // Left set, releaseUnfinishedKick would call UnBrokenDoor on it after she has moved
            // on.
            kickedDoor_ = nullptr;
            const AIRoom* room = door->room.get();
            if (room != nullptr && room->canBreakDoor) {
                door->BreakTheDoorDown(inRoom);
                leaf->UnjamDoor();
            } else {
                // Where the room does not allow a broken door, the kick mark is taken off, the
                // leaf is unjammed, and it is then used like an angry push. The marks go first so
                // that the use meets an ordinary door.
                leaf->UnBrokenDoor();
                leaf->UnjamDoor();
                if (DynamicNode* node = door->dynamicNode.get()) node->DarozurUseObject();
                else leaf->DarozurUseObject(false);
            }
        }
        delayBetweenKicks = 1.5f;
    } else {
        countDown(delayBetweenKicks);
    }
    if (doorOpenCoolDown > 0.0f) {
        countDown(doorOpenCoolDown);
        return false;
    }
    setStateBeforeDialogue(*this, AIState::Idle);
    isInteracting = false;
    // Passes false, so the states that depend on a proper door use, such as TakeToRoom, are
    // restored without a new walk.
    resumeAfterFitting(false);
    return false;
}

// ---- glass ----

bool DarozurController::TryBreakGlass() {
    // Needs her hostile side, senpai as target, both in the same room, and that room's first door
    // not locked. She then takes the first pane in the door list that is still whole; false means
    // nothing was started and her state is unchanged.
    if (sweet(*this) || !targetIsSenpai(*this) || !canBreakGlass) return false;
    AIRoom* mine = herRoom(*this).get();
    if (mine == nullptr || mine != targetRoom(*this).get()) return false;
    if (const DynamicObject* first = doorsLeafOf(at(mine->door, 0, "targetRoom.door")); first != nullptr && first->isLocked) return false;
    for (const engine::Ref<AIInteractibleObject>& door : mine->door) {
        const AIInteractibleObject* spot = door.get();
        const engine::BreakableGlass* pane = spot != nullptr ? spot->glassWindow.get() : nullptr;
        if (pane == nullptr || pane->isBroken()) continue;
        RunBreakGlass(door);
        return true;
    }
    return false;
}

void DarozurController::RunBreakGlass(engine::Ref<AIInteractibleObject> door) {
    AIInteractibleObject* spot = door.get();
    if (spot == nullptr) return;
    isInteracting = false;
    // Counts only the time she spends walking to the pane. It must start at zero, or time left
    // from an earlier trip would cut this one short.
    failSafeTimer = 0.0f;
    if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
    playerInteractedDoor = door;
    setPrevious(*this, state(*this));
    setState(*this, AIState::BreakGlass);
    isLookingAround = false;
    RunToDestination(spot->GetNearestDoorPoint(transform().position()));
    stoppingDistance(*this, 0.0f);
}

bool DarozurController::branchBreakGlass() {
    AIInteractibleObject* door = playerInteractedDoor.get();
    if (door == nullptr) {
        doorsGoBack(*this);
        return false;
    }
    if (const engine::BreakableGlass* pane = door->glassWindow.get()) RotateTowardsObject(pane->transform().position());
    // When the trip began from a search, spotting the player ends it. isInteracting is cleared so
    // that a later fitting does not start in the middle of its use.
    if (previous(*this) == AIState::Searching && PlayerFoundDetection()) {
        isInteracting = false;
        return true;
    }
    if (!PathCompleted()) {
        // If the pane cannot be reached, she gives up after 4 seconds of walking. Only her state
        // is restored then; the pane stays whole and no new destination is given here.
        if (failSafeTimer > 4.0f) doorsGoBack(*this);
        else failSafeTimer += doorsStep();
        return false;
    }
    if (!isInteracting) {
        isInteracting = true;
        setTrigger(*this, "BreakGlass");
        doorOpenCoolDown = 0.25f;
        StopAgent(true);
        armGlassTriggered += 1;
        // The threshold is drawn anew each time and is 2 or 3. A count of 1 never hurts her, 2
        // does in half of the cases, and 3 or more always does.
        if (armGlassTriggered >= engine::Random::range(2, 4)) HurtSelfWithGlassShardOnArm();
        return false;
    }
    // The quarter second starts after the BreakGlass animation has left the top state, so the pane
    // gives way at the end of her blow and not while her arm is still moving.
    if (topStateInfo.name == "BreakGlass" || doorOpenCoolDown <= 0.0f) return false;
    engine::log::info("door interacted wait");
    if (!countDown(doorOpenCoolDown)) return false;
    isInteracting = false;
    doorsGoBack(*this);
    StopAgent(false);
    // Recorded before the pane breaks; the glass itself is broken here and not when the animation
    // starts.
    if (DarozurMoodController* feelings = mood.get()) feelings->brokeFirstGlass = true;
    door->BreakGlassWindow();
    resumeAfterFitting(false);
    return false;
}

void DarozurController::SlamOnPlayerFace() {
    NPCDetectionTag* target = currentTarget.get();
    AIInteractibleObject* door = playerInteractedDoor.get();
    // Lockers are left out, and a target already on the ground is not knocked down again. The door
    // must also be within 4 units of him, measured from the door and not from her.
    if (target == nullptr || target->FellDown() || door == nullptr || door->isLocker) return;
    // Only the player can be knocked down by a door; an NPC target has no fall to play.
    if (!targetIsPlayer(*this)) return;
    DarozurAI* mind = aI.get();
    if (mind == nullptr || !mind->IsDistanceBetweenTwoPointsLess(door->transform().position(), target->transform().position(), 4.0f))
        return;
    door->BreakGlassWindow();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayDoorSlam();
    if (DarozurMoodController* feelings = mood.get()) feelings->delayBetweenBunnyJumps = 5.0f;
    // The playerController is used without a check of its own; the targetIsPlayer test above is
    // what makes sure there is one.
    target->playerController->StartFallDown(myDetectionTag);
}

// ---- scripted door uses and shutting the player in ----

void DarozurController::WaitForDoorInteract(int posToInteract, bool& isComplete) {
    isComplete = false;
    if (!isInteracting) {
        isInteracting = true;
        setTrigger(*this, "Interact");
        if (AIInteractibleObject* door = playerInteractedDoor.get(); door != nullptr && !door->childrenNodes.empty()) {
            // A negative position would become a huge unsigned number, so it is replaced by the
            // size of the list, one past the last entry, and handled as any other missing index.
            const std::size_t index = posToInteract >= 0 ? static_cast<std::size_t>(posToInteract) : door->childrenNodes.size();
            if (DynamicNode* node = at(door->childrenNodes, index, "playerInteractedDoor.childrenNodes").get()) node->UseObject();
        }
        doorOpenCoolDown = 0.25f;
        return;
    }
    if (twoBeatUse(nullptr, 0.0f, nullptr, "Interact") != UseBeat::Done) return;
    isInteracting = false;
    isComplete = true;
}

void DarozurController::RunDoorClose(engine::Ref<AIInteractibleObject> door) {
    // Point 0 of the door serves as the place to stand inside. A fitting without it makes the call
    // do nothing.
    engine::Transform* point = interactionPoint(*this, door, 0, "door.pointsOfInteraction");
    if (point == nullptr) return;
    walkToCloseFromInside(*this, door, point->position());
}

// The infirmary is shut from the room's own point, not from the door's point 0, so she walks
// further in before turning to the door.
void DarozurController::RunDoorInfirmaryClose(engine::Ref<AIInteractibleObject> door) {
    engine::Transform* point = roomPoint(*this, targetRoom(*this).get(), "targetRoom.roomPoint");
    if (door.get() == nullptr || point == nullptr) return;
    walkToCloseFromInside(*this, door, point->position());
}

void DarozurController::RunDoorLock(engine::Ref<AIInteractibleObject> door, AIState prevStates) {
    engine::Transform* point = interactionPoint(*this, door, 0, "door.pointsOfInteraction");
    if (point == nullptr) return;
    RunDoorKeyLock(door, point->position(), prevStates);
    // Must come after RunDoorKeyLock, which sets LockTheDoorFromInside. Reusing that method gives
    // the same walk, and this line alone makes her jam the door instead of turning a key.
    setState(*this, AIState::JamDoorFromInside);
}

void DarozurController::RunDoorKeyLock(engine::Ref<AIInteractibleObject> door, engine::Vector3 pointToMove, AIState prevStates) {
    if (door.get() == nullptr) return;
    playerInteractedDoor = door;
    // Where to go afterwards is decided by the caller; the current state is not saved as in the
    // other trips. branchCloseDoorFromInside passes FoundYou, since its own state would only bring
    // her back to closing the door.
    if (DarozurAI* mind = aI.get()) mind->prevState = prevStates;
    DisablePendingAnimations();
    setState(*this, AIState::LockTheDoorFromInside);
    isInteracting = false;
    isLookingAround = false;
    doorOpenCoolDown = 0.0f;
    RunToDestination(pointToMove);
    stoppingDistance(*this, 0.0f);
}

bool DarozurController::branchCloseDoorFromInside() {
    // With the target out of any room there is nobody to shut in, so the plan is dropped and she
    // chases, stopping 1 unit short again.
    if (targetRoom(*this).get() == nullptr) {
        setState(*this, AIState::FoundYou);
        stoppingDistance(*this, 1.0f);
        return true;
    }
    AIInteractibleObject* door = playerInteractedDoor.get();
    DynamicObject* leaf = doorsLeafOf(playerInteractedDoor);
    if (door == nullptr || leaf == nullptr) {
        doorsGoBack(*this);
        return false;
    }
    if (!PathCompleted()) {
        StopAgent(false);
        return false;
    }
    engine::log::info("pathfinished");
    lastTimeDetected = 0.0f;
    if (engine::Transform* point = interactionPoint(*this, playerInteractedDoor, 0, "door.pointsOfInteraction"))
        RotateTowardsObjectForward(point->forward());
    lockerToCheck = nullptr;
    // The callback must not capture anything, as twoBeatUse takes a plain function pointer; she is
    // handed in as an argument. The leaf is used once, on the first beat, and the rest of the half
    // second is waiting.
    const UseBeat beat = twoBeatUse("Interact", 0.5f, [](DarozurController& her) {
        if (DynamicObject* d = doorsLeafOf(her.playerInteractedDoor)) d->UseObject(false);
    }, nullptr);
    if (beat == UseBeat::Started) StopAgent(true);
    if (beat != UseBeat::Done) return false;
    NPCDetectionTag* target = currentTarget.get();
    // Without a target the distance is 0, which fails both jam tests below, so she does not chain
    // a door for nobody.
    const float distance = target != nullptr ? DistanceTo(target->transform().position()) : 0.0f;
    const DarozurMoodController* feelings = mood.get();
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    const bool inInfirmary = rooms != nullptr && rooms->infirmaryRoom.get() != nullptr && targetRoom(*this).get() == rooms->infirmaryRoom.get();
    // Elsewhere she needs more than 10 units of distance and at least one slam on record; in the
    // infirmary 4 units are enough. At 12 units with one slam she jams the door, at 12 with none
    // she leaves it, and at 5 in the infirmary she jams it.
    const bool jam = (distance > 10.0f && feelings != nullptr && feelings->numberOfTimesSlamedDoorOnFace >= 1) ||
                     (inInfirmary && distance >= 4.0f);
    setStateBeforeDialogue(*this, AIState::Idle);
    isInteracting = false;
    if (jam) {
        engine::log::info("Chain lock");
        RunDoorLock(playerInteractedDoor, AIState::FoundYou);
        return false;
    }
    engine::log::info("Ignore Chain lock");
    StopAgent(false);
    doorsGoBack(*this);
    if (state(*this) == AIState::Searching) PatrolToDestination(wayPointChosenLocation);
    return false;
}

namespace {

void playDoorLocked(DarozurController& her) {
    SoundManager* sounds = SoundManager::instance.get();
    AIInteractibleObject* door = her.playerInteractedDoor.get();
    if (sounds != nullptr && door != nullptr) sounds->PlayAudioAtPoint(&door->transform(), sounds->doorLocked);
    // Each lock uses up one recorded slam. With a single slam on record, the count falls to 0 and
    // she does not chain another ordinary door until it is shut on her again.
    if (DarozurMoodController* feelings = her.mood.get()) feelings->numberOfTimesSlamedDoorOnFace -= 1;
}

}  // namespace

// The common part of jamming and key locking. Ended means the target has left and she is already
// chasing; Waiting means walking, locking or a lost door; Done means the caller should now act on
// the leaf.
DarozurController::UseBeat DarozurController::lockFromInside() {
    if (targetRoom(*this).get() == nullptr) {
        setState(*this, AIState::FoundYou);
        stoppingDistance(*this, 1.0f);
        if (!PathCompleted()) isInteracting = false;
        return UseBeat::Ended;
    }
    AIInteractibleObject* door = playerInteractedDoor.get();
    if (door == nullptr || door->dynamicObj.get() == nullptr) {
        doorsGoBack(*this);
        return UseBeat::Waiting;
    }
    if (!PathCompleted()) return UseBeat::Waiting;
    lastTimeDetected = 0.0f;
    RotateTowardsObject(door->transform().position());
    lockerToCheck = nullptr;
    const UseBeat beat = twoBeatUse("LockDoor", 1.0f, [](DarozurController& her) { sweetLine(her, 21); }, nullptr);
    if (beat == UseBeat::Started) StopAgent(true);
    return beat;
}

bool DarozurController::branchJamDoorFromInside() {
    const UseBeat beat = lockFromInside();
    if (beat == UseBeat::Ended) return true;
    if (beat != UseBeat::Done) return false;
    // No null check is needed: lockFromInside returns Done only after it has found both the door
    // and its leaf in the same call.
    DynamicObject* leaf = doorsLeafOf(playerInteractedDoor);
    // The door may have been opened again during the one-second wait. She then neither jams it nor
    // plays the lock sound, and her slam count stays, but she goes back to her earlier state all
    // the same.
    if (!leaf->isOpened) {
        playDoorLocked(*this);
        leaf->JamDoor();
    }
    setStateBeforeDialogue(*this, AIState::Idle);
    isInteracting = false;
    doorsGoBack(*this);
    return false;
}

bool DarozurController::branchLockTheDoorFromInside() {
    const UseBeat beat = lockFromInside();
    if (beat == UseBeat::Ended) return true;
    if (beat != UseBeat::Done) return false;
    DynamicObject* leaf = doorsLeafOf(playerInteractedDoor);
    playDoorLocked(*this);
    leaf->KeyLockTheDoor();
    leaf->SetOnceUnlocked();
    setStateBeforeDialogue(*this, AIState::Idle);
    isInteracting = false;
    // The room just locked becomes the helping room, which is the one IsDoorCanBeInteracted lets
    // her unlock on errands. She then gets the Infirmary key and goes to her teasing spot, without
    // going back to the earlier state.
    helpingRoom = targetRoom(*this).get();
    if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->SpawnKeyOnNareiStolen(13, "Infirmary");
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    if (engine::Transform* point = roomPoint(*this, rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr, "infirmaryRoom.roomPoint"))
        GoToTeasingWaitSpotInRoom(point->position());
    return false;
}

void DarozurController::CloseTheDoorAndKeyLock() {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
    if (infirmary == nullptr) return;
    if (AIInteractibleObject* door = at(infirmary->door, 0, "infirmaryRoom.door").get()) door->CloseTheDoorAndKeyLock();
}

// Uses the leaf rather than closing it outright, so it should be scheduled only for a door that
// stands open. branchSetStringTrap reaches it by name through callLater, after checking just that.
void DarozurController::CloseDoor() {
    AIRoom* room = currentRoomToTrap.get();
    if (room == nullptr) return;
    if (DynamicObject* leaf = doorsLeafOf(at(room->door, 0, "currentRoomToTrap.door"))) leaf->UseObject(false);
}

// ---- locking him in from outside, and opening the infirmary for him ----

void DarozurController::GoOutSideAndLockThePlayer() {
    // Index 1 of the waiting points is the spot outside from which she locks him in. It is looked
    // up first, so a room without it leaves her sounds, state and walk untouched.
    AIRoom* his = targetRoom(*this).get();
    engine::Transform* point = his != nullptr ? at(his->pointsForWaitingPlayer, 1, "targetRoom.pointsForWaitingPlayer").get() : nullptr;
    if (point == nullptr) return;
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->KnowsForced = true;
    stoppingDistance(*this, 0.0f);
    setState(*this, AIState::GoOutAndLockTheDoor);
    RunToDestination(point->position());
    setBool(*this, "pointFoward", false);
}

void DarozurController::SpawnOutSideRoomAndLockThePlayer() {
    AIRoom* his = targetRoom(*this).get();
    engine::Transform* point = his != nullptr ? at(his->pointsForWaitingPlayer, 1, "targetRoom.pointsForWaitingPlayer").get() : nullptr;
    if (point == nullptr) return;
    gameObject().setActive(true);
    engine::NavMeshAgent* agent = playerAgent.get();
    // The agent is switched off while she is moved by hand, as an active one would hold on to its
    // own position; switched on again, it starts from the new place. GoOutSideAndLockThePlayer
    // then sends her to that same point, so she arrives almost at once.
    if (agent != nullptr) agent->setEnabled(false);
    transform().setPosition(point->position());
    if (agent != nullptr) agent->setEnabled(true);
    isActive = true;
    if (agent != nullptr && agent->enabled()) agent->setIsStopped(false);
    GoOutSideAndLockThePlayer();
}

bool DarozurController::branchGoOutAndLockTheDoor() {
    enemyKnows = true;
    playerKnows = true;
    // The flag makes the locking happen once, although this branch keeps running. After that she
    // just stands there and turns to face him.
    if (PathCompleted() && !isDoorCloseTriggered) {
        isDoorCloseTriggered = true;
        if (AIRoom* his = targetRoom(*this).get())
            if (AIInteractibleObject* door = at(his->door, 0, "targetRoom.door").get()) door->CloseTheDoorAndKeyLock();
        dontLookForced = false;
        StopAgent(true);
    }
    if (NPCDetectionTag* target = currentTarget.get()) RotateTowardsObject(target->transform().position());
    return false;
}

void DarozurController::OpenTheDoorForPlayer() {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr;
    // Index 3 is looked up on the infirmary itself and not on the target's room. Clearing
    // isInteracting readies the two beats in branchOpenTheDoorForPlayer.
    engine::Transform* point =
        infirmary != nullptr ? at(infirmary->pointsForWaitingPlayer, 3, "infirmaryRoom.pointsForWaitingPlayer").get() : nullptr;
    if (point == nullptr) return;
    stoppingDistance(*this, 0.0f);
    isInteracting = false;
    setState(*this, AIState::OpenTheDoorForPlayer);
    PatrolToDestination(point->position());
}

bool DarozurController::branchOpenTheDoorForPlayer() {
    DarozurFacialControl* face = facial.get();
    // She also waits for her current line to end, so the handle is not tried while she is still
    // speaking. The door opens on the second beat, a quarter of a second after the Interact
    // animation starts.
    if (!PathCompletedAccurate() || (face != nullptr && face->IsPlaying())) return false;
    StopAgent(true);
    if (twoBeatUse("Interact", 0.25f, nullptr, nullptr) != UseBeat::Done) return false;
    StopAgent(false);
    dontLookForced = false;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    if (AIRoom* infirmary = rooms != nullptr ? rooms->infirmaryRoom.get() : nullptr)
        if (DynamicObject* leaf = doorsLeafOf(at(infirmary->door, 0, "infirmaryRoom.door"))) leaf->UnlockTheDoorAndOpen(true);
    voiceLine(*this, 32);
    isInteracting = false;
    setState(*this, AIState::FoundYou);
    return false;
}

// ---- switches and power ----

bool DarozurController::IsSwitchCanBeInteracted(engine::Ref<AIRoom> room) {
    AIRoom* r = room.get();
    AIInteractibleObject* fitting = r != nullptr ? r->lightSwitch.get() : nullptr;
    if (fitting == nullptr || r->roomType != RoomType::ClassRoom) return false;
    const engine::Vector3 where = fitting->transform().position();
    DarozurAI* mind = aI.get();
    if (mind != nullptr && mind->playerLookingAtPoint(currentTarget, where)) return false;
    // Draws 0 to 24 of 0 to 99 pass, one call in four. The draw is made again on each call, so
    // asking often makes a yes more likely over time.
    if (engine::Random::range(0, 100) > 24) return false;
    const LightSwitch* lights = fitting->lightSwitch.get();
    // Lights that are already off are refused, because using the switch would turn them on.
    return DistanceTo(where) < 10.0f && lights != nullptr && lights->isOn;
}

namespace {

/// The shared start of her trips to a switch or lever; null when the level leaves out its stand point.
engine::Transform* switchStart(DarozurController& her, const engine::Ref<AIInteractibleObject>& fitting) {
    engine::Transform* point = interactionPoint(her, fitting, 0, "lightswitch.pointsOfInteraction");
    if (point == nullptr) return nullptr;
    her.playerInteractedDoor = fitting;
    her.DisablePendingAnimations();
    her.isLookingAround = false;
    return point;
}

}  // namespace

void DarozurController::RunSwitchOffLights(engine::Ref<AIInteractibleObject> lightswitch) {
    // The point is checked before the current state is saved, so a missing one changes nothing. It
    // also means the same lookup inside switchStart cannot fail, and its result is used below
    // unchecked.
    if (interactionPoint(*this, lightswitch, 0, "lightswitch.pointsOfInteraction") == nullptr) return;
    isInteracting = false;
    setPrevious(*this, state(*this));
    engine::Transform* point = switchStart(*this, lightswitch);
    setState(*this, AIState::InteractingWithSwitch);
    RunToDestination(point->position());
    stoppingDistance(*this, 0.0f);
}

// Unlike RunSwitchOffLights it saves no earlier state and walks rather than runs; the attempt has
// its own state and does not lead back through this method.
void DarozurController::RunFakeSwitchOffLights(engine::Ref<AIInteractibleObject> lightswitch) {
    engine::Transform* point = switchStart(*this, lightswitch);
    if (point == nullptr) return;
    isInteracting = false;
    setState(*this, AIState::TrySwitchingOnPower);
    PatrolToDestination(point->position());
    stoppingDistance(*this, 0.0f);
}

void DarozurController::RunBreakerShieldOpening(engine::Ref<AIInteractibleObject> lightswitch) {
    engine::Transform* point = switchStart(*this, lightswitch);
    if (point == nullptr) return;
    setState(*this, AIState::TryOpeningBreakerShield);
    PatrolToDestination(point->position());
    stoppingDistance(*this, 0.0f);
}

void DarozurController::RunPowerShutDown(engine::Ref<AIInteractibleObject> powerSwitch) {
    if (interactionPoint(*this, powerSwitch, 0, "lightswitch.pointsOfInteraction") == nullptr) return;
    // Saved before ShutDownPower is set, as workSwitch returns to it and branchShutDownPower then
    // chooses her next walk by it.
    setPrevious(*this, state(*this));
    engine::Transform* point = switchStart(*this, powerSwitch);
    setState(*this, AIState::ShutDownPower);
    RunToDestination(point->position());
    stoppingDistance(*this, 0.0f);
}

namespace {

/// Not arrived yet: a door in her way makes her drop the errand and go after the target.
bool dropErrandAtDoor(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    // DetectDoor is asked only whether a door is there; the door itself is not opened. The result
    // is true when the errand has been dropped and she is already on her way to the target.
    if (mind == nullptr || mind->DetectDoor(false).get() == nullptr) return false;
    setState(her, AIState::FoundYou);
    if (NPCDetectionTag* target = her.currentTarget.get()) {
        her.attackTarget = &target->gameObject();
        her.PatrolToDestination(target->transform().position());
    }
    return true;
}

}  // namespace

// Returns true on the single call in which the work ends. By then her earlier state is back, so
// callers may read state(*this) to see what to resume. `use` is run once, on the first beat.
bool DarozurController::workSwitch(void (*use)(DarozurController&)) {
    if (!PathCompleted()) {
        dropErrandAtDoor(*this);
        return false;
    }
    lockerToCheck = nullptr;
    if (isInteracting) engine::log::info("door cooldown");
    const UseBeat beat = twoBeatUse("Interact", 0.25f, use, "Interact");
    if (beat == UseBeat::Started) StopAgent(true);
    if (beat != UseBeat::Done) return false;
    setStateBeforeDialogue(*this, AIState::Idle);
    isInteracting = false;
    doorsGoBack(*this);
    return true;
}

bool DarozurController::branchInteractingWithSwitch() {
    const bool done = workSwitch([](DarozurController& her) {
        AIInteractibleObject* fitting = her.playerInteractedDoor.get();
        if (LightSwitch* lights = fitting != nullptr ? fitting->lightSwitch.get() : nullptr) lights->UseObject();
    });
    // The walk to the switch replaced the search destination, so it has to be given again; other
    // states get no new walk here.
    if (done && state(*this) == AIState::Searching) PatrolToDestination(wayPointChosenLocation);
    return false;
}

bool DarozurController::branchShutDownPower() {
    const bool done = workSwitch([](DarozurController& her) {
        AIInteractibleObject* fitting = her.playerInteractedDoor.get();
        if (DynamicObject* lever = fitting != nullptr ? fitting->powerSwitch.get() : nullptr) lever->UseObject(false);
    });
    if (!done) return false;
    DarozurMoodController* feelings = mood.get();
    // A scripted task overrides the restored state: she returns to the place she waited in before,
    // whatever she was doing when the trip began.
    if (hasTask) {
        if (feelings != nullptr) feelings->SetCooldownForPowerOut();
        slowDownType = SlowDownType::GoBackToOrignalWaitingSpot;
        MoveToCertainLocation(lastPosition);
        return false;
    }
    switch (state(*this)) {
    case AIState::Searching: PatrolToDestination(wayPointChosenLocation); break;
    // Both hiding states start their hiding over, since the trip took her out of the room or
    // locker. The cooldown is set first, so the power trip is not chosen again straight away.
    case AIState::WaitInsideRoom:
        if (feelings != nullptr) feelings->SetCooldownForPowerOut();
        WaitForAmbushInsideRoom();
        break;
    case AIState::HideInsideLocker:
        if (feelings != nullptr) feelings->SetCooldownForPowerOut();
        HideInsideLockerCurrentRoom();
        break;
    default: break;
    }
    return false;
}

// ---- string traps ----

engine::Ref<AIRoom> DarozurController::FindRoomToTrap(int) {
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    if (rooms == nullptr) return nullptr;
    std::vector<engine::Ref<AIRoom>> candidates;
    for (const engine::Ref<AIRoom>& ref : rooms->rooms) {
        const AIRoom* room = ref.get();
        if (room == nullptr || room->roomType != RoomType::ClassRoom || room->trapPoint.get() == nullptr || room->hasTrapInstalled)
            continue;
        // Only the first door of a room is judged. It must be unlocked, and its pane must exist
        // and still be whole; a room with no door at all is passed over.
        const AIInteractibleObject* first = room->door.empty() ? nullptr : room->door[0].get();
        const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
        const engine::BreakableGlass* pane = first != nullptr ? first->glassWindow.get() : nullptr;
        if (leaf == nullptr || leaf->isLocked || pane == nullptr || pane->isBroken()) continue;
        candidates.push_back(ref);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
}

void DarozurController::GoAndTrapRoom(engine::Ref<AIRoom> roomToTrap) {
    AIRoom* room = roomToTrap.get();
    const engine::Transform* point = room != nullptr ? room->trapPoint.get() : nullptr;
    if (point == nullptr) {
        logMissingOnce("roomToTrap.trapPoint");
        return;
    }
    const DynamicObject* first = doorsLeafOf(at(room->door, 0, "roomToTrap.door"));
    // Noted before she touches the door. branchSetStringTrap compares it with the door's state at
    // the end, to tell whether she opened it herself and should shut it.
    doorWasOpened = first != nullptr && first->isOpened;
    isInteracting = false;
    currentRoomToTrap = roomToTrap;
    setState(*this, AIState::SetStringTrap);
    RunToDestination(point->position());
}

void DarozurController::SpawnTrapInRoom(engine::Ref<AIRoom> room) {
    AIRoom* r = room.get();
    engine::Transform* point = r != nullptr ? r->trapPoint.get() : nullptr;
    const engine::GameObject* rope = trapString.get();
    if (point == nullptr || rope == nullptr) {
        logMissingOnce(point == nullptr ? "room.trapPoint" : "trapString");
        return;
    }
    engine::GameObject& copy = layRope(*rope, *point);
    StringTrap* trap = copy.getComponentInChildren<StringTrap>(true);
    // Rope and room are tied both ways: the trap knows its room, and the room keeps the copy and
    // the flag that takes it out of FindRoomToTrap.
    if (trap != nullptr) trap->roomTrapped = room;
    r->hasTrapInstalled = true;
    r->classRoomTrap = &copy;
    if (DarozurMoodController* feelings = mood.get()) feelings->SetTrappingInBetweenDelay();
    // During a task the gas is armed without a draw; armGas is not even called then. Otherwise
    // keys, anger and chance decide.
    armBottle(trap, hasTask || armGas(*this));
}

void DarozurController::GoAndTrapHallway() {
    const CustomTag* tile = lastFloorTag.get();
    // The rope point is the third position of the floor tile she last stood on. A tile without one
    // makes the call log and leave her state alone.
    const engine::Transform* point = tile != nullptr ? tile->positions[2].get() : nullptr;
    if (point == nullptr) {
        logMissingOnce("lastFloorTag.positions[2]");
        return;
    }
    isInteracting = false;
    setState(*this, AIState::SetTrapHallway);
    RunToDestination(point->position());
}

void DarozurController::SpawnTrapOnHallWay() {
    const CustomTag* tile = lastFloorTag.get();
    engine::Transform* point = tile != nullptr ? tile->positions[2].get() : nullptr;
    const engine::GameObject* rope = trapStringLong.get();
    if (point == nullptr || rope == nullptr) {
        logMissingOnce(point == nullptr ? "lastFloorTag.positions[2]" : "trapStringLong");
        return;
    }
    engine::GameObject& copy = layRope(*rope, *point);
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    // Hall traps are kept on the main hall under the tile's Tag, so each stretch of floor has its
    // own entry. The rope is laid even if there is no main hall to record it.
    if (AIRoom* hall = rooms != nullptr ? rooms->mainHallRoom.get() : nullptr) hall->SetHallTrap(tile->Tag, &copy);
    if (DarozurMoodController* feelings = mood.get()) feelings->SetTrappingInBetweenDelay();
    armBottle(copy.getComponentInChildren<StringTrap>(true), armGas(*this));
}

namespace {

void headFor(DarozurController& her, engine::Vector3 point) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    // Works on the agent directly and leaves her state alone, so it can be called on every pass. A
    // disabled agent cannot take a destination and is skipped.
    if (agent == nullptr || !agent->enabled()) return;
    agent->setDestination(point);
    agent->setStoppingDistance(0.0f);
    agent->setSpeed(her.runSpeed);
}

}  // namespace

// The order of the checks is the order of importance: a target too close, then work at the trap
// point, then spotting him, then a power trip, then a door in the way, and last the walk itself.
// Each of the earlier ones ends the call.
bool DarozurController::branchSetStringTrap() {
    AIRoom* room = currentRoomToTrap.get();
    const engine::Transform* point = room != nullptr ? room->trapPoint.get() : nullptr;
    if (point == nullptr) {
        logMissingOnce("currentRoomToTrap.trapPoint");
        setState(*this, AIState::Searching);
        return false;
    }
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    DarozurMoodController* feelings = mood.get();
    if (mind != nullptr && target != nullptr && mind->GetPlayerDistance() < 4.0f) {
        hasTask = false;
        if (feelings != nullptr) feelings->SetTrappingInBetweenDelay();
        dontLookForced = false;
        setState(*this, AIState::Investigating);
        PatrolToDestination(target->transform().position());
        // A running countdown means the tying animation may be under way, and it has to be broken
        // off; otherwise no cancel is sent.
        if (doorOpenCoolDown > 0.0f) setTrigger(*this, "CancelTrap");
        // The rope was never tied: the next trip starts the setting over.
        isInteracting = false;
        return true;
    }
    // Finishing a path is not enough, since the last path may have led to a door. She must also be
    // within half a unit of the trap point before she kneels to it.
    if (PathCompletedAccurate() && DistanceTo(point->position()) < 0.5f) {
        // Holds back her looking around while she ties the rope. Each way out of this part must
        // set it to false again, or it would stay in force in the next state.
        dontLookForced = true;
        if (!isInteracting) {
            // Triggers left over from the walk are dropped before SetTrap is fired, so that an old
            // one does not play over it.
            ResetAllTriggers();
            isInteracting = true;
            StopAgent(true);
            doorOpenCoolDown = 5.0f;
            RotateTowardsObjectForward(point->right());
            setTrigger(*this, "SetTrap");
            return false;
        }
        if (!countDown(doorOpenCoolDown)) return false;
        StopAgent(false);
        dontLookForced = false;
        setStateBeforeDialogue(*this, AIState::Idle);
        isInteracting = false;
        SpawnTrapInRoom(currentRoomToTrap);
        const DynamicObject* first = doorsLeafOf(at(room->door, 0, "currentRoomToTrap.door"));
        // True only if the door was shut when she set out and is open now, that is, if she or
        // someone else opened it meanwhile. A door found open stays open, so the room looks as it
        // did before.
        const bool leaveItClosed = !doorWasOpened && first != nullptr && first->isOpened;
        if (!hasTask) {
            if (leaveItClosed) {
                if (const engine::Transform* back = room->returnPoint.get()) PatrolToDestination(back->position());
                else logMissingOnce("currentRoomToTrap.returnPoint");
                // The delay gives her a moment to move off towards the return point before the
                // leaf swings. On a task she leaves by a longer move and the door waits half a
                // second.
                callLater("CloseDoor", 0.25f);
            }
            setState(*this, AIState::Searching);
        } else {
            slowDownType = SlowDownType::GoBackToOrignalWaitingSpot;
            MoveToCertainLocation(lastPosition);
            if (leaveItClosed) callLater("CloseDoor", 0.5f);
        }
        return false;
    }
    if (target != nullptr && !target->FellDown() && !target->ISSTUNNED() && PlayerFoundDetection()) {
        slowDownType = SlowDownType::Normal;
        dontLookForced = false;
        return true;
    }
    if (feelings != nullptr && feelings->CanGoToPowerRoom()) {
        dontLookForced = false;
        cancelLookAround(*this);
        startPowerTrip(*this);
        return true;
    }
    // Without a mind the door from before is kept, so the check below may judge an older one. In
    // this state IsDoorCanBeInteracted accepts closed doors, and RunDoorCheckUp saves
    // SetStringTrap as the state to come back to.
    if (mind != nullptr) playerInteractedDoor = mind->DetectDoor(false);
    if (IsDoorCanBeInteracted(playerInteractedDoor)) {
        RunDoorCheckUp(playerInteractedDoor);
        return true;
    }
    // Given again on every pass. This is what sets her walking again after a door, since
    // resumeAfterFitting restores this state without a destination.
    headFor(*this, point->position());
    return false;
}

bool DarozurController::branchSetTrapHallway() {
    // The tile is read afresh on each call, so the point can change while she walks onto another
    // tile. SpawnTrapOnHallWay reads it once more when the rope is laid.
    const CustomTag* tile = lastFloorTag.get();
    const engine::Transform* point = tile != nullptr ? tile->positions[2].get() : nullptr;
    if (point == nullptr) {
        logMissingOnce("lastFloorTag.positions[2]");
        setState(*this, AIState::Searching);
        return false;
    }
    NPCDetectionTag* target = currentTarget.get();
    if (PathCompletedAccurate() && DistanceTo(point->position()) < 0.5f) {
        dontLookForced = true;
        if (!isInteracting) {
            isInteracting = true;
            StopAgent(true);
            doorOpenCoolDown = 5.0f;
            // Faces along the world's forward axis and not the point's own, unlike the classroom
            // trap, which uses the point's right side.
            RotateTowardsObjectForward(engine::Vector3::forward());
            setTrigger(*this, "SetTrap");
            return false;
        }
        if (!countDown(doorOpenCoolDown)) return false;
        StopAgent(false);
        dontLookForced = false;
        setStateBeforeDialogue(*this, AIState::Idle);
        isInteracting = false;
        SpawnTrapOnHallWay();
        GoDoHallwayAmbush();
        return false;
    }
    // Fallen and stunned are treated alike. In the hall she leaves for the power room only while
    // he is down; when he is up, seeing him ends the trapping.
    const bool down = target != nullptr && (target->FellDown() || target->ISSTUNNED());
    DarozurMoodController* feelings = mood.get();
    if (down && feelings != nullptr && feelings->CanGoToPowerRoom()) {
        dontLookForced = false;
        cancelLookAround(*this);
        startPowerTrip(*this);
        return true;
    }
    if (target != nullptr && !down && PlayerFoundDetection()) {
        slowDownType = SlowDownType::Normal;
        dontLookForced = false;
        return true;
    }
    headFor(*this, point->position());
    return false;
}

// Registers fields and methods under text names. callLater finds "CloseDoor" by such a name, so
// renaming a method in code must not change the string without changing its users too.
void DarozurController::describeDoors(engine::TypeInfo<DarozurController>& t) {
    t.field("timeBeforeNareiLoosePatience", &DarozurController::timeBeforeNareiLoosePatience);
    t.field("numOfTimeKicks", &DarozurController::numOfTimeKicks);
    t.field("delayBetweenKicks", &DarozurController::delayBetweenKicks);
    t.field("failSafeTimer", &DarozurController::failSafeTimer);
    t.field("armGlassTriggered", &DarozurController::armGlassTriggered);
    t.field("currentRoomToTrap", &DarozurController::currentRoomToTrap);
    t.field("isDoorCloseTriggered", &DarozurController::isDoorCloseTriggered);
    t.field("trapString", &DarozurController::trapString);
    t.field("trapStringLong", &DarozurController::trapStringLong);
    t.field("harrassRoom", &DarozurController::harrassRoom);
    t.field("timerToFollowTutorial", &DarozurController::timerToFollowTutorial);
    t.method("RunDoorClose", &DarozurController::RunDoorClose);
    t.method("RunDoorInfirmaryClose", &DarozurController::RunDoorInfirmaryClose);
    t.method("CloseDoor", &DarozurController::CloseDoor);
    t.method("TryBreakGlass", &DarozurController::TryBreakGlass);
    t.method("RunBreakGlass", &DarozurController::RunBreakGlass);
    t.method("IsSwitchCanBeInteracted", &DarozurController::IsSwitchCanBeInteracted);
    t.method("RunSwitchOffLights", &DarozurController::RunSwitchOffLights);
    t.method("RunFakeSwitchOffLights", &DarozurController::RunFakeSwitchOffLights);
    t.method("RunBreakerShieldOpening", &DarozurController::RunBreakerShieldOpening);
    t.method("FindRoomToTrap", &DarozurController::FindRoomToTrap);
    t.method("GoAndTrapRoom", &DarozurController::GoAndTrapRoom);
    t.method("GoAndTrapHallway", &DarozurController::GoAndTrapHallway);
    t.method("SpawnTrapOnHallWay", &DarozurController::SpawnTrapOnHallWay);
    t.method("GoOutSideAndLockThePlayer", &DarozurController::GoOutSideAndLockThePlayer);
    t.method("NowWaitOutSideRoom", &DarozurController::NowWaitOutSideRoom);
    t.method("WaitForAmbush", &DarozurController::WaitForAmbush);
    t.method("GoToHoldDoorPos", &DarozurController::GoToHoldDoorPos);
    t.method("GetScaredBySound", &DarozurController::GetScaredBySound);
    t.method("StopActingDarozur", &DarozurController::StopActingDarozur);
    t.method("HurtSelfWithGlassShardOnArm", &DarozurController::HurtSelfWithGlassShardOnArm);
    t.method("PlayerStillInOffice", &DarozurController::PlayerStillInOffice);
    t.method("HideBehindDesk", &DarozurController::HideBehindDesk);
    // GoToTeasingWaitSpotInRoom is overloaded, so its address alone is ambiguous; the cast picks
    // the version that takes a point.
    t.method("GoToTeasingWaitSpotInRoom", static_cast<void (DarozurController::*)(engine::Vector3)>(&DarozurController::GoToTeasingWaitSpotInRoom));
}

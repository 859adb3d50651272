// What she sees: her view cone, see distances, her choice of target, her floor tile and the player's locker.
#include <algorithm>
#include <iterator>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

// Tests direction only, not distance or cover. The value grows with the cosine, not with the
// angle: 0 straight ahead, 90 at the side and 180 behind. With `FOVAngle` 90 the limit is 45,
// which needs a dot product of at least 0.5, so she sees 60 degrees to each side. With 180 the
// limit is 90 and she sees the full half in front. Keep this in mind when tuning the field.
bool inCone(const DarozurController& her, const engine::Transform& head, engine::Vector3 point) {
    const engine::Vector3 toPoint = (point - head.position()).normalized();
    const float offFacing = (1.0f - engine::Vector3::dot(head.forward(), toPoint)) * 90.0f;
    // The cap keeps half the angle just under 180, so a point exactly behind her stays out even
    // with a field of 360.
    return std::min(her.FOVAngle, 359.9999f) / 2.0f >= offFacing;
}

// Without a head transform the cone starts from her body's origin and follows its facing.
const engine::Transform& headOf(DarozurController& her) {
    const engine::Transform* head = her.headPos.get();
    return head != nullptr ? *head : her.transform();
}

}  // namespace

bool DarozurController::isInNpcFOV() { return isInNpcFOV(currentTarget); }

// An empty reference counts as out of view. The other forms give the same answer, for the current
// target or for a plain transform.
bool DarozurController::isInNpcFOV(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && inCone(*this, headOf(*this), who->transform().position());
}

bool DarozurController::isInNpcFOVObject(engine::Ref<engine::Transform> objectInView) {
    const engine::Transform* point = objectInView.get();
    return point != nullptr && inCone(*this, headOf(*this), point->position());
}

// Only the cone is tested. IsInViewRange is the one that adds distance and the mind's own
// detection test.
bool DarozurController::isDetected(engine::Ref<NPCDetectionTag> npc) { return isInNpcFOV(npc); }

bool DarozurController::isInSeeDistance(engine::Ref<NPCDetectionTag> npc) { return isInSeeDistance(npc, seeDistance); }

// `distance` matters only for a player. A target of another type, or one without its controller,
// is measured against `seeDistance` whatever the caller passed.
bool DarozurController::isInSeeDistance(engine::Ref<NPCDetectionTag> npc, float distance) {
    NPCDetectionTag* who = npc.get();
    DarozurAI* mind = aI.get();
    if (who == nullptr || mind == nullptr) return false;
    const float d = mind->GetPlayerDistance(npc);
    const PlayerController* player = who->type == NPCType::Player ? who->playerController.get() : nullptr;
    if (player == nullptr) return d <= seeDistance;
    const bool crouching = player->state == 1;
    // A crouching player is seen only within `crouchSeeDistance`. If the limits were 20 and 6, a
    // player at 12 would be seen standing but not crouching, and one at 5 would be seen either
    // way.
    return (d <= distance && !crouching) || d <= crouchSeeDistance;
}

// Joins the three tests that a sighting also needs in Searching and in PlayerFoundDetection.
bool DarozurController::IsInViewRange(engine::Ref<NPCDetectionTag> npc) {
    DarozurAI* mind = aI.get();
    return mind != nullptr && isInNpcFOV(npc) && isInSeeDistance(npc) && mind->PlayerCanDetectAI(npc);
}

// Starts an engagement without testing the view cone: within 8 the mind's detection test is
// enough, even when the target is behind her.
void DarozurController::CanSeePlayerInRange() {
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return;
    if (!mind->DistanceReachedPlayerAndAI(8.0f) || !mind->PlayerCanDetectAI(currentTarget)) return;
    setState(*this, AIState::FoundYou);
    if (mind->playerLookingAt())
        if (DarozurFacialControl* face = facial.get()) face->FoundYou(false);
    attackTarget = &target->gameObject();
    PatrolToDestination(target->transform().position());
}

bool DarozurController::CheckPlayerAroundCircle(std::string) {
    // The sphere is centred one unit above her origin, which keeps it around her body instead of
    // half below her feet.
    const engine::Vector3 centre = transform().position() + engine::Vector3::up();
    for (const engine::Collider* collider : engine::Physics::overlapSphere(centre, 1.5f, detectMask))
        if (collider->gameObject().tag() == "Player") return true;
    return false;
}

// Without her mind the answer is 0, which a caller cannot tell from standing right at the target.
float DarozurController::GetDistanceBetweenPlayer() {
    DarozurAI* mind = aI.get();
    return mind != nullptr ? mind->GetPlayerDistance(currentTarget) : 0.0f;
}

float DarozurController::GetLastTimeDetected() { return lastTimeDetected; }

bool DarozurController::NotSeenSinceSomeTime() { return lastTimeDetected > maxTimeBeforeLoseSight; }

// Gives the nearest candidate she can see, and empty when there is none. `npcDetected` must have
// been filled by RefreshNPCDetectionTags. As a side effect it can switch her target and her state.
engine::Ref<NPCDetectionTag> DarozurController::npcsDetectedInViews() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return nullptr;
    engine::Ref<NPCDetectionTag> nearest;
    float best = 1000.0f;
    for (const engine::Ref<NPCDetectionTag>& candidate : npcDetected) {
        NPCDetectionTag* who = candidate.get();
        // The list can hold empty references, because the refresh copies them along.
        if (who == nullptr || !who->isActive) continue;
        if (!isInNpcFOV(candidate) || !isInSeeDistance(candidate)) continue;
        engine::log::info("npc that are in see range : " + who->gameObject().name());
        if (!mind->PlayerCanDetectAI(candidate)) continue;
        // A relaxed character who is not the senpai is returned at once, without comparing
        // distances and without the change of target below. The order of the list therefore
        // matters.
        if (!who->IsSenpai() && who->IsRelaxed()) return candidate;
        engine::log::info("npc that can be detected : " + who->gameObject().name());
        const float d = mind->GetPlayerDistance(candidate);
        // Of two at the same distance the earlier one in the list stays. A candidate at 1000 or
        // more is not chosen.
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    // Only a character actually found sends her off her engagement; seeing nobody this step keeps it.
    if (nearest.get() != nullptr && nearest.get() != currentTarget.get() && stateIn(*this, AIState::FoundYou, AIState::Attacking)) {
        // She takes the new target but walks to `lastPlayerPos`, which this method does not
        // update.
        currentTarget = nearest;
        setState(*this, AIState::Investigating);
        PatrolToDestination(lastPlayerPos);
    }
    return nearest;
}

void DarozurController::RefreshNPCDetectionTags() {
    // Emptied before the registry is looked up, so without a registry she has no candidates
    // instead of old ones.
    npcDetected.clear();
    const NPCTagManager* registry = NPCTagManager::instance.get();
    if (registry == nullptr) return;
    const std::string& own = gameObject().name();
    for (const engine::Ref<NPCDetectionTag>& tag : registry->npcTags) {
        const NPCDetectionTag* who = tag.get();
        // She leaves herself out by object name, so another character with the same name is left
        // out too.
        if (who != nullptr && who->gameObject().name() == own) continue;
        npcDetected.push_back(tag);
    }
}

// Finds the floor tile under her feet, which the window and camera checks read. If no tagged floor
// is touched, the previous tile stays.
void DarozurController::CheckFloorTile() {
    const engine::Transform* feet = ground.get();
    if (feet == nullptr) return;
    for (engine::Collider* collider : engine::Physics::overlapSphere(feet->position(), 0.2f)) {
        engine::GameObject& object = collider->gameObject();
        if (object.tag() != "Floor") continue;
        // Read again on each turn because the loop may just have changed it. When she touches two
        // tagged tiles, the one that comes last in the result is kept.
        const CustomTag* last = lastFloorTag.get();
        if (last != nullptr && &last->gameObject() == &object) continue;
        if (CustomTag* tile = object.getComponent<CustomTag>()) lastFloorTag = tile;
    }
}

void DarozurController::CheckIfPlayerInLocker() {
    NPCDetectionTag* target = currentTarget.get();
    const PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
    if (player != nullptr && target->IsInLocker()) {
        // A player in a locker without a known reference leaves the earlier `lockerToCheck` in
        // place. It is cleared only when the target is no player or is outside a locker.
        if (player->currentLocker.get() != nullptr) lockerToCheck = player->currentLocker;
        return;
    }
    lockerToCheck = nullptr;
}

bool DarozurController::CheckOutsideRoomFlag() {
    PlayerController* player = playerOf(*this);
    // Two empty references count as equal: with no `helpingRoom` set and the player outside no
    // room, the answer is true.
    return player != nullptr && player->GetOutSideRoom().get() == helpingRoom.get();
}

// ---- what she does on a sighting ----

namespace {

float sensesFixedStep() { return engine::Time::fixedDeltaTime(); }

/// The common tail of the detection starters: she has revealed herself and talks before she goes on.
void enterDialogueBeforeFoundYou(DarozurController& her) {
    // The dialogue state is entered first and `stateBeforeDialogue` written after it, so FoundYou
    // is the value that stands.
    her.playerKnows = true;
    setPace(her, her.patrolSpeed);
    setState(her, AIState::Dialogue);
    if (DarozurAI* mind = her.aI.get()) mind->stateBeforeDialogue = AIState::FoundYou;
}

// Goes ahead of each starter below, and acts only when she is both in nightmare form and
// invisible.
void vanishIfInvisible(DarozurController& her) {
    if (her.nightmare && her.turnedInvisible) her.DisapearHerSelf();
}

/// The bunny body turns furious at the sight of the exit key (id 10) in the player's hand.
void furyAtExitKey(DarozurController& her) {
    if (!her.yangirebunny) return;
    const PlayerController* player = targetIsPlayer(her) ? her.currentTarget.get()->playerController.get() : nullptr;
    if (player != nullptr && player->currentKeyIdInHand == 10)
        if (DarozurMoodController* feelings = her.mood.get()) feelings->angerLevel = 100;
}

/// Steps up to the target: `FoundYou`, the found-you line when faced, and a walk to it.
void closeInOnTarget(DarozurController& her) {
    // The state and the voice line do not depend on the target reference. Only the attack target
    // and the walk need it.
    NPCDetectionTag* target = her.currentTarget.get();
    setState(her, AIState::FoundYou);
    if (targetFacesHer(her))
        if (DarozurFacialControl* voice = her.facial.get()) voice->FoundYou(false);
    if (target == nullptr) return;
    her.attackTarget = &target->gameObject();
    her.PatrolToDestination(target->transform().position());
}

}  // namespace

// The calmest of the three starters: it turns the "CrazyLook" pose off and neither halts nor turns
// her.
void DarozurController::DetectPlayer() {
    vanishIfInvisible(*this);
    playerKnows = true;
    setBool(*this, "CrazyLook", false);
    if (DarozurFacialControl* voice = facial.get()) voice->FoundYou(false);
    enterDialogueBeforeFoundYou(*this);
}

void DarozurController::DetectPlayerWithLaugh(bool force) {
    vanishIfInvisible(*this);
    playerKnows = true;
    if (DarozurFacialControl* voice = facial.get()) voice->PlayFullLaugh(force);
    enterDialogueBeforeFoundYou(*this);
    // Set after the shared tail, so this stopping distance holds whatever the tail's pace and
    // state calls did before.
    setStopping(*this, 1.0f);
}

// Halts her and turns her to the target before the dialogue begins. With `animStart` false the
// "CrazyLook" flag is left as it is, not cleared.
void DarozurController::DetectPlayerWithCrazy(bool animStart) {
    vanishIfInvisible(*this);
    prevRotationAngle = 0.0f;
    ReleaseBookFromHand();
    haltAgent(*this);
    RotateTowardsObject(targetAt(*this));
    if (animStart) setBool(*this, "CrazyLook", true);
    playerKnows = true;
    if (DarozurFacialControl* voice = facial.get()) voice->PlayFullCrazy();
    enterDialogueBeforeFoundYou(*this);
}

void DarozurController::FoundPlayer() {
    dontLookForced = false;
    // There are three outcomes. When she can be scared, or the target is farther than 3, she only
    // sets off after it. A hostile body within 3 laughs and keeps its state. Otherwise she is
    // shocked and enters the dialogue. Only the first outcome updates `lastPlayerPos`.
    if (CanBeScared() || !within(*this, 3.0f)) {
        lastPlayerPos = targetAt(*this);
        SetDestinationOnly(lastPlayerPos);
        setState(*this, AIState::FoundYou);
        return;
    }
    if (hostile(*this)) {
        engine::log::info("Full laughing here");
        if (DarozurFacialControl* voice = facial.get()) voice->PlayFullLaugh(false);
        return;
    }
    setTrigger(*this, "Shocked");
    if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::FoundYou;
    setState(*this, AIState::Dialogue);
}

// True means the target was seen and a reaction has already been started, so the caller should not
// choose a state of its own. LookAround, LookingAroundCrazy and Investigating share it, while
// Searching has its own version of the distance bands.
bool DarozurController::PlayerFoundDetection() {
    DarozurAI* mind = aI.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || target == nullptr) return false;
    if (!isInNpcFOV(currentTarget) || !isInSeeDistance(currentTarget) || !mind->PlayerCanDetectAI(currentTarget)) return false;
    furyAtExitKey(*this);
    // Refreshed before a reaction is chosen, so that the locker reference belongs to this
    // sighting.
    CheckIfPlayerInLocker();
    const float d = mind->GetPlayerDistance();
    // At 18 only her destination changes and the state stays. At 16 she goes to FindingSpot. At 10
    // a stolen key comes first, then a target facing her, and one looking away is scared.
    if (d > 17.0f) {
        SetDestinationOnly(target->transform().position());
    } else if (!mind->DistanceReachedPlayerAndAI(15.0f)) {
        if (mind->playerLookingAt())
            if (DarozurFacialControl* voice = facial.get()) voice->FoundYou(false);
        setState(*this, AIState::FindingSpot);
    } else if (stolenKey.get() != nullptr) {
        TeaseTheKeyForPlayer();
    } else if (mind->playerLookingAt()) {
        const DarozurMoodController* feelings = mood.get();
        setState(*this, feelings != nullptr && feelings->passiveNarei ? AIState::PassiveMode : AIState::FoundYou);
        // Within 2 the state set above becomes Dialogue through DetectPlayerWithCrazy, which is
        // why that call comes second.
        if (mind->DistanceReachedPlayerAndAI(2.0f) && !hostile(*this)) DetectPlayerWithCrazy(true);
        else if (DarozurFacialControl* voice = facial.get()) voice->FoundYou(false);
        // Closer than 4 she gets no new destination and no new attack target from here.
        if (!mind->DistanceReachedPlayerAndAI(4.0f)) {
            attackTarget = &target->gameObject();
            PatrolToDestination(target->transform().position());
        }
    } else {
        ScarePlayer();
    }
    return true;
}

// ---- noise alerts ----

namespace {

// The two alert lists are kept by state number, as the states are numbered in her mind.
// States that let an alert pass only when it is forced.
constexpr int kUnforcedIgnored[] = {141, 142, 25, 30, 28, 26, 9,  31, 53, 51, 54, 56, 55, 60,  61, 66,  63, 67, 68, 33,
                                    85,  76,  78, 80, 75, 87, 89, 84, 15, 82, 81, 77, 92, 94, 110, 3, 103, 108, 127, 128};
// States in which she stays put even under a forced alert.
constexpr int kNeverMoved[] = {31,  62,  51,  74,  72,  80,  78,  77,  81,  82,  55,  75, 61, 70,  130, 131, 126, 103,
                               121, 122, 124, 125, 123, 118, 73,  119, 116, 60,  133, 114, 132, 112, 111, 107, 97};

// Checks a list at compile time: each number must belong to a state from 0 to 143 and occur once.
// The inner loop compares an entry with those before it, which is cheap enough for lists this
// short.
constexpr bool validStateNumbers(const int* begin, const int* end) {
    for (const int* i = begin; i != end; ++i) {
        if (*i < 0 || *i > static_cast<int>(AIState::PickUpItem)) return false;
        for (const int* j = begin; j != i; ++j)
            if (*j == *i) return false;
    }
    return true;
}
// The lists hold bare numbers. A state inserted in the middle of the enum would shift the later
// ones and make entries point at other states. This stops the build in that case.
static_assert(static_cast<int>(AIState::PickUpItem) == 143, "the alert lists read the 144-state numbering");
// The sizes are fixed as well, so adding or removing an entry means changing the count here.
static_assert(std::size(kUnforcedIgnored) == 40 && validStateNumbers(std::begin(kUnforcedIgnored), std::end(kUnforcedIgnored)));
static_assert(std::size(kNeverMoved) == 35 && validStateNumbers(std::begin(kNeverMoved), std::end(kNeverMoved)));
// The states the point form leaves out of the lists, and those the alert itself names.
static_assert(static_cast<int>(AIState::MortalAttack) == 141 && static_cast<int>(AIState::GetsMortalWounded) == 142);
// Swapping two states in the middle would leave the last number at 143, so the states that the
// alert code names are pinned one by one.
static_assert(static_cast<int>(AIState::GetsCalmDown) == 97 && static_cast<int>(AIState::TakeRest) == 103);
static_assert(static_cast<int>(AIState::SetStringTrap) == 108 && static_cast<int>(AIState::WaitForPlayerToComeInside) == 94);
static_assert(static_cast<int>(AIState::WaitOutSide) == 53 && static_cast<int>(AIState::GoToOfficeToWait) == 113);
static_assert(static_cast<int>(AIState::LookThroughWindows) == 33 && static_cast<int>(AIState::HoldTheDoor) == 63);

// A skipped state counts as not listed. The default is Idle, so a call that leaves a default in
// place never finds Idle in its list.
bool listed(AIState current, const int* begin, const int* end, AIState skipped = AIState::Idle,
            AIState skipped2 = AIState::Idle) {
    if (current == skipped || current == skipped2) return false;
    return std::find(begin, end, static_cast<int>(current)) != end;
}

void clearIfOn(DarozurController& her, const char* name) {
    if (getBool(her, name)) setBool(her, name, false);
}

}  // namespace

// Both alert forms ask this before `force` is looked at, so even a forced alert cannot get past a
// haunted or ridden target or one of these five states. Having no target does not block the alert.
bool DarozurController::CanAlert() {
    NPCDetectionTag* target = currentTarget.get();
    if (target != nullptr && (target->BeingHaunted() || target->BeingRide())) return false;
    return !stateIn(*this, AIState::LockRoomAndCount, AIState::ChokePlayer, AIState::DragPlayerToRoom, AIState::CombatMode,
                    AIState::PositionForDrag);
}

namespace {

/// The alert shared by both operations; `atPlayer` is the form that knows the player's position.
void alertTo(DarozurController& her, engine::Vector3 point, bool force, bool run, bool atPlayer) {
    // Taken once at the start, because the clean-up below depends on the state she is leaving and
    // that state is replaced near the end.
    const AIState current = state(her);
    const int* unforced = std::begin(kUnforcedIgnored);
    const int* moved = std::begin(kNeverMoved);
    // The specific form leaves the two mortal states and the calm-down out of its lists.
    const AIState skipA = atPlayer ? AIState::Idle : AIState::GetsMortalWounded;
    // An unforced alert to a given position therefore gets through in state 141 or 142, while one
    // to the player's position is dropped.
    const AIState skipB = atPlayer ? AIState::Idle : AIState::MortalAttack;
    // LookThroughWindows is 33 and is listed, so an unforced alert ends here. A forced one goes on
    // and runs the window clean-up further down. The same holds for the clean-up of SetStringTrap,
    // WaitForPlayerToComeInside, WaitOutSide and HoldTheDoor.
    if (!force && listed(current, unforced, std::end(kUnforcedIgnored), skipA, skipB)) return;
    if (listed(current, moved, std::end(kNeverMoved), atPlayer ? AIState::Idle : AIState::GetsCalmDown) || onLink(her)) {
        // TakeRest is 103 and stands in both lists, so only a forced alert gets here. It does not
        // move her, but it asks her to get up.
        if (current == AIState::TakeRest) her.getUpFromTired = true;
        return;
    }
    if (her.slowDownType == SlowDownType::RunOutOfSchool) return;
    DarozurMoodController* feelings = her.mood.get();
    // From here on the alert takes effect. The returns above leave her agent, pace and animation
    // flags as they were.
    resumeAgent(her);
    if (run) {
        setPace(her, her.runSpeed);
        her.isRun = true;
    }
    if (current == AIState::SetStringTrap) {
        // Leaving a half-set trap starts its delay again, and the cancel trigger is sent only
        // while the door cooldown still runs.
        if (feelings != nullptr) feelings->SetTrappingInBetweenDelay();
        resumeAgent(her);
        her.dontLookForced = false;
        if (her.doorOpenCoolDown > 0.0f) setTrigger(her, "CancelTrap");
    }
    if (atPlayer) {
        clearIfOn(her, "InfirmaryChair");
        clearIfOn(her, "SittingOnTable");
    }
    clearIfOn(her, "SuperScared");
    // The state that waits with the key drops it. In the other states only the teasing pose is
    // ended.
    if (current == AIState::WaitForPlayerToComeInside) her.DropKey();
    else clearIfOn(her, "TeasingKey");
    // Written out instead of using clearIfOn because the mood's ambush call must happen only if
    // the pose was really on. The left side below follows the same rule.
    if (getBool(her, "hallwayAmbushRight")) {
        setBool(her, "hallwayAmbushRight", false);
        if (feelings != nullptr) feelings->SetHallwayAmbush();
    }
    clearIfOn(her, "isStalkingRight");
    clearIfOn(her, "isStalkingLeft");
    if (getBool(her, "hallwayAmbushLeft")) {
        setBool(her, "hallwayAmbushLeft", false);
        if (feelings != nullptr) feelings->SetHallwayAmbush();
    }
    for (const char* name : {"CrouchingHide", "Afraid", "Afraid_shocked", "HideAndSeek"}) clearIfOn(her, name);
    if (feelings != nullptr) feelings->waitingExpireTimer = 0.0f;
    setBool(her, "BreakIn", false);
    AIRoom* room = targetRoom(her).get();
    if (current == AIState::WaitOutSide && room != nullptr) {
        // She leaves the ambush outside, so the doors of the target's room are unlocked and the
        // spawned key is taken back. Empty entries in the door list are skipped.
        for (const engine::Ref<AIInteractibleObject>& door : room->door)
            if (const AIInteractibleObject* fitting = door.get())
                if (DynamicObject* leaf = fitting->dynamicObj.get()) leaf->UnlockDoor();
        if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) keys->RemoveSpawnRandomDoorKey();
    }
    // This state is in neither list, so an unforced alert also gets her out of the office chair.
    if (current == AIState::GoToOfficeToWait) {
        setTrigger(her, "GetUpOfficeChair");
        if (feelings != nullptr) feelings->canGoToOfficeRoomForWait = 20.0f;
    }
    if (current == AIState::LookThroughWindows || current == AIState::HoldTheDoor) {
        clearIfOn(her, "holdDoor");
        clearIfOn(her, "LookingLocker");
        if (room != nullptr) {
            // Only the first door of the room is unjammed, unlike the loop over the doors above.
            const AIInteractibleObject* first = her.at(room->door, 0, "room.door").get();
            if (DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr) leaf->UnjamDoor();
        }
    }
    setStopping(her, 0.0f);
    setState(her, AIState::Investigating);
    // Investigating walks to `lastPlayerPos`. The alert point has to be stored there, or the next
    // step would send her to the old position. After an alert to a given position the field holds
    // that point, not where the player was.
    her.lastPlayerPos = point;
    her.wayPointChosenLocation = point;
    setDestination(her, point);
    setStopping(her, 0.0f);
}

}  // namespace

void DarozurController::AlertToPlayerPosition(bool force, bool run) {
    const NPCDetectionTag* own = myDetectionTag.get();
    // This form also holds back while she or her own tag is in an action, which the form for a
    // given position does not test. The cast is needed because InAction is called through a
    // pointer to const.
    if (inAction || (own != nullptr && const_cast<NPCDetectionTag*>(own)->InAction()) || !isActive || !CanAlert() || !activeYangire)
        return;
    alertTo(*this, targetAt(*this), force, run, true);
}

void DarozurController::AlertToSpecificPosition(engine::Vector3 specificPos, bool force, bool run) {
    if (!isActive || !CanAlert() || !activeYangire) return;
    alertTo(*this, specificPos, force, run, false);
}

// ---- FindingSpot and Investigating ----

bool DarozurController::branchFindingSpot() {
    // Looks for a stalk point and runs to it. Failing that, she closes in on a target within 8,
    // and otherwise gives up after about 2 s.
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    if (stolenKey.get() != nullptr) {
        TeaseTheKeyForPlayer();
        return true;
    }
    feelings->SetTrappingInBetweenDelay();
    CheckIfPlayerInLocker();
    if (feelings->IsEnraged()) {
        EnrageDarozur();
        return true;
    }
    inChase = true;
    // A target standing on a room tile drops the running flag, so the check below can ask for
    // stalk points again on this same step.
    if (const CustomTag* theirs = target->GetFloorTag().get(); theirs != nullptr && theirs->aiFloorType == AIFloor::Room)
        mind->searchingForStalkPoints = false;
    if (!doorCheck(*this) && !mind->searchingForStalkPoints) {
        mind->searchingForStalkPoints = true;
        mind->SearchForStalkPoints();
    }
    // A point that exists but cannot be reached is treated like no point, and the two fallbacks
    // below take over.
    if (const StalkPoint* point = mind->chosenStalkPoint.get(); point != nullptr && CanReachPath(point->transform().position())) {
        RunToDestination(point->transform().position());
        setState(*this, AIState::Moving);
        setStopping(*this, 0.0f);
    } else if (mind->DistanceReachedPlayerAndAI(8.0f)) {
        closeInOnTarget(*this);
    } else {
        // This time adds up only when there is no reachable point and the target is farther than
        // 8. Finding a point does not zero it here, so failed steps need not follow one another to
        // reach 2 s.
        timeBeforeFindSpotFails += sensesFixedStep();
        if (timeBeforeFindSpotFails > 2.0f) {
            timeBeforeFindSpotFails = 0.0f;
            setState(*this, AIState::Investigating);
            PatrolToDestination(lastPlayerPos);
        }
    }
    return false;
}

// Goes to `lastPlayerPos` and decides there between LookAround and Searching. Rage, kidnapping, a
// sighting, the office and a window are checked first, and each of them ends the step.
bool DarozurController::branchInvestigating() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    if (mind == nullptr || feelings == nullptr || target == nullptr) return true;
    if (feelings->IsEnraged()) {
        EnrageDarozur();
        return true;
    }
    if (const PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
        player != nullptr && player->canBeKidnapped) {
        setState(*this, AIState::KidnapSenpai);
        return true;
    }
    if (PlayerFoundDetection()) return false;
    const CustomTag* tile = lastFloorTag.get();
    AIRoom* mine = herRoom(*this).get();
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
    if (!hasBeenToOffice && mine != nullptr && mine == office) {
        // Set before the time is tested, so the first visit uses up the check. If the office timer
        // shows 30 s on that visit, she does not search it on a later one either, as far as this
        // branch goes.
        hasBeenToOffice = true;
        if (office->timeSincePlayerInRoom > 80.0f) {
            helpingRoom = office;
            if (target->GetCurrentRoom().get() == office) DoRoomSearchForPlayer();
            else DoRoomSearch();
            return true;
        }
    }
    AIRoom* theirs = target->GetCurrentRoom().get();
    // The target's room must exist before it is compared. Otherwise a tile outside no room and a
    // target in no room would count as a match.
    if (feelings->CanCheckRoomWindows() && tile != nullptr && theirs != nullptr && tile->outSideOfRoom.get() == theirs &&
        tile->tileFlag == TileFlag::None && !theirs->windowsPositions.empty()) {
        const AIInteractibleObject* first = at(theirs->door, 0, "room.door").get();
        const DynamicObject* leaf = first != nullptr ? first->dynamicObj.get() : nullptr;
        if (!(theirs->roomWithNoVisibleWindow && leaf != nullptr && leaf->isOpened)) {
            cancelLookAround(*this);
            LookThroughWindow(theirs);
            return true;
        }
    }
    // Wounds hold her to the patrol pace for the walk.
    const float chase = slowedByWounds(*this) ? patrolSpeed : chaseSpeed;
    if (DistanceTo(lastPlayerPos) < 2.0f) {
        if (DarozurFacialControl* voice = facial.get()) voice->SetFoundYouTimer();
        enemyKnows = false;
        // The angrier she is, the higher the count LookAround starts with; each further round
        // there takes one off.
        numberOfTimesLookedAround = feelings->angerLevel;
        // Within 6 of the target she looks around on the spot. Farther away she goes back to
        // Searching.
        setState(*this, mind->DistanceReachedPlayerAndAI(6.0f) && mind->isOnDifferentFloor() ? AIState::LookAround : AIState::Searching);
        wayPointChosenLocation = lastPlayerPos;
        setPace(*this, chase);
        SetNewDestination(lastPlayerPos);
    } else {
        wayPointChosenLocation = lastPlayerPos;
        const PlayerController* player = targetIsPlayer(*this) ? target->playerController.get() : nullptr;
        // A player caught in a trap makes her run even when wounds would slow her down.
        setPace(*this, player != nullptr && player->triggeredTrap ? runSpeed : chase);
        SetNewDestination(lastPlayerPos);
        // A locker or door stop ends the step before the noise part, so the noise time is neither
        // raised nor zeroed.
        if (lockerOrDoorCheckUp(*this)) return true;
        if (target->IsInLocker() && lockerToCheck.get() == nullptr &&
            lockerApproach(*this, lastPlayerPos, {.cancel = false, .clearDontLook = false, .setSpeed = true, .fallBack = true}))
            return true;
    }
    // This runs after arrival as well as on the way, and its pace replaces the one set above.
    // After more than 1.5 s of noise she runs, unless the target is in a locker.
    if (mind->PlayerAttactAI()) {
        isLookingAround = false;
        timeBeforeAIStartsToAttract += sensesFixedStep();
        setPace(*this, timeBeforeAIStartsToAttract > 1.5f && !target->IsInLocker() ? runSpeed : chase);
        answerNoise(*this);
    } else {
        timeBeforeAIStartsToAttract = 0.0f;
    }
    return false;
}

void DarozurController::describeSenses(engine::TypeInfo<DarozurController>& t) {
    t.field("timeBeforeFindSpotFails", &DarozurController::timeBeforeFindSpotFails);
    t.field("timeBeforeAIStartsToAttract", &DarozurController::timeBeforeAIStartsToAttract);
    t.field("hasBeenToOffice", &DarozurController::hasBeenToOffice);
    t.field("numberOfTimesLookedAround", &DarozurController::numberOfTimesLookedAround);
    t.field("lastFloorTag", &DarozurController::lastFloorTag);
    // The method is overloaded, so the cast picks the form to register, here the one without
    // arguments. The casts below choose the form with the usual see distance and the ambush
    // without arguments.
    t.method("isInNpcFOV", static_cast<bool (DarozurController::*)()>(&DarozurController::isInNpcFOV));
    t.method("isInNpcFOVObject", &DarozurController::isInNpcFOVObject);
    t.method("isDetected", &DarozurController::isDetected);
    t.method("isInSeeDistance", static_cast<bool (DarozurController::*)(engine::Ref<NPCDetectionTag>)>(&DarozurController::isInSeeDistance));
    t.method("IsInViewRange", &DarozurController::IsInViewRange);
    t.method("CanSeePlayerInRange", &DarozurController::CanSeePlayerInRange);
    t.method("CheckPlayerAroundCircle", &DarozurController::CheckPlayerAroundCircle);
    t.method("GetDistanceBetweenPlayer", &DarozurController::GetDistanceBetweenPlayer);
    t.method("GetLastTimeDetected", &DarozurController::GetLastTimeDetected);
    t.method("NotSeenSinceSomeTime", &DarozurController::NotSeenSinceSomeTime);
    t.method("npcsDetectedInViews", &DarozurController::npcsDetectedInViews);
    t.method("RefreshNPCDetectionTags", &DarozurController::RefreshNPCDetectionTags);
    t.method("CheckFloorTile", &DarozurController::CheckFloorTile);
    t.method("CheckIfPlayerInLocker", &DarozurController::CheckIfPlayerInLocker);
    t.method("CheckOutsideRoomFlag", &DarozurController::CheckOutsideRoomFlag);
    t.method("PlayerFoundDetection", &DarozurController::PlayerFoundDetection);
    t.method("StartIntro", &DarozurController::StartIntro);
    t.method("NareiAttackTired", &DarozurController::NareiAttackTired);
    t.method("NareiRunningTired", &DarozurController::NareiRunningTired);
    t.method("GoToSafePlace", &DarozurController::GoToSafePlace);
    t.method("DoKeyAndItemPickupInVicinityCheck", &DarozurController::DoKeyAndItemPickupInVicinityCheck);
    t.method("CanBeScared", &DarozurController::CanBeScared);
    t.method("IsPlayerAThreat", &DarozurController::IsPlayerAThreat);
    t.method("GoDoHallwayAmbush", static_cast<void (DarozurController::*)()>(&DarozurController::GoDoHallwayAmbush));
    t.method("GoTakeNewKnife", &DarozurController::GoTakeNewKnife);
    t.method("GoOutAndCloseTheSafeRoom", &DarozurController::GoOutAndCloseTheSafeRoom);
    t.method("ShowsHerSelf", &DarozurController::ShowsHerSelf);
    t.method("DisapearHerSelf", &DarozurController::DisapearHerSelf);
    t.method("CalculateDarozurHealthState", &DarozurController::CalculateDarozurHealthState);
    t.method("InduceNightmareAroundNarei", &DarozurController::InduceNightmareAroundNarei);
    t.method("StartDragginToRoomAfterTriggeredTrap", &DarozurController::StartDragginToRoomAfterTriggeredTrap);
    t.method("SpawnPlayerAtOfficeWindow", &DarozurController::SpawnPlayerAtOfficeWindow);
    t.method("RunDoorCheckUp", &DarozurController::RunDoorCheckUp);
    t.method("IsDoorCanBeInteracted", &DarozurController::IsDoorCanBeInteracted);
    t.method("ScarePlayer", &DarozurController::ScarePlayer);
    t.method("RunPowerShutDown", &DarozurController::RunPowerShutDown);
    t.method("RemoveKeyFromVicinity", &DarozurController::RemoveKeyFromVicinity);
    t.method("WaitForAmbushInsideRoom", &DarozurController::WaitForAmbushInsideRoom);
    t.method("HideInsideLockerCurrentRoom", &DarozurController::HideInsideLockerCurrentRoom);
    t.method("HasAvailableHangerForKey", &DarozurController::HasAvailableHangerForKey);
    t.method("HangKeyOnTheAvailableHanger", &DarozurController::HangKeyOnTheAvailableHanger);
    t.method("CanTakeRest", &DarozurController::CanTakeRest);
    t.method("GoTakeRest", &DarozurController::GoTakeRest);
}

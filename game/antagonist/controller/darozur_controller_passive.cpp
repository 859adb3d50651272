// Her passive self: she comes in behind the player, follows him, offers guided help to rooms, the power
// and the kitchen, talks in place, and turns on him when pushed twice or given the wrong key to hold.
#include <array>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/electricity.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/senpai_body.hpp"

using namespace darozur;

namespace {

// Runs her non-hostile behaviour as a set of state branches that share timers and flags on the
// controller, with PassiveMode as the hub where help is chosen. A guided help stores helpingRoom,
// the mind's helpingType and a queue of voice lines, then passes through TalkToPlayer, which
// empties the queue, and TakeToRoom, which leads him there and acts by helpingType on arrival.
// Room, type and queue therefore have to be in place before the state changes. numberOfTimesPushed
// carries the slide into hostility: at 1 she turns to the kitchen help, and from 2 on PassiveMode
// ends in PushPlayerAlert.
float passiveStep() { return engine::Time::fixedDeltaTime(); }

/// The neck-break kill of her passive self.
constexpr int kNeckBreakAchievement = 18;

/// Keys that turn her passive self hostile when she sees them in his hand: exit, registry room and storage.
constexpr std::array<int, 3> kForbiddenKeys = {10, 11, 20};

// Null while no manager instance exists, so the result has to be checked before use.
DoorAndKeyManager* keys() { return DoorAndKeyManager::instance.get(); }

// A missing manager or a missing Electricity counts as power off, which sends the callers down
// their "no power" path.
bool powerOn() {
    const DoorAndKeyManager* manager = keys();
    const Electricity* power = manager != nullptr ? manager->electricity.get() : nullptr;
    return power != nullptr && power->isPoweredOn;
}

// False when she has no face, so code that got true may use facial.get() without another null
// check, as branchTakeToRoom does.
bool passiveMaySpeak(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    return face != nullptr && face->CheckIfCanSayVoice();
}

/// Says the first queued sweet-talk line when she may speak and no line plays; true when one was said.
bool sayNextQueued(DarozurController& her, float delay) {
    // A refused call leaves the queue untouched, so the branches simply call again on a later step
    // until the line gets through.
    if (her.dialoguesNeedToBeSaid.empty() || !passiveMaySpeak(her) || voicePlaying(her)) return false;
    DarozurFacialControl* face = her.facial.get();
    face->delayBetweenNextVoice = delay;
    // Copied out before the erase, since the front slot holds the next line afterwards: a queue of
    // {1, 2, 3} plays 1 and keeps {2, 3}.
    const int line = her.dialoguesNeedToBeSaid.front();
    her.dialoguesNeedToBeSaid.erase(her.dialoguesNeedToBeSaid.begin());
    face->PlayDarozurVoiceNumber(line);
    return true;
}

/// General line 10 ("come with me"), unless a line already plays.
void callHimOn(DarozurController& her) {
    if (!voicePlaying(her)) voiceLine(her, 10);
}

void facePlayer(DarozurController& her) { her.RotateTowardsObject(targetAt(her)); }

void faceObject(DarozurController& her, const engine::GameObject* object) {
    if (object != nullptr) her.RotateTowardsObject(object->transform().position());
}

/// A timer that grows by the step until it is just over `limit`.
void growTo(float& timer, float limit) {
    // The test allows one step past the limit on purpose: with a limit of 1.0 the timer rests at
    // the first value above it, so a later "<= 1.0f" test lets the caller through at once.
    if (timer <= limit) timer += passiveStep();
}

// The fallback covers both a null room and a room without a point. branchTalkToPlayer passes her
// own position, so a lost room gives a walk that ends where she stands.
engine::Vector3 roomPointAt(const engine::Ref<AIRoom>& room, engine::Vector3 fallback) {
    const engine::Transform* point = roomPointOf(room.get());
    return point != nullptr ? point->position() : fallback;
}

/// The light switch of the room she stands in, when its lights are off.
engine::Ref<AIInteractibleObject> darkSwitchOfHerRoom(DarozurController& her) {
    AIRoom* mine = herRoom(her).get();
    if (mine == nullptr || mine->lightSwitch.get() == nullptr) return nullptr;
    const LightSwitch* lights = mine->lightSwitchobj.get();
    // The room's own LightSwitch is preferred; the one reached through the fitting is the second
    // choice when the room has none set.
    if (lights == nullptr) lights = mine->lightSwitch.get()->lightSwitch.get();
    if (lights == nullptr || lights->isOn) return nullptr;
    return mine->lightSwitch;
}

// Reads lightSwitchobj alone, without the second choice used in darkSwitchOfHerRoom. False can
// thus mean "no switch object known" as well as "dark".
bool herRoomLit(DarozurController& her) {
    const AIRoom* mine = herRoom(her).get();
    const LightSwitch* lights = mine != nullptr ? mine->lightSwitchobj.get() : nullptr;
    return lights != nullptr && lights->isOn;
}

/// Turns the lights of her dark room on through the fake switch try; true when she set off.
bool lightHerRoom(DarozurController& her) {
    engine::Ref<AIInteractibleObject> dark = darkSwitchOfHerRoom(her);
    if (dark.get() == nullptr) return false;
    // Replaces the room of any help under way, so a caller with a room of its own assigns it after
    // this call, as branchPassiveMode does before DoRoomSearch.
    her.helpingRoom = herRoom(her);
    her.RunFakeSwitchOffLights(dark);
    return true;
}

// The key id counts while HasKeyInHand is true; an id left in currentKeyIdInHand with an empty
// hand is not enough.
bool playerHoldsForbiddenKey(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    const PlayerController* player = playerOf(her);
    if (target == nullptr || player == nullptr || !target->HasKeyInHand()) return false;
    for (int id : kForbiddenKeys)
        if (player->currentKeyIdInHand == id) return true;
    return false;
}

// No room at all gives false, the same answer as a searched room. branchTakeToRoom then picks the
// long wait of 20 instead of 0.
bool playerInRoomNotSearched(DarozurController& her) {
    const AIRoom* his = targetRoom(her).get();
    return his != nullptr && !his->roomSearched;
}

/// She sees the locked-up friend's body: the scare takes over.
bool seesFriendsBody(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    const DoorAndKeyManager* manager = keys();
    const SenpaiBody* body = manager != nullptr ? manager->SenpaiBody.get() : nullptr;
    if (mind == nullptr || body == nullptr || !mind->RayCastToAndFromSenpaiBody()) return false;
    // A clear ray is not enough: the body's check point must also pass her view test, so she is
    // not scared by what lies behind her.
    if (!her.isInNpcFOVObject(body->pointToCheck)) return false;
    // Callers leave their branch as soon as this returns true, so nothing further down overwrites
    // the scare.
    her.GetScaredBySound();
    return true;
}

void walkToPowerRoomSideStand(DarozurController& her) {
    her.dialoguesNeedToBeSaid = {12};
    setState(her, AIState::GoToAndTalk);
    const DoorAndKeyManager* manager = keys();
    const engine::Transform* stand = manager != nullptr ? manager->powerRoomSideStand.get() : nullptr;
    if (stand == nullptr) {
        her.logMissingOnce("powerRoomSideStand");
        return;
    }
    her.PatrolToDestination(stand->position());
}

// ---- the five guided helps ----

enum class GuidedHelp { Infirmary, RandomRoom, Kitchen, PowerRoom, Friend };

// Unchanged and None differ on arrival: Unchanged keeps whatever object was tracked before, None
// clears it. For the Infirmary type, a null object is the cue in branchTakeToRoom to go outside
// and lock him in.
enum class HelpItem { Unchanged, None, PillBottle, CookingKey };

// One help as data. Rows are found by their position, not by the help field, and the room function
// runs at the start of each help, so a random pick can differ between two starts.
struct GuidedHelpRow {
    GuidedHelp help;
    engine::Ref<AIRoom> (*room)(DoorAndKeyManager&);
    HelpItem item;
    HelpType helpingType;
    // Points at the controller flag that chooses between the two queues. Infirmary and RandomRoom
    // name the same flag, so an introduction given by one of them shortens the other as well.
    bool DarozurController::*spoken;
    std::vector<int> firstQueue;
    std::vector<int> laterQueue;
};

// With 0 or 1 real rooms unlocked he is led to a random unsearched room; from 2 on, to the room
// with the locked-up friend.
engine::Ref<AIRoom> friendRoom(DoorAndKeyManager& m) {
    return m.GetNumberOfRealNormalRoomUnlocked() < 2 ? m.GetRandomRoomNotSearchedBefore() : m.GetRoomWithLockedSenpai();
}

// The order must follow GuidedHelp, because startGuidedHelp turns the enum value straight into an
// index. The lambdas capture nothing, which is what lets them be stored as plain function
// pointers.
const std::array<GuidedHelpRow, 5> kGuidedHelps = {{
    {GuidedHelp::Infirmary, [](DoorAndKeyManager& m) { return m.GetSpecificRoom("Infirmary"); }, HelpItem::PillBottle,
     HelpType::Infirmary, &DarozurController::hasSpokenInfirmaryDialogues, {1, 2, 3}, {3}},
    {GuidedHelp::RandomRoom, [](DoorAndKeyManager& m) { return m.GetRandomRoomThatHasKey(); }, HelpItem::PillBottle,
     HelpType::Infirmary, &DarozurController::hasSpokenInfirmaryDialogues, {1, 2, 3}, {3}},
    {GuidedHelp::Kitchen, [](DoorAndKeyManager& m) { return m.GetSpecificRoom("Cooking"); }, HelpItem::CookingKey,
     HelpType::Kitchen, &DarozurController::hasSpokenKitchenDialogues, {22, 9}, {9}},
    {GuidedHelp::PowerRoom, [](DoorAndKeyManager& m) { return m.GetSpecificRoom("Storage"); }, HelpItem::Unchanged,
     HelpType::PowerRoom, &DarozurController::hasSpokenPowerRoomDialogues, {8, 9}, {9}},
    {GuidedHelp::Friend, friendRoom, HelpItem::None, HelpType::ClassRoom, &DarozurController::hasSpokenFriendDialogues,
     {5, 6, 7}, {7}},
}};
// Checks the number of rows and not their order: a help added to the end of the enum must become
// the name used here, and two swapped rows would still compile.
static_assert(kGuidedHelps.size() == static_cast<std::size_t>(GuidedHelp::Friend) + 1, "one row per guided help");

void startGuidedHelp(DarozurController& her, GuidedHelp help) {
    const GuidedHelpRow& row = kGuidedHelps[static_cast<std::size_t>(help)];
    DoorAndKeyManager* manager = keys();
    if (manager == nullptr) return;
    // Assigned before the checks, so a start that fails below leaves helpingRoom changed, possibly
    // to null, while her state and queue stay as they were.
    her.helpingRoom = row.room(*manager);
    const AIRoom* room = her.helpingRoom.get();
    // A room without pointTowards is refused even though the walk itself heads for the point given
    // by roomPointOf.
    if (room == nullptr || room->pointTowards.get() == nullptr) return;
    switch (row.item) {
    case HelpItem::Unchanged: break;
    case HelpItem::None: her.currentObjectToKeepTrack = nullptr; break;
    case HelpItem::PillBottle: her.currentObjectToKeepTrack = manager->specialPillBottle; break;
    case HelpItem::CookingKey: her.currentObjectToKeepTrack = manager->specialCookingKey; break;
    }
    stoppingDistance(her, 0.0f);
    if (DarozurAI* mind = her.aI.get()) mind->helpingType = row.helpingType;
    // A reference into the controller, so the write below lands on her own flag. The first kitchen
    // help queues {22, 9}, a later one {9}.
    bool& spoken = her.*row.spoken;
    her.dialoguesNeedToBeSaid = spoken ? row.laterQueue : row.firstQueue;
    // Has to follow the choice of queue, or the long one would never be picked. It marks the help
    // as started: if he runs off before the lines are said, the next start still uses the short
    // queue.
    spoken = true;
    setState(her, AIState::TalkToPlayer);
}

/// The guided walk ends: back to following him, or, from the kitchen, the knife run.
void giveUpLeading(DarozurController& her) {
    // A null room is treated like any room other than the kitchen, so losing helpingRoom leads
    // back to PassiveMode and not to the knife run.
    const AIRoom* room = her.helpingRoom.get();
    if (room == nullptr || room->roomName != "Cooking") {
        sweetLine(her, 13);
        her.StopAgent(true);
        // Aiming at her own position drops what is left of the old route before the new walk to
        // him is asked for.
        setDestination(her, her.transform().position());
        setState(her, AIState::PassiveMode);
        her.PatrolToDestination(targetAt(her));
        return;
    }
    her.StopAgent(true);
    sweetLine(her, 14);
    her.GoTakeNewKnife();
}

/// The main power lever (through the switch's lever, or its own leaf).
DynamicObject* mainPowerLever(DoorAndKeyManager& m) {
    AIInteractibleObject* fitting = m.powerSwitch.get();
    if (fitting == nullptr) return nullptr;
    if (DynamicObject* lever = fitting->powerSwitch.get()) return lever;
    return fitting->dynamicObj.get();
}

}  // namespace

// ---- appearing and being pushed ----

void DarozurController::SpawnBehindPlayerAsPassive() {
    // An active controller is left alone, so a repeated call cannot move her or reset her state in
    // the middle of something else.
    if (gameObject().activeSelf()) return;
    setBool(*this, "Afraid", false);
    setBool(*this, "Afraid_shocked", false);
    if (DarozurAI* mind = aI.get()) mind->SwitchNareiEye(NareiState::Rovedov);
    NPCDetectionTag* target = currentTarget.get();
    const engine::Transform* back = target != nullptr ? target->BackSpot().get() : nullptr;
    // His back spot hangs at his body's height: she stands on the floor beneath it.
    engine::Vector3 spot = back != nullptr ? back->position() : transform().position();
    engine::NavMeshHit hit;
    // Looks for walkable ground within 2.0 of his back spot. If there is none the raw height is
    // kept; without a back spot she appears where she already is.
    if (back != nullptr && engine::NavMesh::samplePosition(spot, hit, 2.0f, engine::NavMesh::AllAreas)) spot = hit.position;
    if (back != nullptr) transform().setPosition(spot);
    isActive = true;
    gameObject().setActive(true);
    // The transform was placed above; this brings the navigation agent to the same point, after
    // activation and only if the agent is enabled.
    if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled() && back != nullptr) agent->warp(spot);
    setState(*this, AIState::PassiveMode);
    facePlayer(*this);
    if (DarozurFacialControl* face = facial.get()) face->HeyYou(true);
    enemyKnows = true;
}

void DarozurController::MakePassiveNareiAngry() {
    // The count decides the answer. The first push goes from 0 to 1 and leads to the kitchen; the
    // second goes from 1 to 2 and alerts her, and the count keeps rising from there.
    if (numberOfTimesPushed > 0) {
        numberOfTimesPushed += 1;
        PushPlayerAlert();
        return;
    }
    // If she is lying in the LoopDown pose the get-up trigger must go out first, because
    // GoToKitchen below replaces the GetsPushedDown state.
    if (state(*this) == AIState::GetsPushedDown && stateInfo.name == "LoopDown") setTrigger(*this, "getUpFromDown");
    numberOfTimesPushed = 1;
    sweetLine(*this, 13);
    GoToKitchen();
}

// ---- PassiveMode ----

bool DarozurController::branchPassiveMode() {
    CheckIfPlayerInLocker();
    // Tested ahead of everything but the locker check, so once the count stands at 2 she neither
    // follows nor offers help again from this branch.
    if (numberOfTimesPushed >= 2) {
        PushPlayerAlert();
        return true;
    }
    if (seesFriendsBody(*this)) return true;
    stoppingDistance(*this, 2.0f);
    facePlayer(*this);
    if (lockerOrDoorCheckUp(*this)) return true;

    // Everything below needs him in sight, within 3 and her attack timer run down. If one of these
    // fails she just keeps walking after him and no help is considered.
    if (!(seesTarget(*this) && timeBeforeNextAttack <= 0.0f && within(*this, 3.0f))) {
        setPace(*this, patrolSpeed);
        SetDestinationOnly(targetAt(*this));
        CookingAreaCheck();
        isPassiveStop = false;
        return false;
    }

    PlayerController* player = playerOf(*this);
    if (targetIsPlayer(*this) && player != nullptr && !isAttacking) {
        DarozurMoodController* feelings = mood.get();
        // Either cause is enough: his CheckPervertPosition or her being enraged. The enclosing
        // test limits this to the player as target and to moments when she is not attacking.
        if (player->CheckPervertPosition() || (feelings != nullptr && feelings->IsEnraged())) {
            breakNeck = true;
            stoppingDistance(*this, 1.25f);
            StopAgent(true);
            unlockAchievement(kNeckBreakAchievement);
            player->GetsNeckBroken();
            return true;
        }
    }
    if (playerHoldsForbiddenKey(*this)) {
        // She turns hostile on the next step.
        numberOfTimesPushed = 2;
        // Clears the wait that would otherwise end this step early. If he faces her and is not
        // poisoned, the "> 1" test further down fires in this same step; if not, the check at the
        // top fires on the next.
        timerToFollowTutorial = 0.0f;
    }
    isPassiveStop = true;
    if (timerToFollowTutorial > 0.0f) countDown(timerToFollowTutorial);

    // Help is offered face to face. While he looks away the one thing that can start is the
    // kitchen event, which itself requires that he is not facing her.
    if (!targetFacesHer(*this)) {
        CookingAreaCheck();
        return false;
    }
    NPCDetectionTag* target = currentTarget.get();
    // Placed before the timer test below, so a poisoned player is led off even while
    // timerToFollowTutorial still holds back the other helps.
    if (target != nullptr && target->IsPoisoned()) {
        timerToFollowTutorial = 2.0f;
        GoToInfirmaryRoom();
        return true;
    }
    if (timerToFollowTutorial > 0.0f) return false;
    // After one push the kitchen is the one help left, so the power and room choices below are
    // reached with a count of 0.
    if (numberOfTimesPushed == 1) {
        GoToKitchen();
        return false;
    }
    if (numberOfTimesPushed > 1) {
        PushPlayerAlert();
        return false;
    }
    // With the power off no room help is offered. A switch already tried outranks an opened
    // shield, and with neither flag set she just stays with him.
    if (!powerOn()) {
        if (hasAlreadyCheckedPowerSwitch) {
            GoToPowerRoom();
        } else if (hasAlreadyOpenedBreakShield) {
            walkToPowerRoomSideStand(*this);
        }
        return false;
    }
    const engine::Ref<AIRoom> his = targetRoom(*this);
    const AIRoom* room = his.get();
    if (room != nullptr && room->roomType == RoomType::ClassRoom) {
        // A dark classroom is lit before it is searched. When she sets off for the switch the
        // search is left for a later pass through this branch, which then finds the lights on.
        if (lightHerRoom(*this)) return false;
        if (room->roomSearched) {
            if (CheckIfCanGoInAnyMoreRooms()) GoToFindFriendInRoom();
            return false;
        }
        // DoRoomSearch reads helpingRoom and takes no argument, so the room must be stored first.
        helpingRoom = his;
        DoRoomSearch();
        return false;
    }
    if (CheckIfCanGoInAnyMoreRooms()) GoToFindFriendInRoom();
    return false;
}

// ---- the guided helps ----

void DarozurController::GoToInfirmaryRoom() { startGuidedHelp(*this, GuidedHelp::Infirmary); }
void DarozurController::GoTakeToRandomRoom() { startGuidedHelp(*this, GuidedHelp::RandomRoom); }
void DarozurController::GoToKitchen() { startGuidedHelp(*this, GuidedHelp::Kitchen); }
void DarozurController::GoToPowerRoom() { startGuidedHelp(*this, GuidedHelp::PowerRoom); }
void DarozurController::GoToFindFriendInRoom() { startGuidedHelp(*this, GuidedHelp::Friend); }

void DarozurController::GoBackToPlayer() {
    setState(*this, AIState::PassiveMode);
    sweetLine(*this, 13);
}

bool DarozurController::branchTalkToPlayer() {
    stoppingDistance(*this, 2.0f);
    facePlayer(*this);
    if (!within(*this, 3.0f)) {
        setPace(*this, patrolSpeed);
        SetDestinationOnly(targetAt(*this));
        // Once he has been out of range for more than 5 in total, the help is dropped. The timer
        // is the same one used below for the pause after her lines.
        if (delayBetweenNextInteract > 5.0f) {
            setState(*this, AIState::PassiveMode);
        } else {
            delayBetweenNextInteract += passiveStep();
        }
        return false;
    }
    if (!dialoguesNeedToBeSaid.empty()) {
        sayNextQueued(*this, 3.0f);
        // Held at zero while lines are queued. A line leaves the queue when it starts, so the
        // pause of 1 runs from the start of the last line, not from its end.
        delayBetweenNextInteract = 0.0f;
        return false;
    }
    if (delayBetweenNextInteract <= 1.0f) {
        delayBetweenNextInteract += passiveStep();
        return false;
    }
    // A head start for him: branchTakeToRoom resumes her walk when this has run out, and it is
    // four times longer when he still has to leave a locker.
    startingFollowTimer = targetInLocker(*this) ? 1.0f : 0.25f;
    setState(*this, AIState::TakeToRoom);
    PatrolToDestination(roomPointAt(helpingRoom, transform().position()));
    return false;
}

bool DarozurController::branchTakeToRoom() {
    if (seesFriendsBody(*this)) return true;
    // Asked before the arrival test but used after it, so an obstacle in her path no longer
    // matters once she has arrived.
    const bool blocked = CheckObjectInPath();
    stoppingDistance(*this, 0.0f);
    // In a locker he is not made to wait for the next offer: PassiveMode finds the timer already
    // at zero.
    if (targetInLocker(*this)) timerToFollowTutorial = 0.0f;

    if (PathCompleted()) {
        dontLookForced = false;
        startingFollowTimer = 0.0f;
        const DarozurAI* mind = aI.get();
        const HelpType help = mind != nullptr ? mind->helpingType : HelpType::None;
        engine::GameObject* item = currentObjectToKeepTrack.get();
        switch (help) {
        case HelpType::Infirmary:
            // The tracked object being null ends the pointing and starts the lock-in. Until then
            // the state does not change, so this case runs again on each later step and keeps her
            // turned to the object.
            if (item == nullptr) {
                setBool(*this, "pointFoward", false);
                GoOutSideAndLockThePlayer();
                return true;
            }
            faceObject(*this, item);
            setBool(*this, "pointFoward", true);
            break;
        case HelpType::Kitchen:
            faceObject(*this, item);
            setBool(*this, "pointFoward", true);
            // Moves on once he stands on a "trigger" tile in her room with his back to her.
            // Otherwise she stays in this state, pointing, and the check is repeated.
            CookingAreaCheck();
            return true;
        case HelpType::ClassRoom:
            // If the room is dark she is already on her way to the switch and that state must not
            // be overwritten. If it is lit, PassiveMode takes over and can start the search.
            if (!lightHerRoom(*this)) setState(*this, AIState::PassiveMode);
            return true;
        case HelpType::PowerRoom: {
            // Cleared because branchTrySwitchingOnPower goes straight back to PassiveMode while it
            // is set, which would skip a new try at the switch.
            hasAlreadyCheckedPowerSwitch = false;
            const DoorAndKeyManager* manager = keys();
            RunBreakerShieldOpening(manager != nullptr ? manager->powerSwitchShield : engine::Ref<AIInteractibleObject>{});
            return true;
        }
        case HelpType::Office:
        case HelpType::None: break;
        }
        if (passiveMaySpeak(*this)) {
            facial.get()->delayBetweenNextVoice = 10.0f;
            voiceLine(*this, 34);
        }
        return false;
    }

    // An obstacle is ignored during his head start. After that she stands still, and more than 5
    // of such waiting makes her give up, with a wait of 10 before the next offer.
    if (blocked && startingFollowTimer <= 0.0f) {
        StopAgent(true);
        if (passiveMaySpeak(*this)) {
            facial.get()->delayBetweenNextVoice = 5.0f;
            sweetLine(*this, 13);
        }
        // Shared with the case where he lags behind, and not reset here when the path clears, so
        // several short stops can add up to the limit.
        followUpExpireTImer += passiveStep();
        if (followUpExpireTImer > 5.0f) {
            timerToFollowTutorial = 10.0f;
            followUpExpireTImer = 0.0f;
            giveUpLeading(*this);
        }
        return false;
    }

    dontLookForced = false;
    if (doorCheck(*this)) return true;
    // Uses up a grace of 1 before giving up. followUpTimer is 1 while he is close and runs down
    // while he lags: if it fell to 0.6 before he passed distance 10, it needs another 0.4 out
    // there to reach 1 again.
    if (!within(*this, 10.0f)) {
        if (followUpTimer >= 1.0f) {
            // If he wandered into an unsearched room the wait is 0, so PassiveMode can offer the
            // search at once; elsewhere she leaves him alone for 20.
            timerToFollowTutorial = playerInRoomNotSearched(*this) ? 0.0f : 20.0f;
            giveUpLeading(*this);
        } else {
            followUpTimer += passiveStep();
        }
    } else if (seesTarget(*this) && within(*this, 6.0f)) {
        dontLookForced = true;
        // Refills the grace while he is seen within 6, so a short loss of sight does not stop her
        // at once.
        followUpTimer = 1.0f;
        if (startingFollowTimer <= 0.0f) resumeAgent(*this);
        startingFollowTimer -= passiveStep();
    } else if (followUpTimer <= 0.0f) {
        // The grace is spent: she stops, turns and calls. More than 5 of this ends the walk, again
        // with a wait of 10.
        callHimOn(*this);
        dontLookForced = false;
        StopAgent(true);
        facePlayer(*this);
        followUpExpireTImer += passiveStep();
        if (followUpExpireTImer > 5.0f) {
            timerToFollowTutorial = 10.0f;
            followUpExpireTImer = 0.0f;
            giveUpLeading(*this);
        }
    } else {
        countDown(followUpTimer);
    }
    // Kept as it stands: a walk after the shield was opened with the power still off turns her on him.
    if (hasAlreadyOpenedBreakShield && !powerOn()) PushPlayerAlert();
    return false;
}

// ---- pointing the way to a key ----

void DarozurController::GoToFollowMePoint() {
    DoorAndKeyManager* manager = keys();
    if (manager == nullptr) return;
    helpingRoom = manager->GetRandomRoomThatHasKey();
    const AIRoom* room = helpingRoom.get();
    // Also refuses when he is already in the chosen room, as there would be nowhere to point.
    // helpingRoom has been replaced by then, but her state has not.
    if (room == nullptr || targetRoom(*this).get() == room || room->pointTowards.get() == nullptr) return;
    callHimOn(*this);
    stoppingDistance(*this, 0.0f);
    setState(*this, AIState::FollowAndPoint);
    PatrolToDestination(room->pointTowards.get()->position());
}

bool DarozurController::branchFollowAndPoint() {
    const AIRoom* room = helpingRoom.get();
    const engine::Transform* towards = room != nullptr ? room->pointTowards.get() : nullptr;
    if (!PathCompleted()) {
        // She walks while he is seen within 6 and otherwise stands and calls, so she does not
        // reach the room far ahead of him.
        if (seesTarget(*this) && within(*this, 6.0f)) {
            dontLookForced = true;
            resumeAgent(*this);
        } else {
            callHimOn(*this);
            dontLookForced = false;
            StopAgent(true);
            facePlayer(*this);
        }
        return false;
    }
    // Uses the marker's direction and not its position: her walk ended on that very point, so
    // turning toward it would give no direction.
    if (towards != nullptr) RotateTowardsObjectForward(towards->forward());
    setBool(*this, "pointFoward", true);
    if (!voicePlaying(*this))
        if (DarozurFacialControl* face = facial.get()) face->There();
    // His arrival in the room is what ends the pointing. Until then she keeps the pose and repeats
    // her line whenever no voice plays.
    if (room != nullptr && targetRoom(*this).get() == room) {
        dontLookForced = false;
        setBool(*this, "pointFoward", false);
        setState(*this, AIState::PassiveMode);
        facePlayer(*this);
    }
    return false;
}

// ---- the kitchen ----

void DarozurController::CookingAreaCheck() {
    const AIRoom* his = targetRoom(*this).get();
    // Both must be in the same known room. Testing his for null first keeps two missing rooms from
    // passing as a match.
    if (his == nullptr || herRoom(*this).get() != his) return;
    NPCDetectionTag* target = currentTarget.get();
    const CustomTag* floor = target != nullptr ? target->GetFloorTag().get() : nullptr;
    // He has to stand on a tile tagged "trigger" with his back to her. Facing her is enough to
    // hold the event off, step after step.
    if (floor == nullptr || floor->Tag != "trigger" || targetFacesHer(*this)) return;
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    const engine::Transform* knife = rooms != nullptr ? rooms->takeNewKnifeLocation.get() : nullptr;
    // Checked before any state is touched, so without the knife location she goes on with what she
    // was doing.
    if (knife == nullptr) {
        logMissingOnce("takeNewKnifeLocation");
        return;
    }
    setBool(*this, "pointFoward", false);
    setState(*this, AIState::DarozurCookingEvent);
    RunToDestination(knife->position());
}

bool DarozurController::branchDarozurCookingEvent() {
    // Door, mood and voice wait until she has reached the knife. From there the branch runs once,
    // as it sets TakeNewKnife itself.
    if (!PathCompleted()) return false;
    if (AIRoom* his = targetRoom(*this).get())
        if (AIInteractibleObject* door = at(his->door, 0, "targetRoom.door").get()) door->CloseTheDoorAndLock();
    // Leaves the passive mood in the step that locks the room's first door, so he is shut in
    // before she changes.
    if (DarozurMoodController* feelings = mood.get()) feelings->passiveNarei = false;
    sweetLine(*this, 20);
    dontLookForced = false;
    setState(*this, AIState::TakeNewKnife);
    const AIRoomManager* rooms = AIRoomManager::instance.get();
    if (const engine::Transform* knife = rooms != nullptr ? rooms->takeNewKnifeLocation.get() : nullptr)
        PatrolToDestination(knife->position());
    return false;
}

// ---- the power help ----

bool DarozurController::branchTrySwitchingOnPower() {
    stoppingDistance(*this, 0.0f);
    AIInteractibleObject* fitting = playerInteractedDoor.get();
    faceObject(*this, fitting != nullptr ? &fitting->gameObject() : nullptr);
    // The way out for a finished try: the flag set in an earlier step, or a room that is lit by
    // now. isInteracting is cleared so the next fitting starts afresh.
    if (hasAlreadyCheckedPowerSwitch || herRoomLit(*this)) {
        setState(*this, AIState::PassiveMode);
        isInteracting = false;
        return true;
    }
    if (!isInteracting) {
        if (!PathCompleted()) return false;
        lockerToCheck = nullptr;
        isInteracting = true;
        setTrigger(*this, "Interact");
        doorOpenCoolDown = 0.25f;
        StopAgent(true);
        // With the power off the press has no effect on the lights. The later steps wait out the
        // animation and then record the switch as checked.
        if (!powerOn()) return false;
        DoorAndKeyManager* manager = keys();
        const int visitable = manager != nullptr ? manager->GetNumberOfRealNormalRoomUnlocked() : 0;
        engine::log::info("number of room visitable : " + std::to_string(visitable));
        // An ordinary press for fewer than 2 unlocked rooms, or once the power help has been
        // given. With 2 rooms and that help still unspoken, the failure below plays out instead.
        if (visitable < 2 || hasSpokenPowerRoomDialogues) {
            if (manager != nullptr) manager->numberOfTimeSwitchLight += 1;
            if (LightSwitch* lights = fitting != nullptr ? fitting->lightSwitch.get() : nullptr) lights->UseObject();
            return false;
        }
        // The power fails in her hands and the spark knocks her down.
        engine::Ref<engine::Transform> spot = fitting != nullptr ? engine::Ref<engine::Transform>(&fitting->transform()) : nullptr;
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayAudioAtPoint(spot, sounds->switchOpenSound);
        // The manager cannot be null here: without one the room count is 0 and the branch has
        // returned above.
        if (Electricity* power = manager->electricity.get()) {
            power->TempPuzzleSolved();
            if (ElectricPuzzle* puzzle = power->electricPuzzle.get()) puzzle->puzzleSolved = true;
        }
        if (DynamicObject* lever = mainPowerLever(*manager)) lever->UseObject(false);
        manager->SpawnSparkOnTransform(spot);
        faceObject(*this, fitting != nullptr ? &fitting->gameObject() : nullptr);
        GetsPushedDownByObject();
        // With the power off, this flag is what makes PassiveMode offer GoToPowerRoom after its
        // short wait of 0.5.
        hasAlreadyCheckedPowerSwitch = true;
        isInteracting = false;
        timerToFollowTutorial = 0.5f;
        return false;
    }
    // Second beat: the Interact animation must be over before the cooldown of 0.25 is counted.
    if (topStateInfo.name == "Interact") return false;
    if (!countDown(doorOpenCoolDown)) return false;
    timerToFollowTutorial = 1.0f;
    isInteracting = false;
    if (powerOn()) {
        setState(*this, AIState::PassiveMode);
    } else {
        // The state stays as it is on purpose of this flag: the next step finds it set at the top
        // of the branch and leaves for PassiveMode there.
        hasAlreadyCheckedPowerSwitch = true;
    }
    return false;
}

bool DarozurController::branchTryOpeningBreakerShield() {
    stoppingDistance(*this, 0.0f);
    AIInteractibleObject* shield = playerInteractedDoor.get();
    faceObject(*this, shield != nullptr ? &shield->gameObject() : nullptr);
    if (voicePlaying(*this)) return false;
    if (hasAlreadyOpenedBreakShield) {
        walkToPowerRoomSideStand(*this);
        return false;
    }
    if (!isInteracting) {
        if (!PathCompleted()) return false;
        lockerToCheck = nullptr;
        isInteracting = true;
        setTrigger(*this, "Interact");
        // The leaf is used in the same step as the animation trigger, but
        // hasAlreadyOpenedBreakShield waits until animation and cooldown are over.
        if (DynamicObject* leaf = shield != nullptr ? shield->dynamicObj.get() : nullptr) leaf->UseObject(false);
        doorOpenCoolDown = 0.25f;
        StopAgent(true);
        return false;
    }
    if (topStateInfo.name == "Interact") return false;
    engine::log::info("door interacted wait");
    if (!countDown(doorOpenCoolDown)) return false;
    hasAlreadyOpenedBreakShield = true;
    // The shield is done: her next fitting starts from its first beat.
    isInteracting = false;
    timerToFollowTutorial = 1.0f;
    sweetLine(*this, 11);
    return false;
}

bool DarozurController::branchGoToAndTalk() {
    if (!PathCompleted()) return false;
    facePlayer(*this);
    // Within 5 she works through the queue; farther away she holds the lines back and lets the
    // timer below grow.
    if (within(*this, 5.0f) && !dialoguesNeedToBeSaid.empty()) {
        sayNextQueued(*this, 3.0f);
        return false;
    }
    const DarozurAI* mind = aI.get();
    // For the power help, staying at the stand ends when the power is on, the lines are said and
    // he is near. Until then she waits here.
    if (within(*this, 5.0f) && mind != nullptr && mind->helpingType == HelpType::PowerRoom && powerOn()) {
        setState(*this, AIState::PassiveMode);
        return false;
    }
    growTo(delayBetweenNextInteract, 1.0f);
    return false;
}

// Grows the timer while he is within 4 and changes no state, so this branch does not end the wait
// by itself.
bool DarozurController::branchWaitingForPlayer() {
    if (within(*this, 4.0f)) growTo(delayBetweenNextInteract, 1.0f);
    return false;
}

// ---- talking in place ----

void DarozurController::TellPlayerAboutIt() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->KnowsForced = true;
    dontLookForced = false;
    StopAgent(true);
    if (getBool(*this, "pointFoward")) setBool(*this, "pointFoward", false);
    setBool(*this, "Afraid", true);
    setBool(*this, "Afraid_shocked", false);
    DoorAndKeyManager* manager = keys();
    helpingRoom = manager != nullptr ? manager->GetSpecificRoom("RegistryRoom") : engine::Ref<AIRoom>{};
    const AIRoom* room = helpingRoom.get();
    // She turns toward the registry room before its pointTowards is checked, so the gesture
    // happens even if the talk cannot start.
    if (const engine::Transform* point = roomPointOf(helpingRoom.get())) RotateTowardsObject(point->position());
    if (room == nullptr || room->pointTowards.get() == nullptr) return;
    stoppingDistance(*this, 0.0f);
    // Decides how the talk ends: branchTalkInPlace answers Office with GiveKeyToSenpai, while None
    // with the power off makes her hostile.
    if (DarozurAI* mind = aI.get()) mind->helpingType = HelpType::Office;
    dialoguesNeedToBeSaid = {26, 27, 28, 29};
    setState(*this, AIState::TalkInPlace);
}

bool DarozurController::branchTalkInPlace() {
    StopAgent(true);
    facePlayer(*this);
    if (!within(*this, 5.0f)) {
        growTo(delayBetweenNextInteract, 1.0f);
        return false;
    }
    if (!dialoguesNeedToBeSaid.empty()) {
        // Restarts the pause when the last line is taken. Unlike in branchTalkToPlayer, the
        // playing voice is then waited out first, so the pause of 1 begins after that line ends.
        if (sayNextQueued(*this, 1.0f) && dialoguesNeedToBeSaid.empty()) delayBetweenNextInteract = 0.0f;
        return false;
    }
    if (voicePlaying(*this)) return false;
    if (delayBetweenNextInteract <= 1.0f) {
        delayBetweenNextInteract += passiveStep();
        return false;
    }
    const DarozurAI* mind = aI.get();
    const HelpType help = mind != nullptr ? mind->helpingType : HelpType::None;
    if (help == HelpType::Office) {
        GiveKeyToSenpai();
    } else if (help == HelpType::None && !powerOn()) {
        setBool(*this, "Afraid", false);
        PushPlayerAlert();
    }
    return false;
}

// The strings repeat the member names letter for letter, odd capitals in followUpExpireTImer
// included. Renaming a member does not change its string, so the two must be kept in step by hand.
void DarozurController::describePassive(engine::TypeInfo<DarozurController>& t) {
    t.field("currentObjectToKeepTrack", &DarozurController::currentObjectToKeepTrack);
    t.field("hasSpokenInfirmaryDialogues", &DarozurController::hasSpokenInfirmaryDialogues);
    t.field("hasSpokenKitchenDialogues", &DarozurController::hasSpokenKitchenDialogues);
    t.field("hasSpokenFriendDialogues", &DarozurController::hasSpokenFriendDialogues);
    t.field("hasSpokenPowerRoomDialogues", &DarozurController::hasSpokenPowerRoomDialogues);
    t.field("hasAlreadyCheckedPowerSwitch", &DarozurController::hasAlreadyCheckedPowerSwitch);
    t.field("hasAlreadyOpenedBreakShield", &DarozurController::hasAlreadyOpenedBreakShield);
    t.field("followUpExpireTImer", &DarozurController::followUpExpireTImer);
    t.field("startingFollowTimer", &DarozurController::startingFollowTimer);
    t.method("TellPlayerAboutIt", &DarozurController::TellPlayerAboutIt);
    t.method("GoToInfirmaryRoom", &DarozurController::GoToInfirmaryRoom);
    t.method("GoTakeToRandomRoom", &DarozurController::GoTakeToRandomRoom);
    t.method("GoToKitchen", &DarozurController::GoToKitchen);
    t.method("GoToPowerRoom", &DarozurController::GoToPowerRoom);
    t.method("GoToFindFriendInRoom", &DarozurController::GoToFindFriendInRoom);
    t.method("CookingAreaCheck", &DarozurController::CookingAreaCheck);
    t.method("GoToFollowMePoint", &DarozurController::GoToFollowMePoint);
    t.method("GoBackToPlayer", &DarozurController::GoBackToPlayer);
}

/*
 * Answers one set of questions about a character, whether the handle stands for the player, for
 * her or for an NPC, by reading the controller that `type` selects. A typical query switches on
 * `type`, fetches the controller through player(), her() or npc(), and reads a value through
 * ask(), which supplies the fallback when the reference is empty. A kind to which a question does
 * not apply gets a fixed answer without any lookup. The friend and enemy tests use the handle's
 * own lists, the body-view tests its own transform, and describe() publishes fields and methods by
 * name.
 */
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/sight_rules.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/blood_trail.hpp"
#include "game/world/ai_room.hpp"

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Turns an object reference into a transform reference, since the player's controller keeps its
// back spots as objects while the other controllers keep transforms.
Ref<Transform> transformOf(const Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o != nullptr ? Ref<Transform>(&o->transform()) : Ref<Transform>();
}

// A missing object gives the origin, which a caller cannot tell from an object that really stands
// there.
Vector3 npcDetectionTagPositionOf(const Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o != nullptr ? o->transform().position() : Vector3::zero();
}

// A character that has no floor tag yet has no room either, so the empty reference is passed on.
Ref<AIRoom> roomOf(const Ref<CustomTag>& floor) {
    const CustomTag* tag = floor.get();
    return tag != nullptr ? tag->room : Ref<AIRoom>();
}

/// Her behaviour state, or Idle without a mind.
AIState herState(const DarozurController& c) {
    // Idle differs from the states the queries below test for, so without a mind they answer
    // false.
    const DarozurAI* mind = c.aI.get();
    return mind != nullptr ? mind->currentState : AIState::Idle;
}

/// The answer read from the controller, or the fallback without one.
template <class C, class R, class F>
R ask(C* controller, R fallback, F&& read) {
    // The result type comes from the fallback, and the value read is converted to it. The
    // fallback's type therefore matters: 0.0f keeps a fraction that a plain 0 would cut off.
    return controller != nullptr ? R(read(*controller)) : fallback;
}

// Compares character identities, not handles: two handles with the same `npcCharacter` are both
// found by one entry. An empty handle is in no list.
bool listHolds(const std::vector<NPCCharacter>& list, const Ref<NPCDetectionTag>& npc) {
    const NPCDetectionTag* other = npc.get();
    return other != nullptr && std::find(list.begin(), list.end(), other->npcCharacter) != list.end();
}

}  // namespace

// -- controllers --------------------------------------------------------------------------------

void NPCDetectionTag::missing(const char* what) {
    // One flag covers every kind of absence, so a handle logs only the first thing it finds
    // missing. Queries can run each frame, and without the flag each would add a line.
    if (warned_) return;
    warned_ = true;
    engine::log::warning("NPCDetectionTag on '" + gameObject().name() + "' has no " + what +
                         " for its type; it answers false, 0 or none.");
}

// This accessor and the two after it return null after reporting, so callers still have to handle
// null; ask() does so for the simple queries.
PlayerController* NPCDetectionTag::player() {
    PlayerController* c = playerController.get();
    if (c == nullptr) missing("PlayerController");
    return c;
}

DarozurController* NPCDetectionTag::her() {
    DarozurController* c = darozurController.get();
    if (c == nullptr) missing("DarozurController");
    return c;
}

NPCController* NPCDetectionTag::npc() {
    NPCController* c = npcController.get();
    if (c == nullptr) missing("NPCController");
    return c;
}

// The state is returned as an int so that -1 can stand for an NPC without a brain; callers compare
// it with cast NPCAIState values.
int NPCDetectionTag::npcState(const NPCController& c) {
    const NPCAI* brain = c.npcAI.get();
    return brain != nullptr ? static_cast<int>(brain->currentState) : -1;
}

// -- position and identity ----------------------------------------------------------------------

Ref<Transform> NPCDetectionTag::GetTransform() {
    // An inactive handle gives no transform and, as the controller is not looked up, logs nothing.
    // The other queries in this file do not test `isActive`, so an empty transform is how a caller
    // notices it.
    if (!isActive) return {};
    switch (type) {
    case NPCType::Player:
        return ask(player(), Ref<Transform>(), [&](PlayerController& c) { return Ref<Transform>(&c.transform()); });
    case NPCType::Rovedov:
        return ask(her(), Ref<Transform>(), [&](DarozurController& c) { return Ref<Transform>(&c.transform()); });
    case NPCType::NPC:
        return ask(npc(), Ref<Transform>(), [&](NPCController& c) { return Ref<Transform>(&c.transform()); });
    }
    // Reached only if `type` holds a value outside the enumerators handled above. The switches
    // have no default label, so a compiler can point out an enumerator added later and not
    // handled.
    return {};
}

// Neither `type` nor `isActive` matters here: the head is set on the handle itself and is returned
// even when GetTransform gives nothing.
Ref<Transform> NPCDetectionTag::GetHeadTransform() { return npcHead; }

// The player's controller keeps its room directly. For her and for NPCs the room is derived from
// the last floor tag, so it changes only when that tag does.
Ref<AIRoom> NPCDetectionTag::GetCurrentRoom() {
    switch (type) {
    case NPCType::Player: return ask(player(), Ref<AIRoom>(), [&](PlayerController& c) { return c.currentRoom; });
    case NPCType::Rovedov:
        return ask(her(), Ref<AIRoom>(), [&](DarozurController& c) { return roomOf(c.lastFloorTag); });
    case NPCType::NPC: return ask(npc(), Ref<AIRoom>(), [&](NPCController& c) { return roomOf(c.lastFloorTag); });
    }
    return {};
}

// The player's controller is asked through its own method, while the others hand out the stored
// last tag.
Ref<CustomTag> NPCDetectionTag::GetFloorTag() {
    switch (type) {
    case NPCType::Player: return ask(player(), Ref<CustomTag>(), [&](PlayerController& c) { return c.GetFloorTag(); });
    case NPCType::Rovedov: return ask(her(), Ref<CustomTag>(), [&](DarozurController& c) { return c.lastFloorTag; });
    case NPCType::NPC: return ask(npc(), Ref<CustomTag>(), [&](NPCController& c) { return c.lastFloorTag; });
    }
    return {};
}

Ref<NPCDetectionTag> NPCDetectionTag::GetCurrentTarget() {
    switch (type) {
    // The player has no target of this kind, so callers must expect an empty handle from a
    // perfectly valid tag.
    case NPCType::Player: return {};
    case NPCType::Rovedov:
        return ask(her(), Ref<NPCDetectionTag>(), [&](DarozurController& c) { return c.currentTarget; });
    case NPCType::NPC: return ask(npc(), Ref<NPCDetectionTag>(), [&](NPCController& c) { return c.currentTarget; });
    }
    return {};
}

// The player's spot is an object and goes through transformOf; a controller without that object
// gives an empty reference and no warning.
Ref<Transform> NPCDetectionTag::BackSpot() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), Ref<Transform>(), [&](PlayerController& c) { return transformOf(c.backSpot); });
    case NPCType::Rovedov: return ask(her(), Ref<Transform>(), [&](DarozurController& c) { return c.backSpot; });
    case NPCType::NPC: return ask(npc(), Ref<Transform>(), [&](NPCController& c) { return c.backSpot; });
    }
    return {};
}

Ref<Transform> NPCDetectionTag::BackSpotDetector() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), Ref<Transform>(), [&](PlayerController& c) { return transformOf(c.backSpotDetector); });
    // She has no detector, which is answered before any lookup, so the empty result is not logged
    // as a missing controller.
    case NPCType::Rovedov: return {};
    case NPCType::NPC: return ask(npc(), Ref<Transform>(), [&](NPCController& c) { return c.backSpotDetector; });
    }
    return {};
}

// Only the player has side points. The others answer the origin, so callers should check the kind
// before using the result as a place to walk to.
Vector3 NPCDetectionTag::sideAttackLeft() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), Vector3::zero(), [&](PlayerController& c) { return npcDetectionTagPositionOf(c.leftSidePoint); });
    case NPCType::Rovedov:
    case NPCType::NPC: return Vector3::zero();
    }
    return Vector3::zero();
}

Vector3 NPCDetectionTag::sideAttackRight() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), Vector3::zero(), [&](PlayerController& c) { return npcDetectionTagPositionOf(c.rightSidePoint); });
    case NPCType::Rovedov:
    case NPCType::NPC: return Vector3::zero();
    }
    return Vector3::zero();
}

// The cast pair reads its own two objects, separate from the plain side points, so moving one pair
// in the scene does not move the other.
Vector3 NPCDetectionTag::sideAttackLeftCast() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), Vector3::zero(), [&](PlayerController& c) { return npcDetectionTagPositionOf(c.leftSidePointCast); });
    case NPCType::Rovedov:
    case NPCType::NPC: return Vector3::zero();
    }
    return Vector3::zero();
}

Vector3 NPCDetectionTag::sideAttackRightCast() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), Vector3::zero(), [&](PlayerController& c) { return npcDetectionTagPositionOf(c.rightSidePointCast); });
    case NPCType::Rovedov:
    case NPCType::NPC: return Vector3::zero();
    }
    return Vector3::zero();
}

// True only for a player whose controller has the flag set; her handle and an NPC's answer false
// without a lookup.
bool NPCDetectionTag::IsSenpai() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isSenpai; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// The friend and enemy lists are the handle's own, the same for every kind.
bool NPCDetectionTag::IsHostile(Ref<NPCDetectionTag> other) { return listHolds(hostile, other); }

bool NPCDetectionTag::IsAlly(Ref<NPCDetectionTag> other) { return listHolds(allies, other); }

// -- condition ----------------------------------------------------------------------------------

bool NPCDetectionTag::InAction() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.inAction; });
    case NPCType::Rovedov: return ask(her(), false, [&](DarozurController& c) { return c.inAction; });
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.inAction; });
    }
    return false;
}

// Her handle always answers false here, so callers cannot learn from it that she is being hit.
bool NPCDetectionTag::IsAttacked() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.attacked; });
    case NPCType::Rovedov: return false;
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.attacked; });
    }
    return false;
}

// False for her covers only this query; it says nothing of a key she may carry elsewhere.
bool NPCDetectionTag::HasKeyInHand() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.hasKeyInHand; });
    case NPCType::Rovedov: return false;
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.hasKeyInHand; });
    }
    return false;
}

// The player and the NPCs each keep their own flag, while she counts as never poisoned.
bool NPCDetectionTag::IsPoisoned() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isPoisoned; });
    case NPCType::Rovedov: return false;
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.isPoisoned; });
    }
    return false;
}

bool NPCDetectionTag::ISSTUNNED() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isStunned; });
    case NPCType::Rovedov: return false;
    // For an NPC the stun is a running timer and not a flag: 0.2 seconds left answers true,
    // exactly 0 answers false.
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.stunTimer > 0.0f; });
    }
    return false;
}

// The player and she always count as relaxed. An NPC does once its timer has run down to 0 or
// below; an NPC handle without a controller answers false, so the fallback differs from the fixed
// answer.
bool NPCDetectionTag::IsRelaxed() {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return true;
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.timeBeforeNPCRelaxes <= 0.0f; });
    }
    return false;
}

// Deliberate: a player's handle answers true; the characters' controllers rely on that answer.
bool NPCDetectionTag::IsDodging() {
    switch (type) {
    case NPCType::Player: return true;
    case NPCType::Rovedov: return ask(her(), false, [&](DarozurController& c) { return c.isDodging; });
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.isDodging; });
    }
    return false;
}

// The player's false stands beside the fixed true of IsDodging, so the two answers must not be
// derived from each other.
bool NPCDetectionTag::CanDodgeAttack() {
    switch (type) {
    case NPCType::Player: return false;
    case NPCType::Rovedov: return ask(her(), false, [&](DarozurController& c) { return c.CanDodgeAttack(); });
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.CanDodgeAttack(); });
    }
    return false;
}

bool NPCDetectionTag::IsCornered() {
    switch (type) {
    // Being cornered has to last: 1.9 seconds answers false, 2.0 answers true.
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.timeFoundCornered >= 2.0f; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// Separate from the timed test in IsCornered: the player's controller decides this by its own
// method.
bool NPCDetectionTag::IsFullyCornered() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.IsFullyCornered(); });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// Read through a method of the player's controller, so the answer is worked out at the time of the
// call.
bool NPCDetectionTag::HasBackCollided() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.hasBackCollided(); });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// The attacker's handle is passed on untouched, even when empty; whether it matters is left to the
// player's controller.
bool NPCDetectionTag::IsBlocking(Ref<NPCDetectionTag> attackingTag) {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.IsBlocking(attackingTag); });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// From here to BeingHaunted the queries concern conditions only the player can be in, apart from
// the fixed answers. A false from another kind means that the question does not apply.
bool NPCDetectionTag::IsInLocker() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isInLocker; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

bool NPCDetectionTag::IsOnStairs() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isOnStairs; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

bool NPCDetectionTag::IsDrugged() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isDrugged; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// Like its neighbours, this is the reading half of a pair: the registered name leads to the
// overload that takes a bool.
bool NPCDetectionTag::IsFeelingSleepy() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.isFeelingSleepy; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

bool NPCDetectionTag::HasBookInHand() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.hasBookInHand; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// An NPC that is lying on the ground still answers false, because only the player's flag is read.
bool NPCDetectionTag::FellDown() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.fellDown; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

bool NPCDetectionTag::BeingRide() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.beingRide; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

bool NPCDetectionTag::BeingHaunted() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.beingHaunted; });
    case NPCType::Rovedov:
    case NPCType::NPC: return false;
    }
    return false;
}

// Her handle and an NPC's answer 1 whatever they are doing. The player's handle gives the
// controller's own number, or 0 when the controller is missing.
int NPCDetectionTag::State() {
    switch (type) {
    case NPCType::Player: return ask(player(), 0, [&](PlayerController& c) { return c.state; });
    case NPCType::Rovedov:
    case NPCType::NPC: return 1;
    }
    return 0;
}

bool NPCDetectionTag::HasShoes() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.hasShoes; });
    case NPCType::Rovedov: return false;
    // An NPC counts as shod without a lookup, so this is true even for a handle whose controller
    // is missing.
    case NPCType::NPC: return true;
    }
    return false;
}

// The same question reads `run` on the player and `isRunning` on an NPC. For her it is always
// false, so her pace has to be judged by Speed().
bool NPCDetectionTag::Run() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.run; });
    case NPCType::Rovedov: return false;
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.isRunning; });
    }
    return false;
}

float NPCDetectionTag::Speed() {
    switch (type) {
    case NPCType::Player: return ask(player(), 0.0f, [&](PlayerController& c) { return c.speed; });
    case NPCType::Rovedov: return ask(her(), 0.0f, [&](DarozurController& c) { return c.speed; });
    case NPCType::NPC: return ask(npc(), 0.0f, [&](NPCController& c) { return c.speed; });
    }
    return 0.0f;
}

// For her this is a fixed 0 even while she moves, whereas Speed() does read her controller. A test
// for standing still must not rely on this value alone.
float NPCDetectionTag::VelocityMagnitude() {
    switch (type) {
    case NPCType::Player: return ask(player(), 0.0f, [&](PlayerController& c) { return c.velMagnitude; });
    case NPCType::Rovedov: return 0.0f;
    case NPCType::NPC: return ask(npc(), 0.0f, [&](NPCController& c) { return c.velMagnitude; });
    }
    return 0.0f;
}

float NPCDetectionTag::TimeUntilSlowed() {
    switch (type) {
    case NPCType::Player: return ask(player(), 0.0f, [&](PlayerController& c) { return c.timeUntilSlowDown; });
    // A constant for her, so a caller that waits for a lower value never sees her slow down.
    case NPCType::Rovedov: return 100.0f;
    case NPCType::NPC: return ask(npc(), 0.0f, [&](NPCController& c) { return c.timeUntilSlowed; });
    }
    return 0.0f;
}

// Her health is a constant 100; her actual condition is in GetHealthState. A missing controller
// gives 0, the same as a character with no health left, so the log line is the only sign of the
// difference.
float NPCDetectionTag::CheckHealth() {
    switch (type) {
    case NPCType::Player: return ask(player(), 0.0f, [&](PlayerController& c) { return c.GetHealth(); });
    case NPCType::Rovedov: return 100.0f;
    case NPCType::NPC: return ask(npc(), 0.0f, [&](NPCController& c) { return c.health; });
    }
    return 0.0f;
}

// The player is always Healthy here, however low CheckHealth is. The fallback is Healthy too, so a
// missing controller never makes a character look injured.
HealthState NPCDetectionTag::GetHealthState() {
    switch (type) {
    case NPCType::Player: return HealthState::Healthy;
    case NPCType::Rovedov: return ask(her(), HealthState::Healthy, [&](DarozurController& c) { return c.healthState; });
    case NPCType::NPC: return ask(npc(), HealthState::Healthy, [&](NPCController& c) { return c.healthState; });
    }
    return HealthState::Healthy;
}

bool NPCDetectionTag::IsTiredWithCombatFatigue() {
    switch (type) {
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.timeUntilSlowDown > 0.0f; });
    case NPCType::Rovedov:
        // Both conditions are needed: stamina below 1 and the tired state. Low stamina in any
        // other state answers false, and so does a controller without a mind, as herState then
        // gives Idle.
        return ask(her(), false,
                   [&](DarozurController& c) { return c.nareiStamina < 1.0f && herState(c) == AIState::TiredNarei; });
    case NPCType::NPC:
        // Low fatigue reserve counts only while it is charging: 1.5 and charging is tired, 1.5 and
        // not charging is not. The GetsTired state is enough on its own, whatever the reserve.
        return ask(npc(), false, [&](NPCController& c) {
            return (c.combatMovementFatigue < 2.0f && c.combatFatigueCharging) ||
                   npcState(c) == static_cast<int>(NPCAIState::GetsTired);
        });
    }
    return false;
}

// Read from the behaviour state, so it holds only as long as the mind stays in that state. The
// player has no such state and answers false.
bool NPCDetectionTag::IsGettingKilled() {
    switch (type) {
    case NPCType::Player: return false;
    case NPCType::Rovedov:
        return ask(her(), false, [&](DarozurController& c) { return herState(c) == AIState::GetsKilled; });
    case NPCType::NPC:
        return ask(npc(), false,
                   [&](NPCController& c) { return npcState(c) == static_cast<int>(NPCAIState::GetsKilled); });
    }
    return false;
}

// The counterpart of IsGettingKilled on the killing side; she and the NPCs use different states
// for it, so a new killing state has to be added here to be seen.
bool NPCDetectionTag::IsKilling() {
    switch (type) {
    case NPCType::Player: return false;
    case NPCType::Rovedov:
        return ask(her(), false, [&](DarozurController& c) { return herState(c) == AIState::KillFromFront; });
    case NPCType::NPC:
        return ask(npc(), false,
                   [&](NPCController& c) { return npcState(c) == static_cast<int>(NPCAIState::ExecutePlayer); });
    }
    return false;
}

// In the ordinary case the asker's own health state decides: an injured character may go for the
// kill. The target itself is not examined, apart from the one NPC handled below.
bool NPCDetectionTag::CanKillTarget() {
    switch (type) {
    case NPCType::Player: return false;
    case NPCType::Rovedov:
        return ask(her(), false, [&](DarozurController& c) { return c.healthState == HealthState::Injured; });
    case NPCType::NPC: {
        // Fetched directly and not through ask(), because this branch can also end on a second
        // missing reference. The check comes first, so even the special case below needs its own
        // controller.
        NPCController* c = npc();
        if (c == nullptr) return false;
        if (npcCharacter == NPCCharacter::EvilZuzid) {
            // Zuzid finishes a worn-down player, whatever her own condition.
            const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
            // This handle belongs to an NPC, so the player is reached through the game manager and
            // not through the handle's own `playerController`.
            PlayerController* p = hub != nullptr ? hub->playerController.get() : nullptr;
            if (p == nullptr) {
                missing("player reached through the hub");
                return false;
            }
            // The bound is inclusive: a health of exactly 20 answers true, 20.5 answers false.
            return p->GetHealth() <= 20.0f;
        }
        return c->healthState == HealthState::Injured;
    }
    }
    return false;
}

// Two things are needed: the undead flag and the extreme hunger level. An undead NPC that is less
// hungry is still treated as living.
bool NPCDetectionTag::IsUndead() {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return false;
    case NPCType::NPC:
        return ask(npc(), false, [&](NPCController& c) {
            return c.undead && c.currentHungerLevel == NPCController::HungerLevel::ExtremeHunger;
        });
    }
    return false;
}

bool NPCDetectionTag::HasEyes() {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return true;
    // The controller stores the absence of eyes, so the flag is turned round. A missing controller
    // answers false, which reads as having no eyes.
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return !c.hasNoEyes; });
    }
    return false;
}

// Only NPCs have this flag; the player and she answer false without a lookup.
bool NPCDetectionTag::IsPlayingTauntAnimation() {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return false;
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.isPlayingTauntAnimation; });
    }
    return false;
}

// -- weapons ------------------------------------------------------------------------------------

bool NPCDetectionTag::HasWeapon() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), false, [&](PlayerController& c) {
            return c.hasKnifeInHand || c.hasGunInHand || c.hasScissorInHand || c.hasBatInHand;
        });
    case NPCType::Rovedov:
        return ask(her(), false, [&](DarozurController& c) { return c.hasKnife || c.yangirebunny || c.hasScissor; });
    case NPCType::NPC: return ask(npc(), false, [&](NPCController& c) { return c.HasWeapon(); });
    }
    return false;
}

bool NPCDetectionTag::HasGunWeapon() {
    switch (type) {
    case NPCType::Player:
        // A gun that has already clicked empty no longer counts, so a player holding one answers
        // true to HasWeapon and false here. For an NPC only the weapon type is read, not its
        // ammunition.
        return ask(player(), false, [&](PlayerController& c) { return c.hasGunInHand && !c.gunEmptyClicked; });
    case NPCType::Rovedov: return false;
    case NPCType::NPC:
        return ask(npc(), false, [&](NPCController& c) { return c.weaponType == NPCController::WeaponType::Gun; });
    }
    return false;
}

// Narrower than HasWeapon: for the player only blades count, and for her `yangirebunny` is left
// out. Code that needs to know whether someone is armed at all should ask HasWeapon.
bool NPCDetectionTag::HasMeleeWeapon() {
    switch (type) {
    case NPCType::Player:
        return ask(player(), false, [&](PlayerController& c) { return c.hasKnifeInHand || c.hasScissorInHand; });
    case NPCType::Rovedov: return ask(her(), false, [&](DarozurController& c) { return c.hasKnife || c.hasScissor; });
    case NPCType::NPC:
        return ask(npc(), false, [&](NPCController& c) { return c.weaponType == NPCController::WeaponType::Melee; });
    }
    return false;
}

// Deliberate: her handle answers true; the characters' controllers rely on that answer.
bool NPCDetectionTag::IsAimingGun() {
    switch (type) {
    // Any zoom above 0 counts, so the answer is already true while the zoom is still building up.
    case NPCType::Player: return ask(player(), false, [&](PlayerController& c) { return c.aimingZoom > 0.0f; });
    case NPCType::Rovedov: return true;
    case NPCType::NPC:
        return ask(npc(), false,
                   [&](NPCController& c) { return npcState(c) == static_cast<int>(NPCAIState::GunAiming); });
    }
    return false;
}

bool NPCDetectionTag::CanGoIntoCombatPhase() {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return true;
    case NPCType::NPC: {
        NPCController* c = npc();
        if (c == nullptr) return false;
        // An evil NPC may always enter combat; any other may only without a gun. HasGunWeapon()
        // reads the same controller again, as `type` is known to be NPC here.
        return c->charType == NPCController::CharacterType::Evil || !HasGunWeapon();
    }
    }
    return false;
}

// Asks whether this NPC's current target is on the list of allies held by `other`. If this NPC
// targets a character that `other` lists, the answer is true. An attack on `other` itself counts
// only when its list holds its own character.
bool NPCDetectionTag::IsAttackingFriend(Ref<NPCDetectionTag> other) {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return false;
    case NPCType::NPC: {
        NPCController* c = npc();
        NPCDetectionTag* asking = other.get();
        // The target is tested here as well, so an NPC that targets nobody gets false before the
        // list is searched.
        if (c == nullptr || asking == nullptr || c->currentTarget.get() == nullptr) return false;
        return asking->IsAlly(c->currentTarget);
    }
    }
    return false;
}

// -- body field of view -------------------------------------------------------------------------

namespace {

// Measured from the transform's position along its forward direction, so it follows the way the
// body faces; a turned head in `npcHead` makes no difference. Both view tests use it, which keeps
// them on the same measure.
float coneMeasure(const Transform& from, const Vector3& target) {
    return sight::coneMeasure(from.forward(), from.position(), target);
}

}  // namespace

bool NPCDetectionTag::isInNpcBodyFOV(Ref<NPCDetectionTag> npcDetect) {
    const NPCDetectionTag* other = npcDetect.get();
    if (other == nullptr) return false;
    // The limit is 90 to either side, a half circle in front, and a target exactly on the edge is
    // inside. Walls are not considered; this is direction only.
    return coneMeasure(transform(), other->transform().position()) <= 90.0f;
}

bool NPCDetectionTag::isInNpcBodyFOVOnObject(Ref<engine::GameObject> obj, float angle) {
    const engine::GameObject* o = obj.get();
    if (o == nullptr) return false;
    // `angle` is the full width of the cone and is halved for the comparison: 120 allows 60 to
    // either side. The cap keeps the half just under 180, so 360 or more all behave alike.
    return std::min(angle, 359.9999f) / 2.0f >= coneMeasure(transform(), o->transform().position());
}

// -- type table ---------------------------------------------------------------------------------

void NPCDetectionTag::describe(engine::TypeInfo<NPCDetectionTag>& t) {
    using T = NPCDetectionTag;
    // The strings are the names under which the fields are known outside this class, so renaming a
    // member must leave its string alone unless the users of that name change too.
    t.field("npcHead", &T::npcHead);
    t.field("npcCharacter", &T::npcCharacter);
    t.field("type", &T::type);
    t.field("isActive", &T::isActive);
    t.field("canSee", &T::canSee);
    t.field("canInstaKill", &T::canInstaKill);
    t.field("isStealth", &T::isStealth);
    t.field("playerController", &T::playerController);
    t.field("npcController", &T::npcController);
    t.field("darozurController", &T::darozurController);
    t.field("allies", &T::allies);
    t.field("hostile", &T::hostile);
    t.field("bloodTrail", &T::bloodTrail);

    // Queries with a single meaning are registered directly; names that also have a setter are
    // left to the block with the casts below.
    t.method("GetTransform", &T::GetTransform);
    t.method("GetHeadTransform", &T::GetHeadTransform);
    t.method("GetCurrentRoom", &T::GetCurrentRoom);
    t.method("GetFloorTag", &T::GetFloorTag);
    t.method("GetCurrentTarget", &T::GetCurrentTarget);
    t.method("BackSpot", &T::BackSpot);
    t.method("BackSpotDetector", &T::BackSpotDetector);
    t.method("sideAttackLeft", &T::sideAttackLeft);
    t.method("sideAttackRight", &T::sideAttackRight);
    t.method("sideAttackLeftCast", &T::sideAttackLeftCast);
    t.method("sideAttackRightCast", &T::sideAttackRightCast);
    t.method("IsSenpai", &T::IsSenpai);
    t.method("IsHostile", &T::IsHostile);
    t.method("IsAlly", &T::IsAlly);
    t.method("IsRelaxed", &T::IsRelaxed);
    t.method("IsDodging", &T::IsDodging);
    t.method("CanDodgeAttack", &T::CanDodgeAttack);
    t.method("IsCornered", &T::IsCornered);
    t.method("IsFullyCornered", &T::IsFullyCornered);
    t.method("HasBackCollided", &T::HasBackCollided);
    t.method("IsBlocking", &T::IsBlocking);
    t.method("IsInLocker", &T::IsInLocker);
    t.method("IsOnStairs", &T::IsOnStairs);
    t.method("IsDrugged", &T::IsDrugged);
    t.method("State", &T::State);
    t.method("HasShoes", &T::HasShoes);
    t.method("Run", &T::Run);
    t.method("Speed", &T::Speed);
    t.method("VelocityMagnitude", &T::VelocityMagnitude);
    t.method("CheckHealth", &T::CheckHealth);
    t.method("GetHealthState", &T::GetHealthState);
    t.method("IsTiredWithCombatFatigue", &T::IsTiredWithCombatFatigue);
    t.method("IsGettingKilled", &T::IsGettingKilled);
    t.method("IsKilling", &T::IsKilling);
    t.method("CanKillTarget", &T::CanKillTarget);
    t.method("IsUndead", &T::IsUndead);
    t.method("HasEyes", &T::HasEyes);
    t.method("IsPlayingTauntAnimation", &T::IsPlayingTauntAnimation);
    t.method("HasWeapon", &T::HasWeapon);
    t.method("HasGunWeapon", &T::HasGunWeapon);
    t.method("HasMeleeWeapon", &T::HasMeleeWeapon);
    t.method("IsAimingGun", &T::IsAimingGun);
    t.method("CanGoIntoCombatPhase", &T::CanGoIntoCombatPhase);
    t.method("IsAttackingFriend", &T::IsAttackingFriend);
    // A name that is both a query and a setter reaches the setter: scripts and messages act.
    t.method("InAction", static_cast<void (T::*)(bool)>(&T::InAction));
    // The cast picks one overload; without it the address of an overloaded method is ambiguous and
    // does not compile. Its parameter type must match the setter exactly, which is why
    // TimeUntilSlowed names float and the others bool.
    t.method("IsAttacked", static_cast<void (T::*)(bool)>(&T::IsAttacked));
    t.method("HasKeyInHand", static_cast<void (T::*)(bool)>(&T::HasKeyInHand));
    t.method("IsPoisoned", static_cast<void (T::*)(bool)>(&T::IsPoisoned));
    t.method("TimeUntilSlowed", static_cast<void (T::*)(float)>(&T::TimeUntilSlowed));
    t.method("FellDown", static_cast<void (T::*)(bool)>(&T::FellDown));
    t.method("BeingRide", static_cast<void (T::*)(bool)>(&T::BeingRide));
    t.method("BeingHaunted", static_cast<void (T::*)(bool)>(&T::BeingHaunted));
    t.method("HasBookInHand", static_cast<void (T::*)(bool)>(&T::HasBookInHand));
    t.method("ISSTUNNED", static_cast<void (T::*)(bool)>(&T::ISSTUNNED));
    t.method("IsFeelingSleepy", static_cast<void (T::*)(bool)>(&T::IsFeelingSleepy));
    // These names have one registered form each and need no cast. Giving one of them a second
    // overload would require a cast here too.
    t.method("Scream", &T::Scream);
    t.method("DropCurrentWeapon", &T::DropCurrentWeapon);
    t.method("DodgeAttack", &T::DodgeAttack);
    t.method("Alert", &T::Alert);
    t.method("isInNpcBodyFOV", &T::isInNpcBodyFOV);
    t.method("isInNpcBodyFOVOnObject", &T::isInNpcBodyFOVOnObject);
}

// What a character's handle writes and does: its setters, the acts it forwards and the reaction to a noise.
#include <algorithm>
#include <array>

#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/player/player_controller.hpp"

// -- setters ------------------------------------------------------------------------------------

void NPCDetectionTag::InAction(bool value) {
    // Only the controller that matches `type` is written, even if the handle holds others as well.
    // A missing controller comes back from its accessor as null, and the value is then dropped.
    // There is no default case, so a new NPCType value does nothing here until it gets its own
    // case, and the same goes for the other switches below.
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->inAction = value;
        return;
    case NPCType::Rovedov:
        if (DarozurController* c = her()) c->inAction = value;
        return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->inAction = value;
        return;
    }
}

// The Rovedov case returns before her() is called, so setting this on her handle neither writes
// anything nor reports a missing controller.
void NPCDetectionTag::IsAttacked(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->attacked = value;
        return;
    case NPCType::Rovedov: return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->attacked = value;
        return;
    }
}

void NPCDetectionTag::HasKeyInHand(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->hasKeyInHand = value;
        return;
    case NPCType::Rovedov: return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->hasKeyInHand = value;
        return;
    }
}

void NPCDetectionTag::IsPoisoned(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->isPoisoned = value;
        return;
    case NPCType::Rovedov: return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->isPoisoned = value;
        return;
    }
}

// The field has a different name on each controller. The value replaces what was there and is
// neither added nor clamped: 5 followed by 2 leaves 2.
void NPCDetectionTag::TimeUntilSlowed(float value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->timeUntilSlowDown = value;
        return;
    case NPCType::Rovedov: return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->timeUntilSlowed = value;
        return;
    }
}

// Only the player's controller is written. The other kinds return without looking up their
// controller, a pattern shared by the setters from here down to IsFeelingSleepy.
void NPCDetectionTag::FellDown(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->fellDown = value;
        return;
    case NPCType::Rovedov:
    case NPCType::NPC: return;
    }
}

void NPCDetectionTag::BeingRide(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->beingRide = value;
        return;
    case NPCType::Rovedov:
    case NPCType::NPC: return;
    }
}

void NPCDetectionTag::BeingHaunted(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->beingHaunted = value;
        return;
    case NPCType::Rovedov:
    case NPCType::NPC: return;
    }
}

void NPCDetectionTag::HasBookInHand(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->hasBookInHand = value;
        return;
    case NPCType::Rovedov:
    case NPCType::NPC: return;
    }
}

// Since an NPC's handle ignores this write, it cannot change the stunned answer that Alert asks
// for before it lets an NPC react.
void NPCDetectionTag::ISSTUNNED(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->isStunned = value;
        return;
    case NPCType::Rovedov:
    case NPCType::NPC: return;
    }
}

void NPCDetectionTag::IsFeelingSleepy(bool value) {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->isFeelingSleepy = value;
        return;
    case NPCType::Rovedov:
    case NPCType::NPC: return;
    }
}

// -- acts ---------------------------------------------------------------------------------------

void NPCDetectionTag::Scream() {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->ScreamInFear();
        return;
    case NPCType::Rovedov:
        if (DarozurController* c = her()) c->ScreamInFear();
        return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->ScreamInFear();
        return;
    }
}

void NPCDetectionTag::DropCurrentWeapon() {
    switch (type) {
    case NPCType::Player:
        if (PlayerController* c = player()) c->DropCurrentHoldingWeapon();
        return;
    case NPCType::Rovedov:
        if (DarozurController* c = her()) c->DropCurrentHoldingWeapon();
        return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->DropCurrentHoldingWeapon();
        return;
    }
}

// A call on the player's handle is ignored, and the caller gets no result to tell it so.
void NPCDetectionTag::DodgeAttack() {
    switch (type) {
    case NPCType::Player: return;
    case NPCType::Rovedov:
        if (DarozurController* c = her()) c->DodgeAttack();
        return;
    case NPCType::NPC:
        if (NPCController* c = npc()) c->DodgeAttack();
        return;
    }
}

namespace {

/// States in which a noise does not reach an NPC: it kills or is killed, flees, or is already scared.
constexpr std::array kDeafToNoise{NPCAIState::ExecutePlayer, NPCAIState::GetsKilled,      NPCAIState::RunAway,
                                  NPCAIState::LookingToEscape, NPCAIState::ScaredByVoice, NPCAIState::MortalAttack,
                                  NPCAIState::GetsMortalWounded};

}  // namespace

// The checks that can ignore a noise all come before the first change to the NPC, so an ignored
// noise leaves its animations, state and spook count as they were.
void NPCDetectionTag::Alert(engine::Vector3 soundLocation, bool superScary) {
    switch (type) {
    case NPCType::Player:
    case NPCType::Rovedov: return;
    case NPCType::NPC: break;
    }
    NPCController* c = npc();
    if (c == nullptr) return;
    // The calls without arguments are the reading overloads, not the setters above. An NPC with a
    // guarding target stays with it whatever the noise, `superScary` included.
    if (InAction() || ISSTUNNED() || c->guardingTarget.get() != nullptr) return;
    // The state list applies only when there is a brain; an NPC without one passes this check and
    // still reacts.
    if (const NPCAI* brain = c->npcAI.get();
        brain != nullptr && std::find(kDeafToNoise.begin(), kDeafToNoise.end(), brain->currentState) != kDeafToNoise.end()) {
        return;
    }

    c->CancelAllAnimations();
    // A fearless NPC goes to the source of the noise and faces it. `superScary` makes no
    // difference here, and the spook count stays unchanged.
    if (c->isFearLess) {
        c->SetNewNPCState(NPCAIState::Investigating);
        c->lastPositionToLook = soundLocation;
        c->PatrolToDestination(soundLocation);
        c->RotateTowardsObject(soundLocation);
        return;
    }
    c->PlayScaredBySound(this);
    // The first mild noise only startles a fearful NPC in place; later ones, and a scream, turn it.
    if (c->numberOfTimeSpooked <= 0 && !superScary) {
        // From a count of 0, a mild noise raises it to 1 and returns without turning; the next
        // mild noise fails the test and turns the NPC. A super scary noise at 0 skips this block,
        // so the count stays 0 and a mild noise after it still only startles.
        ++c->numberOfTimeSpooked;
        return;
    }
    c->RotateTowardsObject(soundLocation);
}

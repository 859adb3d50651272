// The NPC's expression starters: raging, screaming close up, threatening, posing, relaxing and begging.
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"

namespace {

/// How a starter begins: the state it faces the target from (none: it does not turn), and its hold.
struct Expression {
    bool faces;
    NPCAIState facingState;
    float delay;
    StandStillActionType action;
};

}  // namespace

static void beginExpression(NPCController& npc, const Expression& e) {
    if (e.faces) {
        npc.cantDoCombat = true;
        npc.SetNewNPCState(e.facingState);
        if (const NPCDetectionTag* target = npc.currentTarget.get()) npc.RotateTowardsObject(target->transform().position());
    }
    npc.standStillActionDelay = e.delay;
    if (NPCAI* brain = npc.npcAI.get()) brain->stateBeforeAction = brain->currentState;
    npc.currentStandStillAction = e.action;
    npc.SetNewNPCState(NPCAIState::StandStillAction);
}

static void otherLine(NPCController& npc, int first, int last) {
    if (NPCFacialController* face = npc.facial.get()) face->PlayOtherVoiceNumber(engine::Random::range(first, last + 1));
}

static void trigger(NPCController& npc, const char* name) {
    if (engine::Animator* animator = npc.anim.get()) animator->setTrigger(name);
}

void NPCController::Raging() {
    beginExpression(*this, {true, NPCAIState::FoundPlayer, 1.5f, StandStillActionType::Raging});
    otherLine(*this, 5, 7);
    trigger(*this, "Raging");
    angerLevel += 25.0f;
}

void NPCController::ScreamingCloseUp() {
    engine::log::info("screaming closeup");
    beginExpression(*this, {true, NPCAIState::FoundPlayer, 1.5f, StandStillActionType::ScreamingCloseUp});
    otherLine(*this, 5, 7);
    trigger(*this, "ScreamCloseUp");
    angerLevel += 10.0f;
}

void NPCController::Threaten() {
    beginExpression(*this, {true, NPCAIState::FoundPlayer, 3.0f, StandStillActionType::Threatened});
    otherLine(*this, 15, 18);
    trigger(*this, "Threaten");
    angerLevel += 15.0f;
}

void NPCController::DarozurPose(bool isThankYou) {
    beginExpression(*this, {true, NPCAIState::FollowPlayer, 3.0f, StandStillActionType::DarozurPose});
    if (NPCFacialController* face = facial.get()) {
        if (isThankYou)
            face->PlayVoiceNumber(10, false);
        else
            face->PlayFriendlyVoiceNumber(engine::Random::range(7, 9), true);
    }
    trigger(*this, "DarozurPose");
}

/// Relaxing and begging: no turn, a long hold, a calm line, the animator bool up and the anger gone.
static void calmDown(NPCController& npc, StandStillActionType action, const char* animatorBool) {
    npc.dontLookForced = true;
    beginExpression(npc, {false, NPCAIState::Idle, 10.0f, action});
    otherLine(npc, 8, 10);
    if (engine::Animator* animator = npc.anim.get()) animator->setBool(animatorBool, true);
    npc.angerLevel = 0.0f;
}

void NPCController::Relaxed() { calmDown(*this, StandStillActionType::Relaxed, "Relaxed"); }

void NPCController::KillMeNow() { calmDown(*this, StandStillActionType::KillMeNow, "KillMeNow"); }

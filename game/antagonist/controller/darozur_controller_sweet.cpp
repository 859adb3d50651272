// Her sweet side: the dialogue pause in which she stands until her line has ended.
#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"

using namespace darozur;

bool DarozurController::branchDialogue() {
    DarozurAI* mind = aI.get();
    DarozurFacialControl* voice = facial.get();
    if (mind == nullptr) return true;
    const float step = engine::Time::fixedDeltaTime();
    prevRotationAngle = 0.0f;
    if (voice != nullptr && voice->IsPlaying()) {
        // A line that never ends would hold her here for good: past 5 s it is cut.
        countDownSafeFailTimer += step;
        if (countDownSafeFailTimer > 5.0f) {
            countDownSafeFailTimer = 0.0f;
            if (engine::LipSync* lips = voice->lipSync.get(); lips != nullptr && lips->isPlaying()) lips->stop();
        }
        return false;
    }
    delayBetweenDialogue += step;
    if (delayBetweenDialogue <= 0.25f) return false;
    delayBetweenDialogue = 0.0f;
    countDownSafeFailTimer = 0.0f;
    if (!isAttacking) resumeAgent(*this);
    mind->currentState = mind->stateBeforeDialogue;
    if (mind->currentState == AIState::FoundYou) {
        if (const NPCDetectionTag* target = currentTarget.get()) {
            attackTarget = &const_cast<NPCDetectionTag*>(target)->gameObject();
            setPace(*this, patrolSpeed);
            SetDestinationOnly(target->transform().position());
        }
    }
    return false;
}

void DarozurController::describeSweet(engine::TypeInfo<DarozurController>& t) {
    t.field("delayBetweenDialogue", &DarozurController::delayBetweenDialogue);
    t.field("countDownSafeFailTimer", &DarozurController::countDownSafeFailTimer);
}

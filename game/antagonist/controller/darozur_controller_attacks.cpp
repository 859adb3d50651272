// Her attacks: the Attacking state, slices, combos, the berserk flurry, stab cycles and combat mode.
#include "game/antagonist/controller/darozur_controller.hpp"

#include "game/antagonist/controller/darozur_controller_util.hpp"

using namespace darozur;

bool DarozurController::SparedByMercy(float damage, bool forceFront) {
    DarozurMoodController* feelings = mood.get();
    NPCDetectionTag* target = currentTarget.get();
    // Tokens above 0: the gut kick may drive the count below 0, and that is no mercy left.
    if (feelings == nullptr || target == nullptr || feelings->mercyTokens <= 0) return false;
    if (target->CheckHealth() - damage > 0.0f) return false;
    if (target->FellDown()) timeBeforeNextAttack = 5.0f;
    else KickPlayerInGuts(forceFront);
    return true;
}

void DarozurController::describeAttacks(engine::TypeInfo<DarozurController>& t) {
    (void)t;
}

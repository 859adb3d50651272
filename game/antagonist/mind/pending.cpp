// Operations of the antagonist's mind that other subsystems already call; each is replaced when its class is built.
#include <utility>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/world/ai_interactible_object.hpp"

// The number is not read: a call writes its log line and returns, and no state of the face
// changes.
void DarozurFacialControl::PlayVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayVoiceNumber"); }

// Answers false whatever was played before, so a loop that waits while this is true ends at its
// first test.
bool DarozurFacialControl::IsPlaying() {
    engine::log::info("not built yet: DarozurFacialControl::IsPlaying");
    return false;
}

// Asked every physics step: said once.
void DarozurAI::updateEyesAndGlow() {
    // A function-local static is shared by all instances and kept for the whole run, so a second
    // antagonist does not log the line again.
    static bool said = false;
    // std::exchange stores true and hands back the old value: the first call gets false and logs,
    // later calls get true and do nothing.
    if (!std::exchange(said, true)) engine::log::info("not built yet: DarozurAI::updateEyesAndGlow");
}

// Switching on and switching off leave the same log line, since the argument is not read or
// printed.
void DarozurAI::SwitchNightmareEyes(bool) { engine::log::info("not built yet: DarozurAI::SwitchNightmareEyes"); }

// The co_return is what makes this body a coroutine, as there is nothing to await. The body has no
// wait in it, so it runs to its end in one go.
engine::Sequence DarozurAI::switchNightmareEye(bool) {
    engine::log::info("not built yet: DarozurAI::switchNightmareEye");
    co_return;
}

// The four dodge checks answer false for their side, so a caller that dodges only on true stays
// put. Each call logs, so polling one every frame fills the log.
bool DarozurAI::CheckIfCanDodgeBack() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeBack");
    return false;
}

bool DarozurAI::CheckIfCanDodgeLeft() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeLeft");
    return false;
}

bool DarozurAI::CheckIfCanDodgeRight() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeRight");
    return false;
}

bool DarozurAI::CheckIfCanDodgeFront() {
    engine::log::info("not built yet: DarozurAI::CheckIfCanDodgeFront");
    return false;
}

// The three move checks also answer false, which a caller has to take as no room on that side.
bool DarozurAI::CheckLeftToMove() {
    engine::log::info("not built yet: DarozurAI::CheckLeftToMove");
    return false;
}

bool DarozurAI::CheckRightToMove() {
    engine::log::info("not built yet: DarozurAI::CheckRightToMove");
    return false;
}

bool DarozurAI::CheckBackToMove() {
    engine::log::info("not built yet: DarozurAI::CheckBackToMove");
    return false;
}

// No ray is cast and neither end point is read, so the result does not depend on the arguments.
bool DarozurAI::RayCastToAndFrom(engine::Vector3, engine::Vector3, int) {
    engine::log::info("not built yet: DarozurAI::RayCastToAndFrom");
    return false;
}

// Returns an empty reference, the same answer as for a name that is not found. Callers have to
// test it before they reach through it.
engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string, float) {
    engine::log::info("not built yet: DarozurAI::DetectObjectWithName");
    return {};
}

// Logs the same text as the overload without a position, so the log alone does not tell which of
// the two was called.
engine::Ref<AIInteractibleObject> DarozurAI::DetectObjectWithName(std::string, float, engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::DetectObjectWithName");
    return {};
}

// Both values of the flag give the empty reference.
engine::Ref<AIInteractibleObject> DarozurAI::DetectDoor(bool) {
    engine::log::info("not built yet: DarozurAI::DetectDoor");
    return {};
}

engine::Ref<AIInteractibleObject> DarozurAI::DetectDoorAllSide() {
    engine::log::info("not built yet: DarozurAI::DetectDoorAllSide");
    return {};
}

// An empty reference here means that no locker is offered as a target.
engine::Ref<AIInteractibleObject> DarozurAI::DetectLocker() {
    engine::log::info("not built yet: DarozurAI::DetectLocker");
    return {};
}

// False reads as nothing solid in the way, so a caller that needs a clear path goes ahead.
bool DarozurAI::DetectSolid(float, engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::DetectSolid");
    return false;
}

bool DarozurAI::DetectSolidObjectsAround() {
    engine::log::info("not built yet: DarozurAI::DetectSolidObjectsAround");
    return false;
}

engine::Ref<AIInteractibleObject> DarozurAI::CheckDynamicObjectAround(std::string) {
    engine::log::info("not built yet: DarozurAI::CheckDynamicObjectAround");
    return {};
}

bool DarozurAI::DetectDoorInFront(float, engine::Vector3) {
    engine::log::info("not built yet: DarozurAI::DetectDoorInFront");
    return false;
}

// The reference is not looked through, so an empty one is accepted and also gives false.
bool DarozurAI::GetTargetFacingAngle(engine::Ref<AIInteractibleObject>) {
    engine::log::info("not built yet: DarozurAI::GetTargetFacingAngle");
    return false;
}

// The list is a new, empty one at each call: a loop over it makes no pass, but code that takes the
// first hit must check the size.
std::vector<engine::RaycastHit> DarozurAI::GetAllInteractableObjectsAround() {
    engine::log::info("not built yet: DarozurAI::GetAllInteractableObjectsAround");
    return {};
}

void DarozurAI::ForceBrightGlow() { engine::log::info("not built yet: DarozurAI::ForceBrightGlow"); }

void DarozurAI::SwitchNareiEye(NareiState) { engine::log::info("not built yet: DarozurAI::SwitchNareiEye"); }

void DarozurFacialControl::PlayDarozurVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayDarozurVoiceNumber"); }

// None of the three arguments is read, so calls that differ only in them look alike in the log.
void DarozurFacialControl::PlayAngryVoice(int, bool, bool) {
    engine::log::info("not built yet: DarozurFacialControl::PlayAngryVoice");
}

void DarozurFacialControl::PlayIntroVoice(int) { engine::log::info("not built yet: DarozurFacialControl::PlayIntroVoice"); }

void DarozurFacialControl::PlayLastChance(int) { engine::log::info("not built yet: DarozurFacialControl::PlayLastChance"); }

void DarozurFacialControl::PlayRPSLines(int) { engine::log::info("not built yet: DarozurFacialControl::PlayRPSLines"); }
void DarozurFacialControl::PlayBadYangireEndingVoice(int) { engine::log::info("not built yet: DarozurFacialControl::PlayBadYangireEndingVoice"); }

void DarozurFacialControl::PlayAreYouOk() { engine::log::info("not built yet: DarozurFacialControl::PlayAreYouOk"); }

void DarozurFacialControl::IWillKillYou() { engine::log::info("not built yet: DarozurFacialControl::IWillKillYou"); }

void DarozurFacialControl::PlayFullLaugh(bool) { engine::log::info("not built yet: DarozurFacialControl::PlayFullLaugh"); }

void DarozurFacialControl::PlayFullLaughYangire() { engine::log::info("not built yet: DarozurFacialControl::PlayFullLaughYangire"); }

void DarozurFacialControl::PlayRandomLaughForce() { engine::log::info("not built yet: DarozurFacialControl::PlayRandomLaughForce"); }

void DarozurFacialControl::PlayRandomSurprise() { engine::log::info("not built yet: DarozurFacialControl::PlayRandomSurprise"); }

void DarozurFacialControl::PlayerSurprisedForce() { engine::log::info("not built yet: DarozurFacialControl::PlayerSurprisedForce"); }



void DarozurFacialControl::PlaySpecialVoiceNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlaySpecialVoiceNumber"); }

void DarozurFacialControl::PlayIWontAllowNumber(int) { engine::log::info("not built yet: DarozurFacialControl::PlayIWontAllowNumber"); }

void DarozurFacialControl::PlayHmmVoice() { engine::log::info("not built yet: DarozurFacialControl::PlayHmmVoice"); }

void DarozurFacialControl::FoundYou(bool) { engine::log::info("not built yet: DarozurFacialControl::FoundYou"); }

// Stores nothing and starts no timer, so its order relative to FoundYou makes no difference.
void DarozurFacialControl::SetFoundYouTimer() { engine::log::info("not built yet: DarozurFacialControl::SetFoundYouTimer"); }

void DarozurFacialControl::PlayScaredLines(int) { engine::log::info("not built yet: DarozurFacialControl::PlayScaredLines"); }

// Her scripted scenes: the intro with the bound player, the bad and good endings, the office-window opening,
// the office waits around the exit, and the two placements of the extreme mode.
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller_fittings.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

float scenesStep() { return engine::Time::fixedDeltaTime(); }

/// The intro ends at this line number: 40 lines are said.
constexpr int kIntroEnd = 41;
/// A scripted line that plays longer than this (seconds) is cut.
constexpr float kLineCut = 8.0f;
/// The exit waits this long (seconds) for the player before she opens the door anyway.
constexpr float kExitDoorWait = 30.0f;
/// Navigation area of the exit door, and the cost she normally gives it.
constexpr int kExitArea = 4;
constexpr float kExitAreaCost = 6.0f;

CameraMotionController* rigOfPlayer(DarozurController& her) {
    PlayerController* player = playerOf(her);
    return player != nullptr ? player->cameraMotionController.get() : nullptr;
}

engine::Animator* introCamera(DarozurController& her) {
    CameraMotionController* rig = rigOfPlayer(her);
    return rig != nullptr ? rig->introCamAnim.get() : nullptr;
}

engine::Animator* scenesEyeOverlay(DarozurController& her) {
    CameraMotionController* rig = rigOfPlayer(her);
    return rig != nullptr ? rig->eyeBlinkAnim.get() : nullptr;
}

/// The camera rig's stand point `index` of `list`, logged once when the rig leaves it out.
engine::Transform* standPoint(DarozurController& her, bool ending, std::size_t index) {
    CameraMotionController* rig = rigOfPlayer(her);
    if (rig == nullptr) return nullptr;
    return ending ? at(rig->darozurEndingStandPos, index, "darozurEndingStandPos").get()
                  : at(rig->darozurIntroStandPos, index, "darozurIntroStandPos").get();
}

void setUpdateRotationOn(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(true);
}

void setExitAreaCost(DarozurController& her, float cost) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setAreaCost(kExitArea, cost);
}

/// Places her at the spot (position and Euler angles); an enabled agent is moved along with her.
void scenesPlaceAt(DarozurController& her, const engine::Transform& spot) {
    her.transform().setPosition(spot.position());
    her.transform().setRotation(engine::Quaternion::euler(spot.eulerAngles()));
    if (engine::NavMeshAgent* agent = her.playerAgent.get(); agent != nullptr && agent->enabled()) agent->warp(spot.position());
}

void cutLongLine(DarozurController& her) {
    her.countDownSafeFailTimer += scenesStep();
    if (her.countDownSafeFailTimer <= kLineCut) return;
    DarozurFacialControl* face = her.facial.get();
    engine::LipSync* lips = face != nullptr ? face->lipSync.get() : nullptr;
    if (lips != nullptr && lips->isPlaying()) lips->stop(true);
}

void stopLine(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    engine::LipSync* lips = face != nullptr ? face->lipSync.get() : nullptr;
    if (lips != nullptr && lips->isPlaying()) lips->stop(true);
}

AIRoom* officeRoom() {
    AIRoomManager* rooms = AIRoomManager::instance.get();
    return rooms != nullptr ? rooms->officeRoom.get() : nullptr;
}

DynamicObject* officeLeaf() {
    AIRoom* office = officeRoom();
    AIInteractibleObject* door = office != nullptr ? at(office->door, 0, "officeRoom.door").get() : nullptr;
    return door != nullptr ? door->dynamicObj.get() : nullptr;
}

void walkToOfficePoint(DarozurController& her) {
    if (engine::Transform* point = roomPointOf(officeRoom())) her.PatrolToDestination(point->position());
}

/// Her scene lines that are only said while the player is not hiding.
void lineUnlessHidden(DarozurController& her, int index) {
    if (!targetInLocker(her)) voiceLine(her, index);
}

/// One bad ending's lines; `fatalityAfter` is the line after which the player's camera plays the fatality.
struct BadEndingScript {
    const char* name;
    const std::vector<LipSyncVoice>& (*lines)(DarozurFacialControl&);
    void (*say)(DarozurFacialControl&, int);
    int end;
    int fatalityAfter;
    void (*fatality)(CameraMotionController&);
};

const BadEndingScript kBadEnding{
    "badEndingVoices", [](DarozurFacialControl& f) -> const std::vector<LipSyncVoice>& { return f.badEndingVoices; },
    [](DarozurFacialControl& f, int i) { f.PlayBadEndingVoice(i); }, 4, 2,
    [](CameraMotionController& rig) { rig.BadEndingFatality(); }};

const BadEndingScript kBadEndingYangire{
    "badEndingYangireVoices", [](DarozurFacialControl& f) -> const std::vector<LipSyncVoice>& { return f.badEndingYangireVoices; },
    [](DarozurFacialControl& f, int i) { f.PlayBadYangireEndingVoice(i); }, 5, 3,
    [](CameraMotionController& rig) { rig.BadEndingYangireFatality(); }};

bool runBadEnding(DarozurController& her, const BadEndingScript& script) {
    haltAgent(her);
    if (her.delayBetweenDialogue > 0.0f) {
        her.delayBetweenDialogue -= scenesStep();
        return false;
    }
    if (her.currentCount >= script.end) {
        her.countDownSafeFailTimer = 0.0f;
        return false;
    }
    if (voicePlaying(her)) {
        cutLongLine(her);
        return false;
    }
    if (her.timeAfterDialogueEnd > 0.0f) {
        her.timeAfterDialogueEnd -= scenesStep();
        return false;
    }
    DarozurFacialControl* face = her.facial.get();
    const int index = her.currentCount - 1;
    if (face == nullptr || index < 0 || index >= static_cast<int>(script.lines(*face).size())) {
        // A short list in the scene would have her read past its end: the scene stops here instead.
        engine::log::warning(std::string("bad ending line ") + std::to_string(her.currentCount) + " is missing from " + script.name +
                             ": the scene ends");
        her.currentCount = script.end;
        her.countDownSafeFailTimer = 0.0f;
        return false;
    }
    her.timeAfterDialogueEnd = script.lines(*face)[static_cast<std::size_t>(index)].waitingTimeAfterNext;
    script.say(*face, index);
    if (her.currentCount == script.fatalityAfter) {
        her.dontLookForced = true;
        if (CameraMotionController* rig = rigOfPlayer(her)) script.fatality(*rig);
    }
    her.countDownSafeFailTimer = 0.0f;
    her.currentCount += 1;
    return false;
}

}  // namespace

// ---- the intro ----

void DarozurController::StartIntro() {
    if (engine::Animator* camera = introCamera(*this)) camera->setTrigger("WakeUp");
    if (engine::Animator* eyes = scenesEyeOverlay(*this)) {
        eyes->setTrigger("WakeUp");
        eyes->setBool("NormalIntro", true);
    }
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayFearBackground();
    setBool(*this, "LookingDown", true);
    delayBetweenDialogue = 4.0f;
    if (DarozurAI* mind = aI.get()) mind->SwitchNareiEye(NareiState::Rovedov);
    setState(*this, AIState::Intro);
    haltAgent(*this);
    CleanNarei();
}

namespace {

/// The intro is over: back to the start of the count, and off to her reset position.
bool endIntro(DarozurController& her) {
    her.countDownSafeFailTimer = 0.0f;
    her.currentCount = 1;
    her.GoAndResetPosition();
    return true;
}

LipSyncVoice* introLine(DarozurController& her) {
    DarozurFacialControl* face = her.facial.get();
    const int index = her.currentCount - 1;
    if (face == nullptr || index < 0 || index >= static_cast<int>(face->introVoices.size())) return nullptr;
    return &face->introVoices[static_cast<std::size_t>(index)];
}

bool missingIntroLine(DarozurController& her) {
    engine::log::warning("intro line " + std::to_string(her.currentCount) + " is missing from introVoices: the intro ends");
    return endIntro(her);
}

/// What the coming line needs before it is said: the camera, his struggle, her gesture. Once per record.
void prepareIntroLine(DarozurController& her, LipSyncVoice& line) {
    if (line.triggerAnimOnce) return;
    PlayerController* player = playerOf(her);
    CameraMotionController* rig = rigOfPlayer(her);
    if (line.doResist) {
        if (rig != nullptr) rig->SwitchToHeadCam();
        if (engine::Animator* body = player != nullptr ? player->playerAnimModel.get() : nullptr) body->setTrigger("Resist");
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayClothSound();
    } else if (rig != nullptr) {
        rig->SwitchToIntroCam();
    }
    line.triggerAnimOnce = true;
    if (line.introCamAnim == "LookAtRope")
        if (engine::Animator* eyes = scenesEyeOverlay(her)) eyes->setTrigger("LookingAtRope");
    if (!line.animName.empty()) {
        setTrigger(her, line.animName.c_str());
        if (line.animName == "Demo" || line.animName == "KnifeTaunt" || line.animName == "NoNoNo") her.dontLookForced = true;
    }
}

void sayIntroLine(DarozurController& her, LipSyncVoice& line) {
    DarozurAI* mind = her.aI.get();
    DarozurMoodController* feelings = her.mood.get();
    if (her.currentCount == 1) {
        if (feelings != nullptr) feelings->isActing = true;
        if (mind != nullptr) {
            mind->SwitchNareiEye(NareiState::Rovedov);
            mind->forcedEyeLit = false;
        }
    } else if (her.currentCount == 24) {
        if (feelings != nullptr) feelings->isActing = false;
        if (mind != nullptr) {
            mind->SwitchNareiEye(NareiState::Yangire);
            mind->forcedEyeLit = true;
        }
    } else if (her.currentCount == 21) {
        if (!getBool(her, "LookingDownBroke")) setBool(her, "LookingDownBroke", true);
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayNeverFearBackground();
    }
    if (line.animName.empty()) her.dontLookForced = false;
    if (engine::Animator* camera = introCamera(her)) {
        if (!line.introCamAnim.empty()) {
            if (!camera->getBool(line.introCamAnim)) camera->setBool(line.introCamAnim, true);
        } else {
            for (const char* name : {"LookUp", "LookDown"})
                if (camera->getBool(name)) camera->setBool(name, false);
        }
    }
    if (line.isStanding) {
        her.hasTopAnimationForced = true;
        if (getBool(her, "LookingDown")) setBool(her, "LookingDown", false);
    } else {
        her.hasTopAnimationForced = false;
        if (!getBool(her, "LookingDown")) setBool(her, "LookingDown", true);
    }
    her.timeAfterDialogueEnd = line.waitingTimeAfterNext;
    if (DarozurFacialControl* face = her.facial.get()) face->PlayIntroVoice(her.currentCount - 1);
    her.countDownSafeFailTimer = 0.0f;
    her.currentCount += 1;
}

}  // namespace

bool DarozurController::branchIntro() {
    if (currentCount < 42) RotateTowardsObject(targetAt(*this));
    if (delayBetweenDialogue > 0.0f) {
        delayBetweenDialogue -= scenesStep();
        return false;
    }
    if (currentCount == 1) setTrigger(*this, "IntroStartScene");
    const bool playing = voicePlaying(*this);
    // The last line ends the scene as soon as it is silent, without its wait.
    if (currentCount >= kIntroEnd && !playing) return endIntro(*this);
    if (playing) {
        cutLongLine(*this);
        return false;
    }
    LipSyncVoice* line = introLine(*this);
    if (line == nullptr) return missingIntroLine(*this);
    if (timeAfterDialogueEnd <= 0.0f) {
        sayIntroLine(*this, *line);
        return false;
    }
    timeAfterDialogueEnd -= scenesStep();
    prepareIntroLine(*this, *line);
    return false;
}

// ---- the endings ----

namespace {

/// The common placement of the two bad endings: her body shown at the spot, standing, her lines from the start.
void placeForBadEnding(DarozurController& her, const engine::Ref<engine::Transform>& spot, const char* what, AIState ending) {
    her.gameObject().setActive(true);
    if (const engine::Transform* at = spot.get()) scenesPlaceAt(her, *at);
    else logMissingOnce(what);
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setEnabled(true);
    haltAgent(her);
    her.isActive = true;
    her.currentCount = 1;
    her.delayBetweenDialogue = 6.0f;
    her.timeAfterDialogueEnd = 0.0f;
    setState(her, ending);
}

}  // namespace

void DarozurController::SpawnAtGameIntroPos() {
    placeForBadEnding(*this, darozurIntroPos, "darozurIntroPos", AIState::BadEnding);
    QuickNareiSwitch();
    setTrigger(*this, "EndingBadStart");
}

void DarozurController::SpawnAtYangireWindowPos() {
    placeForBadEnding(*this, yangireBadPos, "yangireBadPos", AIState::BadEndingYangire);
    if (CameraMotionController* rig = rigOfPlayer(*this)) rig->bodyDisabled = true;
    setTrigger(*this, "YangireBadEnding");
}

bool DarozurController::branchBadEnding() { return runBadEnding(*this, kBadEnding); }

bool DarozurController::branchBadEndingYangire() {
    dontLookForced = true;
    return runBadEnding(*this, kBadEndingYangire);
}

bool DarozurController::branchBadEndingDarozur() {
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setVelocity(engine::Vector3{});
    if (currentBehaviourPhase == BehaviourPhase::First) {
        RotateTowardsObject(targetAt(*this));
    } else if (currentBehaviourPhase == BehaviourPhase::Second) {
        if (const engine::Transform* spot = standPoint(*this, true, 1)) RotateTowardsObjectForward(spot->forward());
    }
    haltAgent(*this);
    engine::log::info("bloody hell");
    return false;
}

bool DarozurController::branchGoodEnding() {
    haltAgent(*this);
    return false;
}

// ---- the office-window opening of the sweet difficulty ----

void DarozurController::SpawnPlayerAtOfficeWindow() {
    gameObject().setActive(false);
    currentBehaviourPhase = BehaviourPhase::First;
    if (DarozurAI* mind = aI.get()) mind->SwitchNareiEye(NareiState::Rovedov);
    if (DarozurMoodController* feelings = mood.get()) feelings->passiveNarei = true;
    isActive = true;
    setState(*this, AIState::DarozurModeIntro);
    if (const engine::Transform* spot = standPoint(*this, false, 0)) {
        transform().setPosition(spot->position());
        if (engine::NavMeshAgent* agent = playerAgent.get(); agent != nullptr && agent->enabled()) agent->warp(spot->position());
    }
    gameObject().setActive(true);
}

bool DarozurController::branchDarozurModeIntro() {
    haltAgent(*this);
    if (const engine::Transform* spot = standPoint(*this, false, 0)) RotateTowardsObjectForward(spot->forward());
    switch (currentBehaviourPhase) {
    case BehaviourPhase::First:
        if (within(*this, 30.0f)) currentBehaviourPhase = BehaviourPhase::Second;
        break;
    case BehaviourPhase::Second:
        setTrigger(*this, "DarozurIntroStalk");
        currentBehaviourPhase = BehaviourPhase::Third;
        break;
    case BehaviourPhase::Third:
        if (within(*this, 10.0f)) {
            currentBehaviourPhase = BehaviourPhase::Forth;
            StartFinalDialoguesBeforeDisapear();
        }
        break;
    case BehaviourPhase::Forth:
    case BehaviourPhase::Fifth: break;
    }
    return false;
}

void DarozurController::StartFinalDialoguesBeforeDisapear() { startSequence("startFinalDialoguesBeforeDisapear"); }

engine::Sequence DarozurController::startFinalDialoguesBeforeDisapear() {
    voiceLine(*this, 36);
    co_await engine::seconds(1.0f);
    if (const DoorAndKeyManager* doors = DoorAndKeyManager::instance.get())
        if (const AIInteractibleObject* locker = doors->officeLocker.get())
            if (DynamicObject* leaf = locker->dynamicObj.get()) leaf->UseObject(false);
    co_await engine::seconds(1.0f);
    if (const engine::Transform* spot = standPoint(*this, false, 1)) RunToDestination(spot->position());
    co_await engine::seconds(3.0f);
    if (const DoorAndKeyManager* doors = DoorAndKeyManager::instance.get())
        if (AIInteractibleObject* door = doors->officeDoor.get()) door->CloseTheDoorAndKeyLock();
    co_await engine::seconds(2.0f);
    gameObject().setActive(false);
}

// ---- the office and the exit ----

void DarozurController::PlayerStillInOffice() {
    isInteracting = false;
    setState(*this, AIState::PlayerStillInOffice);
    AIRoom* office = officeRoom();
    engine::Transform* point = office != nullptr ? at(office->pointsForWaitingPlayer, 3, "officeRoom.pointsForWaitingPlayer").get() : nullptr;
    if (point != nullptr) PatrolToDestination(point->position());
}

bool DarozurController::branchPlayerStillInOffice() {
    if (const DynamicObject* leaf = officeLeaf(); leaf != nullptr && leaf->isOpened) {
        dontLookForced = false;
        setState(*this, AIState::Investigating);
        walkToOfficePoint(*this);
        return true;
    }
    if (!PathCompleted()) return doorCheck(*this);
    haltAgent(*this);
    RotateTowardsObjectForward(engine::Vector3::forward());
    if (!isInteracting) {
        isInteracting = true;
        haltAgent(*this);
        doorOpenCoolDown = 1.0f;
        lineUnlessHidden(*this, 23);
        setTrigger(*this, "LockDoor");
        return false;
    }
    if (!countDown(doorOpenCoolDown)) return false;
    resumeAgent(*this);
    dontLookForced = false;
    lineUnlessHidden(*this, 53);
    if (DynamicObject* leaf = officeLeaf(); leaf != nullptr && !leaf->isOpened) {
        leaf->ChangeToUnlockDoor();
        leaf->UseObject(false);
    }
    setState(*this, AIState::Investigating);
    walkToOfficePoint(*this);
    return false;
}

bool DarozurController::branchGoToOfficeToWait() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return true;
    if (isInNpcFOV() && isInSeeDistance(currentTarget) && mind->PlayerCanDetectAI(currentTarget)) {
        AIRoom* office = officeRoom();
        if (office != nullptr && targetRoom(*this).get() == office) {
            // The first sighting, with the sit-down's 0.5 s still whole, gets her up from the chair.
            if (doorOpenCoolDown == 0.5f) setTrigger(*this, "GetUpOfficeChair");
            doorOpenCoolDown -= scenesStep();
            RotateTowardsObjectForward(engine::Vector3::back());
            if (doorOpenCoolDown <= 0.0f) {
                setState(*this, AIState::FoundYou);
                stoppingDistance(*this, 1.0f);
                RotateTowardsObject(targetAt(*this));
                resumeAgent(*this);
                return true;
            }
        } else {
            dontLookForced = false;
        }
        return false;
    }
    if (!PathCompleted()) return false;
    dontLookForced = true;
    haltAgent(*this);
    RotateTowardsObjectForward(engine::Vector3::back());
    if (!isInteracting) {
        isInteracting = true;
        doorOpenCoolDown = 0.5f;
        setTrigger(*this, "SitDownOfficeChair");
    }
    return false;
}

bool DarozurController::branchWaitForPlayerToCloseCloseToExit() {
    if (PathCompleted()) {
        if (stolenKey.get() != nullptr) {
            if (engine::GameObject* prop = keyObj.get(); prop != nullptr && prop->activeSelf()) prop->setActive(false);
            SpawnKeyInNareiHandForTease();
        }
        haltAgent(*this);
        setBool(*this, "TeasingKey", true);
        RotateTowardsObject(targetAt(*this));
    } else {
        resumeAgent(*this);
        setBool(*this, "TeasingKey", false);
        DarozurAI* mind = aI.get();
        if (mind != nullptr) {
            playerInteractedDoor = mind->DetectDoor(false);
            if (IsDoorCanBeInteracted(playerInteractedDoor)) {
                engine::log::info("Narei running to door check");
                RunDoorCheckUp(playerInteractedDoor);
                return true;
            }
        }
    }
    engine::MeshRenderer* key = keyRenderer.get();
    if (key == nullptr) return false;
    if (!key->enabled()) return true;
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    feelings->timeSinceOfferKey += scenesStep();
    if (feelings->timeSinceOfferKey <= 20.0f) return false;
    if (engine::GameObject* held = stolenKey.get()) engine::destroy(*held);
    stolenKey = nullptr;
    DropSpawnedGift();
    setBool(*this, "TeasingKey", false);
    setTrigger(*this, "KeyTakenOrDropped");
    setUpdateRotationOn(*this);
    if (DarozurAI* mind = aI.get()) mind->helpingType = HelpType::None;
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    if (director != nullptr && director->extremeYangireActive) {
        EnrageDarozur();
        noMoreExtremeCapture = true;
        if (DarozurController* sister = otherSister.get()) {
            if (!getBool(*sister, "SittingOnTable")) setBool(*sister, "SittingOnTable", true);
            sister->noMoreExtremeCapture = true;
            sister->EnrageDarozur();
            sister->AlertToPlayerPosition(true, true);
        }
        return false;
    }
    setState(*this, AIState::FoundYou);
    stoppingDistance(*this, 1.0f);
    feelings->IncreaseAngerNumber();
    return false;
}

void DarozurController::SayFinalWords() {
    dialoguesNeedToBeSaid = {20, 21, 21, 21, 21, 21, 21};
    setState(*this, AIState::GoToAndTalk);
    AIRoom* room = targetRoom(*this).get();
    engine::Transform* point = room != nullptr ? at(room->standAndStare, 0, "standAndStare").get() : nullptr;
    PatrolToDestination(point != nullptr ? point->position() : targetAt(*this));
}

void DarozurController::GoOutSideSchool() {
    setBool(*this, "SittingOnTable", false);
    setExitAreaCost(*this, 0.0f);
    delayBetweenNextInteract = 0.0f;
    canOpenExitDoorNow = false;
    setState(*this, AIState::GoOutsideSchool);
    stoppingDistance(*this, 0.0f);
    setUpdateRotationOn(*this);
    const DoorAndKeyManager* doors = DoorAndKeyManager::instance.get();
    const engine::Transform* outside = doors != nullptr ? doors->outSideSchool.get() : nullptr;
    if (outside != nullptr) PatrolToDestination(outside->position());
    else logMissingOnce("outSideSchool");
}

bool DarozurController::branchGoOutsideSchool() {
    if (!PathCompletedAccurate()) return false;
    DoorAndKeyManager* doors = DoorAndKeyManager::instance.get();
    if (const engine::Transform* outside = doors != nullptr ? doors->outSideSchool.get() : nullptr) {
        if (DistanceTo(outside->position()) > 1.0f) {
            resumeAgent(*this);
            setUpdateRotationOn(*this);
            setDestination(*this, outside->position());
            stoppingDistance(*this, 0.0f);
        } else {
            haltAgent(*this);
        }
    }
    RotateTowardsObjectForward(engine::Vector3::back());
    if (within(*this, 4.0f)) {
        if (!canOpenExitDoorNow) voiceLine(*this, 33);
        if (voicePlaying(*this)) {
            isInteracting = false;
            canOpenExitDoorNow = true;
        }
    } else {
        stopLine(*this);
        // Once he has kept away past the wait she goes to the door; the wait is not started over each step,
        // or the door would never open while he stays away.
        if (delayBetweenNextInteract <= kExitDoorWait) {
            isInteracting = false;
            canOpenExitDoorNow = false;
        }
        delayBetweenNextInteract += scenesStep();
        if (delayBetweenNextInteract > kExitDoorWait && !canOpenExitDoorNow) {
            canOpenExitDoorNow = true;
            isInteracting = false;
        }
    }
    if (!canOpenExitDoorNow || voicePlaying(*this)) return false;
    if (!isInteracting) {
        isInteracting = true;
        setTrigger(*this, "Interact");
        doorOpenCoolDown = 0.25f;
        haltAgent(*this);
        return false;
    }
    engine::log::info("door cooldown");
    if (topStateInfo.isName("Interact")) return false;
    engine::log::info("door interacted wait");
    if (!countDown(doorOpenCoolDown)) return false;
    if (DynamicObject* exit = doors != nullptr ? doors->exitDoor.get() : nullptr) exit->UnlockTheDoorAndOpen(false);
    else logMissingOnce("exitDoor");
    setState(*this, AIState::Searching);
    isInteracting = false;
    setExitAreaCost(*this, kExitAreaCost);
    return false;
}

// ---- the extreme mode's placements ----

namespace {

void placeForExtreme(DarozurController& her, const engine::Ref<engine::Transform> DoorAndKeyManager::*spotField, const char* what,
                     AIState placed) {
    her.AlertToPlayerPosition(true, false);
    her.setBodyCapsuleEnabled(true);
    her.isActive = false;
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (agent != nullptr) agent->setEnabled(false);
    const DoorAndKeyManager* doors = DoorAndKeyManager::instance.get();
    const engine::Transform* spot = doors != nullptr ? (doors->*spotField).get() : nullptr;
    if (spot != nullptr) {
        her.transform().setPosition(spot->position());
        her.transform().setRotation(engine::Quaternion::euler(spot->eulerAngles()));
    } else {
        logMissingOnce(what);
    }
    if (agent != nullptr) agent->setEnabled(true);
    her.delayBetweenNextInteract = 0.0f;
    her.isActive = true;
    setState(her, placed);
    stoppingDistance(her, 0.0f);
    setUpdateRotationOn(her);
    her.dontLookForced = false;
    if (getBool(her, "WaitingIdle")) setBool(her, "WaitingIdle", false);
    her.enemyKnows = true;
    her.FixAllAnimation();
    setTrigger(her, "getUpFromDown");
    her.PatrolToDestination(spot != nullptr ? spot->position() : her.transform().position());
}

}  // namespace

void DarozurController::SpawnAtExtremeSittingPosition() {
    placeForExtreme(*this, &DoorAndKeyManager::extremeSittingPosition, "extremeSittingPosition", AIState::SittingInExtremeMode);
}

void DarozurController::SpawnAtExtremeStandingPosition() {
    placeForExtreme(*this, &DoorAndKeyManager::ulmiraStandingPosition, "ulmiraStandingPosition", AIState::StandingNearOfficeDoor);
}

bool DarozurController::branchSittingInExtremeMode() {
    if (!PathCompletedAccurate()) return false;
    if (!getBool(*this, "SittingOnTable")) setBool(*this, "SittingOnTable", true);
    stoppingDistance(*this, 0.0f);
    RotateTowardsObjectForward(engine::Vector3::back());
    return false;
}

bool DarozurController::branchStandingNearOfficeDoor() {
    if (!PathCompleted()) return false;
    haltAgent(*this);
    stoppingDistance(*this, 0.0f);
    RotateTowardsObject(targetAt(*this));
    const PlayerController* player = playerOf(*this);
    if (player == nullptr || player->boundedInChair) return false;
    if (targetRoom(*this).get() != nullptr && !player->hasBrickInHand) return false;
    if (MultiNPCDirector* director = MultiNPCDirector::director.get()) director->StopExtremeModeFinally();
    setState(*this, AIState::Kill);
    RunToDestination(targetAt(*this));
    return false;
}

// ---- the camera after a shake ----

void DarozurController::NormalCameraIdle() {
    PlayerController* player = playerOf(*this);
    engine::Animation* camera = player != nullptr ? player->cameraAnimations.get() : nullptr;
    if (camera == nullptr) return;
    camera->crossFade("CameraIdle");
    camera->transform().setLocalPosition(engine::Vector3::zero());
}

void DarozurController::describeScenes(engine::TypeInfo<DarozurController>& t) {
    t.field("timeAfterDialogueEnd", &DarozurController::timeAfterDialogueEnd);
    t.field("darozurIntroPos", &DarozurController::darozurIntroPos);
    t.field("yangireBadPos", &DarozurController::yangireBadPos);
    t.field("canOpenExitDoorNow", &DarozurController::canOpenExitDoorNow);
    t.method("SpawnAtGameIntroPos", &DarozurController::SpawnAtGameIntroPos);
    t.method("SpawnAtYangireWindowPos", &DarozurController::SpawnAtYangireWindowPos);
    t.method("StartFinalDialoguesBeforeDisapear", &DarozurController::StartFinalDialoguesBeforeDisapear);
    t.sequence("startFinalDialoguesBeforeDisapear", &DarozurController::startFinalDialoguesBeforeDisapear);
    t.method("NormalCameraIdle", &DarozurController::NormalCameraIdle);
}

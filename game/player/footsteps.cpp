/*
 * Turns contacts of the player's character controller into step sounds and location state. A
 * contact first fixes speed and floor material, then updates the room, stair, elevator or hallway
 * fields of PlayerController when the floor changes, and last may start a ground or water step
 * sequence. Those sequences share step as a gate: it is closed while a sound or delay lasts, and
 * contacts in between start no new step. Ladder and landing sounds do not pass through that gate.
 */
#include "game/player/footsteps.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/particle_system.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/antagonist/mind/custom_tag.hpp"

void Footsteps::onCreate() {
    step = true;
    controller = gameObject().getComponent<engine::CharacterController>();
    playerController = gameObject().getComponent<PlayerController>();
}

// -- contacts --

void Footsteps::onControllerHit(const engine::ControllerHit& hit) {
    // Components of one object may be created in any order: look the companions up again while missing.
    if (playerController.get() == nullptr) playerController = gameObject().getComponent<PlayerController>();
    if (controller.get() == nullptr) controller = gameObject().getComponent<engine::CharacterController>();
    PlayerController* pc = playerController.get();
    const engine::CharacterController* cc = controller.get();
    // groundSteps, waterSteps and applyFloorKind dereference playerController unchecked, so this
    // return is their precondition. A missing character controller is tolerated: speed then counts
    // as 0.
    if (pc == nullptr || hit.gameObject == nullptr) return;
    speed = cc != nullptr ? cc->velocity().magnitude() : 0.0f;
    curMat = hit.gameObject->tag();
    // A marker with its own material outranks the tag of the object hit, so brushing a wall does
    // not change the step sound. The marker read here was stored by an earlier contact, because
    // floorContext runs afterwards.
    if (const CustomTag* marker = lastFloorTag.get(); marker != nullptr && !marker->floorCurMat.empty())
        curMat = marker->floorCurMat;
    floorContext(*hit.gameObject);
    groundSteps(hit);
    waterSteps();
}

void Footsteps::floorContext(engine::GameObject& hitObject) {
    // With no floor recorded yet, the object hit becomes the floor whatever its tag. curMat is set
    // here as well, because the marker has only just been stored.
    if (lastFloor.get() == nullptr) {
        lastFloor = &hitObject;
        lastFloorTag = hitObject.getComponent<CustomTag>();
        const CustomTag* marker = lastFloorTag.get();
        if (marker == nullptr) return;
        if (!marker->floorCurMat.empty()) curMat = marker->floorCurMat;
        if (marker->lightSetIndex >= 0)
            if (AIRoomManager* rooms = AIRoomManager::instance.get()) rooms->SwitchSets(marker->lightSetIndex);
        applyFloorKind(*marker, nullptr);
        return;
    }
    // Contacts repeat for the same floor. Only a different object tagged Floor counts as a change.
    if (&hitObject == lastFloor.get() || hitObject.tag() != "Floor") return;
    engine::log::info("name of the floor : " + hitObject.name());
    CustomTag* marker = hitObject.getComponent<CustomTag>();
    if (marker == nullptr) engine::log::warning("Footsteps: floor \"" + hitObject.name() + "\" has no floor marker");
    if (marker != nullptr && marker->lightSetIndex >= 0)
        if (AIRoomManager* rooms = AIRoomManager::instance.get()) rooms->SwitchSets(marker->lightSetIndex);
    const CustomTag* previous = lastFloorTag.get();
    // Location changes only when both floors carry markers of different kinds. The old marker goes
    // along so that its room can be marked as left.
    if (marker != nullptr && previous != nullptr && previous->aiFloorType != marker->aiFloorType)
        applyFloorKind(*marker, previous);
    // Stored even when null: after a floor without a marker, curMat falls back to the tag of
    // whatever is hit.
    lastFloorTag = marker;
    lastFloor = &hitObject;
}

// `previous` is null on the first contact of the scene, where ordinary floors change nothing.
void Footsteps::applyFloorKind(const CustomTag& marker, const CustomTag* previous) {
    PlayerController& pc = *playerController.get();
    auto enterRoom = [&](bool locker) {
        if (AIRoom* room = marker.room.get()) room->playerInRoom = true;
        pc.currentRoom = marker.room;
        pc.currentLocker = locker ? marker.locker : engine::Ref<AIInteractibleObject>();
        pc.isInLocker = locker;
        pc.isInElevator = false;
        pc.isOnStairs = false;
        pc.isInHallway = false;
    };
    switch (marker.aiFloorType) {
        case AIFloor::Room: enterRoom(false); break;
        case AIFloor::Locker: enterRoom(true); break;
        // Stairs, elevators and hallways leave currentRoom, currentLocker and isInLocker as they
        // were; the Normal and Hall case resets them together.
        case AIFloor::Stair:
            pc.isOnStairs = true;
            pc.isInHallway = false;
            break;
        case AIFloor::Elevator:
            pc.isInElevator = true;
            pc.isInHallway = false;
            break;
        case AIFloor::Hallway:
        case AIFloor::HallwayTeleporter:
            pc.isInHallway = true;
            pc.isInElevator = false;
            pc.currentHallwayTeleporter = marker.hallwayTeleporter;
            break;
        case AIFloor::Normal:
        case AIFloor::Hall:
            if (previous == nullptr) break;
            if (AIRoom* room = previous->room.get()) room->playerInRoom = false;
            pc.currentRoom = nullptr;
            pc.currentLocker = nullptr;
            pc.isInLocker = false;
            pc.isInElevator = false;
            pc.isOnStairs = false;
            pc.isInHallway = false;
            break;
    }
}

void Footsteps::groundSteps(const engine::ControllerHit& hit) {
    const PlayerController& pc = *playerController.get();
    const engine::CharacterController* cc = controller.get();
    // Walls have a normal.y near 0 and make no step; for a unit normal, the 0.3 limit admits
    // slopes up to about 72 degrees. State 2 is silent, and water has its own steps.
    if (pc.state == 2 || !step || cc == nullptr || !cc->isGrounded() || hit.normal.y <= 0.3f || inWater) return;
    for (const footsteps& record : m_Footsteps) {
        if (record.footstep.empty() || record.groundTag != curMat) continue;
        if (pc.state == 1) {
            // The 0.5 margin lets a step sound before full speed is reached. With crouchSpeed 2
            // and walkSpeed 4, crouch steps need a speed from 1.5 up to, but not including, 3.5.
            if (speed >= pc.crouchSpeed - 0.5f && speed < pc.walkSpeed - 0.5f)
                startSequence("CrouchOnGrouund", CrouchOnGrouund());
        } else if (!pc.run) {
            if (speed >= pc.walkSpeed - 0.5f) startSequence("WalkOnGround", WalkOnGround());
        } else if (speed >= pc.runSpeed - 0.5f && speed > pc.walkSpeed - 0.5f) {
            startSequence("RunOnGround", RunOnGround());
        }
    }
}

void Footsteps::waterSteps() {
    PlayerController& pc = *playerController.get();
    engine::GameObject* foam = pc.emiter.get();
    if (foam == nullptr) return;
    engine::ParticleSystem* particles = foam->getComponent<engine::ParticleSystem>();
    // A player on a ladder counts as out of the water, so the foam is removed there too.
    if (inWater && !pc.onLadder) {
        if (pc.state == 0 && step && speed >= pc.inWaterSpeed - 0.5f) startSequence("WalkOnWater", WalkOnWater());
        const engine::CharacterController* cc = controller.get();
        const float moving = cc != nullptr ? cc->velocity().magnitude() : 0.0f;
        if (particles != nullptr) {
            if (moving > 1.0f) {
                if (!particles->isPlaying()) particles->play();
            } else if (particles->isPlaying()) {
                particles->stop();
            }
        }
    } else if (!isRemovingFoam) {
        if (particles != nullptr) particles->stop();
        // isRemovingFoam keeps further contacts from starting a second removal during the 2 second
        // wait; RemoveFoam clears it at its end.
        startSequence("RemoveFoam", RemoveFoam());
        isRemovingFoam = true;
    }
}

// -- sounds --

void Footsteps::playRandom(const footsteps& record, float volume) {
    engine::AudioSource* source = soundsGO.get();
    if (source == nullptr || record.footstep.empty()) return;
    const int pick = rand.Range(0, static_cast<int>(record.footstep.size()));
    source->playOneShot(record.footstep[static_cast<size_t>(pick)], volume);
}

// Takes record 1 by position, whatever its groundTag, so reordering m_Footsteps changes the ladder
// sound.
void Footsteps::PlayLadderSound() {
    if (m_Footsteps.size() > 1) playRandom(m_Footsteps[1], audioVolumeWalk);
}

void Footsteps::JumpLand() { startSequence("jumpLand", jumpLand()); }

engine::Sequence Footsteps::jumpLand() {
    engine::AudioSource* source = soundsGO.get();
    if (source == nullptr || !source->enabled()) co_return;
    // Copied because contacts can change curMat during the wait below, while both landing sounds
    // must come from one material.
    const std::string material = curMat;
    for (size_t i = 0; i < m_Footsteps.size(); ++i) {
        if (m_Footsteps[i].groundTag != material) continue;
        playRandom(m_Footsteps[i], 0.5f);
        co_await engine::seconds(0.12f);
        // The list may have changed during the wait, so the index is checked again.
        if (i < m_Footsteps.size()) playRandom(m_Footsteps[i], 0.4f);
    }
}

engine::Sequence Footsteps::WalkOnGround() { return stepSounds(audioVolumeWalk, realStepWalk, extraWalkLenght, stepLengthWalk); }

engine::Sequence Footsteps::RunOnGround() { return stepSounds(audioVolumeRun, realStepRun, extraRunLenght, stepLengthRun); }

engine::Sequence Footsteps::CrouchOnGrouund() {
    return stepSounds(audioVolumeCrouch, realStepCrouch, extraCrouchLenght, stepLengthCrouch);
}

// Shared body of the walk, run and crouch sequences. Parameters are held by value, so a changed
// setting applies from the next step. If no record matches the material, step is not touched.
engine::Sequence Footsteps::stepSounds(float volume, bool realStep, float extra, float stepLength) {
    const std::string material = curMat;
    for (size_t i = 0; i < m_Footsteps.size(); ++i) {
        if (m_Footsteps[i].groundTag != material) continue;
        // Closed before the sound and reopened after the wait; an added exit between the two
        // writes must reopen it too, or later steps stay silent.
        step = false;
        playRandom(m_Footsteps[i], volume);
        if (realStep) {
            co_await engine::until([this] {
                const engine::AudioSource* source = soundsGO.get();
                return source == nullptr || !source->isPlaying();
            });
            if (extra > 0.0f) co_await engine::seconds(extra);
        } else {
            // Fixed cadence, independent of the clip: with one matching record, the default 0.75
            // seconds allows at most 80 walking steps a minute, and 0.3 at most 200 running ones.
            co_await engine::seconds(stepLength);
        }
        step = true;
    }
}

engine::Sequence Footsteps::WalkOnWater() {
    for (size_t i = 0; i < m_Footsteps.size(); ++i) {
        if (m_Footsteps[i].groundTag != WaterFootstepTag) continue;
        step = false;
        playRandom(m_Footsteps[i], audioVolumeWater);
        co_await engine::until([this] {
            const engine::AudioSource* source = soundsGO.get();
            return source == nullptr || !source->isPlaying();
        });
        step = true;
    }
}

engine::Sequence Footsteps::RemoveFoam() {
    co_await engine::seconds(2.0f);
    // Both references are read after the wait, since either may have gone in those 2 seconds; the
    // flag is cleared in any case.
    if (PlayerController* pc = playerController.get())
        if (engine::GameObject* foam = pc->emiter.get()) gameObject().world().destroy(*foam);
    isRemovingFoam = false;
}

void footsteps::describe(engine::TypeInfo<footsteps>& t) {
    t.field("groundTag", &footsteps::groundTag);
    t.field("footstep", &footsteps::footstep);
}

void Footsteps::describe(engine::TypeInfo<Footsteps>& t) {
    using F = Footsteps;
    t.field("soundsGO", &F::soundsGO);
    t.field("controller", &F::controller);
    t.field("playerController", &F::playerController);
    t.field("m_Footsteps", &F::m_Footsteps);
    t.field("audioVolumeCrouch", &F::audioVolumeCrouch);
    t.field("audioVolumeWalk", &F::audioVolumeWalk);
    t.field("audioVolumeRun", &F::audioVolumeRun);
    t.field("audioVolumeWater", &F::audioVolumeWater);
    t.field("stepLengthWalk", &F::stepLengthWalk);
    t.field("realStepWalk", &F::realStepWalk);
    t.field("extraWalkLenght", &F::extraWalkLenght);
    t.field("stepLengthRun", &F::stepLengthRun);
    t.field("realStepRun", &F::realStepRun);
    t.field("extraRunLenght", &F::extraRunLenght);
    t.field("stepLengthCrouch", &F::stepLengthCrouch);
    t.field("realStepCrouch", &F::realStepCrouch);
    t.field("extraCrouchLenght", &F::extraCrouchLenght);
    t.field("WaterFootstepTag", &F::WaterFootstepTag);
    t.field("step", &F::step);
    t.field("curMat", &F::curMat);
    t.field("speed", &F::speed);
    t.field("inWater", &F::inWater);
    t.field("isRemovingFoam", &F::isRemovingFoam);
    t.field("lastFloorTag", &F::lastFloorTag);
    t.field("lastFloor", &F::lastFloor);
    t.method("PlayLadderSound", &F::PlayLadderSound);
    t.method("JumpLand", &F::JumpLand);
    // Sequence names are spelled exactly like the strings passed to startSequence, so a rename has
    // to cover both places.
    t.sequence("WalkOnGround", &F::WalkOnGround);
    t.sequence("RunOnGround", &F::RunOnGround);
    t.sequence("CrouchOnGrouund", &F::CrouchOnGrouund);
    t.sequence("WalkOnWater", &F::WalkOnWater);
    t.sequence("RemoveFoam", &F::RemoveFoam);
    t.sequence("jumpLand", &F::jumpLand);
}

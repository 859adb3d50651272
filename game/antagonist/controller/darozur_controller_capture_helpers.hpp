// Helpers shared by the sources of her captures: his rig's animators and camera, the spots, the drag room's fittings, the holds.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/light_switch.hpp"

namespace darozur::captures {

/// The spot in front of the player where she stands to strangle him (world space), if the rig has it.
inline bool frontSpot(PlayerController& player, engine::Vector3& out) {
    const engine::GameObject* spot = player.frontSpotnew2.get();
    if (spot == nullptr) return false;
    out = spot->transform().position();
    return true;
}

inline void setEyeStrangled(PlayerController& player, bool value) {
    if (CameraMotionController* rig = player.cameraMotionController.get())
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setBool("strangled", value);
}

inline void playerBodyTrigger(PlayerController& player, const char* name) {
    if (engine::Animator* body = player.playerAnimModel.get()) body->setTrigger(name);
}

inline void facePlayerToHer(PlayerController& player, DarozurController& her, bool freeze) {
    if (CameraMotionController* rig = player.cameraMotionController.get()) rig->RotatePlayerToFaceEnemy(freeze, &her.transform());
}

inline void agentOnAndMoving(DarozurController& her) {
    engine::NavMeshAgent* agent = her.playerAgent.get();
    if (agent == nullptr) return;
    agent->setEnabled(true);
    agent->setIsStopped(false);
}

inline void playerControlBack(PlayerController& player) {
    player.controllable = true;
    if (engine::CharacterController* body = player.controller.get()) body->setEnabled(true);
}

inline void stopQuickTimeEvents() {
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->StopQuickTimeEvents();
}

inline float fixedStep() { return engine::Time::fixedDeltaTime(); }

inline engine::Animator* eyesOf(PlayerController& player) {
    CameraMotionController* rig = player.cameraMotionController.get();
    return rig != nullptr ? rig->eyeBlinkAnim.get() : nullptr;
}

inline void eyeTrigger(PlayerController& player, const char* name) {
    if (engine::Animator* eyes = eyesOf(player)) eyes->setTrigger(name);
}

inline void eyeBool(PlayerController& player, const char* name, bool value) {
    if (engine::Animator* eyes = eyesOf(player)) eyes->setBool(name, value);
}

/// While she holds his head the camera follows it, and the rig's own animator lets go of the camera.
inline void cameraFollowsHead(PlayerController& player, bool follow) {
    CameraMotionController* rig = player.cameraMotionController.get();
    if (rig == nullptr) return;
    if (engine::Animator* own = rig->cameraMotionAnim.get()) own->setEnabled(!follow);
    rig->isFollowingPlayerHead = follow;
}

inline void playerGetUp(PlayerController& player) {
    if (CameraMotionController* rig = player.cameraMotionController.get()) rig->PlayerGetUp();
}

inline void playerGravity(PlayerController& player, bool on) {
    if (auto* body = player.gameObject().getComponent<engine::Rigidbody>()) body->setUseGravity(on);
}

inline engine::Vector3 spotOf(const engine::Ref<engine::Transform>& spot, const engine::Vector3& fallback) {
    const engine::Transform* t = spot.get();
    return t != nullptr ? t->position() : fallback;
}

inline engine::Vector3 spotOf(const engine::Ref<engine::GameObject>& spot, const engine::Vector3& fallback) {
    const engine::GameObject* g = spot.get();
    return g != nullptr ? g->transform().position() : fallback;
}

/// The room's first door, through the checked accessor: a room without one has none.
inline AIInteractibleObject* firstDoor(AIRoom& room) { return at(room.door, 0, "draggingRoom.door").get(); }

inline DynamicObject* firstLeaf(AIRoom& room) {
    AIInteractibleObject* door = firstDoor(room);
    return door != nullptr ? door->dynamicObj.get() : nullptr;
}

inline void openIfClosed(AIRoom& room) {
    if (DynamicObject* leaf = firstLeaf(room); leaf != nullptr && !leaf->isOpened) leaf->UseObject(false);
}

/// His floor tile leads out of no room (he is not on a doorway tile).
inline bool noOutsideLink(PlayerController& player) {
    const CustomTag* tile = player.GetFloorTag().get();
    return tile == nullptr || tile->outSideOfRoom.get() == nullptr;
}

inline float distanceToFirstDoor(AIRoom& room, PlayerController& player) {
    const AIInteractibleObject* door = firstDoor(room);
    if (door == nullptr) return 0.0f;
    return engine::Vector3::distance(player.transform().position(), door->transform().position());
}

inline LightSwitch* switchOf(AIRoom& room) {
    if (LightSwitch* found = room.lightSwitchobj.get()) return found;
    AIInteractibleObject* spot = room.lightSwitch.get();
    if (spot == nullptr) return nullptr;
    if (LightSwitch* linked = spot->lightSwitch.get()) return linked;
    return spot->gameObject().getComponent<LightSwitch>();
}

/// What every hold of his body does to start: her line, the flags of the chase, his body down and the camera on his head.
inline void beginHold(DarozurController& her, PlayerController& player, NPCDetectionTag& target, int voiceLine) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayVoiceNumber(voiceLine);
    her.enemyKnows = true;
    her.inChase = true;
    her.playerKnows = true;
    player.ToggleCharacterMotion(false);
    target.FellDown(true);
    eyeTrigger(player, "GettingChoked");
    cameraFollowsHead(player, true);
}

/// He is let go from a hold: camera back, his control and stance back, her hold flags cleared.
inline void endHold(DarozurController& her, PlayerController& player, NPCDetectionTag& target) {
    cameraFollowsHead(player, false);
    player.ToggleCharacterMotion(true);
    target.FellDown(false);
    her.isChoking = false;
}

}  // namespace darozur::captures

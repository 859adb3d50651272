/*
 * Receives named events and forwards them to the player, the player's voice box, the camera rig or
 * the sound manager. Player operations go by name through the world's `invoke`, while voice and
 * rig are reached through the player's own links. Sound relays use the global instance and work
 * without a player. Targets are looked up on each call and nothing is stored, so a missing hub,
 * player or link turns the event into a no-op.
 */
#include "game/player/event_passer.hpp"

#include "engine/core/world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/sound_manager.hpp"

// Null without a hub or before the hub has a player; callers must check.
PlayerController* EventPasser::player() {
    ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    return gm != nullptr ? gm->playerController.get() : nullptr;
}

// The name is a plain string, so renaming an operation on the player's side is not caught by the
// compiler. Without a player the world is not asked for at all.
void EventPasser::callPlayer(std::string_view method, const engine::Value& value) {
    if (PlayerController* pc = player()) engine::World::require().invoke(*pc, method, value, true);
}

namespace {

SoundManager* sounds() { return SoundManager::instance.get(); }

// Accepts null, so `voice(player())` needs a single check on its result; `rig` works the same way.
PlayerVoiceBox* voice(PlayerController* pc) { return pc != nullptr ? pc->voiceBox.get() : nullptr; }

CameraMotionController* rig(PlayerController* pc) { return pc != nullptr ? pc->cameraMotionController.get() : nullptr; }

}  // namespace

void EventPasser::PlayStruggle() {
    if (SoundManager* s = sounds()) s->PlayClothSound();
}

// Uses the same sound as `DropDownOnBlood`, so replacing that clip changes both events.
void EventPasser::PlayFallDownSound() {
    if (SoundManager* s = sounds()) s->PlayGotNeckStabbed();
}

void EventPasser::OpenBook() { callPlayer("OpenThisBook"); }
void EventPasser::CloseBook() { callPlayer("CloseThisBook"); }

void EventPasser::bookCloseSound() {
    if (SoundManager* s = sounds()) s->PlayBookClose();
}

void EventPasser::BookPageFlipSound() {
    if (SoundManager* s = sounds()) s->PlayPageFLip();
}

void EventPasser::ThrowBook() { callPlayer("ThrowBookByForce"); }
void EventPasser::PutHeartInsideNPC() { callPlayer("PutHeartInNPC"); }
void EventPasser::ThrowBrick() { callPlayer("ThrowBrick"); }
void EventPasser::ArmBrokeOff() { callPlayer("ArmBrokeOff"); }

void EventPasser::PlayShockedUhh() {
    if (PlayerVoiceBox* v = voice(player())) v->PlayShockUhh();
}

void EventPasser::DropArm() { callPlayer("DropArm"); }

void EventPasser::SaySorry() {
    if (PlayerVoiceBox* v = voice(player())) v->PlaySaySorry();
}

void EventPasser::Screaming() {
    if (PlayerVoiceBox* v = voice(player())) v->PlayScreaming();
}

void EventPasser::PleaseDontKillMe() {
    if (PlayerVoiceBox* v = voice(player())) v->PlayDontKillMe();
}

void EventPasser::PleaseStopIt() {
    if (PlayerVoiceBox* v = voice(player())) v->PlayStopItOnly();
}

// Starts no sound itself; it only raises the player's `attacked` flag, which stays up until
// `StopAttackingMusic` lowers it.
void EventPasser::StartAttackingMusic() {
    if (PlayerController* pc = player()) pc->attacked = true;
}

void EventPasser::StopAttackingMusic() {
    if (PlayerController* pc = player()) pc->attacked = false;
}

// The one relay here that passes an argument; the others send an empty value.
void EventPasser::PlayBloodSpray() { callPlayer("PlayBloodSpray", engine::Value(true)); }
void EventPasser::PlayBloodSprayNeckBack() { callPlayer("PlayNeckBackStabSpray"); }
void EventPasser::SpawnBloodPool() { callPlayer("SpawnBloodPool"); }
void EventPasser::NeckStabEyeBlink() { callPlayer("NeckStabEyeBlink"); }

void EventPasser::DropDownOnBlood() {
    if (SoundManager* s = sounds()) s->PlayGotNeckStabbed();
}

void EventPasser::PutHeadOnNpc() { callPlayer("PutHeadOnNPC"); }
void EventPasser::PutFootOnNpc() { callPlayer("PutFootOnNPC"); }

// Applies blood to her model on Normal and Easy only. Missing game data means no blood here,
// whereas the camera rig's neck stab treats it as Normal.
void EventPasser::PutBloodOnNarei() {
    const GameData* data = GameData::instance.get();
    if (data == nullptr) return;
    // Both comparisons must differ to leave: Easy fails the second one and goes on, any third
    // setting returns.
    if (data->difficultyChosen != DifficultyChosen::Normal && data->difficultyChosen != DifficultyChosen::Easy) return;
    PlayerController* pc = player();
    DarozurController* her = pc != nullptr ? pc->darozurController.get() : nullptr;
    if (her == nullptr) return;
    if (auto* quality = her->gameObject().getComponent<DarozurGraphicQualityManager>()) quality->PutBloodMaterials();
}

void EventPasser::UnFreezeMovement() {
    if (CameraMotionController* r = rig(player())) r->UnFreezeMovement();
}

// Clears only the head-following flag; frozen movement is released separately by
// `UnFreezeMovement`.
void EventPasser::UnFollowHeadMovement() {
    if (CameraMotionController* r = rig(player())) r->isFollowingPlayerHead = false;
}

// Events find a relay by the string given here, so changing a string cuts off the animations that
// use it, while renaming the C++ method alone does not.
void EventPasser::describe(engine::TypeInfo<EventPasser>& t) {
    using E = EventPasser;
    t.method("PlayStruggle", &E::PlayStruggle);
    t.method("PlayFallDownSound", &E::PlayFallDownSound);
    t.method("OpenBook", &E::OpenBook);
    t.method("CloseBook", &E::CloseBook);
    t.method("bookCloseSound", &E::bookCloseSound);
    t.method("BookPageFlipSound", &E::BookPageFlipSound);
    t.method("ThrowBook", &E::ThrowBook);
    t.method("PutHeartInsideNPC", &E::PutHeartInsideNPC);
    t.method("ThrowBrick", &E::ThrowBrick);
    t.method("ArmBrokeOff", &E::ArmBrokeOff);
    t.method("PlayShockedUhh", &E::PlayShockedUhh);
    t.method("DropArm", &E::DropArm);
    // Registered although its body is empty, so an event of this name still finds a receiver.
    t.method("CloseEyes", &E::CloseEyes);
    t.method("SaySorry", &E::SaySorry);
    t.method("Screaming", &E::Screaming);
    t.method("PleaseDontKillMe", &E::PleaseDontKillMe);
    t.method("PleaseStopIt", &E::PleaseStopIt);
    t.method("StartAttackingMusic", &E::StartAttackingMusic);
    t.method("StopAttackingMusic", &E::StopAttackingMusic);
    t.method("PlayBloodSpray", &E::PlayBloodSpray);
    t.method("PlayBloodSprayNeckBack", &E::PlayBloodSprayNeckBack);
    t.method("SpawnBloodPool", &E::SpawnBloodPool);
    t.method("NeckStabEyeBlink", &E::NeckStabEyeBlink);
    t.method("DropDownOnBlood", &E::DropDownOnBlood);
    t.method("PutHeadOnNpc", &E::PutHeadOnNpc);
    t.method("PutFootOnNpc", &E::PutFootOnNpc);
    t.method("PutBloodOnNarei", &E::PutBloodOnNarei);
    t.method("UnFreezeMovement", &E::UnFreezeMovement);
    t.method("UnFollowHeadMovement", &E::UnFollowHeadMovement);
}

// Her kill scenes' smaller parts: the stabbing of a fallen player, the decapitation receivers, her sweet talk and
// the voice, sound and blood receivers of her kill clips.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller_kill_helpers.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/headless_drop_sound.hpp"
#include "game/items/pickable_item.hpp"
#include "game/levels/level_changer.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/sound_manager.hpp"

using namespace darozur;

// ---- the fallen player stabbed on the ground ----

void DarozurController::StabbingOnTheGround() { startSequence("stabbedOnTheGround"); }

// Turns true at the very start of stabbedOnTheGround, before she has moved into place, so callers
// see it during the approach as well as during the stabbing. None of that coroutine's exits clears
// it.
bool DarozurController::GetStabbedOnTheGroundToDeath() { return isStabbedOnTheGroundToDeath; }

// Runs the attack in phases: snap to the player, slide onto him, hold and slice until he dies or
// gets free, then get thrown off and hand control back to navigation. The player is fetched again
// from playerRef after each co_await, because he may be destroyed while the coroutine is suspended
// and a raw pointer kept across the wait would dangle.
engine::Sequence DarozurController::stabbedOnTheGround() {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    isStabbedOnTheGroundToDeath = true;
    kills::stopAgent(*this);
    // The transform is written by hand from here on, so the agent and the body capsule are
    // switched off first; otherwise steering and collision could work against the scripted slide.
    // They come back on only at the end of the escape path, so new exits must decide whether to
    // restore them.
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    setBodyCapsuleEnabled(false);
    transform().setPosition(kills::positionOf(player->playerRidePos, transform().position()));
    RotateTowardsObjectForward(player->transform().forward());
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::physicsStep();
        player = playerRef.get();
        if (player == nullptr) co_return;
        // Progress grows by six per unit of step time and is clamped so the last pass lands
        // exactly on the target. With a step of 0.02 each pass adds 0.12, giving 0.96 after eight
        // passes and 1.0 on the ninth.
        lerp = std::min(lerp + kills::step() * 6.0f, 1.0f);
        // Both ends are read again on each pass, so the slide follows the player's spots if he
        // moves. It runs from frontSpot to playerSitOnPos2, not from wherever she stood before.
        const engine::Vector3 from = kills::positionOf(player->frontSpot, transform().position());
        transform().setPosition(engine::Vector3::lerp(from, kills::positionOf(player->playerSitOnPos2, from), lerp));
    }
    setTrigger(*this, "bunnystabmode");
    // The hold and the player's own reaction start one second after her trigger, so the two
    // animations depend on this delay; changing one clip's timing means checking the other.
    co_await engine::seconds(1.0f);
    player = playerRef.get();
    if (player == nullptr) co_return;
    player->BeingHoldedDown(true);
    if (engine::Animator* body = player->playerAnimModel.get()) body->setTrigger("jumpedOn");
    CameraMotionController* rig = kills::rigOf(player);
    if (rig != nullptr)
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) eyes->setBool("strangled", true);
    if (engine::TrailRenderer* blade = trail.get()) blade->emitting = true;
    setTrigger(*this, "groundSlicing");
    // Polls about every hundredth of a second. It ends when the player's tag is missing, when the
    // tag no longer reports an attack, or when he dies; the code after the loop tells death from
    // escape by checking IsDead again.
    for (;;) {
        player = playerRef.get();
        if (player == nullptr) co_return;
        NPCDetectionTag* his = player->npcDetect.get();
        if (his == nullptr || !his->IsAttacked() || player->IsDead()) break;
        co_await engine::seconds(0.01f);
    }
    // Stopped before the death check, so the blade trail ends on both outcomes.
    if (engine::TrailRenderer* blade = trail.get()) blade->emitting = false;
    // A dead player keeps the hold: freeing him would let his fall-down treat the kill as an escape.
    if (player->IsDead()) co_return;
    if (NPCDetectionTag* his = player->npcDetect.get()) his->IsAttacked(false);
    setTrigger(*this, "kickedAway");
    if (engine::Animator* body = player->playerAnimModel.get()) body->setTrigger("strangledEnd");
    co_await engine::seconds(1.0f);
    player = playerRef.get();
    if (player == nullptr) co_return;
    // Looked up again because the earlier rig pointer was taken before the waits.
    rig = kills::rigOf(player);
    if (rig != nullptr) rig->PlayPushNareiSound();
    lerp = 0.0f;
    while (lerp < 1.0f) {
        co_await engine::physicsStep();
        player = playerRef.get();
        if (player == nullptr) co_return;
        // Half the speed of the approach: with a step of 0.02 each pass adds 0.06, so the push
        // from playerSitOnPos to pushSpot takes 17 passes.
        lerp = std::min(lerp + kills::step() * 3.0f, 1.0f);
        const engine::Vector3 from = kills::positionOf(player->playerSitOnPos, transform().position());
        transform().setPosition(engine::Vector3::lerp(from, kills::positionOf(player->pushSpot, from), lerp));
    }
    rig = kills::rigOf(player);
    if (rig != nullptr) {
        if (engine::Animator* eyes = rig->eyeBlinkAnim.get()) {
            eyes->setBool("DropDown", false);
            eyes->setBool("strangled", false);
        }
    }
    // Everything below undoes the hold, and it waits until the push is over so that the agent and
    // capsule resume from her final position. Only the living player's escape gets this far.
    lerpingToPos = 0.0f;
    if (NPCDetectionTag* his = player->npcDetect.get()) his->BeingRide(false);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(true);
    setBodyCapsuleEnabled(true);
    StayPushedDown(true);
    player->beingHoldDown = false;
}

// ---- decapitation and the head ----

float DarozurController::GetDistanceBetweenHeadThrow() {
    // Without a throw point the result is 0, which a caller cannot tell apart from standing
    // exactly on the point.
    const engine::Transform* point = headThrowPosition.get();
    return point != nullptr ? engine::Vector3::distance(point->position(), transform().position()) : 0.0f;
}

void DarozurController::SetPlayerHeadless() {
    if (PlayerController* player = playerOf(*this)) player->SetHeadlessBody();
}

void DarozurController::CutHeadOnGround() {
    PlayerController* player = playerOf(*this);
    if (player != nullptr) player->PlayBloodSpray(false);
    // Plays even when there is no player; only the spray and the body swap depend on him.
    kills::sound([](SoundManager& s) { s.PlayHeadChopSound(); });
    if (player != nullptr) player->SetHeadlessBody2();
}

void DarozurController::ReleaseHeadFromHands() {
    CameraMotionController* rig = kills::rigOf(playerOf(*this));
    // Each link may be absent: the camera rig, the head it holds, and the drop component on that
    // head. If one is missing, nothing is thrown.
    engine::Transform* head = rig != nullptr ? rig->headlessBodyHead.get() : nullptr;
    if (head == nullptr) return;
    if (auto* thrown = head->gameObject().getComponent<HeadlessDropSound>()) thrown->EnableGravityAndApplyForce();
}

void DarozurController::GrabTheHeadFromGround() {
    if (CameraMotionController* rig = kills::rigOf(playerOf(*this))) rig->AttachToDecapitationCamOnGround();
    // Outside the rig check, so the sound is heard even when no camera could be attached.
    PlayDecapitationSoundThree();
}

void DarozurController::StartDecapitationTrail() {
    if (engine::TrailRenderer* blade = trail.get()) {
        blade->gameObject().setActive(true);
        blade->emitting = true;
    }
    // The stop method is found by its name as a string, so renaming StopDecapitationTrail means
    // changing this text too.
    callLater("StopDecapitationTrail", 2.0f);
}

void DarozurController::StopDecapitationTrail() {
    if (engine::TrailRenderer* blade = trail.get()) {
        // Reverses the start: emission stops first, then the whole trail object is deactivated,
        // whereas the ground stabbing only toggles emission on the same trail.
        blade->emitting = false;
        blade->gameObject().setActive(false);
    }
}

void DarozurController::PlayDecapitationSoundOne() {
    // The first two decapitation sounds also spawn blood; the third is sound only. The index
    // passed on is zero-based, so sound one is 0.
    SpawnBloodFx();
    kills::sound([](SoundManager& s) { s.PlayDecapitationSound(0); });
}

void DarozurController::PlayDecapitationSoundTwo() {
    SpawnBloodFx();
    kills::sound([](SoundManager& s) { s.PlayDecapitationSound(1); });
}

void DarozurController::PlayDecapitationSoundThree() {
    kills::sound([](SoundManager& s) { s.PlayDecapitationSound(2); });
}

void DarozurController::PlayHeadChopSound() {
    kills::sound([](SoundManager& s) { s.PlayHeadChopSound(); });
}

void DarozurController::PlayCuttingHeadSoundInTheBackGround() {
    kills::sound([](SoundManager& s) { s.PlayCuttingHeadSoundInTheBackGround(); });
}

void DarozurController::PlayerScreamAndGush() {
    kills::sound([](SoundManager& s) { s.PlayAnimScream(); });
    if (PlayerController* player = playerOf(*this)) player->PlayBloodSpray(false);
}

void DarozurController::DoPlayerBloodSpray() {
    if (PlayerController* player = playerOf(*this)) player->PlayBloodSpray(false);
}

// ---- the sweet persona's talk ----

void DarozurController::PlayDarozurTalking() {
    DarozurMoodController* feelings = mood.get();
    DarozurFacialControl* face = facial.get();
    // She talks only while her mood reports IsDarozur and nightmare is off. The cooldown below
    // does not run down while this check fails.
    if (feelings == nullptr || face == nullptr || !feelings->IsDarozur() || nightmare) return;
    if (delayBetweenNextDarozurTalk > 0.0f) {
        // The cooldown shrinks by one step per call, so the real length of the pause depends on
        // this method being called once per step.
        delayBetweenNextDarozurTalk = std::max(delayBetweenNextDarozurTalk - kills::step(), 0.0f);
        return;
    }
    // Reached once the cooldown is spent, so a line still playing delays the next one without
    // starting a new cooldown.
    if (face->IsPlaying()) return;
    NPCDetectionTag* target = currentTarget.get();
    // A key in the target's hand comes before all other talk, and returning here also skips the
    // pose switch.
    if (target != nullptr && target->HasKeyInHand() && IfCanAskKey()) {
        delayBetweenNextDarozurTalk = engine::Random::range(4.0f, 8.0f);
        face->PlayVoiceNumber(engine::Random::range(0, 2) == 0 ? 10 : 11);
        return;
    }
    if (engine::Random::range(0, 2) == 0) {
        const bool holding = getFloat(*this, "darozurHoldType") != 0.0f;
        // The value needed depends on the current pose: 1 while holding, 0 otherwise. A hold type
        // of 0 therefore switches on a draw of 0, and any other hold type on a draw of 1.
        if (engine::Random::range(0, 2) == (holding ? 1 : 0)) startSequence("switchBetweenDarozurPos");
    }
    // No target counts as full health, so the offer of help below cannot fire without someone to
    // help.
    const float health = target != nullptr ? target->CheckHealth() : 100.0f;
    if (feelings->askToHelpPlayer <= 0.0f && health < 100.0f && feelings->delayBetweenNextGiveGift <= 0.0f) {
        face->PlayVoiceNumber(engine::Random::range(21, 24));
        // The offer sets its own 30 timer and leaves the talk cooldown at zero, so ordinary talk
        // can follow as soon as this line has finished.
        feelings->askToHelpPlayer = 30.0f;
    } else if (feelings->CanTellCode() && engine::Random::range(0, 2) == 0) {
        // The code line needs both CanTellCode and a winning draw; a losing draw falls through to
        // ordinary talk, which uses the same pause range.
        delayBetweenNextDarozurTalk = engine::Random::range(8.0f, 10.0f);
        face->PlayVoiceNumber(60);
    } else {
        delayBetweenNextDarozurTalk = engine::Random::range(8.0f, 10.0f);
        face->PlayDarozurTalk();
    }
}

// ---- voice, sound and blood receivers ----

void DarozurController::StabSound() {
    // Blood and pain belong to a player victim only; an NPC's neck stab plays the same clip.
    const bool player = targetIsPlayer(*this);
    if (player) SpawnBloodFx();
    ShakeCamera();
    kills::sound([](SoundManager& s) { s.PlayRandomStab(); });
    // The victim is null when the target is an NPC, which skips the pain sound while the camera
    // shake and stab sound still happen.
    if (PlayerController* victim = player ? playerOf(*this) : nullptr)
        if (HealthManager* health = victim->hm.get()) health->PlayPainSound(0);
}

void DarozurController::FinalStabSound() {
    // Same player-only rule as StabSound, but with the final stab sound and pain index 1 instead
    // of 0.
    const bool player = targetIsPlayer(*this);
    if (player) SpawnBloodFx();
    ShakeCamera();
    kills::sound([](SoundManager& s) { s.PlayFinalStab(); });
    if (PlayerController* victim = player ? playerOf(*this) : nullptr)
        if (HealthManager* health = victim->hm.get()) health->PlayPainSound(1);
}

void DarozurController::PullOutKnifeSound() {
    if (targetIsPlayer(*this))
        if (PlayerController* victim = playerOf(*this)) victim->PlayBloodChestSpray();
    kills::sound([](SoundManager& s) { s.PlayPullOutStab(); });
}

void DarozurController::NeckStabSound() {
    const engine::Vector3 here = transform().position();
    // The lambda holds the position by reference, so it must run before this method returns;
    // storing it for later would need a copy.
    kills::sound([&](SoundManager& s) { s.PlayNeckStab(here); });
}

void DarozurController::FallDownSound() {
    kills::sound([](SoundManager& s) { s.PlayGotNeckStabbed(); });
}

void DarozurController::PlayNeckSnapSound() {
    if (CameraMotionController* rig = kills::rigOf(playerOf(*this))) rig->PlayNeckSnapSound();
}

void DarozurController::KickInGutsSound() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomSurpriseForce();
    const engine::Vector3 here = transform().position();
    kills::sound([&](SoundManager& s) { s.PlayDoorSlamOnPoint(here); });
}

void DarozurController::AreYouOkSound() {
    if (DarozurFacialControl* face = facial.get()) face->PlayAreYouOk();
}

void DarozurController::PlaySurprise() {
    if (DarozurFacialControl* face = facial.get()) face->PlayRandomSurprise();
}

void DarozurController::PlaySurprisedHappy() {
    if (DarozurFacialControl* face = facial.get()) face->PlayerSurprisedHappy();
}

void DarozurController::PlayLaugh() {
    if (DarozurFacialControl* face = facial.get()) face->PlayFullLaugh(true);
    const GameData* data = GameData::instance.get();
    // Missing game data is treated as Normal, so the blood materials below still apply.
    const DifficultyChosen difficulty = data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
    if (difficulty != DifficultyChosen::Normal && difficulty != DifficultyChosen::Easy) return;
    // The materials go on the controller linked to the player, which need not be this object.
    const PlayerController* player = playerChar.get();
    DarozurController* linked = player != nullptr ? player->darozurController.get() : nullptr;
    if (linked == nullptr) return;
    if (auto* quality = linked->gameObject().getComponent<DarozurGraphicQualityManager>()) quality->PutBloodMaterials();
}

void DarozurController::PlayIWontAllowThat() {
    if (DarozurFacialControl* face = facial.get()) face->PlayIWontAllowNumber(0);
}

void DarozurController::HurtsSenpai() {
    // Restarts the time counted since she turned, whether or not a face is present to speak the
    // line.
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceTurnedDarozur = 0.0f;
    if (DarozurFacialControl* face = facial.get()) face->PlayItHurts(engine::Random::range(0, 2));
}

void DarozurController::PlayBreathSad() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(70);
}

void DarozurController::Whydidyoudothat() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(71);
}

void DarozurController::PlayYouDidCared() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(68);
}

void DarozurController::PlayMayBeICanHelpYOu() {
    if (DarozurFacialControl* face = facial.get()) face->PlayVoiceNumber(66);
}

void DarozurController::PlayFinalMurderAnimation() {
    if (DarozurFacialControl* face = facial.get()) face->PlayFinalKillingSound();
    // Narrows the view more than the neck break, which uses 50. Neither method puts the old value
    // back.
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 30.0f;
    SetTopWeight();
    setTrigger(*this, "FinalDeath");
}

void DarozurController::PlayNeckBreakAnimation() {
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 50.0f;
    SetTopWeight();
    setTrigger(*this, "NeckSnapQuick");
}

void DarozurController::MakeTargetScream() {
    if (NPCDetectionTag* target = currentTarget.get()) target->Scream();
}

void DarozurController::MakeTargetDropWeapon() {
    if (NPCDetectionTag* target = currentTarget.get()) target->DropCurrentWeapon();
}

void DarozurController::delayDropSound() {
    const DarozurMoodController* feelings = mood.get();
    DarozurFacialControl* face = facial.get();
    if (feelings != nullptr && face != nullptr) {
        if (feelings->nareiState == NareiState::Yangire) {
            face->PlayFullLaughYangire();
        } else {
            NPCDetectionTag* target = currentTarget.get();
            if (target != nullptr && target->IsSenpai()) {
                if (engine::Random::range(0, 2) == 0) face->PlayVoiceNumber(engine::Random::range(24, 26));
                else face->PlayVoiceNumber(28);
            } else {
                face->PlayDarozurVoiceNumber(13);
            }
        }
    }
    // Independent of mood and face, so the fall is heard even when no voice line could be chosen.
    if (engine::AudioSource* speaker = source.get(); speaker != nullptr && fallDownSound != nullptr) speaker->playOneShot(fallDownSound);
}

void DarozurController::FallsDownWithPlayer() {
    // Starts the riding cooldown before she is detached from the ride and pushed down.
    if (DarozurMoodController* feelings = mood.get()) feelings->SetRidingCooldown();
    EnableControllerAndAttachToPlayerBack();
    setBool(*this, "Riding", false);
    GetsPushedDown(false);
}

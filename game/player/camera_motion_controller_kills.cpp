// The camera rig's sequences: paired kill and attack sequences.
#include <array>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/camera_sequences.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"

using engine::nextFrame;
using engine::Quaternion;
using engine::seconds;
using engine::Vector3;
using namespace camera_sequences;

namespace {

using Act = void (*)(CameraMotionController&, PlayerController&, DarozurController*);

// Passes null through for a missing Darozur as well as a missing face, so callers can write
// `face(her())` and test once.
DarozurFacialControl* face(DarozurController* d) { return d != nullptr ? d->facial.get() : nullptr; }

// Skips quietly without her or her animator, so the player's half of a sequence still runs.
void herTrigger(DarozurController* d, std::string_view name) {
    if (d != nullptr)
        if (engine::Animator* a = d->anim.get()) a->setTrigger(name);
}

void surprised(DarozurController* d) {
    if (DarozurFacialControl* f = face(d)) f->PlayerSurprisedForce();
}

/// Her line for the player's body: a question for Senpai, sweet line 21 otherwise.
void areYouOkOrLine21(PlayerController& pc, DarozurController* d) {
    if (DarozurFacialControl* f = face(d)) {
        if (pc.isSenpai) f->PlayAreYouOk();
        else f->PlayDarozurVoiceNumber(21);
    }
}

void gotNeckStabbed() {
    if (SoundManager* s = sound()) s->PlayGotNeckStabbed();
}

}  // namespace

/// One paired kill: its first step, where she stands, then timed steps (actions, then a wait) to the kill end.
struct CameraMotionController::KillPlan {
    struct Step {
        // Runs before this step's wait; null makes the step a pure pause.
        Act act;
        float wait;
    };
    const char* sequence;
    // A pointer to member, because the table is static and knows no player; `playKill` resolves it
    // against the live player when the kill starts. If the spot is unset she keeps her position
    // but is still turned.
    engine::Ref<engine::GameObject> PlayerController::*anchor;
    /// Turned toward the player's position (the hack from behind) instead of against the player's forward.
    bool towardPlayer;
    /// The first step ends with the fear sound.
    bool fear;
    // Called without a null check, so each plan must supply one. It runs before she is moved into
    // place.
    Act first;
    float firstWait;
    std::vector<Step> steps;
};

namespace {
// The values index `killSpec`'s table, so their order must match its rows. `kKillKinds` stays last
// because it sizes the array; a kind added without a row would leave a plan whose `first` is null,
// and `playKill` would call it.
enum KillKind { kNewNeckBreak, kStrangleChoke, kStabToDeath, kHackToDeath, kHackToDeathBack, kNeckStab, kBackStab, kKillKinds };
}  // namespace

// Builds the table on the first call and hands out references into it. The table lives as long as
// the program, so a sequence may keep its plan across waits. The rows' lambdas capture nothing, as
// `Act` is a plain function pointer; whatever they need comes in as arguments.
const CameraMotionController::KillPlan& CameraMotionController::killSpec(int kind) {
    using P = PlayerController;
    using C = CameraMotionController;
    // Shared start of both hack kills. It is static so the captureless lambdas in the table can
    // call it. The `dontLookForced` and `inAction` it sets are released by the last entry of
    // `hackSteps`, so the two must be used together.
    static const Act hackFirst = [](C&, P& pc, DarozurController* d) {
        if (d != nullptr) d->dontLookForced = true;
        pc.fellDown = true;
        pc.inAction = true;
        herTrigger(d, "HackToDeath");
        trigger(pc.playerAnimModel, "HackToDeath");
    };
    // Must be defined before the table, which copies it into both hack rows. With the rows' first
    // wait of 0.1 s, the laugh and trails start at 0.1 s, the clean-up comes at 0.1 + 0.75 + 0.55
    // + 2.5 = 3.9 s, and the kill ends at 8.4 s.
    static const std::vector<KillPlan::Step> hackSteps = {
        {[](C&, P&, DarozurController* d) {
             if (DarozurFacialControl* f = face(d)) f->PlayFullLaugh(true);
             if (d != nullptr) {
                 // The two trails are checked separately, so one missing trail does not keep the
                 // other from showing.
                 if (auto* t = d->trail.get()) t->emitting = true;
                 if (auto* t = d->trail2.get()) t->emitting = true;
             }
         },
         0.75f},
        {nullptr, 0.55f},
        {nullptr, 2.5f},
        {[](C&, P& pc, DarozurController* d) {
             // Cleared outside the check on her, so the player leaves the action even if she has
             // gone. `fellDown` stays set, since the player is about to be marked dead.
             pc.inAction = false;
             if (d != nullptr) {
                 d->StopTrail();
                 d->dontLookForced = false;
                 herTrigger(d, "HackedFinished");
                 d->AreYouOkSound();
             }
         },
         4.5f},
    };
    static const std::array<KillPlan, kKillKinds> table = {{
        {"playNewNeckBreakAnimation", &P::frontSpot, false, true,
         [](C& rig, P& pc, DarozurController* d) {
             // The unnamed pauses only space the timeline: `inAction` is cleared at 0.1 + 0.75 +
             // 0.55 + 1.5 = 2.9 s, and the dead panel follows 3.5 s later, at 6.4 s.
             pc.fellDown = true;
             pc.inAction = true;
             herTrigger(d, "NewNeckBreak");
             trigger(pc.playerAnimModel, "NewNeckBreak");
             trigger(rig.eyeBlinkAnim, "NeckBreak");
             surprised(d);
         },
         0.1f,
         {{nullptr, 0.75f}, {nullptr, 0.55f}, {nullptr, 1.5f}, {[](C&, P& pc, DarozurController*) { pc.inAction = false; }, 3.5f}}},
        {"playStrangleChokeAnimation", &P::frontSpot, false, true,
         [](C&, P& pc, DarozurController* d) {
             // Timeline from the start: eyes at 0.1 s, death screen sound at 0.85 s, her voice
             // line at 1.4 s, `inAction` cleared at 5.9 s, end at 7.4 s.
             pc.fellDown = true;
             pc.inAction = true;
             herTrigger(d, "ChokeKill");
             trigger(pc.playerAnimModel, "ChokeKill");
             surprised(d);
         },
         0.1f,
         {{[](C& rig, P&, DarozurController*) { trigger(rig.eyeBlinkAnim, "Choked"); }, 0.75f},
          {[](C&, P&, DarozurController*) {
               if (SoundManager* s = sound()) s->PlayChokeDeathScreen();
           },
           0.55f},
          {[](C&, P&, DarozurController* d) {
               if (DarozurFacialControl* f = face(d)) f->PlayVoiceNumber(16);
           },
           4.5f},
          {[](C&, P& pc, DarozurController*) {
               pc.inAction = false;
               gotNeckStabbed();
           },
           1.5f}}},
        {"playStabToDeathAnimation", &P::frontSpotnew3, false, true,
         [](C& rig, P& pc, DarozurController* d) {
             // The longest hold before release of the rows that set `inAction`, level with the
             // strangling: it drops at 0.1 + 0.75 + 0.55 + 4.5 = 5.9 s, but the dead panel waits
             // until 10.4 s.
             pc.fellDown = true;
             pc.inAction = true;
             herTrigger(d, "StabToDeath");
             trigger(pc.playerAnimModel, "StabToDeath");
             trigger(rig.eyeBlinkAnim, "FallDown");
             surprised(d);
         },
         0.1f,
         {{nullptr, 0.75f}, {nullptr, 0.55f}, {nullptr, 4.5f}, {[](C&, P& pc, DarozurController*) { pc.inAction = false; }, 4.5f}}},
        {"playHackedToDeathAnimation", &P::frontSpot, false, true,
         [](C& rig, P& pc, DarozurController* d) {
             hackFirst(rig, pc, d);
             trigger(rig.eyeBlinkAnim, "FallDown");
         },
         0.1f, hackSteps},
        {"playHackedToDeathBackAnimation", &P::backSpot, true, true,
         [](C& rig, P& pc, DarozurController* d) {
             hackFirst(rig, pc, d);
             trigger(rig.eyeBlinkAnim, "FallDown");
         },
         0.1f, hackSteps},
        {"playNeckStabAnim", &P::frontSpotcloser, false, true,
         [](C&, P& pc, DarozurController* d) {
             // This row and the back stab leave `inAction` alone, so their steps have nothing to
             // clear.
             pc.fellDown = true;
             herTrigger(d, "StabsNeck");
             trigger(pc.playerAnimModel, "GetsNeckStabbed");
             surprised(d);
         },
         0.1f,
         {{[](C& rig, P&, DarozurController*) {
               trigger(rig.eyeBlinkAnim, "NeckStabbed");
               if (SoundManager* s = sound()) s->PlayNeckStab(rig.transform().position());
           },
           0.75f},
          {[](C&, P& pc, DarozurController* d) {
               pc.PlayBloodSpray(true);
               GameData* data = GameData::instance.get();
               // Without game data the difficulty counts as Normal, so the blood materials are
               // still applied.
               const DifficultyChosen difficulty = data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
               if (d != nullptr && (difficulty == DifficultyChosen::Normal || difficulty == DifficultyChosen::Easy))
                   if (auto* quality = d->gameObject().getComponent<DarozurGraphicQualityManager>()) quality->PutBloodMaterials();
           },
           0.55f},
          {[](C&, P& pc, DarozurController*) { pc.SpawnBloodPool(); }, 3.4f},
          {[](C&, P& pc, DarozurController* d) { areYouOkOrLine21(pc, d); }, 4.1f},
          {[](C&, P&, DarozurController*) { gotNeckStabbed(); }, 0.1f},
          {[](C&, P& pc, DarozurController* d) {
               // The closing laugh is kept for a Senpai player; for others the step still costs
               // its full second, so the end stays at 10.0 s either way.
               if (DarozurFacialControl* f = face(d); f != nullptr && pc.isSenpai) f->PlayRandomLaughForce();
           },
           1.0f}}},
        {"playBackStabAnim", &P::backSpotCloser, false, false,
         [](C&, P& pc, DarozurController* d) {
             pc.fellDown = true;
             if (d != nullptr) {
                 // Starts the state directly instead of setting a trigger as the other kills do.
                 if (engine::Animator* a = d->anim.get()) a->play("BackStabbed", -1, 0.0f);
                 // Held until the release step at 0.5 + 1.0 + 3.4 + 2.6 + 3.5 + 1.0 = 12.0 s.
                 // Changing any wait in between moves that release too.
                 d->dontLookForced = true;
             }
             trigger(pc.playerAnimModel, "BackStabbed");
             surprised(d);
         },
         0.5f,
         {{[](C& rig, P&, DarozurController*) {
               SoundManager* s = sound();
               // The row's `fear` flag is false because the sound is played here, 0.5 s in and
               // together with the stab, rather than at the start.
               if (s != nullptr) s->PlayFear();
               trigger(rig.eyeBlinkAnim, "BackStabbed");
               if (s != nullptr) s->PlayNeckStab(rig.transform().position());
           },
           1.0f},
          {[](C&, P& pc, DarozurController*) {
               pc.PlayBackStabSpray();
               pc.SpawnBloodPool();
           },
           3.4f},
          {nullptr, 2.6f},
          {[](C&, P&, DarozurController* d) {
               if (DarozurFacialControl* f = face(d)) f->PlayRandomLaughForce();
           },
           3.5f},
          {[](C&, P& pc, DarozurController* d) { areYouOkOrLine21(pc, d); }, 1.0f},
          {[](C&, P&, DarozurController* d) {
               if (d != nullptr) d->dontLookForced = false;
           },
           0.1f},
          {[](C&, P&, DarozurController*) { gotNeckStabbed(); }, 1.0f}}},
    }};
    // There is no range check: `kind` must be one of the `KillKind` values below `kKillKinds`.
    return table[static_cast<std::size_t>(kind)];
}

// Puts her at the anchor for a two-person animation. Her agent and body capsule stay off on
// return; turning them back on is left to other code.
void CameraMotionController::pairWith(DarozurController& d, engine::GameObject* anchor, bool towardPlayer) {
    if (engine::NavMeshAgent* agent = d.playerAgent.get()) {
        // Stopped and disabled before the move, so that navigation does not steer her away from
        // the position set below.
        agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    // The anchor can be close to the player, so her capsule is switched off before she is placed,
    // to keep the two bodies from pushing each other.
    d.setBodyCapsuleEnabled(false);
    // Must come before the turn: facing the player's position depends on where she stands.
    if (anchor != nullptr) d.transform().setPosition(anchor->transform().position());
    engine::Transform& player = playerController->transform();
    if (towardPlayer) d.RotateTowardsObject(player.position());
    else d.RotateTowardsObjectForward(player.forward());
}

// Marks the player dead even without a hub; only the panel depends on one.
void CameraMotionController::killEnd() {
    playerController->SetDead();
    if (ZEMT_GameManager* h = hub()) h->ShowDeadPanel();
}

// Runs any plan from the table. Everything up to the first wait happens in one go: the plan's
// first action, pairing, head camera and fear sound. The timed steps follow. The plan is held by
// reference across the waits, so it must outlive the sequence, as the static table's rows do.
engine::Sequence CameraMotionController::playKill(const KillPlan& plan) {
    // A handle, checked on each use: the player controller may be gone after a wait.
    const engine::Ref<PlayerController> pc(&*playerController);
    // Without her (she was removed mid-attack) the player's side still plays out to the dead panel.
    DarozurController* d = her();
    plan.first(*this, *pc, d);
    rigAnimator(false);
    // `d` is still good here because no wait has passed since it was looked up.
    if (d != nullptr) pairWith(*d, ((*pc).*plan.anchor).get(), plan.towardPlayer);
    headCamera(true);
    if (plan.fear)
        if (SoundManager* s = sound()) s->PlayFear();
    co_await seconds(plan.firstWait);
    for (const KillPlan::Step& step : plan.steps) {
        // Looks her up again for each step, because she may have been removed during the wait
        // before it; the actions accept null for her.
        if (step.act != nullptr) step.act(*this, *pc, her());
        co_await seconds(step.wait);
    }
    killEnd();
    co_await nextFrame();
}

// This wrapper and the six below are not coroutines themselves: they pick a row at once and return
// `playKill`'s sequence. They give each kill a name of its own to register and start.
engine::Sequence CameraMotionController::playNewNeckBreakAnimation() { return playKill(killSpec(kNewNeckBreak)); }
engine::Sequence CameraMotionController::playStrangleChokeAnimation() { return playKill(killSpec(kStrangleChoke)); }
engine::Sequence CameraMotionController::playStabToDeathAnimation() { return playKill(killSpec(kStabToDeath)); }
engine::Sequence CameraMotionController::playHackedToDeathAnimation() { return playKill(killSpec(kHackToDeath)); }
engine::Sequence CameraMotionController::playHackedToDeathBackAnimation() { return playKill(killSpec(kHackToDeathBack)); }
engine::Sequence CameraMotionController::playNeckStabAnim() { return playKill(killSpec(kNeckStab)); }
engine::Sequence CameraMotionController::playBackStabAnim() { return playKill(killSpec(kBackStab)); }

// These starters pass a registered sequence name as a string, so a misspelling is not caught by
// the compiler. The names do not always mirror the method: `PlayHackToDeathAnimation` starts
// `playHackedToDeathAnimation`, and `PlayChoking` starts `playChokeAnim`.
void CameraMotionController::PlayNewNeckBreakAnimation() { startSequence("playNewNeckBreakAnimation"); }
void CameraMotionController::PlayStrangleChokeAnimation() { startSequence("playStrangleChokeAnimation"); }
void CameraMotionController::PlayStabToDeathAnimation() { startSequence("playStabToDeathAnimation"); }
void CameraMotionController::PlayHackToDeathAnimation() { startSequence("playHackedToDeathAnimation"); }
void CameraMotionController::PlayHackToDeathBackAnimation() { startSequence("playHackedToDeathBackAnimation"); }
void CameraMotionController::PlayBackStabAnimation() { startSequence("playBackStabAnim"); }
void CameraMotionController::PlayNeckStabAnimation() { startSequence("playNeckStabAnim"); }
void CameraMotionController::PlayNeckBreakAnimation() { startSequence("playNeckBreakAnimation"); }
void CameraMotionController::PlayKickOnGuts() { startSequence("playKickOnGuts"); }
void CameraMotionController::PlayChoking() { startSequence("playChokeAnim"); }

// Blood and shake need her, but the stab sound plays even when she is gone.
void CameraMotionController::FinalStab() {
    if (DarozurController* d = her()) {
        d->SpawnBloodFx();
        d->ShakeCamera();
    }
    if (SoundManager* s = sound()) s->PlayRandomStab();
}

// Speaks at once; the pause follows in `playNeckBreakAnimation`.
void CameraMotionController::delayNeckBreakVoiceAudio() {
    if (DarozurFacialControl* f = face(her())) f->IWillKillYou();
}

void CameraMotionController::PlayNeckSnapSound() {
    if (SoundManager* s = sound()) s->PlayAudio(neckBreakSound);
}

// A kill with its own script rather than a plan, because the camera itself falls to a drop point.
// The player is marked dead with the snap at 2.2 s, well before the panel, so it does not use
// `killEnd`, which does both together.
engine::Sequence CameraMotionController::playNeckBreakAnimation() {
    const engine::Ref<PlayerController> pc(&*playerController);
    bodyDisabled = true;
    delayNeckBreakVoiceAudio();
    co_await seconds(0.2f);
    trigger(eyeBlinkAnim, "NeckBreak");
    FreezeMovement();
    rigAnimator(false);
    // On for the two seconds before the snap, and cleared before the fall, where the loop below
    // writes the rig's pose itself.
    isFollowingObject = true;
    co_await seconds(2.0f);
    PlayNeckSnapSound();
    pc->SetDead();
    co_await seconds(1.25f);

    isFollowingObject = false;
    engine::Transform& rig = transform();
    // Start pose taken once, so the blend runs evenly: at 0.25 the rig is a quarter of the way.
    // Blending from the current pose instead would change the curve.
    const Vector3 startPos = rig.position();
    const Quaternion startRot = rig.rotation();
    float blend = 0.0f;
    engine::Transform* drop = headDropPoint.get();
    // Without a drop point the loop is skipped and the rig stays where it is, but the rest of the
    // sequence still runs.
    while (blend < 1.0f && drop != nullptr) {
        co_await engine::physicsStep();
        // Read again after each physics step, since the point may have been destroyed in the
        // meantime; the fall then stops where it is.
        drop = headDropPoint.get();
        if (drop == nullptr) break;
        rig.setPosition(Vector3::lerp(startPos, drop->position(), blend));
        rig.setRotation(Quaternion::lerp(startRot, drop->rotation(), blend));
        // Adds elapsed fixed time, so the fall takes about one second whatever the step size; a
        // 0.02 s step gives about fifty moves.
        blend += engine::Time::fixedDeltaTime();
    }
    layingDown = true;
    // The last pass blends with a value still below 1, so the rig is set exactly onto the point
    // here.
    if (drop != nullptr) {
        rig.setPosition(drop->position());
        rig.setRotation(drop->rotation());
    }
    co_await seconds(0.1f);
    if (DarozurFacialControl* f = face(her())) f->PlayRandomLaughForce();
    co_await seconds(1.0f);
    if (ZEMT_GameManager* h = hub()) h->ShowDeadPanel();
    co_await nextFrame();
}

engine::Sequence CameraMotionController::playKickOnGuts() {
    const engine::Ref<PlayerController> pc(&*playerController);
    pc->fellDown = true;
    pc->isStunned = true;
    pc->inAction = true;
    DarozurController* d = her();
    DarozurAI* ai = d != nullptr ? d->aI.get() : nullptr;
    // From the front needs either the AI reporting that the player looks at her or
    // `forceFrontKick`. With no AI and no override it counts as from behind.
    const bool fromBehind = !((ai != nullptr && ai->playerLookingAt()) || forceFrontKick);
    if (d != nullptr) {
        // Without a detection tag she is treated as unarmed and gets the short kick.
        NPCDetectionTag* tag = d->myDetectionTag.get();
        if (engine::Animator* a = d->anim.get())
            a->play(tag != nullptr && tag->HasWeapon() ? "KickInTheGut" : "KickInTheGutShort", -1, 0.0f);
    }
    trigger(pc->playerAnimModel, fromBehind ? "PushedFaceDown" : "GetsKickedInGuts");
    surprised(d);
    rigAnimator(false);
    if (d != nullptr) {
        if (engine::NavMeshAgent* agent = d->playerAgent.get()) {
            agent->setIsStopped(true);
            agent->setEnabled(false);
        }
        d->setBodyCapsuleEnabled(false);
        // Only a front kick moves and turns her to match the player's animation; from behind she
        // kicks from where she stands. Agent and capsule go off in both cases.
        if (!fromBehind) {
            if (engine::GameObject* spot = pc->frontSpotnew2.get()) d->transform().setPosition(spot->transform().position());
            d->RotateTowardsObjectForward(pc->transform().forward());
        }
    }
    headCamera(true);
    if (DarozurFacialControl* f = face(d)) {
        if (engine::Random::range(0, 2) == 0) f->PlayIntroVoice(17);
        else f->PlayVoiceNumber(8);
    }
    co_await seconds(0.2f);

    ZEMT_GameManager* h = hub();
    // Prefers the hub's player and falls back to the rig's own, so the timer is set even without a
    // hub.
    PlayerController* slowed = h != nullptr && h->playerController.get() != nullptr ? h->playerController.get() : &*pc;
    slowed->timeUntilSlowDown = 12.0f;
    if (h != nullptr) h->ShowHint(message(7));
    pc->ApplyDamage(10.0f, false);
    if (SoundManager* s = sound()) s->PlayDoorSlam();
    co_await seconds(1.0f);
    co_await seconds(2.4f);

    // Looked up again because 3.6 s of waits have passed and the earlier pointer may be stale.
    d = her();
    DarozurMoodController* mood = d != nullptr ? d->mood.get() : nullptr;
    // Minus 1 stands for no mood controller: it matches no line below and takes the longer
    // recovery. The count is read once, so line and timing agree even if it changes during the
    // waits.
    const int tokens = mood != nullptr ? mood->mercyTokens : -1;
    if (DarozurFacialControl* f = face(d)) {
        if (tokens >= 3) f->PlayVoiceNumber(engine::Random::range(0, 2) == 0 ? 47 : 20);
        else if (tokens == 2) f->PlayLastChance(1);
        else if (tokens == 1) f->PlayLastChance(2);
        else if (tokens == 0) f->PlayRPSLines(0);
    }
    // Ends the stun early if she holds a stolen key or has dealt at least 15 damage: 15.0
    // qualifies, 14.9 does not. Otherwise the stun lasts to the end of the sequence. It looks her
    // up when called, as it runs after further waits.
    auto unstun = [this, pc] {
        DarozurController* attacker = her();
        if (attacker != nullptr && (attacker->stolenKey.get() != nullptr || attacker->damageDealthSoFar >= 15.0f))
            pc->isStunned = false;
    };
    // Must pair with the fall chosen earlier: `GotUp` follows `PushedFaceDown`, `GetUpFromKick`
    // follows `GetsKickedInGuts`.
    const char* getUp = fromBehind ? "GotUp" : "GetUpFromKick";
    if (tokens == 0) {
        co_await seconds(3.0f);
        unstun();
        trigger(pc->playerAnimModel, getUp);
        co_await seconds(1.0f);
    } else {
        co_await seconds(2.0f);
        // Here an early release comes 3.5 + 1.0 + 1.0 = 5.5 s before control returns, against 1.0
        // s in the zero-token branch.
        unstun();
        co_await seconds(3.5f);
        co_await seconds(1.0f);
        trigger(pc->playerAnimModel, getUp);
        co_await seconds(1.0f);
    }
    headCamera(false);
    pc->controllable = true;
    if (auto* cc = pc->controller.get()) cc->setEnabled(true);
    // Cleared whatever `unstun` decided, so no path leaves the player stunned.
    pc->isStunned = false;
    pc->fellDown = false;
    co_await nextFrame();
}

// Chokes the player unconscious rather than dead: no `SetDead` and no dead panel. After about six
// seconds it either sends her to the taunt position or zeroes the kidnap timer, then starts the
// low-vision change.
engine::Sequence CameraMotionController::playChokeAnim() {
    const engine::Ref<PlayerController> pc(&*playerController);
    DarozurController* d = her();
    if (DarozurFacialControl* f = face(d)) f->PlayVoiceNumber(15);
    if (d != nullptr) {
        d->playerKnows = true;
        d->enemyKnows = true;
        d->inChase = true;
    }
    pc->ToggleCharacterMotion(false);
    pc->fellDown = true;
    trigger(eyeBlinkAnim, "GettingChoked");
    herTrigger(d, "Choking");
    rigAnimator(false);
    headCamera(true);
    co_await seconds(0.1f);
    trigger(pc->playerAnimModel, "ChokedFromBehind");
    co_await seconds(6.0f);

    d = her();
    if (d != nullptr) {
        AIRoom* room = pc->currentRoom.get();
        // Only the first door of the player's current room counts; no room or an empty list gives
        // null and leads to the timer branch.
        AIInteractibleObject* door = room != nullptr && !room->door.empty() ? room->door[0].get() : nullptr;
        DarozurAI* ai = d->aI.get();
        // Door and AI are checked first, as the distance test needs both. A player 4 units from
        // the door sends her to the taunt position; one 9 units away, or in a room without a door,
        // gets the timer set to zero.
        if (door != nullptr && ai != nullptr &&
            ai->IsDistanceBetweenTwoPointsLess(pc->transform().position(), door->transform().position(), 6.0f))
            d->MoveToTauntPosition();
        else
            d->kidnapExpireTimer = 0.0f;
    }
    pc->StartLowVisionChange();
    trigger(pc->playerAnimModel, "ChangeToNormalDrop");
    co_await seconds(0.1f);
    trigger(eyeBlinkAnim, "OpenEyes");
    setBool(eyeBlinkAnim, "DropDown", true);
    // Cleared last, about 0.1 + 6.0 + 0.1 = 6.2 s in, on a fresh lookup, so she counts as choking
    // until the drop has begun.
    if (DarozurController* still = her()) still->isChoking = false;
    co_await nextFrame();
}

// Registers the starters as methods and the coroutines as sequences. Many pairs differ only in the
// case of the first letter, so keep the spelling exact: the strings given to `startSequence` above
// must match the sequence names here.
void CameraMotionController::describeKills(engine::TypeInfo<CameraMotionController>& t) {
    using C = CameraMotionController;
    t.method("PlayNewNeckBreakAnimation", &C::PlayNewNeckBreakAnimation);
    t.method("PlayStrangleChokeAnimation", &C::PlayStrangleChokeAnimation);
    t.method("PlayStabToDeathAnimation", &C::PlayStabToDeathAnimation);
    t.method("PlayHackToDeathAnimation", &C::PlayHackToDeathAnimation);
    t.method("PlayHackToDeathBackAnimation", &C::PlayHackToDeathBackAnimation);
    t.method("PlayBackStabAnimation", &C::PlayBackStabAnimation);
    t.method("PlayNeckStabAnimation", &C::PlayNeckStabAnimation);
    t.method("PlayNeckBreakAnimation", &C::PlayNeckBreakAnimation);
    t.method("PlayKickOnGuts", &C::PlayKickOnGuts);
    t.method("PlayChoking", &C::PlayChoking);
    t.method("FinalStab", &C::FinalStab);
    t.method("delayNeckBreakVoiceAudio", &C::delayNeckBreakVoiceAudio);
    t.method("PlayNeckSnapSound", &C::PlayNeckSnapSound);
    t.sequence("playNewNeckBreakAnimation", &C::playNewNeckBreakAnimation);
    t.sequence("playStrangleChokeAnimation", &C::playStrangleChokeAnimation);
    t.sequence("playStabToDeathAnimation", &C::playStabToDeathAnimation);
    t.sequence("playHackedToDeathAnimation", &C::playHackedToDeathAnimation);
    t.sequence("playHackedToDeathBackAnimation", &C::playHackedToDeathBackAnimation);
    t.sequence("playBackStabAnim", &C::playBackStabAnim);
    t.sequence("playNeckStabAnim", &C::playNeckStabAnim);
    t.sequence("playNeckBreakAnimation", &C::playNeckBreakAnimation);
    t.sequence("playKickOnGuts", &C::playKickOnGuts);
    t.sequence("playChokeAnim", &C::playChokeAnim);
}

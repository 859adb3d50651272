// The NPC's paired animations with the player, her, another NPC and props: walking in, placing and
// facing, one playback that keeps the partner's clip in step, and what each pairing leaves behind.
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_controller_steps.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/mouse_look.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

/// A partner ends with the NPC's clip (player, care and prop pairings), or just before it, never shown
/// the clip's last frames (NPC and her pairings).
enum class PairEnd { AtEnd, BeforeEnd };

/// Seconds after which a clip that never starts is reported.
constexpr float kNotEnteredAfter = 5.0f;

// Drops the finished loops: 2.25 becomes 0.25, the point within the current loop.
float fraction(float normalizedTime) { return normalizedTime - std::floor(normalizedTime); }

/// The one playback of every pairing: waits for the NPC's clip, then plays the partner's clip at the
/// same point (plus the lead) every frame until the clip ends or is left.
engine::Sequence playInStep(NPCController& npc, engine::Ref<engine::Animator> partner, engine::Ref<engine::Animator> second,
                            PairEnd end, bool logTimes) {
    // Both names are copied because the sequence is suspended many times, and the NPC's fields may
    // be given another pairing's names in between.
    const std::string clip = npc.combineActionName;
    const std::string partnerClip = npc.combinePlayerActionName;
    float waited = 0.0f;
    bool told = false;
    while (!npc.stateInfo.isName(clip)) {
        co_await engine::nextFrame();
        waited += engine::Time::deltaTime();
        // The report comes once and the wait goes on, so a clip that starts late is still played
        // in step.
        if (!told && waited >= kNotEnteredAfter) {
            told = true;
            engine::log::warning("paired state not entered: " + clip);
        }
    }
    while (npc.stateInfo.isName(clip)) {
        const float t = npc.stateInfo.normalizedTime;
        // Tested before the partner is posed, so with BeforeEnd a time of 0.985 ends the playback
        // without showing that frame. AtEnd still poses the partner there and stops after the
        // frame, from 0.99 on.
        if (end == PairEnd::BeforeEnd && t > 0.98f) break;
        // The partner is set to the NPC's own point on each pass instead of running by itself, so
        // the two cannot drift apart. At 1.25 with a lead of 0.02 it is placed at 0.27.
        const float at = fraction(t) + npc.frameOffset;
        if (engine::Animator* body = partner.get()) body->play(partnerClip, -1, at);
        if (engine::Animator* body = second.get()) body->play(partnerClip, -1, at);
        if (logTimes) engine::log::info("animation normalized time : " + std::to_string(fraction(t)));
        co_await engine::endOfFrame();
        if (end == PairEnd::AtEnd && npc.stateInfo.normalizedTime >= 0.99f) break;
    }
}

/// One running pairing of one NPC. A second start of the same pairing is refused; a pairing broken off
/// before its end (the NPC stopped, killed or removed) lets both bodies go.
class PairingRun {
public:
    // The name is part of the key, so a second start is refused for the same NPC and the same
    // sequence. The key holds a view of the name, which must therefore outlive the run; the
    // callers pass string literals.
    PairingRun(NPCController& npc, const char* name, engine::Ref<NPCDetectionTag> partner)
        : key_(&npc, name), own_(npc.myDetectionTag), partner_(std::move(partner)) {
        started_ = running().insert(key_).second;
        if (!started_) engine::log::warning(npc.gameObject().name() + ": " + name + " is already running; this start is ignored");
    }
    PairingRun(const PairingRun&) = delete;
    PairingRun& operator=(const PairingRun&) = delete;
    ~PairingRun() {
        // A refused start owns nothing: erasing the key or freeing the bodies here would break the
        // run that is still going.
        if (!started_) return;
        running().erase(key_);
        // This is reached when a sequence is destroyed while waiting, and also when it returns
        // before finish() because its partner has gone. The tags are looked up again, as either
        // may have been removed.
        if (finished_) return;
        engine::log::info(std::string(key_.second) + " broken off: both bodies let go");
        if (NPCDetectionTag* own = own_.get()) own->InAction(false);
        if (NPCDetectionTag* partner = partner_.get()) partner->InAction(false);
    }
    bool started() const { return started_; }
    // Called once the sequence is about to release the bodies itself; after that the destructor
    // only removes the key.
    void finish() { finished_ = true; }

private:
    using Key = std::pair<const NPCController*, std::string_view>;
    static std::set<Key>& running() {
        static std::set<Key> set;
        return set;
    }
    Key key_;
    engine::Ref<NPCDetectionTag> own_;
    engine::Ref<NPCDetectionTag> partner_;
    bool started_ = false;
    bool finished_ = false;
};

void busy(const engine::Ref<NPCDetectionTag>& tag, bool value) {
    if (NPCDetectionTag* t = tag.get()) t->InAction(value);
}

void haltForPair(NPCController& npc) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get(); agent != nullptr && agent->enabled()) agent->setIsStopped(true);
}

// The agent has to be enabled before the mesh test means anything, and it is set moving only if it
// stands on the mesh.
void agentOnAndMoving(engine::NavMeshAgent* agent) {
    if (agent == nullptr) return;
    agent->setEnabled(true);
    if (agent->enabled() && agent->isOnNavMesh()) agent->setIsStopped(false);
}

void capsule(NPCController& npc, bool on) {
    if (engine::CapsuleCollider* c = npc.capcollider.get()) c->setEnabled(on);
}

void stoppingDistance(NPCController& npc, float distance) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get()) agent->setStoppingDistance(distance);
}

/// After a pairing with another character: both handles out of the action, the NPC's own walk settings back.
void releasePair(NPCController& npc, const engine::Ref<NPCDetectionTag>& partner) {
    npc.npcKnows = false;
    npc.playerKnows = false;
    // Pairings may have walked in with a stopping distance of 0; the usual 1 is put back here.
    stoppingDistance(npc, 1.0f);
    npc.dontLookForced = false;
    npc.animationStarted = false;
    busy(npc.myDetectionTag, false);
    busy(partner, false);
}

void startClip(NPCController& npc) {
    // Triggers are cleared first, so that one left over from earlier does not take the animator
    // out of the clip just started at its beginning.
    npc.ResetAllTriggers();
    if (engine::Animator* animator = npc.anim.get()) animator->play(npc.combineActionName, 0, 0.0f);
}

void stillLegs(engine::Animator* animator) {
    if (animator == nullptr) return;
    animator->setFloat("speed", 0.0f);
    animator->setFloat("turn", 0.0f);
}

/// Face to face with a partner that sees it, else facing the partner's back.
void faceByHalfSpace(NPCController& npc, NPCDetectionTag& partner) {
    const engine::Vector3 forward = partner.transform().forward();
    // RotateTowardsObjectForward looks against what it is given, so the partner's forward turns
    // the NPC to the partner's face, and the negated one turns it the way the partner looks,
    // towards the back.
    npc.RotateTowardsObjectForward(partner.isInNpcBodyFOV(npc.myDetectionTag) ? forward : -forward);
}

void playerControl(PlayerController& player, bool on) {
    player.controllable = on;
    if (engine::CharacterController* body = player.controller.get()) body->setEnabled(on);
}

void followHead(PlayerController& player, bool on) {
    if (CameraMotionController* camera = player.cameraMotionController.get()) camera->isFollowingPlayerHead = on;
}

void playFear() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayFear();
}

void setPlayerDeadWithPanel(PlayerController& player) {
    player.SetDead();
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowDeadPanel();
}

/// Walks in at patrol pace and stands exactly on the spot after the fear sound.
engine::Sequence walkIn(NPCController& npc) {
    agentOnAndMoving(npc.playerAgent.get());
    npc.PatrolToDestination(npc.actionPosition);
    while (!npc.PathCompletedAccurate()) co_await engine::nextFrame();
    playFear();
    haltForPair(npc);
    // Arrival leaves an error of up to the stopping distance plus 0.15, so the NPC is set exactly
    // on the spot; otherwise the two bodies would not line up in the clip.
    npc.transform().setPosition(npc.actionPosition);
}

/// Turns to the partner, waits to arrive, then takes the pairing's state on the spot with its body off.
engine::Sequence arriveInPlace(NPCController& npc, engine::Ref<engine::Transform> partner) {
    if (const engine::Transform* p = partner.get()) npc.RotateTowardsObjectForward(p->forward());
    // The forced look is blocked for the length of the pairing, and the sequence that waits here
    // has to lift it again at its end.
    npc.dontLookForced = true;
    while (!npc.PathCompleted()) co_await engine::nextFrame();
    haltForPair(npc);
    // This overwrites the NPC's current state, so a sequence that needs the state it started with
    // must read it before waiting here.
    if (NPCAI* brain = npc.npcAI.get()) brain->currentState = npc.combinedActionAIState;
    npc.transform().setPosition(npc.actionPosition);
}

// Comes after the arrival, which is measured through the agent. The sequences undo it with
// agentOnAndMoving and capsule(true).
void bodyOff(NPCController& npc) {
    if (engine::NavMeshAgent* agent = npc.playerAgent.get()) agent->setEnabled(false);
    capsule(npc, false);
}

// Without its own tag the NPC counts as Zazive, so neither the ZombieNarei nor the EvilZuzid
// endings below apply.
NPCCharacter pairedCharacter(const NPCController& npc) {
    const NPCDetectionTag* own = npc.myDetectionTag.get();
    return own != nullptr ? own->npcCharacter : NPCCharacter::Zazive;
}

/// The controller behind the pairing's partner tag when it is of the kind the pairing needs, else none
/// with a warning.
template <class Body>
engine::Ref<Body> partnerOf(NPCController& npc, const engine::Ref<NPCDetectionTag>& tag, NPCType kind,
                            engine::Ref<Body> NPCDetectionTag::*body, const char* sequence, const char* needs) {
    // The kind is checked before the controller is taken. A missing tag, a wrong kind and an empty
    // controller lead to the same warning and an empty result, on which the sequences return
    // before they mark a body as busy.
    const NPCDetectionTag* partner = tag.get();
    engine::Ref<Body> found = partner != nullptr && partner->type == kind ? partner->*body : engine::Ref<Body>{};
    if (found.get() == nullptr) engine::log::warning(npc.gameObject().name() + ": " + sequence + " needs " + needs + " as its target");
    return found;
}

}  // namespace

// -- the player -------------------------------------------------------------------------------------

engine::Sequence NPCController::playCombineAction() {
    // A copy, because currentTarget may change while the sequence waits; the partner released at
    // the end must be the one taken at the start.
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    engine::Ref<PlayerController> playerRef = partnerOf(*this, targetRef, NPCType::Player,
                                                        &NPCDetectionTag::playerController, "playCombineAction", "the player");
    if (playerRef.get() == nullptr) co_return;
    // The run is opened before the bodies are marked busy, so a refused start leaves the flags of
    // the running pairing alone.
    PairingRun run(*this, "playCombineAction", targetRef);
    if (!run.started()) co_return;
    busy(myDetectionTag, true);
    busy(targetRef, true);
    // Decided once, before the waits: an execution walks in and keeps its body on, another pairing
    // arrives in place and switches agent and capsule off.
    const bool execution = combinedActionAIState == NPCAIState::ExecutePlayer;
    if (execution) {
        playerRef->fellDown = true;
        co_await walkIn(*this);
        if (PlayerController* player = playerRef.get()) RotateTowardsObjectForward(player->transform().forward());
    } else {
        co_await arriveInPlace(*this, &playerRef->transform());
        if (PlayerController* player = playerRef.get()) {
            if (CameraMotionController* camera = player->cameraMotionController.get())
                camera->RotatePlayerToFaceForward(true, -transform().forward());
            RotateTowardsObjectForward(player->transform().forward());
        }
        bodyOff(*this);
    }
    startClip(*this);
    if (PlayerController* player = playerRef.get()) {
        followHead(*player, true);
        player->ActionFOV();
        co_await playInStep(*this, player->playerAnimModel, {}, PairEnd::AtEnd, true);
    }
    co_await engine::seconds(waitingAfterCombinedAction);
    // The player may have gone during the waits. Returning before finish() leaves the release of
    // both tags to the run's destructor.
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    run.finish();
    // An execution that is not final does not kill the player: both bodies are freed, looking and
    // control are switched off, and the nightmare level is loaded. Control is not given back here.
    if (execution && !isDeadForSure) {
        busy(myDetectionTag, false);
        busy(targetRef, false);
        agentOnAndMoving(playerAgent.get());
        animationStarted = false;
        capsule(*this, true);
        if (CameraMotionController* camera = player->cameraMotionController.get())
            if (MouseLook* look = camera->mouseLook.get()) look->setEnabled(false);
        playerControl(*player, false);
        if (LevelChanger* levels = LevelChanger::instance.get()) levels->SpawnApartmentAndLoadNightmareWithoutIntro();
        else engine::log::warning("no level changer: the execution cannot send the player to the nightmare");
        co_return;
    }
    if (execution) {
        // The final execution: the player is set dead with the panel shown, while the NPC goes
        // back to searching. The capsule needs no restoring, as walkIn left it on.
        setPlayerDeadWithPanel(*player);
        busy(myDetectionTag, false);
        agentOnAndMoving(playerAgent.get());
        SetNewNPCState(NPCAIState::Searching);
    } else {
        busy(myDetectionTag, false);
        busy(targetRef, false);
        followHead(*player, false);
        agentOnAndMoving(playerAgent.get());
        capsule(*this, true);
        playerControl(*player, true);
        // Five seconds before the next attack give the player, who has just got control back, time
        // to get away.
        timeBeforeNextAttack = 5.0f;
        if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::FoundPlayer;
        stoppingDistance(*this, 1.0f);
    }
    dontLookForced = false;
    animationStarted = false;
}

engine::Sequence NPCController::playCombineActionForPlayer(bool revives) {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    // The partner comes from the game manager and not from currentTarget, so the pairing can start
    // with no target or another one; the player is then made the target below.
    engine::Ref<PlayerController> playerRef = hub != nullptr ? hub->playerController : engine::Ref<PlayerController>{};
    if (playerRef.get() == nullptr) {
        engine::log::warning(gameObject().name() + ": playCombineActionForPlayer has no player");
        co_return;
    }
    engine::Ref<NPCDetectionTag> tagRef = playerRef->npcDetect;
    PairingRun run(*this, "playCombineActionForPlayer", tagRef);
    if (!run.started()) co_return;
    npcLongInteractionTarget = tagRef;
    currentTarget = tagRef;
    busy(myDetectionTag, true);
    busy(tagRef, true);
    SetTopWeight();
    // There is no walk-in here: the NPC halts and the clip starts where it stands.
    haltForPair(*this);
    if (revives) dontLookForced = true;
    startClip(*this);
    followHead(*playerRef, true);
    playerRef->ActionFOV();
    co_await playInStep(*this, playerRef->playerAnimModel, {}, PairEnd::AtEnd, false);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    run.finish();
    // Playback has been forcing the partner's clip frame by frame, so the player's body is put
    // back into its walking state by hand.
    if (engine::Animator* body = player->playerAnimModel.get()) body->play("Locomotion", -1, 0.0f);
    capsule(*this, true);
    busy(myDetectionTag, false);
    busy(tagRef, false);
    followHead(*player, false);
    // The marks of death are lifted only after the clip, so a revival broken off midway leaves the
    // NPC dead. The registry is refreshed once the tag is active and isDead is cleared.
    if (revives) {
        isActive = true;
        hasNoHeart = false;
        if (NPCDetectionTag* own = myDetectionTag.get()) own->isActive = true;
        isDead = false;
        if (NPCTagManager* registry = NPCTagManager::instance.get()) registry->RefreshNPCDetectionTags();
        specificSituationSoundsCooldown = 0.0f;
    }
    agentOnAndMoving(playerAgent.get());
    capsule(*this, true);
    playerControl(*player, true);
    timeBeforeNextAttack = 5.0f;
    // A revived NPC starts by feeling for its target; one that was alive all along goes back to
    // searching.
    if (revives) TryingToTouch();
    else if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::Searching;
    stoppingDistance(*this, 1.0f);
    dontLookForced = false;
    animationStarted = false;
}

// -- a prop -----------------------------------------------------------------------------------------

engine::Sequence NPCController::playCombineActionForAnimator(engine::Ref<engine::Animator> partner) {
    // A prop has no detection tag, so a broken-off run has only the NPC's own body to let go.
    PairingRun run(*this, "playCombineActionForAnimator", {});
    if (!run.started()) co_return;
    SetTopWeight();
    // The NPC is set on the spot without walking, then looks against the prop's forward, so the
    // position and the facing transform must be set before the start.
    transform().setPosition(actionPosition);
    if (const engine::Transform* facing = actionTransform.get()) RotateTowardsObjectForward(facing->forward());
    haltForPair(*this);
    dontLookForced = true;
    startClip(*this);
    co_await playInStep(*this, partner, {}, PairEnd::AtEnd, false);
    run.finish();
    agentOnAndMoving(playerAgent.get());
    capsule(*this, true);
    timeBeforeNextAttack = 5.0f;
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::Searching;
    stoppingDistance(*this, 1.0f);
    dontLookForced = false;
    animationStarted = false;
    // The NPC's tag is released although it was not marked busy in this sequence, so a mark set
    // before the start does not stay behind.
    busy(myDetectionTag, false);
}

// -- another NPC ------------------------------------------------------------------------------------

engine::Sequence NPCController::playNPCCombineAction() {
    engine::Ref<NPCDetectionTag> victimRef = currentTarget;
    NPCDetectionTag* victim = victimRef.get();
    engine::Ref<NPCController> otherRef = partnerOf(*this, victimRef, NPCType::NPC, &NPCDetectionTag::npcController,
                                                    "playNPCCombineAction", "another NPC");
    if (otherRef.get() == nullptr) co_return;
    PairingRun run(*this, "playNPCCombineAction", victimRef);
    if (!run.started()) co_return;
    npcLongInteractionTarget = victimRef;
    busy(myDetectionTag, true);
    busy(victimRef, true);
    NPCController& other = *otherRef;
    // The victim's own animations, sequences and calls are stopped before it is told of the wound
    // or execution; the other way round, whatever that call starts would be stopped with them.
    other.CancelAllAnimations();
    other.stopAllSequences();
    other.cancelAllCalls();
    // Read once at the start, because the state is set to Searching further down while the ending
    // still depends on whether this was a wound or an execution.
    const NPCAIState playing = npc_steps::stateOf(*this);
    const bool wound = playing == NPCAIState::MortalAttack;
    if (wound) other.MortallyWoundedByNPC();
    else other.ExecutedByNPC();
    other.SetTopWeight();

    // A stopping distance of 0 makes the accurate arrival test mean within 0.15 of the spot, and
    // the position is then set exactly.
    SetDestinationOnly(actionPosition, 0.0f);
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        agent->setSpeed(patrolSpeed);
        if (agent->enabled() && agent->isOnNavMesh()) agent->setIsStopped(false);
    }
    while (!PathCompletedAccurate()) {
        engine::log::info("animation There");
        co_await engine::nextFrame();
    }
    // Either one may have been removed during the walk. Returning unfinished lets the run's
    // destructor free whoever is left.
    if (otherRef.get() == nullptr || victimRef.get() == nullptr) co_return;
    haltForPair(*this);
    transform().setPosition(actionPosition);
    stillLegs(anim.get());
    faceByHalfSpace(*this, *victimRef);
    startClip(*this);

    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    engine::Ref<PlayerController> playerRef = hub != nullptr ? hub->playerController : engine::Ref<PlayerController>{};
    // The player shares the scene only when EvilZuzid is the victim of an execution and a player
    // exists; otherwise the second body stays empty and playback skips it.
    const bool watched = playing == NPCAIState::ExecutePlayer && victimRef->npcCharacter == NPCCharacter::EvilZuzid &&
                         playerRef.get() != nullptr;
    engine::Ref<engine::Animator> body;
    if (watched) {
        // The player watches Zuzid's execution through her eyes and dies with her.
        playFear();
        playerRef->inAction = true;
        if (CameraMotionController* camera = playerRef->cameraMotionController.get()) {
            camera->FreezeMovement();
            camera->evilZuzidHeadCamera = otherRef->headAttachedCamera;
            camera->isFollowingHeadOfEvilZuzid = true;
        }
        playerRef->ActionFOV();
        // The player's body gets the victim's clip at the same point in time, so both go through
        // the same death.
        body = playerRef->playerAnimModel;
    }
    co_await playInStep(*this, otherRef->anim, body, PairEnd::BeforeEnd, false);
    // The camera is handed back before the closing wait, and the player is set dead only after
    // that wait.
    if (watched)
        if (PlayerController* player = playerRef.get())
            if (CameraMotionController* camera = player->cameraMotionController.get()) {
                camera->isFollowingHeadOfEvilZuzid = false;
                camera->isFollowingPlayerHead = true;
            }
    co_await engine::seconds(waitingAfterCombinedAction);
    NPCController* them = otherRef.get();
    victim = victimRef.get();
    if (them == nullptr || victim == nullptr) co_return;
    run.finish();

    agentOnAndMoving(playerAgent.get());
    if (watched)
        if (PlayerController* player = playerRef.get()) setPlayerDeadWithPanel(*player);
    capsule(*this, true);
    timeBeforeNextAttack = 5.0f;
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::Searching;
    // Only the kick clip stuns. With other wound clips the victim is not stunned and turns on the
    // NPC further down.
    const bool kicked = wound && combineActionName == "KickInGutOfNpc";
    if (wound) {
        if (pairedCharacter(*this) == NPCCharacter::ZombieNarei) {
            if (NPCFacialController* face = facial.get())
                face->PlayCombatNumber(engine::Random::range(0, static_cast<int>(face->combat.size())), false);
            // PlayCombatNumber starts the line first; the Dialogue state then waits it out, and
            // the state to return to is set to Searching.
            SetNewNPCState(NPCAIState::Dialogue);
            if (NPCAI* brain = npcAI.get()) brain->stateBeforeDialogue = NPCAIState::Searching;
        } else {
            if (kicked) {
                engine::log::info("character getting stunned");
                them->stunTimer = 6.0f;
                if (engine::Animator* theirs = them->anim.get()) theirs->setBool("Stunned", true);
            }
            PlayFullLaughWithAnimation();
        }
    }
    // The victim is taken out of play for both endings. A wound brings it back at the end of the
    // sequence, an execution returns before that and leaves it inactive.
    them->ToggleCollision(false);
    victim->isActive = false;
    releasePair(*this, victimRef);
    if (HeartSpeedController* heart = them->heartSpeedController.get()) heart->heartSpeed = 0.0f;
    engine::log::info("going here ");
    if (them->undead) {
        engine::log::info("going here again");
        them->ReviveUndead();
    }
    if (!wound) {
        specificSituationSoundsCooldown = 0.0f;
        justKilledNPC = true;
        if (pairedCharacter(*this) == NPCCharacter::EvilZuzid) Relaxed();
        co_return;
    }
    if (them->charType == CharacterType::Good) them->healthState = HealthState::Injured;
    // A yangire NPC that has kicked looks for a playful position near the victim instead of
    // fighting on; if there is none, the victim loses its target. In the other cases the victim
    // takes the NPC as its target and faces it.
    if (yangire && kicked) {
        if (!FindPlayfulStalkingPositionForCurrentTarget(currentTarget, 5.0f, 10.0f)) them->currentTarget.reset();
    } else {
        them->currentTarget = myDetectionTag;
        them->SetNewNPCState(NPCAIState::FoundPlayer);
        them->RotateTowardsObject(transform().position());
    }
    // Collision, tag and agent come back last, once the victim's new target and state are in
    // place.
    them->ToggleCollision(true);
    victim->isActive = true;
    if (engine::NavMeshAgent* theirs = them->playerAgent.get()) theirs->setEnabled(true);
}

// -- her --------------------------------------------------------------------------------------------

engine::Sequence NPCController::playDarozurCombineAction() {
    engine::Ref<NPCDetectionTag> targetRef = currentTarget;
    engine::Ref<DarozurController> herRef = partnerOf(*this, targetRef, NPCType::Rovedov,
                                                      &NPCDetectionTag::darozurController, "playDarozurCombineAction", "her");
    if (herRef.get() == nullptr) co_return;
    PairingRun run(*this, "playDarozurCombineAction", targetRef);
    if (!run.started()) co_return;
    // Has to be read before arriveInPlace, which replaces the current state with the pairing's
    // own; read later, a wound could be taken for a kill.
    const NPCAIState playing = npc_steps::stateOf(*this);
    const bool wound = playing == NPCAIState::MortalAttack;
    if (wound) herRef->GetsMortallyWoundedByNPC();
    else herRef->GetsKilledByNPC();
    stillLegs(anim.get());
    herRef->CancelAllAnimations();
    busy(myDetectionTag, true);
    busy(targetRef, true);
    // The approach follows the same split as with the player, but at the end of an execution walk
    // the side is chosen by whether she has the NPC in view.
    if (combinedActionAIState == NPCAIState::ExecutePlayer) {
        co_await walkIn(*this);
        if (NPCDetectionTag* her = targetRef.get()) faceByHalfSpace(*this, *her);
    } else {
        co_await arriveInPlace(*this, &herRef->transform());
        if (DarozurController* her = herRef.get()) {
            // Face to face: she looks against the NPC's forward, the NPC against hers.
            her->RotateTowardsObjectForward(transform().forward());
            RotateTowardsObjectForward(her->transform().forward());
        }
        bodyOff(*this);
    }
    startClip(*this);
    // If she has gone during the approach, playback is skipped and the check after the wait ends
    // the sequence with the run unfinished.
    if (DarozurController* her = herRef.get()) co_await playInStep(*this, her->anim, {}, PairEnd::BeforeEnd, false);
    co_await engine::seconds(waitingAfterCombinedAction);
    DarozurController* her = herRef.get();
    NPCDetectionTag* target = targetRef.get();
    if (her == nullptr || target == nullptr) co_return;
    run.finish();

    agentOnAndMoving(playerAgent.get());
    capsule(*this, true);
    timeBeforeNextAttack = 5.0f;
    if (NPCAI* brain = npcAI.get()) brain->currentState = NPCAIState::Searching;
    if (wound) PlayFullLaughWithAnimation();
    // Both of her active flags are cleared here for either ending. After a kill they stay so,
    // after a wound they are set again below.
    target->isActive = false;
    her->isActive = false;
    releasePair(*this, targetRef);
    if (!wound) {
        if (pairedCharacter(*this) == NPCCharacter::EvilZuzid) Relaxed();
        co_return;
    }
    // A weapon spares her the injury, but not what follows: she still turns on the NPC with ten
    // seconds of aggression.
    if (!target->HasWeapon()) her->healthState = HealthState::Injured;
    her->agressionTimer = 10.0f;
    her->currentTarget = myDetectionTag;
    // Her mind is put into the found state only after the NPC has become her target, so that state
    // begins with someone to go for.
    if (DarozurAI* mind = her->aI.get()) mind->currentState = AIState::FoundYou;
    her->RotateTowardsObject(transform().position());
    target->isActive = true;
    her->isActive = true;
    if (engine::NavMeshAgent* agent = her->playerAgent.get()) agent->setEnabled(true);
    if (const DarozurMoodController* mood = her->mood.get(); mood != nullptr && mood->nareiState == NareiState::Rovedov)
        her->ForceSwitchToYangire();
}

// Her sweet side: acting sweet and the reveal, the head pats and the calm-down with their betrayal, the
// dialogue pause in which she stands until her line has ended, and the waiting sister of the two-body hunt.
#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/antagonist/controller/darozur_controller_kill_helpers.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"

using namespace darozur;

namespace {

// The two watch sequences are started and stopped by these names, which must match the strings
// registered in describeSweet letter for letter. The difference between the two is the gift delay
// that the sequence sets when it begins.
constexpr const char* kGiftWatch = "startActingDarozur";
constexpr const char* kNoGiftWatch = "startActingDarozurWithOutGift";
/// Seconds of acting before the watch reveals her.
constexpr float kActingSeconds = 30.0f;
/// Achievement for calming her hostile self with a head pat.
constexpr int kHeadPatAchievement = 25;

// Changes the eye and makes no call to the mood's SwitchNareiState. That split is what an act
// rests on: a sweet eye over a persona that has not been switched.
void sweetEye(DarozurController& her, NareiState persona) {
    if (DarozurAI* mind = her.aI.get()) mind->SwitchNareiEye(persona);
}

void sorryLine(DarozurController& her) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlaySorryNumber(engine::Random::range(0, 2));
}

/// The sorry line, ten more seconds on both persona spells, and one more switch to sweet.
void sorryAndCount(DarozurController& her, DarozurMoodController& feelings) {
    sorryLine(her);
    feelings.timeSinceTurnedYangire += 10.0f;
    feelings.timeSinceTurnedDarozur += 10.0f;
    feelings.numberOfTimeSwitchedToDarozur += 1;
}

// Null both when there is no player and when he carries no tag, so callers need a single test.
NPCDetectionTag* sweetPlayerTag(DarozurController& her) {
    PlayerController* player = playerOf(her);
    return player != nullptr ? player->npcDetect.get() : nullptr;
}

// Missing game data counts as Normal, which keeps the random draw in CalmNareiToDarozur instead of
// making the real switch certain.
bool onNormal() {
    const GameData* data = GameData::instance.get();
    return data == nullptr || data->difficultyChosen == DifficultyChosen::Normal;
}

}  // namespace

// ---- acting sweet and the reveal ----

void DarozurController::endActQuietly() {
    // Both names are stopped because nothing here records which watch is running. This has to go
    // with clearing isActing: a watch still alive would read the cleared flag as the end of the
    // act and play the reveal with its laugh.
    stopSequence(kGiftWatch);
    stopSequence(kNoGiftWatch);
    if (DarozurMoodController* feelings = mood.get()) feelings->isActing = false;
    sweetEye(*this, NareiState::Yangire);
}

namespace {

/// What every act begins with: music at rest, thirty seconds of act, the sweet eye.
void beginAct(DarozurController& her, DarozurMoodController& feelings) {
    // The timer and the flag must both be set before a watch first tests them, so callers run this
    // before startWatch. With isActing still false, or the wait still at zero, the watch would
    // reveal her on its first test.
    setMusicPitch(1.0f);
    feelings.waitBeforeReveal = kActingSeconds;
    feelings.isActing = true;
    feelings.SetDelayAfterActing();
    sweetEye(her, NareiState::Rovedov);
}

/// One act has one watch: a second one running beside it would reveal her twice.
void startWatch(DarozurController& her, const char* name) {
    // Stopping both names also lets a new act replace a running one, whichever kind it was.
    her.stopSequence(kGiftWatch);
    her.stopSequence(kNoGiftWatch);
    her.startSequence(name);
}

/// The watch's test each physics step: true once the act is over (revealed here when it ran out).
bool revealed(DarozurController& her) {
    // The act holds while isActing is set and waitBeforeReveal is above zero; this test reads the
    // timer and does not count it down. Clearing the flag elsewhere therefore ends in the same
    // loud reveal as running out of time. Without a mood controller the watch ends and nothing is
    // revealed.
    DarozurMoodController* feelings = her.mood.get();
    if (feelings == nullptr) return true;
    if (feelings->isActing && feelings->waitBeforeReveal > 0.0f) return false;
    setMusicPitch(1.3f);
    // The reveal does not lead straight into an attack: five seconds are put on the attack timer
    // first.
    her.timeBeforeNextAttack = 5.0f;
    if (DarozurFacialControl* face = her.facial.get()) face->PlayFullLaughYangire();
    sweetEye(her, NareiState::Yangire);
    engine::log::info("stopped acting yandere");
    feelings->isActing = false;
    return true;
}

}  // namespace

// Ignored while an act is running, so a second call cannot refill the thirty seconds or replay the
// trigger.
void DarozurController::StartActingDarozur() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr || feelings->isActing) return;
    setTrigger(*this, "fakeyandere");
    beginAct(*this, *feelings);
    startWatch(*this, kGiftWatch);
}

// Unlike StartActingDarozur this does not look at isActing. Called with 12 seconds of an act left,
// it sets the wait back to 30 and replaces the running watch.
void DarozurController::StartActingWithOutGift() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    beginAct(*this, *feelings);
    startWatch(*this, kNoGiftWatch);
}

// Sets the gift delay to zero, where the no-gift watch sets it to 30. The test comes before the
// first wait, so an act that is already over is revealed without another physics step.
engine::Sequence DarozurController::startActingDarozur() {
    if (DarozurMoodController* feelings = mood.get()) feelings->delayBetweenNextGiveGift = 0.0f;
    while (!revealed(*this)) co_await engine::physicsStep();
}

engine::Sequence DarozurController::startActingDarozurWithOutGift() {
    if (DarozurMoodController* feelings = mood.get()) feelings->delayBetweenNextGiveGift = 30.0f;
    while (!revealed(*this)) co_await engine::physicsStep();
}

// A forced stop ends the act without the laugh: both watches go, or the no-gift one would still laugh.
void DarozurController::StopActingDarozur() {
    // The book leaves her hand here as well, since the act being cut short may be the one with the
    // gift.
    ReleaseBookFromHand();
    engine::log::info("stopped acting yandere forced stop");
    endActQuietly();
}

void DarozurController::LaughAndRevealActing() {
    // The laugh is played inside the dialogue pause. stateBeforeDialogue is set first because
    // branchDialogue copies it back once the line has ended; with FoundYou stored there she goes
    // from the laugh into the chase and not back to whatever she did before.
    endActShowingHostile(*this);
    setStopping(*this, 0.0f);
    if (DarozurFacialControl* face = facial.get()) face->PlayFullLaugh(false);
    if (DarozurAI* mind = aI.get()) mind->stateBeforeDialogue = AIState::FoundYou;
    setState(*this, AIState::Dialogue);
}

// ---- calming and the persona switch ----

void DarozurController::CalmNareiToDarozur() {
    // Has three outcomes. With the calm-down chance at zero or below she may truly turn sweet: by
    // a draw on Normal, for certain on other difficulties. Otherwise she starts a no-gift act, or,
    // if she is already acting, just fires the trigger. The calm-down timer is set in each of
    // these cases.
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    setTrigger(*this, "snapout");
    if (feelings->GetCalmDownChance() <= 0 && (engine::Random::range(0, 2) == 1 || !onNormal())) {
        sorryAndCount(*this, *feelings);
        // Takes back one hostile switch and one level of anger, held at zero: a count of 3 becomes
        // 2, while 0 stays 0 and does not turn negative.
        feelings->numberOfTimeSwitchedToYangire = std::max(0, feelings->numberOfTimeSwitchedToYangire - 1);
        feelings->angerLevel = std::max(0, feelings->angerLevel - 1);
        feelings->SwitchNareiState(NareiState::Rovedov);
        sweetEye(*this, NareiState::Rovedov);
        setMusicPitch(1.0f);
    } else if (!feelings->isActing) {
        // The pretended calm: the eye turns sweet and the music rests as in the real one, but no
        // sorry line is played, no switch is counted and SwitchNareiState is not called.
        beginAct(*this, *feelings);
        startWatch(*this, kNoGiftWatch);
    }
    feelings->SetCalmDownTimer();
}

// The real switch without the chance test or the draw. It also leaves angerLevel and
// numberOfTimeSwitchedToYangire alone, which CalmNareiToDarozur lowers.
void DarozurController::CalmNareiToDarozurForce() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    setTrigger(*this, "snapout");
    sorryAndCount(*this, *feelings);
    feelings->SwitchNareiState(NareiState::Rovedov);
    sweetEye(*this, NareiState::Rovedov);
    setMusicPitch(1.0f);
    feelings->SetCalmDownTimer();
}

// Looks like the forced calm, sorry line and counted switch included, but sets the persona to
// Yangire and puts an act on top. The sweet eye comes last, from beginAct. A running act is
// restarted at its full thirty seconds.
void DarozurController::CalmNareiToDarozurActingForce() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    setTrigger(*this, "snapout");
    sorryAndCount(*this, *feelings);
    feelings->SwitchNareiState(NareiState::Yangire);
    beginAct(*this, *feelings);
    startWatch(*this, kNoGiftWatch);
    feelings->SetCalmDownTimer();
}

// ---- the head pats ----

void DarozurController::CalmNarei() {
    // Nothing changes when the spot is missing or cannot be reached; the pat waits for her path to
    // complete, so an unreachable target must be refused here. The walk is ordered before the
    // sequence starts, because the sequence waits on that path and does not set one itself.
    PlayerController* player = playerOf(*this);
    const engine::GameObject* spot = player != nullptr ? player->frontSpotcloser.get() : nullptr;
    if (spot == nullptr) return;
    const engine::Vector3 target = spot->transform().position();
    if (!CanReachPath(target)) return;
    kills::stopAgent(*this);
    PatrolToDestination(target);
    startSequence(engine::Random::range(0, 2) == 1 ? "headPatAnim" : "headPatAnim2");
}

namespace {

/// The start of both head pats: the betrayal moment, his body held, the state that watches for it.
void beginHeadPat(DarozurController& her, bool logged) {
    // Runs before she walks over, not on arrival. Since GetsCalmDown and his InAction flag are
    // already set during the walk, branchGetsCalmDown can turn the scene into an attack before the
    // pat itself begins.
    DarozurMoodController* feelings = her.mood.get();
    her.timeChosenForBetrayal = 0.0f;
    // A betrayal is planned when the chance is exactly 2. The moment lies 2 to 7 below the present
    // timeSinceCalmDown: at 20 it falls between 13 and 18, and the attack comes once the value has
    // dropped below it. The 0 set above means no planned betrayal while the timer stays at zero or
    // higher.
    if (feelings != nullptr && feelings->GetCalmDownChance() == 2)
        her.timeChosenForBetrayal = engine::Random::range(feelings->timeSinceCalmDown - 7.0f, feelings->timeSinceCalmDown - 2.0f);
    her.dontLookForced = true;
    if (logged) engine::log::info("headpat started");
    if (NPCDetectionTag* his = sweetPlayerTag(her)) his->InAction(true);
    setState(her, AIState::GetsCalmDown);
}

/// On arrival: her agent and collider off, placed at his close front spot facing him, the pat clip, his camera held.
void placeForHeadPat(DarozurController& her, PlayerController& player, const char* trigger) {
    // Her agent and collider go off before she is moved, so neither steers nor blocks her while
    // she stands this close to him. releaseCalmingScene or attackFromCalm has to bring them back.
    kills::stopAgent(her);
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setEnabled(false);
    her.setBodyCapsuleEnabled(false);
    if (const engine::GameObject* spot = player.frontSpotcloser.get()) her.transform().setPosition(spot->transform().position());
    her.RotateTowardsObjectForward(player.transform().forward());
    // The reset must come before the new trigger, or it would clear the pat clip that was just
    // asked for.
    her.ResetAllTriggers();
    setTrigger(her, trigger);
    if (CameraMotionController* rig = kills::rigOf(&player)) rig->isFollowingPlayerHead = true;
    player.ActionFOV();
}

}  // namespace

// The common way out of the head pats and the calm-down, also when the calm-down clip never
// starts. It undoes what their beginnings did to the tag, camera, agent, collider and look lock,
// then returns her to the chase. Her own side is restored even if the player is gone. It does not
// change her persona, so callers handle that afterwards.
void DarozurController::releaseCalmingScene() {
    PlayerController* player = playerOf(*this);
    if (NPCDetectionTag* his = sweetPlayerTag(*this)) his->InAction(false);
    if (CameraMotionController* rig = kills::rigOf(player)) rig->isFollowingPlayerHead = false;
    kills::agentMoving(*this, true);
    setBodyCapsuleEnabled(true);
    if (player != nullptr) {
        player->controllable = true;
        if (engine::CharacterController* body = player->controller.get()) body->setEnabled(true);
    }
    setState(*this, AIState::FoundYou);
    setStopping(*this, 1.0f);
    dontLookForced = false;
}

engine::Sequence DarozurController::headPatAnim() { co_await headPat(false); }

engine::Sequence DarozurController::headPatAnim2() { co_await headPat(true); }

// Both pats share this body; the flag picks the clip, the log line and the longer ending. After
// arrival the first takes 0.5 + 2.8 = 3.3 seconds, the second 3.0 + 1.5 more, so 7.8, before
// headPatEnding.
engine::Sequence DarozurController::headPat(bool second) {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    beginHeadPat(*this, !second);
    while (!PathCompleted()) co_await engine::nextFrame();
    // The player is fetched again after waits, because he may have gone while the sequence was
    // suspended; a raw pointer kept from before would then be stale.
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    placeForHeadPat(*this, *player, second ? "GetsCalm2" : "GetsCalm");
    co_await engine::seconds(0.5f);
    if ((player = playerRef.get()) == nullptr) co_return;
    if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlaySaySorry();
    if (DarozurFacialControl* face = facial.get()) {
        // Her running line is stopped first so that the surprised reaction does not compete with
        // it.
        if (engine::LipSync* lips = face->lipSync.get()) lips->stop();
        face->PlayerSurprisedForce();
    }
    co_await engine::seconds(2.8f);
    if (DarozurFacialControl* face = facial.get()) face->PlayIWontAllowNumber(engine::Random::range(0, 2));
    if (second) {
        co_await engine::seconds(3.0f);
        if (DarozurFacialControl* face = facial.get()) face->PlaySorryNumber(0);
        co_await engine::seconds(1.5f);
    }
    co_await headPatEnding();
}

// A hostile Narei first dims her eye light: this sets the flag and waits until the AI clears it
// again, or until the AI itself is gone. A sweet one is simply released, with no calming and no
// achievement.
engine::Sequence DarozurController::headPatEnding() {
    if (hostile(*this)) {
        if (DarozurAI* mind = aI.get()) mind->forcedEyeLightDim = true;
        while (aI.get() != nullptr && aI->forcedEyeLightDim) co_await engine::physicsStep();
    }
    releaseCalmingScene();
    // Release comes first because it sets the chase state and restores control, while
    // CalmNareiToDarozur then decides the persona. The achievement follows whether that call gave
    // a real switch or an act.
    if (hostile(*this)) {
        CalmNareiToDarozur();
        unlockAchievement(kHeadPatAchievement);
    }
}

// ---- the calm-down ----

void DarozurController::CalmNareiFromAnger() {
    kills::stopAgent(*this);
    startSequence("getsCalmedDown");
}

// A paired scene: he is set on the point in front of her and turned against her forward direction,
// so they face each other, and her clip then drives his. It releases both at the end but does not
// switch her persona.
engine::Sequence DarozurController::getsCalmedDown() {
    engine::Ref<PlayerController> playerRef = playerOf(*this);
    PlayerController* player = playerRef.get();
    if (player == nullptr) co_return;
    // Only a head pat chooses a betrayal moment; one left over from an earlier pat would turn this scene at once.
    timeChosenForBetrayal = 0.0f;
    RotateTowardsObject(player->transform().position());
    dontLookForced = true;
    if (NPCDetectionTag* his = player->npcDetect.get()) his->InAction(true);
    setState(*this, AIState::GetsCalmDown);
    if (const engine::Transform* spot = frontPointToStand.get()) player->transform().setPosition(spot->position());
    CameraMotionController* rig = kills::rigOf(player);
    if (rig != nullptr) rig->RotatePlayerToFaceForward(true, transform().forward() * -1.0f);
    kills::stopAgent(*this);
    if (engine::NavMeshAgent* agent = playerAgent.get()) agent->setEnabled(false);
    setBodyCapsuleEnabled(false);
    ResetAllTriggers();
    setTrigger(*this, "CalmDownBySenpai");
    if (rig != nullptr) rig->isFollowingPlayerHead = true;
    if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayDontKillMe();
    player->ActionFOV();

    // A clip that never starts must not leave both of them frozen.
    float waited = 0.0f;
    // The trigger does not change the animator state at once, so the scene waits for the clip to
    // appear before following it. The second loop would otherwise see another state, end
    // immediately and release them.
    while (!stateInfo.isName("CalmDownBySenpai")) {
        co_await engine::nextFrame();
        waited += engine::Time::deltaTime();
        if (waited > kills::kPairedWatchdog) {
            engine::log::error("calm-down clip \"CalmDownBySenpai\" never started: both are released");
            releaseCalmingScene();
            co_return;
        }
    }
    // His animation has no clock of its own here. Each frame it is placed at the fraction of her
    // clip plus frameOffset: with her at 0.40 and an offset of 0.02, his is set to 0.42. This
    // keeps the two bodies together when the frame rate changes.
    while (stateInfo.isName("CalmDownBySenpai")) {
        if ((player = playerRef.get()) == nullptr) co_return;
        if (engine::Animator* body = player->playerAnimModel.get())
            body->play("CalmDownNarei", 0, kills::fraction(stateInfo.normalizedTime) + frameOffset);
        co_await engine::endOfFrame();
    }
    releaseCalmingScene();
    timeBeforeNextAttack = 5.0f;
    // A hostile Narei stays hostile, but her spell is counted from zero again.
    if (hostile(*this))
        if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceTurnedYangire = 0.0f;
}

// The betrayal test during a pat or calm-down, true when the attack has been ordered. Without his
// InAction flag there is no scene to break. triggerSuperAnger breaks it even when no moment was
// chosen, which is how the calm-down, with its moment at 0, can turn too.
bool DarozurController::branchGetsCalmDown() {
    NPCDetectionTag* his = sweetPlayerTag(*this);
    if (his == nullptr || !his->InAction()) return false;
    const DarozurMoodController* feelings = mood.get();
    const bool betrayal = feelings != nullptr && feelings->timeSinceCalmDown < timeChosenForBetrayal;
    if (!betrayal && !triggerSuperAnger) return false;
    // Cleared before the interrupt starts. The attack comes 0.1 seconds later, and with the flag
    // still set the next test would start the interrupt again.
    his->InAction(false);
    InterruptCalmAnimAndKill();
    return true;
}

// ---- the interrupts: a calming or book scene turns into an attack ----

void DarozurController::InterruptCalmAnimAndKill() { startSequence("interruptCalmAnimAndKill"); }

void DarozurController::InterruptBookGiveAnimAndKill() { startSequence("interruptBookGiveAnimAndKill"); }

namespace {

/// The attack both interrupts end in: his control taken, her body free, then the neck stab, the wait or the kick.
void attackFromCalm(DarozurController& her) {
    // Control, body and mouse look are taken from him before the attack is chosen, so he cannot
    // walk or turn away from it. This replaces releaseCalmingScene, which would hand control back.
    if (PlayerController* player = playerOf(her)) {
        player->controllable = false;
        if (engine::CharacterController* body = player->controller.get()) body->setEnabled(false);
        if (CameraMotionController* rig = kills::rigOf(player))
            if (MouseLook* look = rig->mouseLook.get()) look->setEnabled(false);
    }
    kills::agentMoving(her, true);
    her.setBodyCapsuleEnabled(true);
    her.dontLookForced = false;
    NPCDetectionTag* own = her.myDetectionTag.get();
    NPCDetectionTag* target = her.currentTarget.get();
    // A weapon decides first: she stabs even if he is on the ground. Unarmed, she waits if he has
    // fallen and kicks otherwise, which includes having no current target.
    if (own != nullptr && own->HasWeapon()) her.KillPlayerFromFront(KillType::StabNeck, false, true);
    else if (target != nullptr && target->FellDown()) {
        // Nothing else would take her out of the scene's state: she waits out the 5 s in the chase.
        her.timeBeforeNextAttack = 5.0f;
        setState(her, AIState::FoundYou);
    }
    else her.KickPlayerInGuts(true);
}

}  // namespace

engine::Sequence DarozurController::interruptCalmAnimAndKill() {
    // The pats are stopped for the same reason as the calm-down below: their ending calls
    // releaseCalmingScene, which would return his control in the middle of the attack.
    stopSequence("headPatAnim");
    stopSequence("headPatAnim2");
    // The calm-down would otherwise run on and, at its end, undo the attack with its own release.
    stopSequence("getsCalmedDown");
    co_await engine::seconds(0.1f);
    attackFromCalm(*this);
}

// The snapout trigger takes her out of the giving clip, and the giving sequence is stopped before
// the attack so that the two do not run side by side.
engine::Sequence DarozurController::interruptBookGiveAnimAndKill() {
    setTrigger(*this, "snapout");
    stopSequence("giveBookToNarei");
    co_await engine::seconds(0.1f);
    attackFromCalm(*this);
}

// ---- the dialogue pause ----

bool DarozurController::branchDialogue() {
    // Runs once per physics step. While her voice plays she stays; after it she needs more than
    // 0.25 seconds of silence, which at a step of 0.02 is 13 steps (0.26). Then the state stored
    // in stateBeforeDialogue is restored. A missing voice counts as silence, so she cannot get
    // stuck without one.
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
    // The silence adds up across several lines, since it is zeroed on leaving the pause and not
    // when a new line begins.
    delayBetweenDialogue += step;
    if (delayBetweenDialogue <= 0.25f) return false;
    delayBetweenDialogue = 0.0f;
    countDownSafeFailTimer = 0.0f;
    // During an attack the agent stays as the attack has left it.
    if (!isAttacking) resumeAgent(*this);
    mind->currentState = mind->stateBeforeDialogue;
    // Returning to the chase needs a fresh target and destination, since he may have moved while
    // she stood still. Other states are restored as they are.
    if (mind->currentState == AIState::FoundYou) {
        if (const NPCDetectionTag* target = currentTarget.get()) {
            attackTarget = &const_cast<NPCDetectionTag*>(target)->gameObject();
            setPace(*this, patrolSpeed);
            SetDestinationOnly(target->transform().position());
        }
    }
    return false;
}

// ---- the waiting sister ----

bool DarozurController::branchWaitingIdle() {
    // Keeps her in the waiting pose until the other sister is busy with the player, then sends her
    // on one of two errands. Shutting down the power is tried before trapping a room.
    if (!getBool(*this, "WaitingIdle")) setBool(*this, "WaitingIdle", true);
    if (lastFloorTag.get() == nullptr) {
        // Off every known tile she first goes back to the office, where the waiting is done.
        const AIRoomManager* rooms = AIRoomManager::instance.get();
        const AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
        if (const Waypoint* point = office != nullptr ? office->roomPoint.get() : nullptr)
            RunToDestination(point->transform().position());
        return true;
    }
    // The agent is switched on before it is told to stop, and its rotation is turned off so that
    // it does not turn her while she waits.
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        if (!agent->enabled()) agent->setEnabled(true);
        agent->setIsStopped(true);
        agent->setUpdateRotation(false);
    }
    dontLookForced = true;
    const DarozurController* sister = otherSister.get();
    // While the sister is in none of these four states, or there is no sister, she goes on
    // waiting.
    if (sister == nullptr || !stateIn(*sister, AIState::FoundYou, AIState::Attacking, AIState::ScarePlayer, AIState::Stalking))
        return false;
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    if (feelings->CanGoToPowerRoomOther()) {
        setBool(*this, "WaitingIdle", false);
        // Where she stood is stored before she leaves, and hasTask marks her as being on an
        // errand. The trap branch below does the same.
        lastPosition = transform().position();
        hasTask = true;
        if (hostile(*this)) setTrigger(*this, "CancelLookingAround");
        slowDownType = SlowDownType::PowerShutDown;
        const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
        // With no door manager hideRoom is emptied rather than left at an earlier room, and the
        // move below is then skipped.
        hideRoom = keys != nullptr ? keys->storageRoom : engine::Ref<AIRoom>{};
        if (const AIRoom* storage = hideRoom.get())
            if (const Waypoint* point = storage->roomPoint.get()) MoveToCertainLocation(point->transform().position());
        return false;
    }
    engine::Ref<AIRoom> room = FindRoomToTrap();
    if (room.get() != nullptr && feelings->CanTrapRoomNow()) {
        const DarozurAI* mind = aI.get();
        // She sets a trap only from more than 20 away from the player: at exactly 20 she keeps
        // waiting, at 20.5 she goes. The waiting pose is cleared after this test, so a refusal
        // leaves it untouched.
        if (mind == nullptr || const_cast<DarozurAI*>(mind)->GetPlayerDistance() <= 20.0f) return false;
        setBool(*this, "WaitingIdle", false);
        lastPosition = transform().position();
        hasTask = true;
        GoAndTrapRoom(room);
    }
    return false;
}

// Ties the string names to the members. Renaming a member does not rename its string, so the two
// have to be kept in step by hand.
void DarozurController::describeSweet(engine::TypeInfo<DarozurController>& t) {
    t.field("delayBetweenDialogue", &DarozurController::delayBetweenDialogue);
    t.field("countDownSafeFailTimer", &DarozurController::countDownSafeFailTimer);
    t.field("timeChosenForBetrayal", &DarozurController::timeChosenForBetrayal);
    t.field("frameOffset", &DarozurController::frameOffset);
    t.field("frontPointToStand", &DarozurController::frontPointToStand);
    t.field("activeYangire", &DarozurController::activeYangire);
    t.field("otherSister", &DarozurController::otherSister);
    t.method("StartActingDarozur", &DarozurController::StartActingDarozur);
    t.method("StartActingWithOutGift", &DarozurController::StartActingWithOutGift);
    t.method("StopActingDarozur", &DarozurController::StopActingDarozur);
    t.method("LaughAndRevealActing", &DarozurController::LaughAndRevealActing);
    t.method("CalmNareiToDarozur", &DarozurController::CalmNareiToDarozur);
    t.method("CalmNareiToDarozurForce", &DarozurController::CalmNareiToDarozurForce);
    t.method("CalmNareiToDarozurActingForce", &DarozurController::CalmNareiToDarozurActingForce);
    t.method("CalmNarei", &DarozurController::CalmNarei);
    t.method("CalmNareiFromAnger", &DarozurController::CalmNareiFromAnger);
    t.method("InterruptCalmAnimAndKill", &DarozurController::InterruptCalmAnimAndKill);
    t.method("InterruptBookGiveAnimAndKill", &DarozurController::InterruptBookGiveAnimAndKill);
    // startSequence and stopSequence in this code use these strings. A changed name must also be
    // changed there, including the two watch constants, or starting and stopping would no longer
    // reach the sequence.
    t.sequence("startActingDarozur", &DarozurController::startActingDarozur);
    t.sequence("startActingDarozurWithOutGift", &DarozurController::startActingDarozurWithOutGift);
    t.sequence("headPatAnim", &DarozurController::headPatAnim);
    t.sequence("headPatAnim2", &DarozurController::headPatAnim2);
    t.sequence("getsCalmedDown", &DarozurController::getsCalmedDown);
    t.sequence("interruptCalmAnimAndKill", &DarozurController::interruptCalmAnimAndKill);
    t.sequence("interruptBookGiveAnimAndKill", &DarozurController::interruptBookGiveAnimAndKill);
}

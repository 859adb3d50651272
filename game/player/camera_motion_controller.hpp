// The first-person camera rig: freezes and frees the player, turns it to face targets and pins the camera to follow targets.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"

class DarozurController;
class MouseLook;
class PlayerController;

class CameraMotionController : public engine::Behaviour {
public:
    // -- animators --
    engine::Ref<engine::Animator> cameraMotionAnim, eyeBlinkAnim, introCamAnim, chairAnim;

    // -- player links --
    engine::Ref<MouseLook> mouseLook;
    engine::Ref<PlayerController> playerController;

    // -- captivity chair and bed --
    engine::Ref<engine::Transform> chairTransform, chairOriginalParent, chairPosInfirmary, bedSpot;
    /// Local position, local Euler angles (degrees) and local scale of the chair at the first frame.
    engine::Vector3 chairPos, chairRot, chairScale;
    engine::Ref<engine::GameObject> chairWithRope;
    engine::Ref<engine::BoxCollider> bedCollider;
    std::vector<engine::Ref<engine::GameObject>> wristRopes;

    // -- sounds --
    std::shared_ptr<engine::AudioClip> fallDownSound, screamSound, neckBreakSound, breakFallSound, pushNareiSound;
    engine::Ref<engine::AudioSource> source;

    // -- body --
    /// Element 2 is the Senpai body, element 4 the other one.
    std::vector<engine::Ref<engine::GameObject>> body;
    std::vector<engine::Ref<engine::GameObject>> shoes;

    // -- sequence props --
    engine::Ref<engine::GameObject> deadBodyOnChair, bloodPoodle, deadBodyGush, yangireThrowPos, yangireThrowTip;
    std::vector<engine::Ref<engine::Transform>> darozurEndingStandPos, darozurIntroStandPos;

    // -- follow targets --
    engine::Ref<engine::Transform> headPosAttachment, introPosAttachment, decapitationAttachment,
        decapitationOnGroundAttachment, holdingHeadYangireAttachment, RPSheadAttachment, evilZuzidHeadCamera,
        headlessBodyHead, headDropPoint, doorLookThroughTrans;
    engine::Ref<engine::SphereCollider> collider;

    // -- follow flags; tested in this order, the last true one decides the pose --
    bool isFollowingObject = false;
    bool isFollowingDoorLookThrough = false;
    bool isFollowingPlayerHead = false;
    bool isFollowingHeadlessHead = false;
    bool isFollowingRPSHead = false;
    bool isFollowingIntroCam = false;
    bool isFollowingDecapitateCam = false;
    bool isFollowingDecapitationOnGroundCam = false;
    bool isFollowingHoldingHeadYangireCam = false;
    bool isFollowingHeadOfEvilZuzid = false;
    bool layingDown = false;

    bool bodyDisabled = false;
    /// Seconds left of the trip-rope fall.
    float timeBeforeGetUp = 0.0f;
    bool forceFrontKick = false;

    // -- camera and control --
    void FreezeMovement();
    /// The drop onto the floor of a start without the intro (sequence "playDropDownAnim").
    void PlayDropDownAnim();
    void UnFreezeMovement();
    void SwitchToHeadCam();
    void SwitchToIntroCam();
    void DisableAllCameraFollow();
    void SetLookThroughDoor(engine::Ref<engine::Transform> lookThrough);
    void DisableLookThrough();
    void SetFollowingHeadBool(bool istoggle) { isFollowingPlayerHead = istoggle; }
    void SetFollowingHeadlessHeadBool(bool istoggle) { isFollowingHeadlessHead = istoggle; }
    void SetFollowingRPSHeadBool(bool istoggle) { isFollowingRPSHead = istoggle; }
    void SetFollowingEvilZuzidHeadBool(bool istoggle) { isFollowingHeadOfEvilZuzid = istoggle; }
    void ToggleBodyParts(bool toggle, bool hasShoes, bool isSenpai);
    void EnableBackTheBody() { bodyDisabled = false; }

    // -- turn to face (world-space points and directions) --
    void RotatePlayerToFaceKidnapPosition(bool isFreezeMovement);
    void RotatePlayerToFacePosition(bool isFreezeMovement, engine::Vector3 lookAtPos);
    void RotatePlayerToFaceForward(bool isFreezeMovement, engine::Vector3 forward);
    void RotatePlayerToFaceEnemy(bool isFreezeMovement, engine::Ref<engine::Transform> enemyTrans);
    void RotatePlayerToAwayEnemy(bool isFreezeMovement, engine::Ref<engine::Transform> enemyTrans);
    /// `dir` is used as a position.
    void RotateTowardsDirection(engine::Vector3 dir);

    // -- sounds --
    void PlayFallDownSound();
    void PlayPushNareiSound();
    void PlayFallDownHardSound();
    void PlayScreamSound();

    /// Captivity in the start chair; built with the captivity sequences.
    void SittingInChair();
    /// The escape from the chair once the player broke free; built with the captivity sequences.
    void EscapeKidnap();

    // -- falls, get-ups, wake-ups and collapses --
    /// Wakes the player at once; true also turns the environment sounds down for the nightmare.
    void WakeUp(bool turnDownEnvironmentSound);
    /// Game-time seconds a fall waits for her to reach a fallen player before the player gets up anyway.
    static constexpr float kReachPlayerLimit = 8.0f;
    /// Game-time seconds a fall waits for her ground attack to let go before the player gets up anyway.
    static constexpr float kHoldDownLimit = 30.0f;
    /// Pushed down (false, false), jumped on (false, true) or drop-kicked (true, false).
    void PlayFallDown(bool isDropKick, bool isJumpedOn);
    /// The trip-rope fall along the trap's forward direction; ignored while the player is down.
    void PlayFallFaceDown(engine::Vector3 trapForward);
    void PlayerGetUp();
    /// PlayerGetUp after `time` seconds.
    void DelayPlayerGetUp(float time);
    void PlayerGetUpFromDrugged();
    void WakeUpInTheSamePlace();
    /// As WakeUpInTheSamePlace, with the player put at `place` (world space).
    void WakeUpInThePlace(engine::Vector3 place);
    void PlaySleepAnim();
    void PlaySleepAnimAndBadEnding();

    // -- paired kill and attack sequences --
    void PlayNewNeckBreakAnimation();
    void PlayStrangleChokeAnimation();
    void PlayStabToDeathAnimation();
    void PlayHackToDeathAnimation();
    void PlayHackToDeathBackAnimation();
    void PlayBackStabAnimation();
    void PlayNeckStabAnimation();
    /// The old neck break: her hand carries the camera, then it drops to headDropPoint.
    void PlayNeckBreakAnimation();
    /// The kick in the guts; the player survives.
    void PlayKickOnGuts();
    /// The choke from behind; the player survives and stays on the ground.
    void PlayChoking();
    void FinalStab();
    void delayNeckBreakVoiceAudio();
    /// neckBreakSound through the sound director.
    void PlayNeckSnapSound();

    // -- deaths, fatalities and revival --
    /// Brings the player back to play at once.
    void Revive();
    /// The plain death sequence ("playDieAnim").
    void PlayDieAnim();
    void PlayDecapitateOnTheGround();
    void PlayStrangledAnim();
    void PlayDieAnimInSleep();
    void AttachToDecapitationCamOnGround();
    void PlayFinalDeathAnimation();
    void BadEndingFatality();
    void BadEndingYangireFatality();
    /// Revive without stopping "playDieAnim" and without the log line.
    void JustRevive();

    // -- captivity in the chair and the bed, kidnap and escapes --
    /// The chair hold ends when the player is freed; the seat of a kidnap also decides what it leads to.
    void PlayKidnapAnim();
    void WakeUpFromKidnap();
    /// The escape from the start chair at the end of her intro.
    void EscapeChair();
    void TiedToBed();
    void WakeUpOnBed();
    void SpawnAtDarozurGate();
    void SpawnDarozurAtBed();
    /// Reached by delayed calls of the escapes.
    void ChangeParentOfChair();
    void PlayChairImpactSound();
    void PlayDoorCloseDelay();
    void PlayDoorLockedDelay();

    void onFirstFrame() override;
    void onLateFrame() override;

    static void describe(engine::TypeInfo<CameraMotionController>& t);

private:
    void applyTurn(const engine::Quaternion& yaw, bool isFreezeMovement);
    void playOnce(const std::shared_ptr<engine::AudioClip>& clip);

    // -- falls, get-ups, wake-ups and collapses --
    // Shared by every sequence family: the antagonist (may be absent), null-safe animator parameters
    // and the common end of a fall.
    DarozurController* her() const;
    static void trigger(const engine::Ref<engine::Animator>& animator, std::string_view name);
    static void setBool(const engine::Ref<engine::Animator>& animator, std::string_view name, bool value);
    void rigAnimator(bool on);
    void headCamera(bool on);
    void controlBack();
    void fallAsleep();
    /// One frame at a time while `holding` stays true, at most `limit` game-time seconds; false on time-out.
    engine::Sequence waitBounded(std::function<bool()> holding, float limit, bool* timedOut);
    engine::Sequence playFallDown(bool isDropKick, bool isJumpedOn);
    engine::Sequence playFallFaceDown(engine::Vector3 trapForward);
    engine::Sequence playerGetUp();
    engine::Sequence playerGetUpFromDrugged();
    engine::Sequence wakeUpInTheSamePlace();
    engine::Sequence wakeUpInThePlace(engine::Vector3 place);
    engine::Sequence playSleepAnim();
    engine::Sequence playSleepAnimAndBadEnding();
    engine::Sequence playDropDownAnim();
    engine::Sequence fallGetUp();
    void groundAttack(DarozurController& her);
    /// Ends a ground hold that outlived kHoldDownLimit, so the get-up can hand control back.
    void endStuckHold();

    // -- paired kill and attack sequences --
    struct KillPlan;
    static const KillPlan& killSpec(int kind);
    engine::Sequence playKill(const KillPlan& plan);
    /// Her agent and capsule off, placed at the anchor, turned against the player's forward or toward the player.
    void pairWith(DarozurController& her, engine::GameObject* anchor, bool towardPlayer);
    void killEnd();
    engine::Sequence playNewNeckBreakAnimation();
    engine::Sequence playStrangleChokeAnimation();
    engine::Sequence playStabToDeathAnimation();
    engine::Sequence playHackedToDeathAnimation();
    engine::Sequence playHackedToDeathBackAnimation();
    engine::Sequence playBackStabAnim();
    engine::Sequence playNeckStabAnim();
    engine::Sequence playNeckBreakAnimation();
    engine::Sequence playKickOnGuts();
    engine::Sequence playChokeAnim();

    // -- deaths, fatalities and revival --
    void reviveCommon();
    engine::Sequence playDieAnim();
    engine::Sequence playDieAnimInSleep();
    engine::Sequence playStrangledAnim();
    engine::Sequence playDecapitateOnTheGround();
    engine::Sequence playFinalDeathAnimation();
    engine::Sequence badEndingFatality();
    engine::Sequence badEndingYangireFatality();

    // -- captivity in the chair and the bed, kidnap and escapes --
    engine::Sequence chairHold();
    engine::Sequence escapeStep();
    engine::Sequence sittingInChair();
    engine::Sequence playKidnappedAnim();
    engine::Sequence wakeUpFromKidnap();
    engine::Sequence escapeChair();
    engine::Sequence escapeKidnap();
    engine::Sequence tiedToBed();
    engine::Sequence wakeUpOnBed();

    // Type-table entries of each family of sequences, defined beside it.
    static void describeFalls(engine::TypeInfo<CameraMotionController>& t);
    static void describeKills(engine::TypeInfo<CameraMotionController>& t);
    static void describeDeaths(engine::TypeInfo<CameraMotionController>& t);
    static void describeCaptivity(engine::TypeInfo<CameraMotionController>& t);
};

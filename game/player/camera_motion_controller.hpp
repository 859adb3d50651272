// The first-person camera rig: freezes and frees the player, turns it to face targets and pins the camera to follow targets.
#pragma once

#include <memory>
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

    // -- paired kill and attack sequences --

    // -- deaths, fatalities and revival --

    // -- captivity in the chair and the bed, kidnap and escapes --

    void onFirstFrame() override;
    void onLateFrame() override;

    static void describe(engine::TypeInfo<CameraMotionController>& t);

private:
    void applyTurn(const engine::Quaternion& yaw, bool isFreezeMovement);
    void playOnce(const std::shared_ptr<engine::AudioClip>& clip);

    // -- falls, get-ups, wake-ups and collapses --

    // -- paired kill and attack sequences --

    // -- deaths, fatalities and revival --

    // -- captivity in the chair and the bed, kidnap and escapes --

    // Type-table entries of each family of sequences, defined beside it.
    static void describeFalls(engine::TypeInfo<CameraMotionController>& t);
    static void describeKills(engine::TypeInfo<CameraMotionController>& t);
    static void describeDeaths(engine::TypeInfo<CameraMotionController>& t);
    static void describeCaptivity(engine::TypeInfo<CameraMotionController>& t);
};

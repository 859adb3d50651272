// The antagonist's body and behaviour: the per-physics-step state machine with its starters and timed sequences.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/core/component.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/material.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/framework/shared_types.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/player/player_controller.hpp"

class DarozurFacialControl;

/// Phase of her office-window opening and of the sweet bad ending.
enum class BehaviourPhase : int { First = 0, Second = 1, Third = 2, Forth = 3, Fifth = 4 };

NAREI_ENUM(BehaviourPhase, {"First", 0}, {"Second", 1}, {"Third", 2}, {"Forth", 3}, {"Fifth", 4});

class DarozurController : public engine::Behaviour {
public:
    /// Her set-up has finished.
    bool isLoaded = false;
    bool inChase = false;
    bool playerKnows = false;
    bool isHaunting = false;
    bool turnedInvisible = false;
    /// The nightmare form.
    bool nightmare = false;
    engine::Ref<DarozurAI> aI;
    engine::Ref<DarozurMoodController> mood;
    engine::Ref<NPCDetectionTag> currentTarget;
    /// The other antagonist body of the two-sister mode, or none.
    engine::Ref<DarozurController> otherSister;
    /// Seconds left for the player's sign in the rock-paper-scissors game.
    float timeAfterResultShown = 0.0f;
    /// She acts; the start panel switches her on at a first-run start.
    bool isActive = false;
    /// Her next kill of a player on the ground is the stab to death, and she is not to look at the player.
    bool isStabbedOnTheGroundToDeath = false;
    bool dontLookForced = false;
    /// Her head point.
    engine::Ref<engine::Transform> headPos;
    /// The character she last struck, or the one that last struck her.
    engine::Ref<NPCDetectionTag> lastTargetAttacked;
    bool isPushedDown = false;
    /// Kicks on the door she holds shut.
    int numberOfTimeHoldedDoorKicked = 0;
    /// Her body's animator.
    engine::Ref<engine::Animator> anim;
    /// The hand the camera follows in the old neck break.
    engine::Ref<engine::Transform> handTransToFollow;
    /// Her running speed in a chase (m/s); her mood sets it by difficulty at start.
    float chaseSpeed = 5.0f;
    /// Her running speed (m/s), the threshold of running.
    float runSpeed = 2.0f;
    /// Seconds after losing sight during which she still tracks the target's true position.
    float shortPrediction = 1.0f;
    /// Her stamina ceiling (seconds).
    float nareiTotalStamina = 10.0f;
    /// Weakened stage from the damage she has taken, 0 to 3.
    int weakenStateIndex = 0;
    /// The kind of her next attack, chosen by her mood every physics step.
    AttackState currentAttackState = AttackState::Slice;
    /// A strike is under way.
    bool isAttacking = false;
    /// Combo swings that missed in a row.
    int numberOfTimeAttackMissed = 0;
    int numberOfTimesAttackBeforeGoesForStab = 4;
    /// Missed swings (less her anger) that turn her next attack into a stab.
    int numberOfMissedAttackConvert = 7;
    /// She carries a gas bottle to throw.
    bool hasBomb = true;
    /// She holds the journal.
    bool haveBook = false;
    /// She is on an errand.
    bool hasTask = false;
    bool isFirstTimeSaw = true;
    /// Her first found-you line is still to come.
    bool firstTimeSayingFound = true;
    /// The school's exit door.
    engine::Ref<DynamicObject> exitDoor;
    /// The visible persona switch; ends by setting her mood's persona.
    void SwitchNareiState();
    /// No collider of the push-test layers lies within 0.5 of her push-test point.
    bool CheckObjectInPathForPushTester();
    /// Her own character handle.
    engine::Ref<NPCDetectionTag> myDetectionTag;

    /// Her navigation agent; disabled while a scripted scene or the hub holds her.
    engine::Ref<engine::NavMeshAgent> playerAgent;

    /// Her body and cloth materials; the graphics-quality manager swaps cheap ones in on mobile.
    std::shared_ptr<engine::Material> bodyMat;
    std::shared_ptr<engine::Material> clothMat;

    /// Puts her normal textures on bodyMat and clothMat.
    void SetNormalTexture();

    /// Puts her back at her normal starting place.
    void ResetToNormalPosition();

    /// She gets up at her sleep spot and goes after her target.
    void GetUpfromSleep();

    /// Pulls out the glass stuck in her feet and arm.
    void RemoveAllGlass();

    /// Her drop kick lands on the player: serious damage, camera shake, a shorter hostile timer.
    void DropKickedPlayerAttack();

    /// Metres between her and her current target.
    float GetDistanceBetweenPlayer();

    /// With `bypassMercy`, starts her front kill of her current target (state KillFromFront).
    void KillPlayerFromFront(KillType killType, bool bypassMercy, bool forceFront);

    /// If she holds the journal, hides it and the world journal reappears at her book's place.
    void ReleaseBookFromHand();

    /// Knocked down by the player: turns to the player with `manualPush`, else is pushed back.
    void GetsPushedDown(bool manualPush);

    /// Her face and voice.
    engine::Ref<DarozurFacialControl> facial;
    /// The room she drags the player into.
    engine::Ref<AIRoom> draggingRoom;
    /// Seconds she stays scared off.
    float scareTimer = 0.0f;
    /// The hostile bunny form.
    bool yangirebunny = false;
    /// In her view cone, within sight distance and seen by her brain.
    bool IsInViewRange(engine::Ref<NPCDetectionTag> npc);
    void SpawnOutSideRoomAndLockThePlayer();
    void SpawnBehindPlayerAsPassive();
    /// Destroys her pocket key.
    void SwitchKeyToOfficeKey();
    void MurderPlayerAlert();
    void PushPlayerAlert();
    void InstaKillPlayer();
    void GoOnAndStealKey();
    void CalmNarei();
    void CalmNareiFromAnger();
    void GiveBookToNarei();

    /// The errand that holds her back; StairDrop while she pushes the player down the stairs.
    SlowDownType slowDownType = SlowDownType::Normal;
    bool jumpOnPlayerOnGround = false;
    bool sleeping = false;
    bool enemyKnows = false;
    bool isChoking = false;
    bool hasKnife = true;
    /// Seconds.
    float kidnapExpireTimer = 0.0f;
    /// Damage the player has done to her.
    float damageDealthSoFar = 0.0f;
    /// The key she took from the player, if any.
    engine::Ref<engine::GameObject> stolenKey;
    /// Where a carried key sits at her pocket.
    engine::Ref<engine::Transform> keyPocket;
    std::vector<engine::Ref<engine::GameObject>> knifes;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::TrailRenderer> trail2;
    BehaviourPhase currentBehaviourPhase = BehaviourPhase::First;
    /// Her bunny jump onto the fallen player.
    void JumpOnPlayerOnGround();
    /// Her agent is within its stopping distance + 0.5 of its destination.
    bool PathCompleted();
    /// Her ground attacks hold the player and clear beingHoldDown at their end.
    void StranglingOnTheGround();
    void StabbingOnTheGround();
    void FallsDownWithPlayer();
    void AlertToPlayerPosition(bool force, bool run);
    /// Her talk at the office table starts over (the code was accepted).
    void RefreshTableConversation();
    /// Her lines while she sits on the office table.
    void PlaySittingOnTableDialogues();
    /// A door she opens or breaks hits the player in the face.
    void SlamOnPlayerFace();
    void GoOutSideSchool();
    void SayFinalWords();
    void OpenTheDoorForPlayer();
    void ResetDarozur();
    /// She gets up from her rest to wait for the player.
    bool getUpFromTired = false;
    /// Turns her to the yaw toward the position (world space).
    void RotateTowardsObject(engine::Vector3 position);
    /// Turns her to the yaw against the direction.
    void RotateTowardsObjectForward(engine::Vector3 forward);
    void StopTrail();
    void AreYouOkSound();
    void SpawnBloodFx();
    void ShakeCamera();
    void MoveToTauntPosition();
    void StartDecapitationTrail();
    void CloseTheDoorAndKeyLock();
    void GoToWaitForPlayerToSleepPosition();
    void SetHasCountedDown();
    void SpawnAtExtremeSittingPosition();
    void SpawnAtExtremeStandingPosition();
    void DestroyAllKeysInVicinity();
    /// Lays her string trap at the room's trap point and links it to the room.
    void SpawnTrapInRoom(engine::Ref<AIRoom> room);
    /// Takes the key object as her stolen key and shows a key with its id in her hand.
    void SpawnKeyInNareiFromStolen(engine::Ref<engine::GameObject> key);

    // -- read through her character handle and her mind --
    /// The player, found in the scene on creation.
    engine::Ref<PlayerController> playerChar;
    /// The point behind her.
    engine::Ref<engine::Transform> backSpot;
    /// The floor tile she last stood on.
    engine::Ref<CustomTag> lastFloorTag;
    /// Another character plays a paired action with her.
    bool inAction = false;
    bool isDodging = false;
    bool hasScissor = false;
    /// Her agent's velocity magnitude divided by 5.
    float speed = 0.0f;
    HealthState healthState = HealthState::Healthy;
    /// Seconds of running stamina.
    float nareiStamina = 0.0f;
    /// Chooses a free dodge direction; false when none is free.
    bool CanDodgeAttack();
    void DodgeAttack();
    void ScreamInFear();
    /// Outside the bunny form, drops her held weapon into the world.
    void DropCurrentHoldingWeapon();

    /// Id of the key she holds or last hid; 10 is the exit key.
    int stolenKeyId = 0;
    /// This body is the sister.
    bool isUlmira = false;
    /// Her view cone in degrees.
    float FOVAngle = 110.0f;
    /// Her current target lies in her view cone: half of min(FOVAngle, 359.9999) is at least
    /// 90 x (1 - the dot of her head's forward and the unit direction from her head to the target).
    bool isInNpcFOV();
    /// Her time before the next attack is above 0.2 s.
    bool CheckIfCanAttack();
    /// Her path tester reaches within 0.3 of the point (world space).
    bool CanReachPath(engine::Vector3 Target);
    /// Walks to the spot in front of the player and opens the rock-paper-scissors game.
    void StartRPSGame();
    /// Pushed while passive: counts it and raises a push alert, or plays her sweet line and leaves.
    void MakePassiveNareiAngry();
    /// Hides the stolen key near the player and runs there teasing.
    void TeaseTheKeyForPlayer();
    /// Lengthens her key timers, says a key line and moves the key elsewhere.
    void SwitchKeyPositionRandom();
    /// Where a severed head she holds is thrown towards.
    engine::Ref<engine::Transform> headThrowPosition;
    /// A brick struck her: anger, a scared line, a dropped key, rage or a stun of 5 s.
    void GetStunned();
    /// A noise alert at a point (world space); she investigates it, running when `run` is set.
    void AlertToSpecificPosition(engine::Vector3 specificPos, bool force, bool run);
    /// Her thrown knife hit the player: sounds, damage and mood.
    void ThrowKnifePlayer();

    // -- the two hostile bodies of the extreme mode --
    /// This body is the active hostile one of the two; a body alone is the active one (her face clears
    /// its subtitle only then).
    bool activeYangire = true;
    /// Her intro may still play.
    bool canPlayIntro = true;
    /// Where the camera rig follows a head she holds on the ground, and the hand that grabs a head.
    engine::Ref<engine::Transform> decapitationHeadHold;
    engine::Ref<engine::Transform> grabHead;
    /// The exit key she carries in her pocket, or none.
    engine::Ref<engine::GameObject> exitKeyOnPocket;
    /// The object she attacks.
    engine::Ref<engine::GameObject> attackTarget;
    /// She has no task and her state is one from which the active role may change hands.
    bool IfCanSwitch();
    /// Stops being the active body and waits where she stands.
    void GetIntoWaitingState();
    /// Becomes the active body and searches.
    void GetOutFromWaitingState();
    /// Runs at her target to attack beside the active body.
    void GetUpAndAttackTogether();
    /// Ends a bunny hop or a lying-down pose.
    void FixAllAnimation();
    void DestroyPocketKey();
    /// Offers the player the key game of the extreme mode.
    void LetsPlayRPSKeyExtreme();
    /// Walks her to the point (world space) at her current pace.
    void PatrolToDestination(engine::Vector3 destination);

    // -- read by her voice and body sounds --
    /// Her feet leave blood; a nightmare body without it walks silently.
    bool canPaintFeetBlood = true;
    /// She has investigated the office room once (her first sighting line counts as that).
    bool hasBeenToOffice = false;

    static void describe(engine::TypeInfo<DarozurController>& t) {
        t.field("canPaintFeetBlood", &DarozurController::canPaintFeetBlood);
        t.field("hasBeenToOffice", &DarozurController::hasBeenToOffice);
        t.field("activeYangire", &DarozurController::activeYangire);
        t.field("canPlayIntro", &DarozurController::canPlayIntro);
        t.field("decapitationHeadHold", &DarozurController::decapitationHeadHold);
        t.field("grabHead", &DarozurController::grabHead);
        t.field("exitKeyOnPocket", &DarozurController::exitKeyOnPocket);
        t.field("attackTarget", &DarozurController::attackTarget);
        t.method("IfCanSwitch", &DarozurController::IfCanSwitch);
        t.method("GetIntoWaitingState", &DarozurController::GetIntoWaitingState);
        t.method("GetOutFromWaitingState", &DarozurController::GetOutFromWaitingState);
        t.method("GetUpAndAttackTogether", &DarozurController::GetUpAndAttackTogether);
        t.method("FixAllAnimation", &DarozurController::FixAllAnimation);
        t.method("DestroyPocketKey", &DarozurController::DestroyPocketKey);
        t.method("LetsPlayRPSKeyExtreme", &DarozurController::LetsPlayRPSKeyExtreme);
        t.method("PatrolToDestination", &DarozurController::PatrolToDestination);

        t.field("playerChar", &DarozurController::playerChar);
        t.field("backSpot", &DarozurController::backSpot);
        t.field("lastFloorTag", &DarozurController::lastFloorTag);
        t.field("inAction", &DarozurController::inAction);
        t.field("isDodging", &DarozurController::isDodging);
        t.field("hasScissor", &DarozurController::hasScissor);
        t.field("speed", &DarozurController::speed);
        t.field("healthState", &DarozurController::healthState);
        t.field("nareiStamina", &DarozurController::nareiStamina);
        t.method("CanDodgeAttack", &DarozurController::CanDodgeAttack);
        t.method("DodgeAttack", &DarozurController::DodgeAttack);
        t.method("ScreamInFear", &DarozurController::ScreamInFear);
        t.method("DropCurrentHoldingWeapon", &DarozurController::DropCurrentHoldingWeapon);
        t.field("slowDownType", &DarozurController::slowDownType);
        t.field("jumpOnPlayerOnGround", &DarozurController::jumpOnPlayerOnGround);
        t.field("sleeping", &DarozurController::sleeping);
        t.field("enemyKnows", &DarozurController::enemyKnows);
        t.field("isChoking", &DarozurController::isChoking);
        t.field("hasKnife", &DarozurController::hasKnife);
        t.field("kidnapExpireTimer", &DarozurController::kidnapExpireTimer);
        t.field("damageDealthSoFar", &DarozurController::damageDealthSoFar);
        t.field("stolenKey", &DarozurController::stolenKey);
        t.field("keyPocket", &DarozurController::keyPocket);
        t.method("SpawnKeyInNareiFromStolen", &DarozurController::SpawnKeyInNareiFromStolen);
        t.field("knifes", &DarozurController::knifes);
        t.field("trail", &DarozurController::trail);
        t.field("trail2", &DarozurController::trail2);
        t.field("currentBehaviourPhase", &DarozurController::currentBehaviourPhase);
        t.method("JumpOnPlayerOnGround", &DarozurController::JumpOnPlayerOnGround);
        t.method("PathCompleted", &DarozurController::PathCompleted);
        t.method("StranglingOnTheGround", &DarozurController::StranglingOnTheGround);
        t.method("StabbingOnTheGround", &DarozurController::StabbingOnTheGround);
        t.method("FallsDownWithPlayer", &DarozurController::FallsDownWithPlayer);
        t.method("RotateTowardsObject", &DarozurController::RotateTowardsObject);
        t.method("RotateTowardsObjectForward", &DarozurController::RotateTowardsObjectForward);
        t.method("StopTrail", &DarozurController::StopTrail);
        t.method("AreYouOkSound", &DarozurController::AreYouOkSound);
        t.method("SpawnBloodFx", &DarozurController::SpawnBloodFx);
        t.method("ShakeCamera", &DarozurController::ShakeCamera);
        t.method("MoveToTauntPosition", &DarozurController::MoveToTauntPosition);
        t.method("StartDecapitationTrail", &DarozurController::StartDecapitationTrail);
        t.method("CloseTheDoorAndKeyLock", &DarozurController::CloseTheDoorAndKeyLock);
        t.method("GoToWaitForPlayerToSleepPosition", &DarozurController::GoToWaitForPlayerToSleepPosition);
        t.method("SetHasCountedDown", &DarozurController::SetHasCountedDown);
        t.method("SpawnAtExtremeSittingPosition", &DarozurController::SpawnAtExtremeSittingPosition);
        t.method("SpawnAtExtremeStandingPosition", &DarozurController::SpawnAtExtremeStandingPosition);
        t.method("DestroyAllKeysInVicinity", &DarozurController::DestroyAllKeysInVicinity);
        t.method("SpawnTrapInRoom", &DarozurController::SpawnTrapInRoom);
        t.field("stolenKeyId", &DarozurController::stolenKeyId);
        t.field("isUlmira", &DarozurController::isUlmira);
        t.field("getUpFromTired", &DarozurController::getUpFromTired);
        t.method("SlamOnPlayerFace", &DarozurController::SlamOnPlayerFace);
        t.method("GoOutSideSchool", &DarozurController::GoOutSideSchool);
        t.method("SayFinalWords", &DarozurController::SayFinalWords);
        t.method("OpenTheDoorForPlayer", &DarozurController::OpenTheDoorForPlayer);
        t.method("ResetDarozur", &DarozurController::ResetDarozur);
        t.method("RefreshTableConversation", &DarozurController::RefreshTableConversation);
        t.method("PlaySittingOnTableDialogues", &DarozurController::PlaySittingOnTableDialogues);
        t.field("FOVAngle", &DarozurController::FOVAngle);
        t.method("isInNpcFOV", &DarozurController::isInNpcFOV);
        t.method("CheckIfCanAttack", &DarozurController::CheckIfCanAttack);
        t.method("CanReachPath", &DarozurController::CanReachPath);
        t.method("StartRPSGame", &DarozurController::StartRPSGame);
        t.method("MakePassiveNareiAngry", &DarozurController::MakePassiveNareiAngry);
        t.method("TeaseTheKeyForPlayer", &DarozurController::TeaseTheKeyForPlayer);
        t.method("SwitchKeyPositionRandom", &DarozurController::SwitchKeyPositionRandom);
        t.field("headThrowPosition", &DarozurController::headThrowPosition);
        t.method("GetStunned", &DarozurController::GetStunned);
        t.method("ThrowKnifePlayer", &DarozurController::ThrowKnifePlayer);
        t.field("facial", &DarozurController::facial);
        t.field("draggingRoom", &DarozurController::draggingRoom);
        t.field("scareTimer", &DarozurController::scareTimer);
        t.field("yangirebunny", &DarozurController::yangirebunny);
        t.method("IsInViewRange", &DarozurController::IsInViewRange);
        t.method("SpawnOutSideRoomAndLockThePlayer", &DarozurController::SpawnOutSideRoomAndLockThePlayer);
        t.method("SpawnBehindPlayerAsPassive", &DarozurController::SpawnBehindPlayerAsPassive);
        t.method("SwitchKeyToOfficeKey", &DarozurController::SwitchKeyToOfficeKey);
        t.method("MurderPlayerAlert", &DarozurController::MurderPlayerAlert);
        t.method("PushPlayerAlert", &DarozurController::PushPlayerAlert);
        t.method("InstaKillPlayer", &DarozurController::InstaKillPlayer);
        t.method("GoOnAndStealKey", &DarozurController::GoOnAndStealKey);
        t.method("CalmNarei", &DarozurController::CalmNarei);
        t.method("CalmNareiFromAnger", &DarozurController::CalmNareiFromAnger);
        t.method("GiveBookToNarei", &DarozurController::GiveBookToNarei);
        t.field("isLoaded", &DarozurController::isLoaded);
        t.method("DropKickedPlayerAttack", &DarozurController::DropKickedPlayerAttack);
        t.field("handTransToFollow", &DarozurController::handTransToFollow);
        t.field("chaseSpeed", &DarozurController::chaseSpeed);
        t.field("runSpeed", &DarozurController::runSpeed);
        t.field("shortPrediction", &DarozurController::shortPrediction);
        t.field("nareiTotalStamina", &DarozurController::nareiTotalStamina);
        t.field("weakenStateIndex", &DarozurController::weakenStateIndex);
        t.field("currentAttackState", &DarozurController::currentAttackState);
        t.field("isAttacking", &DarozurController::isAttacking);
        t.field("numberOfTimeAttackMissed", &DarozurController::numberOfTimeAttackMissed);
        t.field("numberOfTimesAttackBeforeGoesForStab", &DarozurController::numberOfTimesAttackBeforeGoesForStab);
        t.field("numberOfMissedAttackConvert", &DarozurController::numberOfMissedAttackConvert);
        t.field("hasBomb", &DarozurController::hasBomb);
        t.field("haveBook", &DarozurController::haveBook);
        t.field("hasTask", &DarozurController::hasTask);
        t.field("isFirstTimeSaw", &DarozurController::isFirstTimeSaw);
        t.field("firstTimeSayingFound", &DarozurController::firstTimeSayingFound);
        t.field("exitDoor", &DarozurController::exitDoor);
        t.method("SwitchNareiState", &DarozurController::SwitchNareiState);
        t.method("CheckObjectInPathForPushTester", &DarozurController::CheckObjectInPathForPushTester);
        t.field("myDetectionTag", &DarozurController::myDetectionTag);
        t.field("inChase", &DarozurController::inChase);
        t.field("playerKnows", &DarozurController::playerKnows);
        t.field("isHaunting", &DarozurController::isHaunting);
        t.field("turnedInvisible", &DarozurController::turnedInvisible);
        t.field("nightmare", &DarozurController::nightmare);
        t.field("aI", &DarozurController::aI);
        t.field("mood", &DarozurController::mood);
        t.field("currentTarget", &DarozurController::currentTarget);
        t.field("otherSister", &DarozurController::otherSister);
        t.field("timeAfterResultShown", &DarozurController::timeAfterResultShown);
        t.field("isActive", &DarozurController::isActive);
        t.field("isStabbedOnTheGroundToDeath", &DarozurController::isStabbedOnTheGroundToDeath);
        t.field("dontLookForced", &DarozurController::dontLookForced);
        t.field("headPos", &DarozurController::headPos);
        t.field("lastTargetAttacked", &DarozurController::lastTargetAttacked);
        t.field("isPushedDown", &DarozurController::isPushedDown);
        t.field("numberOfTimeHoldedDoorKicked", &DarozurController::numberOfTimeHoldedDoorKicked);
        t.field("anim", &DarozurController::anim);
        t.method("ReleaseBookFromHand", &DarozurController::ReleaseBookFromHand);
        t.method("GetsPushedDown", &DarozurController::GetsPushedDown);
        t.method("ResetToNormalPosition", &DarozurController::ResetToNormalPosition);
        t.field("playerAgent", &DarozurController::playerAgent);
        t.field("bodyMat", &DarozurController::bodyMat);
        t.field("clothMat", &DarozurController::clothMat);
        t.method("SetNormalTexture", &DarozurController::SetNormalTexture);
        t.method("GetUpfromSleep", &DarozurController::GetUpfromSleep);
        t.method("RemoveAllGlass", &DarozurController::RemoveAllGlass);
        t.method("GetDistanceBetweenPlayer", &DarozurController::GetDistanceBetweenPlayer);
    }
};
// Her face refers back to her; it is complete by the time her type table is used.
#include "game/antagonist/mind/darozur_facial_control.hpp"

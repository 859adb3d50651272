// The antagonist's mood: her persona, anger, cool-downs, behaviour gates, attack kind and per-difficulty tuning.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"

class DarozurAI;
class DarozurController;
class NPCDetectionTag;
class PlayerController;

/// Her persona: hostile or sweet.
enum class NareiState : int { Yangire = 0, Rovedov = 1 };

NAREI_ENUM(NareiState, {"Yangire", 0}, {"Rovedov", 1});

/// The kind of her next attack, chosen by her mood every physics step and held by her controller.
enum class AttackState : int { Slice = 0, Stabbing = 1, Surprise = 2, Throw = 3 };

NAREI_ENUM(AttackState, {"Slice", 0}, {"Stabbing", 1}, {"Surprise", 2}, {"Throw", 3});

/// Sits on every antagonist body beside her controller, which polls its gates and calls its setters. It
/// decides nothing by itself: its physics step counts the timers, advances the persona spells and picks
/// the attack kind. Times are seconds of game time; countdowns stop at exactly 0. The *target* is the
/// controller's `currentTarget`; the difficulty is the game data's (Normal without game data).
class DarozurMoodController : public engine::Behaviour {
public:
    // -- companions on the same object, fetched on creation --
    engine::Ref<DarozurAI> ai;
    engine::Ref<DarozurController> controller;

    // -- persona and anger --
    NareiState nareiState = NareiState::Yangire;
    /// Hostile but acting sweet; set and cleared by the controller.
    bool isActing = false;
    /// Pins the hostile persona.
    bool isPermYangire = false;
    bool passiveNarei = false;
    /// Provocations so far; the controller lowers it when she truly calms down.
    int angerLevel = 0;
    /// 20 after each provocation, counted down; cleared by every persona switch.
    float tempAnger = 0.0f;
    /// When false provocations change nothing.
    bool canGetAngry = true;
    /// Time left of the sweet spell, despite the name.
    float timeSinceTurnedDarozur = 0.0f;
    /// Time left of the hostile spell.
    float timeSinceTurnedYangire = 0.0f;
    int numberOfTimeSwitchedToYangire = 0;
    int numberOfTimeSwitchedToDarozur = 0;
    int numberOfTimeNareiLoosePatience = 0;
    /// While acting: time before she reveals herself (no floor).
    float waitBeforeReveal = 10.0f;
    /// Time before she may act sweet again (no floor).
    float delayAfterActing = 100.0f;
    /// Time searching without a knife, at most 10.
    float timeBeforeGoToTakeKnife = 0.0f;
    float timeSinceCalmDown = 0.0f;
    int numberOfTimeCalmDown = 0;

    // -- tuning --
    float HarrassPlayerCooldown = 120.0f;
    float HarrassPlayerSecondCooldown = 120.0f;
    float AmbushPlayerCooldown = 120.0f;
    /// Counted down only by the power-room gates.
    float PowerShutDownCoolDown = 300.0f;
    float CheckWindowsCoolDown = 100.0f;
    float lookingAtCameraCoolDown = 0.0f;
    float hideBehindDeskCoolDown = 0.0f;
    float comeHereCoolDown = 0.0f;
    float ridingCoolDown = 0.0f;
    float hideAndSeekCoolDown = 0.0f;
    float holdTheDoorCoolDown = 0.0f;
    float timeBetweenQuickSwitch = 30.0f;
    /// Knife charge needed before a throw.
    float timeBetweenKnifeThrow = 30.0f;
    float damagePerSwing = 10.0f;
    float runBackTime = 5.0f;
    float damageDealthBeforeDecidingToTakeRest = 30.0f;
    /// Damage she must take to reach weakened stage 1, 2 and 3.
    float darozurDamageLevel1 = 90.0f;
    float darozurDamageLevel2 = 180.0f;
    float darozurDamageLevel3 = 270.0f;
    int maxNumberOfTimeCanGiveMercy = 3;
    /// Mercies left.
    int mercyTokens = 3;
    int numberOfTimesCanSeeBook = 1;
    float totalTimeBeforeCanTellCodeAgain = 60.0f;
    /// Code-telling and key-game timers, counted up.
    float canTellNumber = 0.0f;
    float canGiveLockedRoomKey = 0.0f;
    float timeBeforeCanGiveLockedRoomKey = 10.0f;
    float timeSinceNextAttack = 1.0f;
    bool canShutDownPower = true;
    bool canPlayHideAndSeek = true;
    bool canStealKey = true;
    bool canRidePlayer = true;
    bool canLookThroughCameras = true;
    bool canMakeBleed = true;
    bool nonLethal = false;
    bool ableToThrowKnife = true;
    bool ableToStringTrap = true;
    bool ableToTellCode = true;
    bool ableToPlayRPSForKey = true;
    bool canGetAngryIfHoldingBook = true;
    bool angryAtStart = true;
    bool canGetAngryWhenPushed = true;
    /// At weakened stage 3 she moves at chase speed instead of run speed.
    bool weakenedSpeed = true;
    bool canPickUpKey = true;
    bool canStealKeyFromHand = true;
    int numberOfTimesSlamedDoorOnFace = 0;

    // -- countdowns, in the order the physics step counts them --
    float pushBackPlayerCooldown = 0.0f;
    float giveMeKeyTimer = 0.0f;
    float canGoToOfficeRoomForWait = 0.0f;
    float canStealKeyFromPlayer = 0.0f;
    float delayBetweenNextGiveGift = 0.0f;
    float delayBetweenBunnyJumps = 0.0f;
    float trappingInBetweenDelay = 0.0f;
    float askToHelpPlayer = 0.0f;
    float canHallwayAmbush = 0.0f;
    float timeSinceBookRejection = 0.0f;
    float delayBetweenNextMercy = 0.0f;

    // -- timers that other rules move --
    /// Set by the kidnap cool-down setter; deliberately never counted down.
    float atemptKidnapCoolDown = 0.0f;
    float timeSinceKeyTeaseMode = 0.0f;
    /// In the bunny form counted down; otherwise held at 60.
    float canEnterThroughWindows = 0.0f;
    /// Time the target has run; deliberately never reset.
    float playerRunTimer = 0.0f;
    /// The knife charge, up to timeBetweenKnifeThrow.
    float canThrowKnife = 0.0f;
    /// The highest count of unlocked keys seen.
    int numberOfKeysUnlocked = 0;

    // -- flags and counters kept for the controller --
    bool activateStealMode = false;
    /// Read by the attack kind; only a scene sets it.
    bool isAmbushing = false;
    bool canExitAtemptKidnap = false;
    bool canEndExtremeMode = false;
    bool canSlideAttack = false;
    int numberOfTimePushedDown = 0;
    int numberOfTimesTrolled = 0;
    int numberOfTimeGivenMercy = 0;
    int allowedToGiveChance = 0;
    float timeSinceOfferKey = 0.0f;
    /// Seconds she keeps waiting at a door she holds.
    float waitingExpireTimer = 0.0f;
    float deathTimer = 0.0f;
    bool brokeFirstGlass = false;
    /// Key ids she has taken out for a fake offer.
    std::vector<int> listOfKeyIdSpawned;

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

    // -- persona and anger --
    /// Sweet, or acting sweet.
    bool IsDarozur();
    bool CanGiveMercy();
    /// Hostile; acting does not count.
    bool IsYangire();
    void SwitchNareiState(NareiState state);
    /// The persona has never switched.
    bool CheckIfStartYangire();
    /// One provocation.
    void IncreaseAngerNumber();
    /// Her angry line, whose end is one provocation.
    void IncreaseAnger();
    bool IsUpset();
    bool IsEnraged();
    /// Some key was unlocked; not the anger level.
    bool IsAngry();
    /// 0 a real calm-down, 1 maybe, 2 a betrayal.
    int GetCalmDownChance();
    void SetCalmDownTimer();
    bool CanDoActing();
    void SetDelayAfterActing();
    bool CanQuickNareiSwitch();

    // -- gates --
    bool IsHardMode();
    bool IsDarozurMode();
    bool CanInstaKill();
    bool CanTrapRoomNow();
    bool CanTellCode();
    bool CanHappilyTellCode();
    bool CanGiveLockedRoomKey();
    bool CanGoToOfficeAndWait();
    bool CanDoHideAndSeek();
    bool CanDoHoldTheDoor();
    bool CanExitAtemptKidnap();
    bool CanEndExtremeMode();
    /// Her bunny leap onto the target.
    bool CanJumpOnPlayer();
    bool CanJumpOnPlayerClose();
    bool CanHallwayAmbush();
    bool CanAmbushPlayers();
    bool CheckIfCanLookAtCamer();
    bool CanCheckRoomWindows();
    /// Deliberately always false: her first harassment never starts.
    bool CanHarrassPlayer();
    bool CanSecondHarrassPlayer();
    /// Counts the power cool-down one physics step down each time it is asked with the rest met.
    bool CanGoToPowerRoom();
    bool CanGoToPowerRoomOther();
    bool CanThrowKnife();
    bool CanThrowGas();
    /// Each push gate that answers true first sets pushBackPlayerCooldown to 20.
    bool CanPushDownStairsFromBehind();
    bool CanPushFromBehind();
    bool CanPushFromBehindWithOutLooking();
    bool CanPushFromFront();
    /// Clears the steal mode when that is what lets her steal.
    bool CanStealKey(bool isForced);
    /// Called by the doors' open event; nothing depends on it.
    void TriggerDoorOpenCloseEvent();
    int GetNumberOfTimeHiddenInLockerBasedOnDifficulty();
    /// A locked room's key id not yet offered, or -1.
    int GiveLockedRoomKeyId();

    // -- setters --
    void SetTrappingInBetweenDelay();
    void SetCanGoToOfficeAndWait();
    void SetCanTellCode();
    void SetCanGiveLockedRoomKey();
    void SetCanGiveLockedRoomKeyHalf();
    void SetCanStealKeyFromPlayer();
    void SetGiveMeKey();
    void SetHideBehindCooldown();
    void SetComeHereCooldown();
    void SetHideAndSeekCooldown();
    void SetHoldTheDoorCooldown();
    void SetHallwayAmbush();
    void SetRidingCooldown();
    void SetAtemptKidnapCooldown();
    void SetDelayBetweenMercy();
    void SetCooldownForAmbush();
    void SetCooldownForPowerOut();
    void SetCooldownForLookingAtCamera();

    static void describe(engine::TypeInfo<DarozurMoodController>& t);

private:
    /// The creation pass: overwrites the fields the tuning gives a creation value.
    void ApplyCreationTuning();
    /// The start pass for the game data's difficulty and challenge.
    void ApplyStartTuning();
    /// The game data's difficulty, Normal without game data.
    static DifficultyChosen difficulty();
    /// The target, or null.
    NPCDetectionTag* target() const;
    /// The target's player, or null when the target is not the player.
    PlayerController* targetPlayer() const;
    int weakenStateIndex() const;
    /// The straight distance to the target (0 without one).
    float targetDistance() const;
    bool powerGate(bool classRoomOnly);
    bool pushGranted();
    void countDownTimers(float step);
    void advanceSpells(float step);
    void chooseAttackKind();
};

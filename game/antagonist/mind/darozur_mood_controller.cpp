/*
 * Keeps an antagonist's mood: it runs her cooldowns, decides when she flips between the sweet and
 * the hostile persona, and tracks how angry she is. Each physics step counts the timers first,
 * then advances the current persona's spell, and chooses the attack kind last. When a spell runs
 * out, the length of the opposite one is drawn and the controller is told to switch. Anger feeds
 * the same spell timers, ending a sweet spell early or lengthening a hostile one. Nothing advances
 * without an active controller, and the lookups near the end supply defaults when a companion or
 * the game data is absent.
 */
#include "game/antagonist/mind/darozur_mood_controller.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/framework/game_data.hpp"
#include "game/world/door_and_key_manager.hpp"

namespace {

using M = DarozurMoodController;

/// The countdowns of the physics step, in the order it counts them.
constexpr std::array<float M::*, 21> kCountdowns = {
    &M::pushBackPlayerCooldown, &M::HarrassPlayerCooldown,   &M::HarrassPlayerSecondCooldown,
    &M::AmbushPlayerCooldown,   &M::giveMeKeyTimer,          &M::CheckWindowsCoolDown,
    &M::lookingAtCameraCoolDown, &M::hideBehindDeskCoolDown, &M::hideAndSeekCoolDown,
    &M::holdTheDoorCoolDown,    &M::canGoToOfficeRoomForWait, &M::canStealKeyFromPlayer,
    &M::comeHereCoolDown,       &M::delayBetweenNextGiveGift, &M::timeBetweenQuickSwitch,
    &M::delayBetweenBunnyJumps, &M::trappingInBetweenDelay,  &M::askToHelpPlayer,
    &M::timeSinceCalmDown,      &M::canHallwayAmbush,        &M::timeSinceBookRejection,
};

/// Above 0 down by the step; at 0 or below exactly 0, so a countdown that passes 0 stays below it for one step.
void countDownBy(float& value, float step) {
    // With 0.01 left and a step of 0.02 the value becomes -0.01, and the next call makes it 0.
    // Readers should therefore test for zero or below, not for equality.
    if (value > 0.0f) value -= step;
    else value = 0.0f;
}

// Taking the array by reference lets the compiler deduce its length, so the state lists below can
// grow or shrink without a separate count.
template <std::size_t N>
bool moodControllerOneOf(AIState state, const AIState (&states)[N]) {
    for (AIState s : states)
        if (s == state) return true;
    return false;
}

/// States in which the code-telling and key-game timers count up.
constexpr AIState kKeyGameStates[] = {
    AIState::RideOnTheBack, AIState::DragPlayerToRoom, AIState::TeasePlayerWithKey, AIState::WaitForPlayerToComeInside,
    AIState::LockRoomAndCount, AIState::FakeAttack, AIState::KickOnTheGuts, AIState::PlayRPS, AIState::RoomChase,
    AIState::YourKey,
};
// The sweet spell's time runs down in these states, and also while she teases with the key from
// far away.
constexpr AIState kSweetSearching[] = {AIState::Searching, AIState::Investigating, AIState::LookAround,
                                        AIState::OffersKeyBack};
// The hostile spell gains time in these states. GiveSpace and ScarePlayer are also in the engaging
// list, where the spell loses time, so there the gain and the loss of one step can cancel out.
constexpr AIState kHostileSearching[] = {AIState::Searching, AIState::Investigating, AIState::LookAround,
                                          AIState::GiveSpace, AIState::ScarePlayer};
// The hostile spell runs down and the knife throw charges in these states, provided no attack is
// under way.
constexpr AIState kHostileEngaging[] = {AIState::FoundYou, AIState::GetsPushedDown, AIState::Attacking,
                                         AIState::GiveSpace, AIState::ScarePlayer};

}  // namespace

// -- creation, start and step -------------------------------------------------------------------

void DarozurMoodController::onCreate() {
    // Both companions are looked up before the tuning runs, so the tuning can already use
    // whichever of them was found.
    ai = getComponent<DarozurAI>();
    controller = getComponent<DarozurController>();
    ApplyCreationTuning();
}

void DarozurMoodController::onFirstFrame() {
    // Companions added to the object after this one are found here.
    if (ai.get() == nullptr) ai = getComponent<DarozurAI>();
    // Only a missing pointer is looked up again; one found at creation is kept.
    if (controller.get() == nullptr) controller = getComponent<DarozurController>();
    ApplyStartTuning();
}

void DarozurMoodController::onPhysicsStep() {
    DarozurController* body = controller.get();
    // An inactive body freezes every timer here, spells included, and they resume from the same
    // values.
    if (body == nullptr || !body->isActive) return;
    if (DoorAndKeyManager* keys = DoorAndKeyManager::instance.get()) {
        const int unlocked = keys->GetNumberOfKeysUnlocked();
        // Works as a high-water mark: if the manager later reports fewer unlocked keys, this step
        // does not lower the number.
        if (unlocked > numberOfKeysUnlocked) numberOfKeysUnlocked = unlocked;
    }
    const float step = engine::Time::fixedDeltaTime();
    countDownTimers(step);

    const DarozurAI* mind = ai.get();
    // Without a mind she counts as Idle, which is in none of the state lists, so only timers that
    // don't depend on her state move.
    const AIState state = mind != nullptr ? mind->currentState : AIState::Idle;
    const bool runningToPlayer = mind != nullptr && mind->teaseKeyState == TeaseKeyState::RunToPlayer;
    // Holding the book counts as a key-game state, so both timers also rise while she merely
    // carries it.
    if (moodControllerOneOf(state, kKeyGameStates) || body->haveBook) {
        canTellNumber += step;
        canGiveLockedRoomKey += step;
    }
    // Time counts double while she runs to the player: a step of 0.02 adds 0.04.
    if (state == AIState::TeasePlayerWithKey) timeSinceKeyTeaseMode += runningToPlayer ? 2.0f * step : step;
    // While the flag is off the timer is held at 60, so the full minute starts only once the flag
    // turns on.
    if (body->yangirebunny) countDownBy(canEnterThroughWindows, step);
    else canEnterThroughWindows = 60.0f;

    advanceSpells(step);
    // Kept out of the shared table because it runs only while riding is allowed; otherwise the
    // remaining time stays as it is.
    if (canRidePlayer) countDownBy(ridingCoolDown, step);
    countDownBy(delayBetweenNextMercy, step);

    if (difficulty() != DifficultyChosen::Easy) {
        // Separate sprints add up: two of 80 seconds each pass the limit, however long the pause
        // between them. Easy skips both the counting and the steal mode.
        if (NPCDetectionTag* who = target(); who != nullptr && who->Speed() > 6.0f) playerRunTimer += step;
        // The run timer is deliberately never reset: once past 150 s the steal mode comes back every step.
        if (playerRunTimer > 150.0f && numberOfKeysUnlocked > 3) activateStealMode = true;
    }
    countDownBy(tempAnger, step);
    // Comes last, so the choice is made with this step's timers and persona already in place.
    chooseAttackKind();
}

void DarozurMoodController::countDownTimers(float step) {
    for (float M::*timer : kCountdowns) {
        // While she can't use the cameras this one cooldown stands still instead of running out
        // unseen.
        if (timer == &M::lookingAtCameraCoolDown && !canLookThroughCameras) continue;
        countDownBy(this->*timer, step);
    }
}

// -- persona spells -----------------------------------------------------------------------------

void DarozurMoodController::advanceSpells(float step) {
    DarozurController* body = controller.get();
    if (body == nullptr) return;
    // In this weakened state no persona switch starts from here. The hostile spell is refilled to
    // 100 and the rest is skipped, so the sweet timer holds its value.
    if (body->weakenStateIndex == 3) {
        timeSinceTurnedYangire = 100.0f;
        return;
    }
    DarozurAI* mind = ai.get();
    const AIState state = mind != nullptr ? mind->currentState : AIState::Idle;

    if (nareiState == NareiState::Rovedov) {
        // On this difficulty the sweet spell is refilled before it is tested, which also
        // overwrites the zero that anger writes, so the spell can't end here.
        if (difficulty() == DifficultyChosen::Rovedov) timeSinceTurnedDarozur = 100.0f;
        const bool teasingFarAway = state == AIState::TeasePlayerWithKey && mind != nullptr &&
                                    mind->teaseKeyState == TeaseKeyState::RunToPlayer && mind->GetPlayerDistance() > 10.0f;
        bool turnHostile = false;
        // While searching or teasing from more than 10 away, the spell counts down and ends once
        // the time is used up.
        if (moodControllerOneOf(state, kSweetSearching) || teasingFarAway) {
            if (timeSinceTurnedDarozur > 0.0f) timeSinceTurnedDarozur -= step;
            else turnHostile = true;
        } else {
            // In other states only an exact zero ends the spell, which is the value
            // IncreaseAngerNumber writes. A countdown that slipped to -0.01 doesn't match, so she
            // stays sweet until she is searching again.
            turnHostile = timeSinceTurnedDarozur == 0.0f;
        }
        if (turnHostile) {
            timeSinceTurnedDarozur = 0.0f;
            // The hostile spell's length is drawn before the switch, so the timer is already
            // filled when the controller reacts.
            timeSinceTurnedYangire = engine::Random::range(50.0f, 70.0f);
            body->SwitchNareiState();
        }
        // Keeps the hostile rules below from running in the same step as the sweet ones, even
        // right after a switch.
        return;
    }

    NPCDetectionTag* who = target();
    // No target counts as not Senpai, so the hostile spell also stays full while she has nobody to
    // chase.
    const bool senpai = who != nullptr && who->IsSenpai();
    // Hard, a target other than Senpai and the permanent flag each pin the hostile spell.
    if (difficulty() == DifficultyChosen::Hard || !senpai || isPermYangire) timeSinceTurnedYangire = 100.0f;

    // Applies only after she has turned sweet at least once, going by the counter.
    if (moodControllerOneOf(state, kHostileSearching) && numberOfTimeSwitchedToDarozur > 0) {
        // While she acts, only the wait before the reveal runs. The hostile spell gains no time
        // and the delay before the next act doesn't shrink.
        if (isActing) {
            waitBeforeReveal -= step;
        } else {
            // Has no floor and keeps falling below zero, which CanDoActing accepts as ready.
            delayAfterActing -= step;
            timeSinceTurnedYangire += step;
            // Counts up despite its name, stops at 10, and rises only while she has no knife.
            if (!body->hasKnife) timeBeforeGoToTakeKnife = std::min(10.0f, timeBeforeGoToTakeKnife + step);
        }
    }
    // An attack from either side freezes the hostile countdown and the knife charge, so the spell
    // can't run out halfway through one.
    const bool attacked = (who != nullptr && who->IsAttacked()) || body->isAttacking;
    if (!attacked && moodControllerOneOf(state, kHostileEngaging)) {
        if (timeSinceTurnedYangire > 0.0f) {
            // The charge may overshoot timeBetweenKnifeThrow by part of a step; the next pass
            // pulls it back to exactly that value.
            if (canThrowKnife < timeBetweenKnifeThrow) canThrowKnife += step;
            else canThrowKnife = timeBetweenKnifeThrow;
            timeSinceTurnedYangire -= step;
        } else {
            // Reached one step after the time ran out. It clears any negative remainder and draws
            // 30 to 50 seconds of sweetness before the controller switches.
            timeSinceTurnedYangire = 0.0f;
            timeSinceTurnedDarozur = engine::Random::range(30.0f, 50.0f);
            body->SwitchNareiState();
        }
    }
}

// -- persona and anger --------------------------------------------------------------------------

bool DarozurMoodController::IsDarozur() { return nareiState == NareiState::Rovedov || isActing; }

// Follows IsDarozur, so mercy is also possible while she is hostile but acting sweet.
bool DarozurMoodController::CanGiveMercy() { return IsDarozur(); }

// Ignores isActing, so during an act both this and IsDarozur are true. Callers must not treat the
// two as opposites.
bool DarozurMoodController::IsYangire() { return nareiState == NareiState::Yangire; }

// Stores the persona and drops the short-lived anger. The anger level, the spell timers and the
// switch counters are left as they are.
void DarozurMoodController::SwitchNareiState(NareiState state) {
    engine::log::info("switching states to : " + std::string(engine::enumName(state)));
    nareiState = state;
    tempAnger = 0.0f;
}

// True until either switch counter has risen, so it singles out the time before her first change
// of persona.
bool DarozurMoodController::CheckIfStartYangire() {
    return numberOfTimeSwitchedToYangire == 0 && numberOfTimeSwitchedToDarozur == 0;
}

void DarozurMoodController::IncreaseAngerNumber() {
    if (!canGetAngry) return;
    // Set rather than added, so repeated provocation restarts the 20 seconds and doesn't stack
    // them; the level does stack.
    tempAnger = 20.0f;
    ++angerLevel;
    // Sweet: the spell ends at the next physics step whatever she is doing.
    if (nareiState == NareiState::Rovedov) timeSinceTurnedDarozur = 0.0f;
    else timeSinceTurnedYangire += 20.0f;
}

// Raises anger by way of the voice: the face speaks the line for the current level and then calls
// IncreaseAngerNumber. If another line is playing, the request is dropped and her anger stays the
// same, as it does when she has no face.
void DarozurMoodController::IncreaseAnger() {
    DarozurController* body = controller.get();
    DarozurFacialControl* face = body != nullptr ? body->facial.get() : nullptr;
    if (face == nullptr) {
        engine::log::warning("DarozurMoodController on '" + gameObject().name() + "' has no face to be angry with.");
        return;
    }
    face->PlayAngryVoice(angerLevel, false, false);
}

// First true at level 5, the same threshold as IsEnraged.
bool DarozurMoodController::IsUpset() { return angerLevel > 4; }

bool DarozurMoodController::IsEnraged() { return angerLevel > 4; }

// Depends on unlocked keys, not on angerLevel: one unlocked key is enough even at level 0.
bool DarozurMoodController::IsAngry() { return numberOfKeysUnlocked > 0; }

// Returns 2 above level 2 or with more than 60 seconds on the timer, 0 at level 1 or below once
// the timer is out, and otherwise 0 or 1 at random. Level 2 with 30 seconds left is a coin toss;
// level 0 with 90 seconds left gives 2.
int DarozurMoodController::GetCalmDownChance() {
    if (angerLevel > 2) return 2;
    if (timeSinceCalmDown > 60.0f) return 2;
    if (angerLevel <= 1 && timeSinceCalmDown <= 0.0f) return 0;
    return engine::Random::range(0, 2);
}

void DarozurMoodController::SetCalmDownTimer() {
    // Uses the count before raising it, so successive calls set 90, 150 and 210 seconds.
    timeSinceCalmDown = 90.0f + 60.0f * static_cast<float>(numberOfTimeCalmDown);
    ++numberOfTimeCalmDown;
}

// An act needs an earlier sweet spell, a spent delay and the Easy or Normal difficulty. One
// already running blocks a second.
bool DarozurMoodController::CanDoActing() {
    const DifficultyChosen d = difficulty();
    return !isActing && delayAfterActing <= 0.0f && numberOfTimeSwitchedToDarozur > 0 &&
           (d == DifficultyChosen::Easy || d == DifficultyChosen::Normal);
}

void DarozurMoodController::SetDelayAfterActing() { delayAfterActing = 60.0f; }

bool DarozurMoodController::CanQuickNareiSwitch() {
    // A possible office wait takes precedence over a quick switch, and weakened state 3 rules it
    // out as it does in advanceSpells.
    if (difficulty() == DifficultyChosen::Rovedov || timeBetweenQuickSwitch > 0.0f || numberOfKeysUnlocked < 2 ||
        CanGoToOfficeAndWait() || weakenStateIndex() == 3)
        return false;
    NPCDetectionTag* who = target();
    if (who == nullptr) return false;
    // Only player targets can be refused as drugged; for other targets the pointer is null and
    // health alone decides.
    if (const PlayerController* player = targetPlayer(); player != nullptr && player->isDrugged) return false;
    // Exactly 50 health is not enough.
    return who->CheckHealth() > 50.0f;
}

// -- shared lookups -----------------------------------------------------------------------------

DifficultyChosen DarozurMoodController::difficulty() {
    // Without game data the rules for Normal apply, so callers need no null check of their own.
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

// Null both when there is no controller and when it has no target, so callers test the result
// once.
NPCDetectionTag* DarozurMoodController::target() const {
    const DarozurController* body = controller.get();
    return body != nullptr ? body->currentTarget.get() : nullptr;
}

// Null for a target that isn't a player, which callers use to skip rules meant for players alone.
PlayerController* DarozurMoodController::targetPlayer() const {
    NPCDetectionTag* who = target();
    return who != nullptr && who->type == NPCType::Player ? who->playerController.get() : nullptr;
}

// Falls back to 0, so the checks for state 3 fail when there is no body.
int DarozurMoodController::weakenStateIndex() const {
    const DarozurController* body = controller.get();
    return body != nullptr ? body->weakenStateIndex : 0;
}

// A missing mind reads as distance 0, so tests for a near target pass and tests for a far one
// fail.
float DarozurMoodController::targetDistance() const {
    DarozurAI* mind = ai.get();
    return mind != nullptr ? mind->GetPlayerDistance() : 0.0f;
}

// -- type table ---------------------------------------------------------------------------------

void DarozurMoodController::describe(engine::TypeInfo<DarozurMoodController>& t) {
    // The text name and the member pointer are paired by hand. Renaming a member leaves its
    // registered name as it was, and the compiler doesn't notice if the two differ.
    t.field("ai", &M::ai);
    t.field("controller", &M::controller);
    t.field("nareiState", &M::nareiState);
    t.field("isActing", &M::isActing);
    t.field("isPermYangire", &M::isPermYangire);
    t.field("passiveNarei", &M::passiveNarei);
    t.field("angerLevel", &M::angerLevel);
    t.field("tempAnger", &M::tempAnger);
    t.field("canGetAngry", &M::canGetAngry);
    // Holds the seconds left in the sweet spell, not the time since it began; the hostile timer on
    // the next line works the same way.
    t.field("timeSinceTurnedDarozur", &M::timeSinceTurnedDarozur);
    t.field("timeSinceTurnedYangire", &M::timeSinceTurnedYangire);
    t.field("numberOfTimeSwitchedToYangire", &M::numberOfTimeSwitchedToYangire);
    t.field("numberOfTimeSwitchedToDarozur", &M::numberOfTimeSwitchedToDarozur);
    t.field("numberOfTimeNareiLoosePatience", &M::numberOfTimeNareiLoosePatience);
    t.field("waitBeforeReveal", &M::waitBeforeReveal);
    t.field("delayAfterActing", &M::delayAfterActing);
    t.field("timeBeforeGoToTakeKnife", &M::timeBeforeGoToTakeKnife);
    // Counts down as well: SetCalmDownTimer fills it and GetCalmDownChance reads what is left.
    t.field("timeSinceCalmDown", &M::timeSinceCalmDown);
    t.field("numberOfTimeCalmDown", &M::numberOfTimeCalmDown);

    t.field("HarrassPlayerCooldown", &M::HarrassPlayerCooldown);
    t.field("HarrassPlayerSecondCooldown", &M::HarrassPlayerSecondCooldown);
    t.field("AmbushPlayerCooldown", &M::AmbushPlayerCooldown);
    t.field("PowerShutDownCoolDown", &M::PowerShutDownCoolDown);
    t.field("CheckWindowsCoolDown", &M::CheckWindowsCoolDown);
    t.field("lookingAtCameraCoolDown", &M::lookingAtCameraCoolDown);
    t.field("hideBehindDeskCoolDown", &M::hideBehindDeskCoolDown);
    t.field("comeHereCoolDown", &M::comeHereCoolDown);
    t.field("ridingCoolDown", &M::ridingCoolDown);
    t.field("hideAndSeekCoolDown", &M::hideAndSeekCoolDown);
    t.field("holdTheDoorCoolDown", &M::holdTheDoorCoolDown);
    t.field("timeBetweenQuickSwitch", &M::timeBetweenQuickSwitch);
    t.field("timeBetweenKnifeThrow", &M::timeBetweenKnifeThrow);
    t.field("damagePerSwing", &M::damagePerSwing);
    t.field("runBackTime", &M::runBackTime);
    t.field("damageDealthBeforeDecidingToTakeRest", &M::damageDealthBeforeDecidingToTakeRest);
    t.field("darozurDamageLevel1", &M::darozurDamageLevel1);
    t.field("darozurDamageLevel2", &M::darozurDamageLevel2);
    t.field("darozurDamageLevel3", &M::darozurDamageLevel3);
    t.field("maxNumberOfTimeCanGiveMercy", &M::maxNumberOfTimeCanGiveMercy);
    t.field("mercyTokens", &M::mercyTokens);
    t.field("numberOfTimesCanSeeBook", &M::numberOfTimesCanSeeBook);
    t.field("totalTimeBeforeCanTellCodeAgain", &M::totalTimeBeforeCanTellCodeAgain);
    // A timer in seconds, not a flag. It counts up during key-game states or while she holds the
    // book, as does the one after it.
    t.field("canTellNumber", &M::canTellNumber);
    t.field("canGiveLockedRoomKey", &M::canGiveLockedRoomKey);
    t.field("timeBeforeCanGiveLockedRoomKey", &M::timeBeforeCanGiveLockedRoomKey);
    t.field("timeSinceNextAttack", &M::timeSinceNextAttack);
    t.field("canShutDownPower", &M::canShutDownPower);
    t.field("canPlayHideAndSeek", &M::canPlayHideAndSeek);
    t.field("canStealKey", &M::canStealKey);
    t.field("canRidePlayer", &M::canRidePlayer);
    t.field("canLookThroughCameras", &M::canLookThroughCameras);
    t.field("canMakeBleed", &M::canMakeBleed);
    t.field("nonLethal", &M::nonLethal);
    t.field("ableToThrowKnife", &M::ableToThrowKnife);
    t.field("ableToStringTrap", &M::ableToStringTrap);
    t.field("ableToTellCode", &M::ableToTellCode);
    t.field("ableToPlayRPSForKey", &M::ableToPlayRPSForKey);
    t.field("canGetAngryIfHoldingBook", &M::canGetAngryIfHoldingBook);
    t.field("angryAtStart", &M::angryAtStart);
    t.field("canGetAngryWhenPushed", &M::canGetAngryWhenPushed);
    t.field("weakenedSpeed", &M::weakenedSpeed);
    t.field("canPickUpKey", &M::canPickUpKey);
    t.field("canStealKeyFromHand", &M::canStealKeyFromHand);
    t.field("numberOfTimesSlamedDoorOnFace", &M::numberOfTimesSlamedDoorOnFace);

    t.field("pushBackPlayerCooldown", &M::pushBackPlayerCooldown);
    t.field("giveMeKeyTimer", &M::giveMeKeyTimer);
    // Another number named like a flag: a cooldown from the shared table that falls to 0.
    t.field("canGoToOfficeRoomForWait", &M::canGoToOfficeRoomForWait);
    t.field("canStealKeyFromPlayer", &M::canStealKeyFromPlayer);
    t.field("delayBetweenNextGiveGift", &M::delayBetweenNextGiveGift);
    t.field("delayBetweenBunnyJumps", &M::delayBetweenBunnyJumps);
    t.field("trappingInBetweenDelay", &M::trappingInBetweenDelay);
    t.field("askToHelpPlayer", &M::askToHelpPlayer);
    t.field("canHallwayAmbush", &M::canHallwayAmbush);
    t.field("timeSinceBookRejection", &M::timeSinceBookRejection);
    t.field("delayBetweenNextMercy", &M::delayBetweenNextMercy);
    t.field("atemptKidnapCoolDown", &M::atemptKidnapCoolDown);
    t.field("timeSinceKeyTeaseMode", &M::timeSinceKeyTeaseMode);
    t.field("canEnterThroughWindows", &M::canEnterThroughWindows);
    t.field("playerRunTimer", &M::playerRunTimer);
    // The knife charge in seconds. It differs from the registered method CanThrowKnife only by its
    // first letter, so the case of the name matters.
    t.field("canThrowKnife", &M::canThrowKnife);
    t.field("numberOfKeysUnlocked", &M::numberOfKeysUnlocked);

    t.field("activateStealMode", &M::activateStealMode);
    t.field("isAmbushing", &M::isAmbushing);
    t.field("canExitAtemptKidnap", &M::canExitAtemptKidnap);
    t.field("canEndExtremeMode", &M::canEndExtremeMode);
    t.field("canSlideAttack", &M::canSlideAttack);
    t.field("numberOfTimePushedDown", &M::numberOfTimePushedDown);
    t.field("numberOfTimesTrolled", &M::numberOfTimesTrolled);
    t.field("numberOfTimeGivenMercy", &M::numberOfTimeGivenMercy);
    t.field("allowedToGiveChance", &M::allowedToGiveChance);
    t.field("timeSinceOfferKey", &M::timeSinceOfferKey);
    t.field("waitingExpireTimer", &M::waitingExpireTimer);
    t.field("deathTimer", &M::deathTimer);
    t.field("brokeFirstGlass", &M::brokeFirstGlass);
    t.field("listOfKeyIdSpawned", &M::listOfKeyIdSpawned);

    t.method("IsDarozur", &M::IsDarozur);
    t.method("CanGiveMercy", &M::CanGiveMercy);
    t.method("IsYangire", &M::IsYangire);
    t.method("SwitchNareiState", &M::SwitchNareiState);
    t.method("CheckIfStartYangire", &M::CheckIfStartYangire);
    // Only adjusts the numbers, whereas IncreaseAnger goes through the voice and may be dropped if
    // she is already speaking.
    t.method("IncreaseAngerNumber", &M::IncreaseAngerNumber);
    t.method("IncreaseAnger", &M::IncreaseAnger);
    t.method("IsUpset", &M::IsUpset);
    t.method("IsEnraged", &M::IsEnraged);
    t.method("IsAngry", &M::IsAngry);
    t.method("GetCalmDownChance", &M::GetCalmDownChance);
    t.method("SetCalmDownTimer", &M::SetCalmDownTimer);
    t.method("CanDoActing", &M::CanDoActing);
    t.method("SetDelayAfterActing", &M::SetDelayAfterActing);
    t.method("CanQuickNareiSwitch", &M::CanQuickNareiSwitch);

    t.method("IsHardMode", &M::IsHardMode);
    t.method("IsDarozurMode", &M::IsDarozurMode);
    t.method("CanInstaKill", &M::CanInstaKill);
    t.method("CanTrapRoomNow", &M::CanTrapRoomNow);
    t.method("CanTellCode", &M::CanTellCode);
    t.method("CanHappilyTellCode", &M::CanHappilyTellCode);
    t.method("CanGiveLockedRoomKey", &M::CanGiveLockedRoomKey);
    // CanQuickNareiSwitch also asks this, so loosening its conditions makes quick switches rarer.
    t.method("CanGoToOfficeAndWait", &M::CanGoToOfficeAndWait);
    t.method("CanDoHideAndSeek", &M::CanDoHideAndSeek);
    t.method("CanDoHoldTheDoor", &M::CanDoHoldTheDoor);
    t.method("CanExitAtemptKidnap", &M::CanExitAtemptKidnap);
    t.method("CanEndExtremeMode", &M::CanEndExtremeMode);
    t.method("CanJumpOnPlayer", &M::CanJumpOnPlayer);
    t.method("CanJumpOnPlayerClose", &M::CanJumpOnPlayerClose);
    t.method("CanHallwayAmbush", &M::CanHallwayAmbush);
    t.method("CanAmbushPlayers", &M::CanAmbushPlayers);
    t.method("CheckIfCanLookAtCamer", &M::CheckIfCanLookAtCamer);
    t.method("CanCheckRoomWindows", &M::CanCheckRoomWindows);
    t.method("CanHarrassPlayer", &M::CanHarrassPlayer);
    t.method("CanSecondHarrassPlayer", &M::CanSecondHarrassPlayer);
    t.method("CanGoToPowerRoom", &M::CanGoToPowerRoom);
    t.method("CanGoToPowerRoomOther", &M::CanGoToPowerRoomOther);
    t.method("CanThrowKnife", &M::CanThrowKnife);
    t.method("CanThrowGas", &M::CanThrowGas);
    t.method("CanPushDownStairsFromBehind", &M::CanPushDownStairsFromBehind);
    t.method("CanPushFromBehind", &M::CanPushFromBehind);
    t.method("CanPushFromBehindWithOutLooking", &M::CanPushFromBehindWithOutLooking);
    t.method("CanPushFromFront", &M::CanPushFromFront);
    t.method("CanStealKey", &M::CanStealKey);
    t.method("TriggerDoorOpenCloseEvent", &M::TriggerDoorOpenCloseEvent);
    t.method("GetNumberOfTimeHiddenInLockerBasedOnDifficulty", &M::GetNumberOfTimeHiddenInLockerBasedOnDifficulty);
    t.method("GiveLockedRoomKeyId", &M::GiveLockedRoomKeyId);

    t.method("SetTrappingInBetweenDelay", &M::SetTrappingInBetweenDelay);
    t.method("SetCanGoToOfficeAndWait", &M::SetCanGoToOfficeAndWait);
    t.method("SetCanTellCode", &M::SetCanTellCode);
    t.method("SetCanGiveLockedRoomKey", &M::SetCanGiveLockedRoomKey);
    t.method("SetCanGiveLockedRoomKeyHalf", &M::SetCanGiveLockedRoomKeyHalf);
    t.method("SetCanStealKeyFromPlayer", &M::SetCanStealKeyFromPlayer);
    t.method("SetGiveMeKey", &M::SetGiveMeKey);
    t.method("SetHideBehindCooldown", &M::SetHideBehindCooldown);
    t.method("SetComeHereCooldown", &M::SetComeHereCooldown);
    t.method("SetHideAndSeekCooldown", &M::SetHideAndSeekCooldown);
    t.method("SetHoldTheDoorCooldown", &M::SetHoldTheDoorCooldown);
    t.method("SetHallwayAmbush", &M::SetHallwayAmbush);
    t.method("SetRidingCooldown", &M::SetRidingCooldown);
    t.method("SetAtemptKidnapCooldown", &M::SetAtemptKidnapCooldown);
    t.method("SetDelayBetweenMercy", &M::SetDelayBetweenMercy);
    t.method("SetCooldownForAmbush", &M::SetCooldownForAmbush);
    t.method("SetCooldownForPowerOut", &M::SetCooldownForPowerOut);
    t.method("SetCooldownForLookingAtCamera", &M::SetCooldownForLookingAtCamera);
}

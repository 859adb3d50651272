// Her sweet encounters: giving the player space, beckoning him out of a room, telling him the exit code and
// her talk from the office table.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/health_manager.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/letters_puzzle_manager.hpp"

using namespace darozur;

namespace {

// The timers in this file grow or shrink by this step, so their seconds hold true as long as a
// branch runs once per fixed tick.
float encountersStep() { return engine::Time::fixedDeltaTime(); }

void faceHim(DarozurController& her) { her.RotateTowardsObject(targetAt(her)); }

// Without her mind the distance is huge, so tests for "near" fail and tests for "too far" pass:
// she makes no offer and leaves the spot instead of acting on an unknown distance.
float hisDistance(DarozurController& her) {
    DarozurAI* mind = her.aI.get();
    return mind != nullptr ? mind->GetPlayerDistance() : 1.0e9f;
}

// Turned off while a branch turns her towards him by hand; otherwise the agent would rotate her
// along its path at the same time. Whoever turns it off relies on a later exit to turn it on
// again.
void turnsHerself(DarozurController& her, bool on) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(on);
}

// The number goes to PlaySpecialVoiceNumber, while plain below hands its number to
// PlayVoiceNumber. Keep a number with its helper when moving a call.
void special(DarozurController& her, int line) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlaySpecialVoiceNumber(line);
}

void plain(DarozurController& her, int line) {
    if (DarozurFacialControl* face = her.facial.get()) face->PlayVoiceNumber(line);
}

// Missing game data counts as not Easy, which closes the Easy route to the real code in
// chooseCode.
bool onEasy() {
    const GameData* data = GameData::instance.get();
    return data != nullptr && data->difficultyChosen == DifficultyChosen::Easy;
}

/// Back to the found-you hub, turning herself again.
void backToFoundYou(DarozurController& her) {
    // Unlike foundYouAtHim this sets no destination and no pace; it undoes the turned-off rotation
    // that GiveSpace leaves behind.
    turnsHerself(her, true);
    setState(her, AIState::FoundYou);
    setStopping(her, 1.0f);
}

/// The found-you hub at the player, walking: how every end of the code telling leaves.
void foundYouAtHim(DarozurController& her) {
    setState(her, AIState::FoundYou);
    // The telling uses this field as its pause timer, so it is cleared here to keep leftover
    // seconds out of the hub state.
    her.timeBeforeAIStartsToAttract = 0.0f;
    setPace(her, her.patrolSpeed);
    setDestination(her, targetAt(her));
    setStopping(her, 1.0f);
}

// What an attack does to activateStealMode: Keep leaves the flag as it was, On and Off overwrite
// it.
enum class Steal { Keep, On, Off };

/// Her attack on the player: the mercy delay, a slide attack and a walk at him.
void attackHim(DarozurController& her, Steal steal) {
    if (DarozurMoodController* feelings = her.mood.get()) {
        feelings->SetDelayBetweenMercy();
        if (steal != Steal::Keep) feelings->activateStealMode = steal == Steal::On;
        feelings->canSlideAttack = true;
    }
    if (DarozurAI* mind = her.aI.get()) mind->chosenStalkPoint = {};
    setState(her, AIState::Attacking);
    // With no current target the previous attackTarget stays in place, though the state has
    // already changed to Attacking.
    if (NPCDetectionTag* target = her.currentTarget.get()) her.attackTarget = &target->gameObject();
    her.PatrolToDestination(targetAt(her));
}

bool holdsKey(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->HasKeyInHand();
}

bool holdsBook(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    return target != nullptr && target->HasBookInHand();
}

/// The player crouches under her and looks up.
bool peeksUnder(DarozurController& her) {
    PlayerController* player = playerOf(her);
    return player != nullptr && player->CheckPervertPosition();
}

// Unknown health reads as full, so missing data does not set off the gift, which asks for less
// than 100.
float hisHealth(DarozurController& her) {
    const PlayerController* player = playerOf(her);
    const HealthManager* health = player != nullptr ? player->hm.get() : nullptr;
    return health != nullptr ? health->Health : 100.0f;
}

// ---- giving space ----

/// Step 1: the code or the game for a key, unless the player is about to fall asleep from her drug.
bool offerWithinReach(DarozurController& her) {
    // The offers are tried in order, the code before the key game, and the first that fits starts
    // its own state and ends the step. GiveSpace calls this at the top of its branch, so an offer
    // can interrupt her while she is still walking to her spot.
    DarozurMoodController* feelings = her.mood.get();
    const PlayerController* player = playerOf(her);
    if (feelings == nullptr || hisDistance(her) > 4.0f || !actsSweet(her) || voicePlaying(her) || her.nightmare) return false;
    // With under 5 s before he falls asleep there is no start of an encounter; a drugged player
    // with 5 s or more left still gets one.
    if (player != nullptr && player->isDrugged && player->timeBeforeSleep < 5.0f) return false;
    if (feelings->CanTellCode() && !targetInLocker(her)) {
        her.TryTellingPlayerCode();
        return true;
    }
    // The key game needs empty hands on both sides: she carries neither a stolen key nor a book,
    // and he holds no key.
    if (feelings->CanGiveLockedRoomKey() && her.stolenKey.get() == nullptr && !her.haveBook && !holdsKey(her) &&
        !targetInLocker(her)) {
        her.LetsPlayRPSKey();
        return true;
    }
    return false;
}

/// Step 5, within 1.5 m of him while he looks at her. True when the step ends.
bool closeUp(DarozurController& her) {
    // The order decides her answer: the crouch first, then mercy, then the attack. False hands
    // control back to branchGiveSpace, which goes on to facedAtTheSpot because he is looking at
    // her.
    DarozurMoodController* feelings = her.mood.get();
    if (peeksUnder(her)) {
        her.ReleaseBookFromHand();
        if (feelings != nullptr) feelings->IncreaseAngerNumber();
        return true;
    }
    if (feelings != nullptr && feelings->CanGiveMercy()) {
        // Mercy needs a free way back. When there is none she neither attacks nor retreats here,
        // and the step stays open.
        if (!her.CheckBackInPath()) return false;
        her.GiveSpace();
        return true;
    }
    // In nightmare mode closeness alone does not lead to the attack below.
    if (her.nightmare) return false;
    her.ReleaseBookFromHand();
    setStopping(her, 0.0f);
    // A key in his hand turns the kill into an attack with steal mode on; without one she kills
    // him outright.
    if (holdsKey(her)) {
        attackHim(her, Steal::On);
        return true;
    }
    her.InstaKillPlayer();
    return true;
}

/// Step 6, her choice while he looks at her from the spot. True when the step ends.
bool facedAtTheSpot(DarozurController& her) {
    // The checks run from the most urgent to the mildest, and the first that applies ends the
    // step. If none applies she tries a change of persona at the end.
    DarozurMoodController* feelings = her.mood.get();
    if (hisDistance(her) > 4.0f) {
        backToFoundYou(her);
        return true;
    }
    if (her.nightmare) {
        const NPCController* marked = her.targetToKill.get();
        const PlayerController* player = playerOf(her);
        const engine::GameObject* gun = player != nullptr ? player->gunObj.get() : nullptr;
        // The revolver is handed over while the marked character is still not relaxed and the
        // player has no active gun. A missing gun object counts as having none.
        if (marked != nullptr && marked->timeBeforeNPCRelaxes > 0.0f && (gun == nullptr || !gun->activeSelf())) {
            her.TrueShowsHerSelf();
            her.GiveRevolverToSenpai();
            return true;
        }
    }
    // Outside the Surprise attack state she simply goes on waiting at her spot; the choices below
    // belong to that state.
    if (her.currentAttackState != AttackState::Surprise || feelings == nullptr) return false;
    if (peeksUnder(her)) {
        her.ReleaseBookFromHand();
        feelings->IncreaseAngerNumber();
        return true;
    }
    if (holdsBook(her) && !her.cantAcceptBook && feelings->canGetAngryIfHoldingBook) {
        setStopping(her, 2.0f);
        her.GiveMeDiary();
        return true;
    }
    if (holdsKey(her) && feelings->giveMeKeyTimer <= 0.0f && her.IfCanAskKey()) {
        her.ReleaseBookFromHand();
        setStopping(her, 0.0f);
        // This timer is shared with the come-here call, where zero means "not started", so it is
        // cleared before the next state uses it.
        her.waitToPointTimer = 0.0f;
        setState(her, AIState::GiveMeKey);
        return true;
    }
    if (hisHealth(her) < 100.0f && feelings->delayBetweenNextGiveGift <= 0.0f && !her.haveBook) {
        her.GiveGiftToSenpai();
        return true;
    }
    // The switch can change her persona, which is why actsSweet is asked again afterwards: if she
    // no longer acts sweet she attacks with steal mode left as it was. The step ends either way.
    her.QuickNareiSwitchToYangire();
    if (!actsSweet(her)) {
        setStopping(her, 0.0f);
        attackHim(her, Steal::Keep);
    }
    return true;
}

// ---- code telling ----

/// What the phase table hands its rows.
struct Telling {
    // Holds references and no state of its own. branchTellPlayerCode builds one for a single row
    // call, so what must last until the next tick lives in the controller, the mind or the mood.
    DarozurController& her;
    DarozurAI& mind;
    DarozurMoodController& feelings;

    void phase(TellingNumberPhase p) { mind.currentTellingCodePhase = p; }
    // Returns a reference to the borrowed timer, so rows both add to it and assign to it. A row
    // that starts a new wait has to zero it.
    float& pause() { return her.timeBeforeAIStartsToAttract; }
    void tell(int digit) {
        if (DarozurFacialControl* face = her.facial.get()) face->PlayTellCode(digit);
    }
    void setUp(const std::vector<int>& digits) {
        if (DarozurFacialControl* face = her.facial.get()) face->SetupTellCode(digits);
    }
};

/// The exit code of the chalkboard puzzle; empty when the level has none.
std::vector<int> realCode(const DarozurController& her) {
    // A puzzle with fewer than four numbers is treated like no puzzle: it is logged once and an
    // empty list comes back, which chooseCode takes as "the real code cannot be told".
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const LettersPuzzleManager* puzzle = keys != nullptr ? keys->letterPuzzleManager.get() : nullptr;
    if (puzzle == nullptr || puzzle->currentNumbers.size() < 4) {
        her.logMissingOnce("letterPuzzleManager.currentNumbers");
        return {};
    }
    return puzzle->currentNumbers;
}

/// Every end of the telling restarts her telling cool-down and counts one more troll.
void closeTelling(Telling& t) {
    t.feelings.SetCanTellCode();
    t.her.tellingFakeCode = false;
}

void endTelling(Telling& t) {
    // The three ends that lead back to the hub, this one, the thrown book and his walking away,
    // put off the found-you timer before the state changes.
    if (DarozurFacialControl* face = t.her.facial.get()) face->DelayFoundYouTimer();
    foundYouAtHim(t.her);
    closeTelling(t);
}

// The digits are set up before digit 0 is spoken, because tell passes an index and not a value.
// From here on currentTellNumber is the index of the last digit spoken, and decidedToTellCode
// sends the thinking phase to continueTelling instead of a new choice.
void startTellingCode(Telling& t, const std::vector<int>& digits, bool fake) {
    t.setUp(digits);
    if (fake) t.her.tellingFakeCode = true;
    t.her.currentTellNumber = 0;
    t.phase(TellingNumberPhase::TellsCode);
    t.her.decidedToTellCode = true;
    t.tell(0);
}

/// Her choice of the code; the more often she has trolled him, the likelier the real one on Easy.
void chooseCode(Telling& t) {
    const int trolled = t.feelings.numberOfTimesTrolled;
    // Taking the upper bound as excluded, as the single-digit draw below needs, three trolls draw
    // from 3 to 9 and hit 9 once in seven times; with nine or more the 9 is certain. The cap at 9
    // keeps the range from becoming empty.
    const int r = engine::Random::range(std::min(trolled, 9), 10);
    const std::vector<int> real = realCode(t.her);
    // Carrying the book replaces the lucky draw, the three trolls and the Easy setting, but
    // CanHappilyTellCode and an existing code are still required. If one of them fails, the choice
    // falls through to not knowing or a fake.
    if ((t.her.haveBook || (r == 9 && trolled >= 3 && onEasy())) && t.feelings.CanHappilyTellCode() && !real.empty()) {
        startTellingCode(t, real, false);
        return;
    }
    // Two draws give the odds. If she can happily tell, not knowing comes up in 2/3 of cases plus
    // a third of the rest, 7 in 9 together; if she cannot, the second draw alone leaves 1 in 3.
    // What remains becomes a fake code.
    bool notKnowing = engine::Random::range(0, 3) != 0 && t.feelings.CanHappilyTellCode();
    if (!notKnowing) notKnowing = engine::Random::range(0, 3) == 0;
    if (notKnowing) {
        special(t.her, 63);
        t.phase(TellingNumberPhase::NotKnowing);
        return;
    }
    // Four independent digits from 0 to 9, so repeats are possible. The count matches the four
    // indices, 0 to 3, that the phases walk through.
    std::vector<int> fake(4);
    for (int& digit : fake) digit = engine::Random::range(0, 10);
    startTellingCode(t, fake, true);
}

/// Her act breaks mid-code: the watch is stopped, the music rises and she turns to the kill.
void breakTheAct(Telling& t) {
    // The old line's lip movement is stopped before the new line starts at the end; in the reverse
    // order the stop would fall on the new line. The kill itself waits, since the KillPlayer row
    // does not act until that line has finished.
    t.her.stopSequence("startActingDarozurWithOutGift");
    if (DarozurFacialControl* face = t.her.facial.get())
        if (engine::LipSync* lips = face->lipSync.get()) lips->stop();
    setMusicPitch(1.3f);
    t.mind.SwitchNareiEye(NareiState::Yangire);
    t.feelings.isActing = false;
    t.phase(TellingNumberPhase::KillPlayer);
    t.pause() = 0.0f;
    special(t.her, 73);
}

/// After a pause: the next digit, the act breaking, a fake code given up, or more hesitation.
void continueTelling(Telling& t) {
    // Reached after a second of silence. While she acts, the next digit comes in 1 of 3 cases and
    // otherwise the act breaks. Not acting, with a fake code: 1/3 next digit, 2/3 times 1/4 = 1/6
    // giving up, and 1/2 more hesitation. With the real code the giving up drops out and
    // hesitation takes 2/3.
    const bool acting = t.feelings.isActing;
    const int n = t.her.currentTellNumber;
    if ((!acting && engine::Random::range(0, 3) == 0) || (acting && n < 3 && engine::Random::range(0, 3) == 0)) {
        t.phase(TellingNumberPhase::TellsCode);
        // Raised before the digit is spoken, so the index stays that of the last digit heard; the
        // TellsCode row reads it to know when digit 3 is out.
        t.her.currentTellNumber += 1;
        t.tell(t.her.currentTellNumber);
        t.pause() = 0.0f;
        return;
    }
    if (acting && n < 3) {
        breakTheAct(t);
        return;
    }
    // A fake code can be dropped midway; the real one, once begun, is told to the end unless he
    // walks away or her act breaks.
    if (t.her.tellingFakeCode && !acting && engine::Random::range(0, 4) == 0) {
        special(t.her, 63);
        t.phase(TellingNumberPhase::NotKnowing);
        return;
    }
    // The phase stays ThinkingOfCode. Restarting the pause makes her say a filler line, fall
    // silent for another second and then draw again.
    t.pause() = 0.0f;
    if (engine::Random::range(0, 3) != 0) special(t.her, engine::Random::range(0, 2) == 0 ? 29 : 30);
    else special(t.her, 72);
}

/// The act broken: close by she stabs him from the front, farther off she throws the book and stays hostile.
void killPhase(Telling& t) {
    // The distance is measured when her line has ended, so he can use that time to get beyond 3 m
    // and turn the stabbing into a thrown book.
    if (hisDistance(t.her) <= 3.0f) {
        t.her.ReleaseBookFromHand();
        t.her.KillPlayerFromFront(KillType::StabbingToDeath, true, true);
        unlockAchievement(29);
    } else {
        t.her.ThrowBook();
        if (DarozurFacialControl* face = t.her.facial.get()) face->DelayFoundYouTimer();
        // Set before the return to the hub, so she enters it already marked as permanently
        // changed.
        t.feelings.isPermYangire = true;
        foundYouAtHim(t.her);
    }
    closeTelling(t);
}

/// One row of the telling's phases: whether it acts while her line still plays, and what it does.
struct PhaseRow {
    TellingNumberPhase phase;
    bool (*actsAtOnce)(const DarozurController&);
    void (*act)(Telling&);
};

bool afterTheLine(const DarozurController&) { return false; }
// Lets TellsCode move on while the fourth digit still sounds. Nothing is cut off, because that row
// resets the counter to 0 and CodeFinalized then waits for the line to end.
bool lastDigitReached(const DarozurController& her) { return her.currentTellNumber >= 3; }
// After the fourth repeated digit the telling ends at once, so she is back in the hub while that
// digit may still be heard.
bool everyDigitRepeated(const DarozurController& her) { return her.currentTellNumber >= 4; }

// Indexed by the phase value. A full telling runs from the question through waiting to thinking,
// then swaps between thinking and telling until digit 3 is out, and repeats the four digits in
// CodeFinalized. NotKnowing and KillPlayer are the early ends.
constexpr std::array<PhaseRow, 8> kTellingPhases{{
    {TellingNumberPhase::WaitingForPlayerClose, afterTheLine,
     [](Telling& t) {
         t.phase(TellingNumberPhase::ThinkingOfCode);
         t.pause() = 0.0f;
         special(t.her, 65);
     }},
    {TellingNumberPhase::ThinkingOfCode, afterTheLine,
     [](Telling& t) {
         // The choice is made once per telling: a chosen code sets decidedToTellCode, and not
         // knowing leaves this phase.
         if (!t.her.decidedToTellCode) {
             chooseCode(t);
             t.pause() = 0.0f;
             return;
         }
         // The row is skipped while a voice plays, so the second counted here is silence after her
         // last line.
         t.pause() += encountersStep();
         if (t.pause() >= 1.0f) continueTelling(t);
     }},
    {TellingNumberPhase::NotKnowing, afterTheLine, endTelling},
    {TellingNumberPhase::TellsCode, lastDigitReached,
     [](Telling& t) {
         t.pause() = 0.0f;
         if (t.her.currentTellNumber >= 3) {
             t.phase(TellingNumberPhase::CodeFinalized);
             // The counter changes meaning here: from the index of the last digit told to the
             // number of digits already repeated.
             t.her.currentTellNumber = 0;
             return;
         }
         t.phase(TellingNumberPhase::ThinkingOfCode);
         special(t.her, engine::Random::range(0, 3) != 0 ? 65 : 72);
     }},
    {TellingNumberPhase::TellsFakeCode, afterTheLine, [](Telling&) {}},
    {TellingNumberPhase::CodeFinalized, everyDigitRepeated,
     [](Telling& t) {
         if (t.her.currentTellNumber >= 4) {
             endTelling(t);
             return;
         }
         t.pause() = 0.0f;
         // Spoken first and counted afterwards: 0, 1, 2 and 3 are told on four separate runs of
         // the row, and the fifth finds 4 and ends the telling.
         t.tell(t.her.currentTellNumber);
         t.her.currentTellNumber += 1;
     }},
    {TellingNumberPhase::KillPlayer, afterTheLine, killPhase},
    {TellingNumberPhase::DoYouWantToKnowTheCode, afterTheLine,
     [](Telling& t) {
         // Two seconds of silence follow her question. Then she says the same line that opens a
         // telling when she carries the book, and both starts share the phases from here on.
         t.pause() += encountersStep();
         if (t.pause() < 2.0f) return;
         t.phase(TellingNumberPhase::WaitingForPlayerClose);
         t.pause() = 0.0f;
         special(t.her, 62);
     }},
}};

// Runs at compile time. The branch uses the phase value as an index, so a moved row or enum value
// stops the build instead of running the wrong action.
constexpr bool rowsInPhaseOrder() {
    for (std::size_t i = 0; i < kTellingPhases.size(); ++i)
        if (static_cast<std::size_t>(kTellingPhases[i].phase) != i) return false;
    return true;
}
static_assert(rowsInPhaseOrder(), "one row per telling phase, in the order of its values");

/// Her seat faces along the world's forward axis.
void settleOnTable(DarozurController& her) {
    // Called on each seated tick; the check keeps the animator flag from being written again once
    // it is set.
    if (!getBool(her, "SittingOnTable")) setBool(her, "SittingOnTable", true);
    setStopping(her, 0.0f);
    her.RotateTowardsObjectForward(engine::Vector3::forward());
}

// No target or no floor tag counts as not standing at the keypad, so the table timer then keeps
// running.
bool onKeycodeTile(DarozurController& her) {
    NPCDetectionTag* target = her.currentTarget.get();
    const CustomTag* tile = target != nullptr ? target->GetFloorTag().get() : nullptr;
    return tile != nullptr && tile->Tag == "keycode";
}

}  // namespace

// ---- giving space ----

void DarozurController::GiveSpace() {
    // Counts the mercy, turns off path rotation because the branch keeps her facing him while she
    // retreats, and sends her to the mesh point nearest her back point.
    if (DarozurMoodController* feelings = mood.get()) feelings->numberOfTimeGivenMercy += 1;
    engine::NavMeshAgent* agent = playerAgent.get();
    if (agent != nullptr && agent->enabled()) {
        agent->setUpdateRotation(false);
        agent->setIsStopped(true);
        agent->resetPath();
    }
    setStopping(*this, 0.0f);
    // Saved before the state changes; afterwards it would record GiveSpace itself as the state to
    // return to.
    if (DarozurAI* mind = aI.get()) mind->prevState = mind->currentState;
    setState(*this, AIState::GiveSpace);
    // Without a back point, or with no mesh near it, her spot is where she stopped.
    engine::Vector3 spot = transform().position();
    engine::NavMeshHit hit;
    if (const engine::Transform* back = backPoint.get(); back == nullptr) {
        logMissingOnce("backPoint");
    } else if (engine::NavMesh::samplePosition(back->position(), hit, 4.0f, engine::NavMesh::AllAreas)) {
        spot = hit.position;
    }
    setDestination(*this, spot);
    // The stop only drops the old path: she still walks back to her spot.
    resumeAgent(*this);
}

bool DarozurController::branchGiveSpace() {
    if (aI.get() == nullptr || mood.get() == nullptr) return true;
    // Per tick: offers first, then the walk to the spot, then her reaction there. On the way she
    // merely faces him, and gives up for the hub once he is more than 4 m away.
    if (offerWithinReach(*this)) return true;
    faceHim(*this);
    if (!PathCompleted()) {
        if (hisDistance(*this) <= 4.0f) return false;
        backToFoundYou(*this);
        return true;
    }
    if (nightmare) {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        // Full fear ends the waiting in nightmare mode. She becomes visible before her persona
        // switches.
        if (hub != nullptr && hub->fearLevel >= 100.0f) {
            if (turnedInvisible) ShowsHerSelf();
            SwitchNareiState();
            return true;
        }
    }
    PlayDarozurTalking();
    // Read once, so the close-up and the choice at the spot work from the same answer within this
    // tick.
    const bool looked = targetFacesHer(*this);
    if (looked && hisDistance(*this) <= 1.5f && closeUp(*this)) return true;
    if (looked) return facedAtTheSpot(*this);
    // When he looks away she uses the moment to scare him, but with the book in hand she just goes
    // on waiting.
    if (!haveBook) {
        setStopping(*this, 0.0f);
        turnsHerself(*this, true);
        ScarePlayer();
    }
    return false;
}

// ---- come here ----

bool DarozurController::CheckIfCanGoToComeHerePosition(engine::Ref<AIRoom> room) {
    // She calls him out of a classroom if he holds a key, her sweet persona is on and the
    // cool-down is over. The first door of the room is the one measured.
    const DarozurMoodController* feelings = mood.get();
    const AIRoom* r = room.get();
    if (!sweetPersona(*this) || feelings == nullptr || feelings->comeHereCoolDown > 0.0f || !holdsKey(*this) || r == nullptr ||
        r->roomType != RoomType::ClassRoom)
        return false;
    const AIInteractibleObject* door = r->door.empty() ? nullptr : r->door.front().get();
    if (door == nullptr) {
        logMissingOnce("room.door[0]");
        return false;
    }
    const engine::Vector3 doorAt = door->transform().position();
    const float dp = engine::Vector3::distance(targetAt(*this), doorAt);
    const float dn = engine::Vector3::distance(transform().position(), doorAt);
    // She must be near the door and he deeper in or farther off: at 3 m for her and 6 m for him it
    // passes, while 3.5 m or 9 m for him fails.
    return dn < 4.0f && dp > 4.0f && dp < 8.0f && dn < dp;
}

void DarozurController::GoToComeHerePosition(engine::Ref<AIRoom> room) {
    const AIRoom* r = room.get();
    const engine::Transform* spot = r != nullptr && !r->pointsForWaitingPlayer.empty() ? r->pointsForWaitingPlayer.front().get() : nullptr;
    // Checked before the cool-down and the state change, so a room without a waiting point leaves
    // her as she was.
    if (spot == nullptr) {
        logMissingOnce("room.pointsForWaitingPlayer[0]");
        return;
    }
    if (DarozurMoodController* feelings = mood.get()) feelings->SetComeHereCooldown();
    setState(*this, AIState::ComeHere);
    RunToDestination(spot->position());
    // Zero tells branchComeHere that she has not called yet; the 10 s start when she arrives.
    waitToPointTimer = 0.0f;
}

bool DarozurController::branchComeHere() {
    DarozurFacialControl* face = facial.get();
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    faceHim(*this);
    if (!PathCompleted()) return false;
    // The exact comparison is sound because the timer is set to 0 or clamped to it by the max
    // below. The call is made once, on the first tick after arrival.
    if (waitToPointTimer == 0.0f) {
        if (face != nullptr) face->delayBetweenNextVoice = 0.0f;
        waitToPointTimer = 10.0f;
        setTrigger(*this, "ComeHere");
        plain(*this, 10);
        return false;
    }
    waitToPointTimer = std::max(0.0f, waitToPointTimer - encountersStep());
    if (waitToPointTimer == 0.0f) {
        // He did not come.
        if (face != nullptr) face->PlayAngryVoice(feelings->angerLevel, true, true);
        // Time is up, so she attacks without steal mode; when he does come, the attack below turns
        // it on.
        attackHim(*this, Steal::Off);
        return false;
    }
    // The first second after the call is ignored, so standing near already does not answer it at
    // once. Within 4 m she greets him, within 2.5 m she goes for the key.
    if (waitToPointTimer < 9.0f && hisDistance(*this) <= 4.0f) {
        if (face != nullptr && face->CheckIfCanSayVoice() && !face->IsPlaying()) {
            face->delayBetweenNextVoice = 10.0f;
            plain(*this, 11);
        }
        if (hisDistance(*this) <= 2.5f) attackHim(*this, Steal::On);
    }
    return false;
}

// ---- code telling ----

void DarozurController::TryTellingPlayerCode() {
    DarozurAI* mind = aI.get();
    if (mind == nullptr) return;
    // Cleared at the start so that the thinking phase makes a fresh choice and does not go on with
    // an earlier one.
    decidedToTellCode = false;
    // With the book she skips the question and its two seconds and starts one phase later.
    if (haveBook) {
        special(*this, 62);
        mind->currentTellingCodePhase = TellingNumberPhase::WaitingForPlayerClose;
    } else {
        special(*this, 61);
        mind->currentTellingCodePhase = TellingNumberPhase::DoYouWantToKnowTheCode;
    }
    setState(*this, AIState::TellPlayerCode);
    currentTellNumber = 0;
    timeBeforeAIStartsToAttract = 0.0f;
    // The time he stood away belongs to this telling only: a leftover would end it on his first step away.
    timeBeforeHarrassExpires = 0.0f;
    setStopping(*this, 2.0f);
    setPace(*this, patrolSpeed);
    setDestination(*this, targetAt(*this));
}

bool DarozurController::branchTellPlayerCode() {
    DarozurAI* mind = aI.get();
    DarozurMoodController* feelings = mood.get();
    if (mind == nullptr || feelings == nullptr) return false;
    // Refreshed on each tick so she keeps following him at walking pace, staying 2 m short of him.
    setStopping(*this, 2.0f);
    setPace(*this, patrolSpeed);
    setDestination(*this, targetAt(*this));
    faceHim(*this);
    // While he is 4 m or more away the phases stand still. Away for 1.2 s, back, and away again
    // for 0.8 s makes the 2 s that end the telling.
    if (hisDistance(*this) >= 4.0f) {
        // The time away adds up over the telling; coming back does not reset it.
        timeBeforeHarrassExpires += encountersStep();
        if (timeBeforeHarrassExpires < 2.0f) return false;
        if (DarozurFacialControl* face = facial.get()) face->DelayFoundYouTimer();
        special(*this, 64);
        foundYouAtHim(*this);
        timeBeforeHarrassExpires = 0.0f;
        feelings->SetCanTellCode();
        return false;
    }
    const auto index = static_cast<std::size_t>(mind->currentTellingCodePhase);
    // Guards the table against a phase value beyond its rows; she then follows him without
    // speaking.
    if (index >= kTellingPhases.size()) return false;
    const PhaseRow& row = kTellingPhases[index];
    if (voicePlaying(*this) && !row.actsAtOnce(*this)) return false;
    Telling telling{*this, *mind, *feelings};
    row.act(telling);
    return false;
}

// ---- table talk ----

void DarozurController::GoSitOnTheTable() {
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const engine::Transform* seat = keys != nullptr ? keys->sittingPosition.get() : nullptr;
    // Without a seat nothing has been changed yet, so she stays in her current state.
    if (seat == nullptr) {
        logMissingOnce("DoorAndKeyManager.sittingPosition");
        return;
    }
    if (MultiNPCDirector* director = MultiNPCDirector::director.get()) director->SwitchYangireActive(isUlmira ? 2 : 1);
    delayBetweenNextInteract = 0.0f;
    canTalkAtExitYangire = true;
    setState(*this, AIState::SitOnOfficeTable);
    setStopping(*this, 0.0f);
    turnsHerself(*this, true);
    PatrolToDestination(seat->position());
}

bool DarozurController::branchSitOnOfficeTable() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return false;
    // Until she is exactly on the seat neither the timer nor the conversation starts.
    if (!PathCompletedAccurate()) return false;
    settleOnTable(*this);
    const bool onKeycode = onKeycodeTile(*this);
    const bool looked = targetFacesHer(*this);
    // Off the keypad the timer gains one step, and being watched adds another, so the first 0.5 s
    // pass in 0.25 s when he looks at her from elsewhere. At the keypad and unwatched it stands
    // still.
    if (!onKeycode) delayBetweenNextInteract += encountersStep();
    if (looked) {
        enemyKnows = true;
        playerKnows = true;
        delayBetweenNextInteract += encountersStep();
        // Watched from the keypad she keeps waiting: the pause stays between 4 and 5 s.
        if (onKeycode && delayBetweenNextInteract > 5.0f) delayBetweenNextInteract = 4.0f;
    }
    // Checked before the gestures and the timeout, so the end of extreme mode gets her off the
    // table whatever the conversation has reached.
    if (feelings->CanEndExtremeMode()) {
        setBool(*this, "SittingOnTable", false);
        setState(*this, AIState::FoundYou);
        setStopping(*this, 1.0f);
        return true;
    }
    // After half a second her gesture waits for his look. Until then this returns early, so
    // neither the timeout nor the last chance below can take her off the table.
    if (delayBetweenNextInteract > 0.5f && canTalkAtExitYangire) {
        if (looked) {
            canTalkAtExitYangire = false;
            setTrigger(*this, feelings->canExitAtemptKidnap ? "SittingOnTableGo" : "SittingOnTablePoint");
        }
        return false;
    }
    // Three chances given and fewer than four keys unlocked skip the 5 s wait and lead straight to
    // the attack. canExitAtemptKidnap blocks both this and the timeout.
    const bool lastChanceUsed = feelings->allowedToGiveChance >= 3 && feelings->numberOfKeysUnlocked < 4;
    if ((delayBetweenNextInteract > 5.0f || lastChanceUsed) && !feelings->canExitAtemptKidnap) {
        setBool(*this, "SittingOnTable", false);
        if (lastChanceUsed) {
            setState(*this, AIState::Attacking);
        } else if (looked) {
            setState(*this, AIState::FoundYou);
            PatrolToDestination(targetAt(*this));
        } else {
            ScarePlayer();
        }
    }
    return false;
}

// Re-arms the gesture and restarts the timer, the same two values GoSitOnTheTable sets when she
// sets out.
void DarozurController::RefreshTableConversation() {
    delayBetweenNextInteract = 0.0f;
    canTalkAtExitYangire = true;
}

void DarozurController::PlaySittingOnTableDialogues() {
    DarozurMoodController* feelings = mood.get();
    if (feelings == nullptr) return;
    if (feelings->allowedToGiveChance <= 0 || feelings->numberOfKeysUnlocked > 3) {
        if (feelings->allowedToGiveChance <= 0) feelings->allowedToGiveChance += 1;
        if (DarozurFacialControl* face = facial.get()) face->PlayHmmVoice();
        return;
    }
    feelings->allowedToGiveChance += 1;
    plain(*this, feelings->allowedToGiveChance > 2 ? 39 : 38);
}

void DarozurController::GoOnAndEscapeVoice() { plain(*this, 32); }

void DarozurController::PleaseTypeCodeVoice() {
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    // At the final extreme point an ending line takes the place of the usual request for the code.
    if (director != nullptr && director->finalExtremePoint) {
        if (DarozurFacialControl* face = facial.get()) face->PlayBadYangireEndingVoice(5);
        return;
    }
    plain(*this, 31);
}

void DarozurController::describeEncounters(engine::TypeInfo<DarozurController>& t) {
    t.field("decidedToTellCode", &DarozurController::decidedToTellCode);
    t.field("tellingFakeCode", &DarozurController::tellingFakeCode);
    t.field("currentTellNumber", &DarozurController::currentTellNumber);
    t.field("canTalkAtExitYangire", &DarozurController::canTalkAtExitYangire);
    t.method("TryTellingPlayerCode", &DarozurController::TryTellingPlayerCode);
    t.method("GoOnAndEscapeVoice", &DarozurController::GoOnAndEscapeVoice);
    t.method("PleaseTypeCodeVoice", &DarozurController::PleaseTypeCodeVoice);
    t.method("GiveRevolverToSenpai", &DarozurController::GiveRevolverToSenpai);
}

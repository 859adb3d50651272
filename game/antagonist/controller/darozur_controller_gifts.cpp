// Her gifts and the player's journal: the bottle or revolver she holds out, asking for the book, the book
// scene played with the player, and throwing or dropping the book.
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/antagonist/controller/darozur_controller_util.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/page_spawn_manager.hpp"

using namespace darozur;

namespace {

// The countdowns in the state branches below fall by this amount on each call, so 0.25 lasts 13
// calls when the step is 0.02.
float giftsFixedStep() { return engine::Time::fixedDeltaTime(); }

// Hands turning back to the navigation agent, so that she faces along her path again once she no
// longer has to face the player. Without an agent nothing happens.
void turnsItself(DarozurController& her) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) agent->setUpdateRotation(true);
}

void faceThePlayer(DarozurController& her) { her.RotateTowardsObject(targetAt(her)); }

/// The gift is still in her hand: the player has neither taken it nor has it been destroyed.
bool giftHeld(const DarozurController& her) {
    // A deactivated gift counts as gone just like a destroyed one, so code that takes it may do
    // either.
    const engine::GameObject* gift = her.spawnedGift.get();
    return gift != nullptr && gift->activeSelf();
}

void destroyGift(DarozurController& her) {
    // The handle is cleared even when the object had already vanished, so no later step finds an
    // old gift.
    if (engine::GameObject* gift = her.spawnedGift.get()) engine::destroy(*gift);
    her.spawnedGift = nullptr;
}

/// The player's own handle; the target's handle when the player has none.
NPCDetectionTag* giftsPlayerTag(DarozurController& her) {
    // The result can still be null when neither handle is set, which is why the callers test it.
    if (PlayerController* player = playerOf(her))
        if (NPCDetectionTag* tag = player->npcDetect.get()) return tag;
    return her.currentTarget.get();
}

// Switches the component that moves the player. The book scene turns it off to keep him in place,
// and releaseBookScene turns it on again.
void setPlayerBody(PlayerController* player, bool enabled) {
    if (player == nullptr) return;
    if (engine::CharacterController* body = player->controller.get()) body->setEnabled(enabled);
}

// Common start of both offers. It only prepares the state and the two countdowns; the object
// itself is made later by branchGiveSenpaiGift, which reads currentGiftType at that moment.
void offerGift(DarozurController& her, DarozurController::GiftType type) {
    her.currentGiftType = type;
    if (DarozurMoodController* feelings = her.mood.get()) feelings->delayBetweenNextGiveGift = 80.0f;
    setState(her, AIState::GiveSenpaiGift);
    turnsItself(her);
    setStopping(her, 2.0f);
    // This field is also the phase marker of the gift state: up to 10 means the gift has yet to
    // appear, and the 12 written after spawning means it is out. Setting 0.25 therefore rearms the
    // first phase.
    her.timeBeforeGiftApears = 0.25f;
    her.timeBeforeGiftExpires = 10.0f;
    setTrigger(her, "GiveGift");
}

void sayKillHim(DarozurController& her) {
    // The upper bound is exclusive, so the line played is 0, 1 or 2.
    if (DarozurFacialControl* face = her.facial.get()) face->PlayKillHim(engine::Random::range(0, 3));
}

}  // namespace

// ---- gifts ----

void DarozurController::GiveGiftToSenpai() {
    if (DarozurFacialControl* face = facial.get()) face->PlayTakeHealth(0);
    offerGift(*this, GiftType::HealthBottle);
}

void DarozurController::GiveRevolverToSenpai() {
    sayKillHim(*this);
    offerGift(*this, GiftType::Revolver);
}

void DarozurController::SpawnGiftInNareiHand() {
    // The choice is made when the gift appears, not when it is offered, so a change of persona
    // during the 0.25 s wait still decides which bottle she holds.
    const bool revolver = currentGiftType == GiftType::Revolver;
    // While she only acts sweet the bottle is poison.
    const engine::GameObject* templ = revolver ? revolverPrefab.get()
                                      : hostile(*this) ? poisonBottlePrefab.get()
                                                       : healthBottlePrefab.get();
    engine::Transform* hand = revolver ? revolverSpawnPoint.get() : healthBottleSpawnPoint.get();
    // Either a missing template or a missing hand point stops the spawn; the log names the
    // template first when both are absent.
    if (templ == nullptr || hand == nullptr) {
        logMissingOnce(templ == nullptr ? (revolver ? "revolverPrefab" : hostile(*this) ? "poisonBottlePrefab" : "healthBottlePrefab")
                                        : (revolver ? "revolverSpawnPoint" : "healthBottleSpawnPoint"));
        return;
    }
    engine::GameObject& gift = engine::instantiate(*templ, hand);
    // A copy of an inactive template starts inactive, and giftHeld would then take it for a gift
    // already gone.
    gift.setActive(true);
    // The local pose is reset so that the gift sits exactly on the hand point, whatever position,
    // turn or scale the template was saved with.
    gift.transform().setLocalRotation(engine::Quaternion::identity());
    gift.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    gift.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    spawnedGift = &gift;
}

// One step of holding out a gift. First the short wait until it appears, then the countdown during
// which it may be taken or refused. The result true is returned where the rest of the step must
// not run, as after spawning or after destroying the gift.
bool DarozurController::branchGiveSenpaiGift() {
    setStopping(*this, 2.0f);
    faceThePlayer(*this);
    setPace(*this, patrolSpeed);
    // Her destination is renewed on each call, so she keeps following a player who walks away, at
    // patrol speed and with a stopping distance of 2.
    const engine::Vector3 p = targetAt(*this);
    lastPlayerPos = p;
    wayPointChosenLocation = p;
    setDestination(*this, p);

    if (timeBeforeGiftApears <= 10.0f) {
        timeBeforeGiftApears -= giftsFixedStep();
        if (timeBeforeGiftApears > 0.0f) return false;
        // The value 12 lies above the limit of 10 tested above, so this phase stays closed until
        // offerGift sets 0.25 again.
        timeBeforeGiftApears = 12.0f;
        SpawnGiftInNareiHand();
        return true;
    }

    timeBeforeGiftExpires -= giftsFixedStep();
    DarozurFacialControl* face = facial.get();
    if (giftHeld(*this)) {
        // A reminder during the one second in which between 5 and 4 seconds remain. The voice
        // check keeps it from starting again on each step while she is still speaking.
        if (timeBeforeGiftExpires > 4.0f && timeBeforeGiftExpires < 5.0f && !voicePlaying(*this) && face != nullptr) {
            if (currentGiftType == GiftType::Revolver) face->PlayKillHim(engine::Random::range(0, 3));
            else face->PlayTakeHealth(engine::Random::range(1, 3));
        }
        if (timeBeforeGiftExpires > 0.0f) return false;
        timeBeforeGiftExpires = 0.0f;
        destroyGift(*this);
        // An ignored gift makes her angrier in both personas. After that, one that is not sweet
        // drops the act and goes for the player, while the sweet one only returns to FoundYou.
        if (DarozurMoodController* feelings = mood.get()) feelings->IncreaseAngerNumber();
        if (!sweetPersona(*this)) {
            StopActingDarozur();
            turnsItself(*this);
            setStopping(*this, 1.0f);
            DetectPlayerWithLaugh(true);
        } else {
            turnsItself(*this);
            setState(*this, AIState::FoundYou);
            setStopping(*this, 1.0f);
        }
        // The gift she destroyed was not taken: the step ends before the taken branch can see it gone.
        return true;
    }

    // A gift that expired leaves the countdown at exactly 0; only one taken while held out counts.
    if (timeBeforeGiftExpires <= 0.0f || timeBeforeGiftExpires >= 9.0f) return false;
    // Here the gift has vanished with more than 0 and less than 9 seconds left, so it counts as
    // taken. The outcomes are checked in order: nightmare first, then the sweet persona, then the
    // rest. Each plays the taken animation and gives turning back to the agent.
    if (nightmare) {
        sayKillHim(*this);
        setTrigger(*this, "GiveGiftTaken");
        turnsItself(*this);
        JumpAndHaunt();
    } else if (sweetPersona(*this)) {
        if (face != nullptr) face->PlayVoiceNumber(26);
        setTrigger(*this, "GiveGiftTaken");
        turnsItself(*this);
        setState(*this, AIState::GiveSpace);
    } else {
        setTrigger(*this, "GiveGiftTaken");
        StopActingDarozur();
        turnsItself(*this);
        // The values are 0 and 1, so there is an even chance between a spoken line with a 2 second
        // attack delay and an immediate detection with a laugh.
        if (engine::Random::range(0, 2) == 1) {
            setStopping(*this, 0.0f);
            timeBeforeNextAttack = 2.0f;
            if (face != nullptr) face->PlayVoiceNumber(8);
            setState(*this, AIState::FoundYou);
            setStopping(*this, 1.0f);
        } else {
            setStopping(*this, 1.0f);
            DetectPlayerWithLaugh(true);
        }
    }
    return false;
}

// ---- asking for the book ----

void DarozurController::GiveMeDiary() {
    // Exactly 0 tells branchGiveMeDiary that the request has not been spoken yet, so it has to be
    // set before the state is entered.
    waitToPointTimer = 0.0f;
    setStopping(*this, 2.0f);
    setState(*this, AIState::GiveMeDiary);
}

bool DarozurController::branchGiveMeDiary() {
    faceThePlayer(*this);
    DarozurFacialControl* face = facial.get();
    // Comparing with exactly 0 works because the zero is assigned, and a countdown that reaches 0
    // or less leaves the state in the same call further down.
    if (waitToPointTimer == 0.0f) {
        // The voice delay is cleared just before the line and set to 10 after it, the same length
        // as the wait for the book.
        if (face != nullptr) face->delayBetweenNextVoice = 0.0f;
        waitToPointTimer = 10.0f;
        setTrigger(*this, "ComeHere");
        if (face != nullptr) {
            face->PlayVoiceNumber(67);
            face->delayBetweenNextVoice = 10.0f;
        }
        return false;
    }
    if (waitToPointTimer > 0.0f) waitToPointTimer -= giftsFixedStep();
    NPCDetectionTag* target = currentTarget.get();
    // During the first second only the timer could end the wait. Below 9 she also gives up when
    // the player is more than 6 away, is no longer a target or has put the book away: with 8.5 s
    // left and a distance of 7 she attacks at once.
    const bool gaveUp = waitToPointTimer <= 0.0f ||
                        (waitToPointTimer < 9.0f && (GetDistanceBetweenPlayer() > 6.0f || target == nullptr || !target->HasBookInHand()));
    if (!gaveUp) return false;
    // Back to 0, so that the next request opens with its line again.
    waitToPointTimer = 0.0f;
    if (DarozurMoodController* feelings = mood.get()) {
        feelings->SetDelayBetweenMercy();
        feelings->IncreaseAngerNumber();
        feelings->activateStealMode = false;
        feelings->canSlideAttack = true;
    }
    if (DarozurAI* mind = aI.get()) mind->chosenStalkPoint = nullptr;
    setState(*this, AIState::Attacking);
    // Without a target she still enters Attacking, but the old attack target is left as it was.
    if (target != nullptr) attackTarget = &target->gameObject();
    WalkToDestination(targetAt(*this));
    return false;
}

// ---- the book scene ----

void DarozurController::GiveBookToNarei() {
    // Starts the handover. All checks come before the first change, so a refused call leaves her
    // route and state alone. The InAction flag serves as the lock: beginBookScene sets it, and a
    // second call is turned away while it is set.
    PlayerController* player = playerOf(*this);
    NPCDetectionTag* tag = giftsPlayerTag(*this);
    if (player == nullptr || tag == nullptr || tag->InAction()) return;
    const engine::GameObject* spot = player->frontSpot.get();
    if (spot == nullptr) {
        logMissingOnce("player.frontSpot");
        return;
    }
    const engine::Vector3 front = spot->transform().position();
    if (!CanReachPath(front)) return;
    haltAgent(*this);
    // Read before the scene starts, because beginBookScene replaces the state and the choice below
    // still needs the old one.
    const bool switching = state(*this) == AIState::SwitchNareiState;
    if (switching) setTrigger(*this, "snapout");
    // Her own position gives no direction: her facing stays as it is until she walks.
    RotateTowardsObject(transform().position());
    // The walk has to be ordered before the sequence starts, since the sequence waits for this
    // path to complete.
    WalkToDestination(front);
    // A book she has already read happily gets the short scene, except in the middle of a persona
    // switch, where she interrupts and kills instead.
    if (alreadySawBookAndHappy) {
        if (switching) InterruptBookGiveAnimAndKill();
        else startSequence("giveQuickBookToNarei");
    } else {
        startSequence("giveBookToNarei");
    }
}

namespace {

/// The opening of both book scenes: a gift being offered ends, both are held, and she takes the state.
void beginBookScene(DarozurController& her, PlayerController& player, NPCDetectionTag& tag) {
    // The gift is removed here because the gift branch, which would otherwise expire it, no longer
    // handles it once the state changes below.
    if (state(her) == AIState::GiveSenpaiGift) {
        setTrigger(her, "GiveGiftTaken");
        her.delayAfterGetAngry = 0.3f;
        turnsItself(her);
        destroyGift(her);
    }
    setPlayerBody(&player, false);
    her.dontLookForced = true;
    // branchGetBookFromPlayer checks her willingness only while this flag is set, so it goes
    // together with the state.
    tag.InAction(true);
    setState(her, AIState::GetBookFromPlayer);
}

/// On her arrival she is placed at the player's front spot, facing him, and reaches for the book.
void placeForBook(DarozurController& her, PlayerController& player) {
    if (engine::NavMeshAgent* agent = her.playerAgent.get()) {
        // The stop flag is touched only on an enabled agent, and the agent is then switched off so
        // that it does not fight the direct change of position below.
        if (agent->enabled()) agent->setIsStopped(true);
        agent->setEnabled(false);
    }
    her.setBodyCapsuleEnabled(false);
    // Arrival may leave her a little short of the spot; this puts her exactly on it so that the
    // handover poses line up.
    if (const engine::GameObject* spot = player.frontSpot.get()) her.transform().setPosition(spot->transform().position());
    her.RotateTowardsObject(player.transform().position());
    setTrigger(her, "TakeDiary");
}

}  // namespace

// Undoes the holds of beginBookScene and placeForBook, and is used both at the normal end and when
// the player vanishes on the way. It does not touch her state or dontLookForced.
void DarozurController::releaseBookScene() {
    if (NPCDetectionTag* tag = giftsPlayerTag(*this)) tag->InAction(false);
    if (engine::NavMeshAgent* agent = playerAgent.get()) {
        // The agent is enabled before its stop flag is cleared, the reverse of the order in
        // placeForBook.
        agent->setEnabled(true);
        agent->setIsStopped(false);
    }
    setBodyCapsuleEnabled(true);
    setPlayerBody(playerOf(*this), true);
}

// The two starters take no arguments because startSequence finds them by name; the flag for the
// short scene is passed on here.
engine::Sequence DarozurController::giveBookToNarei() { co_await bookScene(false); }

engine::Sequence DarozurController::giveQuickBookToNarei() {
    engine::log::info("give book started");
    co_await bookScene(true);
}

// The whole scene as one coroutine: hold both, wait for her arrival, place her, wait 0.5 s, choose
// the reading animation, wait 1.3 s and release. The player is free again 1.8 s after she arrives;
// moving the book itself is left to the clip receivers below.
engine::Sequence DarozurController::bookScene(bool quick) {
    PlayerController* player = playerOf(*this);
    NPCDetectionTag* tag = giftsPlayerTag(*this);
    if (player == nullptr || tag == nullptr) co_return;
    // The coroutine is suspended across frames, so the player is kept through a handle that can be
    // asked again after each resume rather than through the raw pointer.
    engine::Ref<PlayerController> playerRef = player;
    beginBookScene(*this, *player, *tag);
    while (!PathCompleted()) {
        co_await engine::nextFrame();
        if (playerRef.get() == nullptr) {
            releaseBookScene();
            co_return;
        }
    }
    placeForBook(*this, *playerRef);
    co_await engine::seconds(0.5f);

    // Fetched after the waits, so it reflects the mood component as it is now.
    DarozurMoodController* feelings = mood.get();
    if (quick) {
        setBool(*this, "QuickBookHold", true);
        // The counter is set 12 short of its total: with a total of 60 it becomes 48.
        if (feelings != nullptr) feelings->canTellNumber = feelings->totalTimeBeforeCanTellCodeAgain - 12.0f;
    } else {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        // Without a game manager the journal counts as incomplete.
        const bool allPages = hub != nullptr && hub->numberOfPagesCollected >= hub->totalNumberOfPagesCollected;
        // Deliberately as the game has it: an angry or weakened reader reads happily, a calm one whose book
        // still misses pages is enraged.
        if (allPages || (feelings != nullptr && feelings->angerLevel > 2) || weakenStateIndex >= 2) {
            setFloat(*this, "speedOfAction", 0.7f);
            setBool(*this, "HappyEnd", true);
            if (feelings != nullptr) feelings->canTellNumber = feelings->totalTimeBeforeCanTellCodeAgain - 12.0f;
        } else {
            setBool(*this, "HappyEnd", false);
            setFloat(*this, "speedOfAction", 0.6f);
            triggerSuperAnger = true;
        }
    }
    co_await engine::seconds(1.3f);
    releaseBookScene();
}

bool DarozurController::branchGetBookFromPlayer() {
    NPCDetectionTag* tag = giftsPlayerTag(*this);
    if (tag == nullptr || !tag->InAction()) return false;
    const DarozurMoodController* feelings = mood.get();
    // A missing mood component counts as unwilling. Otherwise she has to be sweet, or hostile
    // without being permanently so, the time since the last rejection must have run down to 0, and
    // nothing may forbid the book.
    const bool willing = feelings != nullptr && (sweetPersona(*this) || (hostile(*this) && !feelings->isPermYangire)) &&
                         feelings->timeSinceBookRejection <= 0.0f && !cantAcceptBook;
    if (willing) return false;
    // Clearing the flag first makes this branch return early on the next step, so the interruption
    // is not repeated.
    tag->InAction(false);
    InterruptBookGiveAnimAndKill();
    return true;
}

// ---- receivers of the book scene's clips ----

void DarozurController::TakeBook() {
    // The world passes from one owner to the other here: the player gives up his book, the one in
    // her hand becomes visible, and haveBook allows the release methods to act.
    if (PlayerController* player = playerOf(*this)) player->GiveBook();
    if (engine::GameObject* book = bookObj.get()) book->setActive(true);
    haveBook = true;
}

void DarozurController::OpenBook() {
    if (engine::Animator* book = bookAnim.get()) book->setTrigger("BookOpen");
}

void DarozurController::CloseBook() {
    if (engine::Animator* book = bookAnim.get()) book->setTrigger("BookClose");
}

// Only starts her throwing animation. The book leaves her hand in the release methods further
// down.
void DarozurController::ThrowBook() { setTrigger(*this, "ThrowBook"); }

// Does nothing, but stays registered by name in describeGifts, so a call by that name still finds
// a method.
void DarozurController::GrabBookFromPlayer() {}

// ---- throwing and dropping the book ----

void DarozurController::TemperThrowBook() {
    isInteracting = false;
    timeBeforeNextStandingAction = 5.0f;
    if (DarozurAI* mind = aI.get()) {
        mind->currentStandingActionType = StandingActionType::ThrowBook;
        // Saved before setState, which would otherwise already have replaced the state to return
        // to.
        mind->prevState = mind->currentState;
    }
    setState(*this, AIState::StandingAction);
    haltAgent(*this);
    faceThePlayer(*this);
    // While this is above 0 branchGetBookFromPlayer finds her unwilling, so a thrown book cannot
    // be handed straight back.
    if (DarozurMoodController* feelings = mood.get()) feelings->timeSinceBookRejection = 15.0f;
}

namespace {

/// The book leaves her hand; the caller puts the world journal back at the returned spot.
engine::Ref<engine::Transform> letGoOfBook(DarozurController& her) {
    engine::log::info("Released book from hand when on state : " + std::string(engine::enumName(state(her))));
    engine::GameObject* book = her.bookObj.get();
    if (book != nullptr) book->setActive(false);
    her.haveBook = false;
    // A deactivated object keeps its transform, so the hand position remains usable. Without a
    // book object her own position stands in.
    return book != nullptr ? engine::Ref<engine::Transform>(&book->transform()) : engine::Ref<engine::Transform>(&her.transform());
}

}  // namespace

void DarozurController::ReleaseBookFromHand() {
    // letGoOfBook clears this flag, so a second release event does not put another journal into
    // the world.
    if (!haveBook) return;
    engine::Ref<engine::Transform> spot = letGoOfBook(*this);
    if (PageSpawnManager* pages = PageSpawnManager::instance.get()) pages->RespawnJournal(spot);
}

void DarozurController::ReleaseBookFromHandForce() {
    if (!haveBook) return;
    engine::Ref<engine::Transform> spot = letGoOfBook(*this);
    // Unlike the plain release, this one also passes the throw direction point and the force.
    // Without a page manager the book still leaves her hand.
    if (PageSpawnManager* pages = PageSpawnManager::instance.get()) pages->RespawnJournalForce(spot, bookThrowProjection, forceAmount);
}

// Ties the members to the names by which they are looked up. The sequence names must match the
// strings given to startSequence in GiveBookToNarei.
void DarozurController::describeGifts(engine::TypeInfo<DarozurController>& t) {
    using T = DarozurController;
    t.field("currentGiftType", &T::currentGiftType);
    t.field("revolverSpawnPoint", &T::revolverSpawnPoint);
    t.field("healthBottleSpawnPoint", &T::healthBottleSpawnPoint);
    t.field("revolverPrefab", &T::revolverPrefab);
    t.field("healthBottlePrefab", &T::healthBottlePrefab);
    t.field("poisonBottlePrefab", &T::poisonBottlePrefab);
    t.field("bookObj", &T::bookObj);
    t.field("bookAnim", &T::bookAnim);
    t.field("bookThrowProjection", &T::bookThrowProjection);
    t.method("GiveGiftToSenpai", &T::GiveGiftToSenpai);
    t.method("GiveRevolverToSenpai", &T::GiveRevolverToSenpai);
    t.method("SpawnGiftInNareiHand", &T::SpawnGiftInNareiHand);
    t.method("GiveMeDiary", &T::GiveMeDiary);
    t.method("TemperThrowBook", &T::TemperThrowBook);
    t.method("ReleaseBookFromHandForce", &T::ReleaseBookFromHandForce);
    t.method("TakeBook", &T::TakeBook);
    t.method("OpenBook", &T::OpenBook);
    t.method("CloseBook", &T::CloseBook);
    t.method("GrabBookFromPlayer", &T::GrabBookFromPlayer);
    t.sequence("giveBookToNarei", &T::giveBookToNarei);
    t.sequence("giveQuickBookToNarei", &T::giveQuickBookToNarei);
}

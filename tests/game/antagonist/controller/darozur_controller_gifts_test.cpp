// Her gifts and the player's journal: a gift that expires against one that is taken, the gift by persona,
// asking for the book, and the book scene's reach, verdict and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "darozur_controller_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"

namespace {

using controller_test::ControllerWorld;
using controller_test::floorQuad;

// Turns seconds into step counts and back, on the premise that one step of the world lasts 0.02 s.
// 0.5f / kFrame gives 25 steps.
constexpr float kFrame = 0.02f;

// The layer has a single looping state and no transitions, so no transition uses up a trigger once
// it is set. That is why the tests can read GiveGiftTaken, a trigger, with getBool some steps
// later.
constexpr const char* kGiftsHerAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "GiveGift", "type": "Trigger"}, {"name": "GiveGiftTaken", "type": "Trigger"},
    {"name": "ComeHere", "type": "Trigger"}, {"name": "TakeDiary", "type": "Trigger"}, {"name": "snapout", "type": "Trigger"},
    {"name": "HappyEnd", "type": "Bool"}, {"name": "QuickBookHold", "type": "Bool"}, {"name": "speedOfAction", "type": "Float"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

// Numbers the lines from 0 and gives each clip its line's name, so a test can tell from the clip
// alone which line she chose. lines("take", 3) makes take0, take1 and take2.
std::vector<LipSyncVoice> lines(const std::string& prefix, int count) {
    std::vector<LipSyncVoice> list;
    for (int i = 0; i < count; ++i) {
        LipSyncVoice line;
        line.voiceline = prefix + std::to_string(i);
        line.clip = std::make_shared<engine::LipSyncClip>(prefix + std::to_string(i), 0.5f);
        list.push_back(line);
    }
    return list;
}

/// Her at the origin facing +z, with a voice, an animator, gift templates and hand points; the player 10 m
/// ahead facing her, seen through his head collider, with his front spot 1 m before him and his character collider.
struct GiftWorld {
    // Must stay the first member. The references further down are initialised from it in
    // declaration order, and all of them are bound before the constructor's body runs.
    ControllerWorld w;
    explicit GiftWorld(std::vector<engine::NavMeshBuildSource> floors = {floorQuad(-20, -20, 20, 20)}) : w(std::move(floors)) {
        engine::registerAudioTypes();
        std::string error;
        anim.setController(engine::AnimatorController::fromJson(engine::Json::parse(kGiftsHerAnimator), error));
        her.anim = &anim;
        source.playOnAwake = false;
        face.aI = &w.narei.mind;
        face.controller = &her;
        face.lipSync = &lips;
        // Long enough for the highest index the tests expect, voice67: 77 entries run from voice0
        // to voice76.
        face.voices = lines("voice", 77);
        face.takeHealth = lines("take", 3);
        face.killHim = lines("kill", 3);
        face.fullLaugh = lines("laugh", 1).front();
        her.facial = &face;
        // The templates are switched off so that they play no part in the scene themselves. A gift
        // made from one must therefore be switched on, which the gift kind test checks.
        for (engine::GameObject* templ : {&bottle, &poison, &revolver}) templ->setActive(false);
        her.healthBottlePrefab = &bottle;
        her.poisonBottlePrefab = &poison;
        her.revolverPrefab = &revolver;
        // The point's name matters as well as its place: the gift kind test recognises the right
        // hand by the name of the gift's parent.
        her.healthBottleSpawnPoint = &w.point("BottleHand", w.narei.root, {0.25f, 1.0f, 0.35f});
        her.revolverSpawnPoint = &w.point("RevolverHand", w.narei.root, {0.25f, 1.0f, 0.4f});
        her.bookObj = &book;
        book.transform().setParent(&w.narei.root.transform(), false);
        book.setActive(false);
        w.narei.root.addComponent<engine::CapsuleCollider>();
        you.controller = &body;
        you.npcDetect = &w.you.tag;
        // The spot hangs from his root without keeping its world pose, so it moves and turns with
        // him. With him at z 10 facing her, 1 m ahead of him is z 9 in the world.
        engine::GameObject& spot = w.tw.create("FrontSpot");
        spot.transform().setParent(&w.you.root.transform(), false);
        spot.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
        you.frontSpot = &spot;
        engine::GameObject& head = w.tw.create("head");  // what her sight rays meet
        head.transform().setParent(&w.you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        w.tw.step();  // her mood's tuning and her brain's first state are in place
        w.activate(AIState::FoundYou);
        her.playerKnows = true;
        // These are set after the first step, so that the start-up of her mood cannot overwrite
        // them. A zero timeSinceBookRejection means that no earlier refusal stands in the way of
        // the book.
        mood.mercyTokens = 0;
        mood.timeSinceBookRejection = 0.0f;
    }

    DarozurController& her = w.narei.controller;
    PlayerController& you = w.you.controller;
    NPCDetectionTag& yourTag = w.you.tag;
    DarozurMoodController& mood = w.mood;
    engine::Animator& anim = w.narei.root.addComponent<engine::Animator>();
    engine::AudioSource& source = w.narei.root.addComponent<engine::AudioSource>();
    engine::LipSync& lips = w.narei.root.addComponent<engine::LipSync>();
    DarozurFacialControl& face = w.narei.root.addComponent<DarozurFacialControl>();
    engine::GameObject& bottle = w.tw.create("HealthBottle");
    engine::GameObject& poison = w.tw.create("PoisonBottle");
    engine::GameObject& revolver = w.tw.create("Revolver");
    engine::GameObject& book = w.tw.create("HerBook");
    // His character collider, on an object of its own so that his root stays where the test puts it.
    engine::CharacterController& body = w.tw.create("PlayerBody").addComponent<engine::CharacterController>();

    void steps(int frames) { w.tw.step(frames); }
    AIState state() const { return w.narei.mind.currentState; }
    void sweet() { mood.nareiState = NareiState::Rovedov; }
    // This persona takes two fields: hostile underneath, with the acting flag on top. sweet()
    // changes the state alone and leaves the flag as it finds it.
    void acting() {
        mood.nareiState = NareiState::Yangire;
        mood.isActing = true;
    }
    /// The name of her last line while it plays; empty when she is silent.
    std::string saying() const { return lips.isPlaying() && lips.clip ? lips.clip->name() : std::string(); }
    /// Offers the bottle and steps until it is in her hand.
    engine::GameObject* offerUntilHeld() {
        // The call only starts the offer, and the gift appears some steps later. The wait is
        // capped at 30 steps, or 0.6 s, and the result is null if nothing came, so callers assert
        // on it before going on.
        her.GiveGiftToSenpai();
        for (int i = 0; i < 30 && her.spawnedGift.get() == nullptr; ++i) steps(1);
        return her.spawnedGift.get();
    }
    /// Steps while the gift is held out until its countdown is at or below `seconds`.
    void holdUntil(float seconds) {
        // Also stops when she leaves the gift state or after 1000 steps, which is 20 s. Returning
        // therefore does not prove that the countdown got there; a test that depends on it checks
        // the state or the countdown afterwards.
        for (int i = 0; i < 1000 && her.timeBeforeGiftExpires > seconds && state() == AIState::GiveSenpaiGift; ++i) steps(1);
    }
};

// ---- gifts ----

TEST(DarozurControllerGiftsTest, UntakenGiftIsRemindedOfOnlyInItsLastSecondBeforeFiveThenDestroyedWithAnger) {
    GiftWorld g;
    g.sweet();
    engine::GameObject* gift = g.offerUntilHeld();
    ASSERT_NE(gift, nullptr);
    EXPECT_NEAR(g.mood.delayBetweenNextGiveGift, 80.0f, 0.5f) << "her next gift waits 80 s";
    // The raw pointer would dangle once the gift is destroyed. The Ref reads as null instead, so
    // it can be tested after the expiry.
    engine::Ref<engine::GameObject> held = gift;

    // Stops within one step of the five-second mark, while she must still be silent. The next wait
    // carries the countdown across the mark.
    g.holdUntil(5.02f);
    EXPECT_EQ(g.saying(), "") << "no reminder before the window";
    g.holdUntil(4.9f);
    const std::string reminder = g.saying();
    // take0 is loaded too but not accepted, so this also pins the reminder to the later two lines
    // of the list.
    EXPECT_TRUE(reminder == "take1" || reminder == "take2") << "reminder was '" << reminder << "'";

    g.holdUntil(0.0f);
    // One more step lets the destruction take effect before the reference is read.
    g.steps(1);
    EXPECT_EQ(held.get(), nullptr) << "the gift is destroyed";
    EXPECT_EQ(g.her.spawnedGift.get(), nullptr);
    EXPECT_EQ(g.mood.angerLevel, 1);
    EXPECT_FLOAT_EQ(g.her.timeBeforeGiftExpires, 0.0f);

    // An expired gift was never taken: no thanks, no hand-back, not even if she stays in the state.
    g.w.narei.mind.currentState = AIState::GiveSenpaiGift;
    // With the gift gone and the state forced back, she sees the same empty hand as after a gift
    // is taken. She must still tell the two apart: GiveGiftTaken and voice26 belong to the taken
    // case.
    g.steps(5);
    EXPECT_NE(g.state(), AIState::GiveSpace);
    EXPECT_FALSE(g.anim.getBool("GiveGiftTaken"));
    EXPECT_NE(g.saying(), "voice26");
}

// next and lines list every acceptable outcome, because some personas answer at random; an empty
// lines skips the speech check. The persona is a plain function pointer, so the lambdas given for
// it cannot capture anything.
struct GiftTakenCase {
    const char* name;
    void (*persona)(GiftWorld&);
    std::vector<AIState> next;
    std::vector<std::string> lines;
};

class DarozurControllerGiftTakenTest : public ::testing::TestWithParam<GiftTakenCase> {};

TEST_P(DarozurControllerGiftTakenTest, TakenGiftIsAnsweredByHerPersona) {
    const GiftTakenCase& c = GetParam();
    // A fixed seed makes her random choices repeat from run to run. It is set before the world is
    // built, so choices made during the set-up are covered too.
    engine::Random::initState(3);
    GiftWorld g;
    c.persona(g);
    engine::GameObject* gift = g.offerUntilHeld();
    ASSERT_NE(gift, nullptr);
    // Takes the gift well before the reminder mark at five seconds, so neither a reminder nor the
    // expiry can be mistaken for her answer.
    g.holdUntil(8.5f);
    ASSERT_EQ(g.state(), AIState::GiveSenpaiGift);
    // Taking is imitated by destroying the clone while the countdown still runs. She finds her
    // reference empty with time left, which is what sets this apart from an expired gift.
    engine::destroy(*gift);  // he takes it
    g.steps(2);
    EXPECT_NE(std::find(c.next.begin(), c.next.end(), g.state()), c.next.end()) << "now in " << engine::enumName(g.state());
    EXPECT_TRUE(g.anim.getBool("GiveGiftTaken"));
    // An expired gift raises her anger to 1, so zero shows that the taken branch ran.
    EXPECT_EQ(g.mood.angerLevel, 0);
    if (!c.lines.empty()) {
        // Reads the clip directly and not through saying(), so a line still counts if it has
        // already stopped playing.
        const std::string said = g.lips.clip ? g.lips.clip->name() : std::string();
        EXPECT_NE(std::find(c.lines.begin(), c.lines.end(), said), c.lines.end()) << "she said '" << said << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByPersona, DarozurControllerGiftTakenTest,
    ::testing::Values(GiftTakenCase{"Sweet", [](GiftWorld& g) { g.sweet(); }, {AIState::GiveSpace}, {"voice26"}},
                      // The act is over before she answers: line 8, or her hostile full laugh.
                      GiftTakenCase{"Acting", [](GiftWorld& g) { g.acting(); }, {AIState::FoundYou, AIState::Dialogue}, {"voice8", "laugh0"}},
                      GiftTakenCase{"NightmareBody",
                                [](GiftWorld& g) {
                                    g.sweet();
                                    // The flag is laid over the sweet persona on purpose: the
                                    // expected state is Haunt and not GiveSpace, so the nightmare
                                    // must win over the sweetness.
                                    g.her.nightmare = true;
                                },
                                {AIState::Haunt},
                                {"kill0", "kill1", "kill2"}}),
    [](const ::testing::TestParamInfo<GiftTakenCase>& info) { return std::string(info.param.name); });

// hand is the name of the point the gift must hang from, and made is the name of its template
// without the suffix that cloning adds.
struct GiftKindCase {
    const char* name;
    bool acting;
    DarozurController::GiftType type;
    const char* hand;
    const char* made;
};

class DarozurControllerGiftKindTest : public ::testing::TestWithParam<GiftKindCase> {};

TEST_P(DarozurControllerGiftKindTest, GiftInHerHandFollowsTheGiftAndHerPersona) {
    const GiftKindCase& c = GetParam();
    GiftWorld g;
    if (c.acting) g.acting();
    else g.sweet();
    // Setting the type and spawning directly skips the offer and its delay, so no step is needed
    // before the gift can be examined.
    g.her.currentGiftType = c.type;
    g.her.SpawnGiftInNareiHand();
    engine::GameObject* gift = g.her.spawnedGift.get();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->name(), std::string(c.made) + "(Clone)");
    ASSERT_NE(gift->transform().parent(), nullptr);
    EXPECT_EQ(gift->transform().parent()->gameObject().name(), c.hand);
    EXPECT_TRUE(gift->activeSelf());
    // A zero local position means the gift sits exactly on the hand point, whatever offset its
    // template had.
    EXPECT_EQ(gift->transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

// The first two cases ask for the same gift type and differ only in persona, so the poison comes
// from the acting and not from the type.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DarozurControllerGiftKindTest,
    ::testing::Values(GiftKindCase{"SweetBottleHeals", false, DarozurController::GiftType::HealthBottle, "BottleHand", "HealthBottle"},
                      GiftKindCase{"ActedBottleIsPoison", true, DarozurController::GiftType::HealthBottle, "BottleHand", "PoisonBottle"},
                      GiftKindCase{"Revolver", false, DarozurController::GiftType::Revolver, "RevolverHand", "Revolver"}),
    [](const ::testing::TestParamInfo<GiftKindCase>& info) { return std::string(info.param.name); });

// ---- asking for the book ----

struct DiaryCase {
    // The distance is measured along z from her place at the origin. Without the book, or with him
    // beyond six metres, the wait shrinks from 10 s to 1 s.
    const char* name;
    bool bookInHand;
    float distance;
    /// Seconds after which she gives up and attacks.
    float givesUpAfter;
};

class DarozurControllerDiaryTest : public ::testing::TestWithParam<DiaryCase> {};

TEST_P(DarozurControllerDiaryTest, SheWaitsForTheBookThenAttacksAngrily) {
    const DiaryCase& c = GetParam();
    GiftWorld g;
    g.acting();  // a sweet spell would end with the anger, and her persona switch would follow at once
    g.you.hasBookInHand = c.bookInHand;
    g.w.you.root.transform().setPosition({0.0f, 0.0f, c.distance});
    g.her.GiveMeDiary();
    g.steps(1);
    EXPECT_EQ(g.saying(), "voice67");
    EXPECT_NEAR(g.face.delayBetweenNextVoice, 10.0f, 0.05f);
    // Starts at 1 because one step has already run since the request; otherwise the measured wait
    // would be a step short.
    int frames = 1;
    // The cap of 700 steps is 14 s, above the longest expected wait of 10 s or 500 steps. A wait
    // that never ends fails the checks below instead of hanging the test.
    while (g.state() == AIState::GiveMeDiary && frames < 700) {
        g.steps(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, c.givesUpAfter, 0.05f);
    EXPECT_EQ(g.state(), AIState::Attacking);
    EXPECT_EQ(g.her.attackTarget.get(), &g.w.you.root);
    EXPECT_EQ(g.mood.angerLevel, 1);
    EXPECT_TRUE(g.mood.canSlideAttack);
}

INSTANTIATE_TEST_SUITE_P(Requests, DarozurControllerDiaryTest,
                         ::testing::Values(DiaryCase{"HeHoldsTheBookNearbyForTheWholeWait", true, 4.0f, 10.0f},
                                           DiaryCase{"HeHasNoBook", false, 4.0f, 1.0f},
                                           DiaryCase{"HeStandsBeyondSixMetres", true, 7.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<DiaryCase>& info) { return std::string(info.param.name); });

// ---- the book scene ----

/// Her 1.5 m from the player's front spot, sweet, and he holds his journal out.
struct BookWorld : GiftWorld {
    explicit BookWorld(std::vector<engine::NavMeshBuildSource> floors = {floorQuad(-20, -20, 20, 20)}) : GiftWorld(std::move(floors)) {
        // His front spot is at z 9, so z 7.5 leaves her the 1.5 m to walk.
        w.agent->warp({0.0f, 0.0f, 7.5f});
        sweet();
        you.hasBookInHand = true;
        w.narei.mind.currentState = AIState::GiveMeDiary;
        her.waitToPointTimer = 5.0f;
    }
    /// Steps until she stands at his front spot; the number of frames.
    int untilPlaced() {
        int frames = 0;
        // Her agent being switched off is the sign that she has been put in place, because the
        // scene disables it on arrival. The cap is 400 steps, or 8 s. Called with the agent
        // already off, this returns 0 at once.
        while (w.agent->enabled() && frames < 400) {
            steps(1);
            ++frames;
        }
        return frames;
    }
};

TEST(DarozurControllerBookTest, OfferSheCannotReachOrWhileHeIsBusyIsIgnored) {
    // His front spot stands on floor of its own, with no way over from hers.
    BookWorld apart({floorQuad(-5, -5, 5, 8.2f), floorQuad(-5, 8.8f, 5, 15)});
    // The near floor ends at z 8.2 and the far one begins at 8.8. She stands at 7.5 on the first
    // and the front spot at 9 lies on the second, so no path joins them. The offer must leave both
    // her state and his freedom as they were.
    apart.her.GiveBookToNarei();
    EXPECT_EQ(apart.state(), AIState::GiveMeDiary);
    EXPECT_FALSE(apart.yourTag.InAction());

    BookWorld busy;
    // The default floor makes the spot reachable, so his being busy is the only thing that can
    // stop this offer.
    busy.yourTag.InAction(true);
    busy.her.GiveBookToNarei();
    EXPECT_EQ(busy.state(), AIState::GiveMeDiary);
    EXPECT_FALSE(busy.her.isSequenceRunning("giveBookToNarei"));
}

// pages is counted out of the five the test sets as the total. anger and weakened are the values
// she has when the offer is made.
struct VerdictCase {
    const char* name;
    int pages;
    int anger;
    int weakened;
    bool happy;
};

class DarozurControllerBookVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

// The verdict is kept as the game has it: anger or wounds make her read happily, a calm reader of an
// unfinished journal is enraged.
TEST_P(DarozurControllerBookVerdictTest, ReadingEndsHappyOrEnragedByPagesAngerAndWounds) {
    const VerdictCase& c = GetParam();
    BookWorld g;
    // The totals live in a shared instance, so each case sets both numbers itself and relies on
    // nothing left by another test.
    ZEMT_GameManager::instance->totalNumberOfPagesCollected = 5;
    ZEMT_GameManager::instance->numberOfPagesCollected = c.pages;
    g.mood.angerLevel = c.anger;
    g.her.weakenStateIndex = c.weakened;
    g.mood.totalTimeBeforeCanTellCodeAgain = 100.0f;
    g.mood.canTellNumber = 0.0f;
    g.her.GiveBookToNarei();
    ASSERT_EQ(g.state(), AIState::GetBookFromPlayer);
    g.untilPlaced();
    // The verdict falls half a second after she is in place. 0.5 s is 25 steps, and two more put
    // the checks just past it.
    g.steps(static_cast<int>(0.5f / kFrame) + 2);
    EXPECT_EQ(g.anim.getBool("HappyEnd"), c.happy);
    EXPECT_FLOAT_EQ(g.anim.getFloat("speedOfAction"), c.happy ? 0.7f : 0.6f);
    EXPECT_EQ(g.her.triggerSuperAnger, !c.happy);
    // With the total set to 100 and the counter starting at 0, a happy reading puts it near 88. An
    // enraged one leaves it at 0.
    EXPECT_NEAR(g.mood.canTellNumber, c.happy ? 88.0f : 0.0f, 1.0f);
}

// The last case sits on the edge of both other rules: anger 2 is not above two, and stage 1 is one
// short of stage two. Raising either by one would turn the verdict happy.
INSTANTIATE_TEST_SUITE_P(Readers, DarozurControllerBookVerdictTest,
                         ::testing::Values(VerdictCase{"EveryPageCollected", 5, 0, 0, true},
                                           VerdictCase{"AngerAboveTwo", 2, 3, 0, true},
                                           VerdictCase{"WeakenedToStageTwo", 2, 0, 2, true},
                                           VerdictCase{"CalmWithPagesMissing", 2, 2, 1, false}),
                         [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST(DarozurControllerBookTest, SceneHoldsBothUntilItEndsThenLetsGo) {
    BookWorld g;
    g.her.GiveBookToNarei();
    // Checked before any step: the offer itself must hold him, or he could walk off while she
    // approaches.
    EXPECT_TRUE(g.yourTag.InAction());
    EXPECT_FALSE(g.body.enabled()) << "his character collider is off for the scene";
    EXPECT_TRUE(g.her.dontLookForced);
    const int walk = g.untilPlaced();
    EXPECT_GT(walk, 1) << "she walks to his front spot first";
    EXPECT_LT(engine::Vector3::distance(g.her.transform().position(), g.you.frontSpot->transform().position()), 0.01f);
    EXPECT_FALSE(g.w.narei.root.getComponent<engine::CapsuleCollider>()->enabled());
    // Together with the ten steps that follow, this brackets the end of the scene. He is still
    // held 85 steps after her arrival and free after 95, so it ends between 1.7 s and 1.9 s.
    g.steps(static_cast<int>(1.7f / kFrame));
    EXPECT_TRUE(g.yourTag.InAction()) << "still reading";
    g.steps(10);
    EXPECT_FALSE(g.yourTag.InAction());
    EXPECT_TRUE(g.body.enabled());
    EXPECT_TRUE(g.w.agent->enabled());
    EXPECT_TRUE(g.w.narei.root.getComponent<engine::CapsuleCollider>()->enabled());
}

TEST(DarozurControllerBookTest, HitDuringTheSceneLetsThePlayerGo) {
    BookWorld g;
    g.her.GiveBookToNarei();
    g.untilPlaced();
    g.steps(5);
    // Makes sure the hit lands in the middle of the scene, with her agent off and the sequence
    // running. Otherwise the release checks below would pass with nothing to release.
    ASSERT_FALSE(g.w.agent->enabled());
    ASSERT_TRUE(g.her.isSequenceRunning("giveBookToNarei"));
    // No step follows the hit, so the call itself must stop the sequence and restore his collider,
    // her agent, her own collider and her free gaze.
    g.her.ScratchMe();
    EXPECT_FALSE(g.her.isSequenceRunning("giveBookToNarei"));
    EXPECT_FALSE(g.yourTag.InAction());
    EXPECT_TRUE(g.body.enabled());
    EXPECT_TRUE(g.w.agent->enabled());
    EXPECT_TRUE(g.w.narei.root.getComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(g.her.dontLookForced);
}

TEST(DarozurControllerBookTest, BookOfferedDuringAGiftEndsTheGift) {
    BookWorld g;
    engine::Ref<engine::GameObject> gift = g.offerUntilHeld();
    ASSERT_NE(gift.get(), nullptr);
    g.her.GiveBookToNarei();
    EXPECT_EQ(g.state(), AIState::GetBookFromPlayer);
    EXPECT_TRUE(g.anim.getBool("GiveGiftTaken"));
    // The gift's destruction shows only after a step, while the change of state and the trigger
    // are there at once.
    g.steps(1);
    EXPECT_EQ(gift.get(), nullptr);
    EXPECT_EQ(g.mood.angerLevel, 0) << "a gift ended by the book is not an expired one";
}

TEST(DarozurControllerBookTest, SheRefusesTheBookOnceSheCannotAcceptIt) {
    BookWorld g;
    // The flag does not stop the offer from starting: he is held at first, and the scene is broken
    // off on the next step.
    g.her.cantAcceptBook = true;
    g.her.GiveBookToNarei();
    ASSERT_TRUE(g.yourTag.InAction());
    g.steps(1);
    EXPECT_FALSE(g.yourTag.InAction()) << "the scene is broken off";
}

TEST(DarozurControllerBookTest, SecondReadingAfterAHappyOneIsTheShortScene) {
    BookWorld g;
    g.her.alreadySawBookAndHappy = true;
    g.mood.totalTimeBeforeCanTellCodeAgain = 100.0f;
    g.her.GiveBookToNarei();
    // The short scene is a sequence with a name of its own, so code that stops or queries the book
    // scene has to deal with both names.
    EXPECT_TRUE(g.her.isSequenceRunning("giveQuickBookToNarei"));
    EXPECT_FALSE(g.her.isSequenceRunning("giveBookToNarei"));
    g.untilPlaced();
    g.steps(static_cast<int>(0.5f / kFrame) + 2);
    EXPECT_TRUE(g.anim.getBool("QuickBookHold"));
    EXPECT_FALSE(g.her.triggerSuperAnger) << "no verdict in the short scene";
    EXPECT_NEAR(g.mood.canTellNumber, 88.0f, 0.1f);
}

TEST(DarozurControllerBookTest, ReleasingTheBookHidesItOnlyWhileSheHoldsIt) {
    GiftWorld g;
    g.her.TakeBook();
    EXPECT_TRUE(g.her.haveBook);
    EXPECT_TRUE(g.book.activeSelf());
    g.her.ReleaseBookFromHand();
    EXPECT_FALSE(g.her.haveBook);
    EXPECT_FALSE(g.book.activeSelf());
    // Shows the book again while haveBook is false, so the second release can prove that it goes
    // by the flag and not by what is visible.
    g.book.setActive(true);
    g.her.ReleaseBookFromHand();
    EXPECT_TRUE(g.book.activeSelf()) << "without the book in her hand nothing happens";
}

TEST(DarozurControllerBookTest, TemperThrowIsAStandingActionThatBlocksTheBookForFifteenSeconds) {
    GiftWorld g;
    g.her.TemperThrowBook();
    EXPECT_EQ(g.state(), AIState::StandingAction);
    // FoundYou is the state the world put her in. The throw must remember it as the one to return
    // to.
    EXPECT_EQ(g.w.narei.mind.prevState, AIState::FoundYou);
    EXPECT_EQ(g.w.narei.mind.currentStandingActionType, StandingActionType::ThrowBook);
    EXPECT_FLOAT_EQ(g.her.timeBeforeNextStandingAction, 5.0f);
    // The field holds the time still to wait. The world starts it at 0, so the 15 can only come
    // from the throw.
    EXPECT_FLOAT_EQ(g.mood.timeSinceBookRejection, 15.0f);
}

}  // namespace

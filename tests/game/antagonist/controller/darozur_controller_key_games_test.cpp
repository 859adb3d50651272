// Her key games: teasing distances, the office rule, tricks, the waiting room, offers, the key struggle,
// asking for his key and the key gift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "darozur_controller_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/electricity.hpp"

namespace {

using controller_test::ControllerWorld;

// The tests read parameters such as TeasingKey, KeyTrickNumber and StealingKey, not clips, so one
// looping Idle state is enough. With no transitions, no trigger can move her out of it.
constexpr const char* kHerAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "TeasingKey", "type": "Bool"}, {"name": "KeyTrickNumber", "type": "Int"},
    {"name": "KeyTrickChange", "type": "Trigger"}, {"name": "KeyTakenOrDropped", "type": "Trigger"},
    {"name": "StealingKey", "type": "Bool"}, {"name": "TiredNareiEnd", "type": "Trigger"},
    {"name": "ComeHere", "type": "Trigger"}, {"name": "GiveKey", "type": "Trigger"},
    {"name": "GiveGiftTaken", "type": "Trigger"}, {"name": "Afraid", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

/// Her at the origin facing +z with a stolen key; the player ahead of her on +z, seen through his head
/// collider; a classroom to take the key to, far off to her left.
struct KeyWorld {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // those below are built from `w`.
    ControllerWorld w;
    DarozurController& her = w.narei.controller;
    PlayerController& you = w.you.controller;
    DarozurMoodController& mood = w.mood;
    engine::Animator& anim = w.narei.root.addComponent<engine::Animator>();
    AIRoomManager& rooms = w.tw.create("AIRoomManager").addComponent<AIRoomManager>();
    DoorAndKeyManager& keys = w.tw.create("DoorAndKeyManager").addComponent<DoorAndKeyManager>();
    AIRoom& room = w.tw.create("A1").addComponent<AIRoom>();
    engine::GameObject& stolen = w.tw.create("NormalKey");
    engine::GameObject& keyModel = w.tw.create("KeyObj");

    // Wires one classroom, a key she has already stolen and a head that she can see, then runs one
    // frame. Tests change the mood, the key or the distances afterwards.
    KeyWorld() {
        std::string error;
        anim.setController(engine::AnimatorController::fromJson(engine::Json::parse(kHerAnimator), error));
        her.anim = &anim;
        // The managers are reached through static `instance` pointers, so each KeyWorld points
        // them at its own objects and a test works with its own room.
        AIRoomManager::instance = &rooms;
        DoorAndKeyManager::instance = &keys;
        keys.roomManager = &rooms;
        keys.forestLevelMode = true;  // no key set-up of a level: the classroom stays open
        rooms.rooms.push_back(&room);
        room.roomName = "A1";
        room.roomPoint = &w.tw.create("A1Point").addComponent<Waypoint>();
        // She faces +z from the origin, so this point is behind her and to the left, about 21 m
        // away. A run to the room therefore leads away from a player standing on +z.
        room.roomPoint->transform().setPosition({-15.0f, 0.0f, -15.0f});
        room.pointTowards = &w.point("A1Towards", room.gameObject(), {});
        room.pointToDrag = &w.point("A1Drag", room.gameObject(), {});
        room.pointToDrag->setPosition({-14.0f, 0.0f, -14.0f});
        engine::GameObject& head = w.tw.create("head");
        head.transform().setParent(&w.you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        // The stolen key is out of the scene while she has it; `keyModel` is the one shown on her
        // hand.
        stolen.setActive(false);
        her.stolenKey = &stolen;
        // An ordinary room key, which she may offer back. The tests of the office rule change it
        // to 10, the exit key.
        her.stolenKeyId = 3;
        her.keyObj = &keyModel;
        her.helpingRoom = &room;
        w.tw.step();  // the first frames: her mood's tuning and her brain's first state are in place
        // Comes after the step, because that frame puts the mood's tuning in place and could
        // replace a value set earlier.
        mood.mercyTokens = 0;
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) w.tw.step();
    }
    AIState state() const { return w.narei.mind.currentState; }
    // Every frame here lasts 0.02 s, so 200 steps make 4 s. The step counts in the tests below are
    // chosen by the same rule.
    float seconds(int steps) const { return static_cast<float>(steps) * 0.02f; }
    // Moves him without turning him, so a test that needs another facing has to set his rotation
    // itself.
    void playerAt(float z) { w.you.root.transform().setPosition({0.0f, 0.0f, z}); }

    /// A wall across the line of sight between her and the player, centred on the ground point.
    void wallBetween(const engine::Vector3& centre) {
        // The box is 3 m high and raised by 1.5 m, so it spans from the ground to 3 m. It reaches
        // 3 m to each side of the centre and is 0.2 m thick.
        engine::GameObject& wall = w.tw.create("Wall");
        wall.transform().setPosition(centre + engine::Vector3{0.0f, 1.5f, 0.0f});
        wall.addComponent<engine::BoxCollider>().setSize({6.0f, 3.0f, 0.2f});
    }

    /// The pick-up copy in her hand; switching its renderer off is the player taking it.
    engine::MeshRenderer& giveCopy() {
        // Replaces both her gift and the renderer she watches, so call it again only when a new
        // copy is wanted. The object belongs to the test world, and the returned renderer starts
        // out enabled.
        engine::GameObject& copy = w.tw.create("pocketkey");
        engine::MeshRenderer& renderer = copy.addComponent<engine::MeshRenderer>();
        her.spawnedGift = &copy;
        her.keyRenderer = &renderer;
        return renderer;
    }

    // The sub-state is written after the activation, so that entering the tease cannot leave a
    // different one in place.
    void tease(TeaseKeyState start) {
        w.activate(AIState::TeasePlayerWithKey);
        w.narei.mind.teaseKeyState = start;
    }

    /// Puts her on the spot with her agent's destination there, so that she has arrived.
    void standAt(const engine::Vector3& p) {
        w.agent->warp(p);
        w.agent->setDestination(p);
    }
};

// -- teasing at a distance --

struct TeaseCase {
    // Her starting sub-state, his distance and what hides him on one side; the sub-state and
    // stance expected after `steps` frames on the other.
    std::string name;
    float distance;
    TeaseKeyState start;
    bool wall;
    bool locker;
    int steps;
    TeaseKeyState expected;
    /// She stands (agent stopped) at the end.
    bool stands;
};

class DarozurControllerTeaseDistanceTest : public ::testing::TestWithParam<TeaseCase> {};

// Her main state must stay TeasePlayerWithKey throughout; what changes with distance and sight is
// the sub-state and whether her agent is stopped.
TEST_P(DarozurControllerTeaseDistanceTest, HerTeaseFollowsHisDistanceAndSight) {
    const TeaseCase& c = GetParam();
    KeyWorld k;
    k.playerAt(c.distance);
    // At z = 3 the wall stands between her at the origin and him at z = 7.
    if (c.wall) k.wallBetween({0.0f, 0.0f, 3.0f});
    k.you.isInLocker = c.locker;
    k.tease(c.start);
    k.steps(c.steps);
    EXPECT_EQ(k.state(), AIState::TeasePlayerWithKey);
    EXPECT_EQ(k.w.narei.mind.teaseKeyState, c.expected);
    EXPECT_EQ(k.w.agent->isStopped(), c.stands);
}

// The step counts carry meaning. Dangling needs half a second of sight, so that row runs 30 steps,
// 0.6 s. Running off from 5 m has to happen in the very first frame, so that row runs one.
INSTANTIATE_TEST_SUITE_P(
    Distances, DarozurControllerTeaseDistanceTest,
    ::testing::Values(
        TeaseCase{"ElevenMetresRunsToHim", 11.0f, TeaseKeyState::TeasingAtPlace, false, false, 3, TeaseKeyState::RunToPlayer, false},
        TeaseCase{"SevenUnseenFollowsRoundTheWall", 7.0f, TeaseKeyState::TeasingAtPlace, true, false, 3,
                  TeaseKeyState::HaveWallBetween, false},
        TeaseCase{"SevenSeenHalfASecondDangles", 7.0f, TeaseKeyState::RunAwayFromPlayer, false, false, 30,
                  TeaseKeyState::TeasingAtPlace, true},
        TeaseCase{"FiveWhileDanglingRunsOff", 5.0f, TeaseKeyState::TeasingAtPlace, false, false, 1,
                  TeaseKeyState::RunAwayFromPlayer, false},
        TeaseCase{"FiveInALockerStands", 5.0f, TeaseKeyState::TeasingAtPlace, false, true, 5, TeaseKeyState::TeasingAtPlace, true}),
    [](const ::testing::TestParamInfo<TeaseCase>& info) { return info.param.name; });

// Counterpart of the half-second row above: 20 steps are 0.4 s, so `followUpTimer`, which adds up
// the time she sees him, has not reached 0.5 and the dangling has not begun.
TEST(DarozurControllerKeyGamesTest, SeenForLessThanHalfASecondSheKeepsGoing) {
    KeyWorld k;
    k.playerAt(7.0f);
    k.tease(TeaseKeyState::RunAwayFromPlayer);
    k.steps(20);
    EXPECT_EQ(k.w.narei.mind.teaseKeyState, TeaseKeyState::RunAwayFromPlayer);
    EXPECT_LT(k.her.followUpTimer, 0.5f);
    EXPECT_FALSE(k.anim.getBool("TeasingKey"));
}

TEST(DarozurControllerKeyGamesTest, CaughtCloseSheRunsToTheRoomWithTheKeyOnHerHand) {
    KeyWorld k;
    k.playerAt(5.0f);
    // Raised first, so that the false read later shows that she lowered it; an untouched parameter
    // would be false anyway.
    k.anim.setBool("TeasingKey", true);
    k.tease(TeaseKeyState::TeasingAtPlace);
    k.steps(1);
    EXPECT_TRUE(k.keyModel.activeSelf());
    EXPECT_FALSE(k.anim.getBool("TeasingKey"));
    // With a stopping distance of zero she goes right up to the room's point and does not halt
    // short of it.
    EXPECT_FLOAT_EQ(k.w.agent->stoppingDistance(), 0.0f);
    // Half a metre of tolerance allows for a destination placed on the nav mesh near the point.
    EXPECT_LT(engine::Vector3::distance(k.w.agent->destination(), k.room.roomPoint->transform().position()), 0.5f);
}

TEST(DarozurControllerKeyGamesTest, WithoutAKeySheGoesBackToHim) {
    KeyWorld k;
    // Cleared after the world is built, because KeyWorld always hands her a key.
    k.her.stolenKey = {};
    k.playerAt(7.0f);
    k.tease(TeaseKeyState::TeasingAtPlace);
    k.steps(1);
    EXPECT_EQ(k.state(), AIState::FoundYou);
}

// -- the give-up test and the office rule --

struct GiveUpCase {
    std::string name;
    // Turns on the whole combination at once: key 10, the Rovedov persona, four keys unlocked and
    // no anger. Otherwise she holds room key 3.
    bool exitKeyUnderOfficeRule;
    AIState expected;
};

class DarozurControllerTeaseGiveUpTest : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(DarozurControllerTeaseGiveUpTest, AfterFiftySecondsSheOffersTheKeyButNeverTheExitKey) {
    KeyWorld k;
    if (GetParam().exitKeyUnderOfficeRule) {
        k.her.stolenKeyId = 10;
        k.mood.nareiState = NareiState::Rovedov;
        k.mood.numberOfKeysUnlocked = 4;
        k.mood.angerLevel = 0;
    }
    k.playerAt(7.0f);
    // Starts with the half second of sight already served, so the single step below is spent on
    // the give-up test and not on getting ready to dangle.
    k.her.followUpTimer = 0.5f;
    k.tease(TeaseKeyState::TeasingAtPlace);
    // One second past the fifty, and written after `tease` so that entering the state cannot wipe
    // it.
    k.mood.timeSinceKeyTeaseMode = 51.0f;
    k.steps(1);
    EXPECT_EQ(k.state(), GetParam().expected);
    if (GetParam().exitKeyUnderOfficeRule) {
        // Without a restart the clock would read about 51.02 after this one step, so a value below
        // 1 can only come from a reset.
        EXPECT_LT(k.mood.timeSinceKeyTeaseMode, 1.0f) << "the tease clock starts over";
    }
}

INSTANTIATE_TEST_SUITE_P(OfficeRule, DarozurControllerTeaseGiveUpTest,
                         ::testing::Values(GiveUpCase{"ARoomKeyIsOffered", false, AIState::OffersKeyBack},
                                           GiveUpCase{"TheExitKeyIsKept", true, AIState::TeasePlayerWithKey}),
                         [](const ::testing::TestParamInfo<GiveUpCase>& info) { return info.param.name; });

TEST(DarozurControllerKeyGamesTest, TheExitKeyUnderTheOfficeRuleLeadsToTheExitPoint) {
    KeyWorld k;
    engine::Transform& exit = k.w.point("ExitRoomPoint", k.room.gameObject(), {});
    // Parented to the room but then given a world position about 27 m from the classroom's own
    // point. The half-metre check at the end can therefore not pass if she heads for the
    // classroom.
    exit.setPosition({12.0f, 0.0f, -12.0f});
    k.keys.exitRoomPoint = &exit;
    k.her.stolenKeyId = 10;
    k.mood.nareiState = NareiState::Rovedov;
    k.mood.numberOfKeysUnlocked = 4;
    k.mood.angerLevel = 0;
    k.w.activate(AIState::FoundYou);
    k.her.TeaseTheKeyForPlayer();
    EXPECT_EQ(k.state(), AIState::TeasePlayerWithKey);
    EXPECT_LT(engine::Vector3::distance(k.w.agent->destination(), exit.position()), 0.5f);
}

TEST(DarozurControllerKeyGamesTest, NoRoomToHideTheKeyLeavesHerStateAlone) {
    KeyWorld k;
    // The world has just this one room, so locking it leaves her nowhere to take the key.
    // TeaseTheKeyForPlayer must then return without touching her state.
    k.room.isLockedRoom = true;
    k.w.activate(AIState::FoundYou);
    k.her.TeaseTheKeyForPlayer();
    EXPECT_EQ(k.state(), AIState::FoundYou);
}

// -- key tricks --

TEST(DarozurControllerKeyGamesTest, EachTrickLengthensTheClocksAndMovesTheKeyToANewHand) {
    KeyWorld k;
    // Her tricks are drawn at random; seeding makes the twelve draws the same on each run.
    engine::Random::initState(7);
    k.w.activate(AIState::OffersKeyBack);
    k.mood.nareiState = NareiState::Rovedov;
    for (int i = 0; i < 12; ++i) {
        // Both values are read before the switch, because the new trick has to differ from the
        // current one and from the one before it.
        const float current = k.her.currentTrick;
        const float previous = k.her.prevTrick;
        const float offerClock = k.mood.timeSinceOfferKey;
        k.her.SwitchKeyPositionRandom();
        // Checked before the step, while the clock has grown only by the 3 s that the trick adds;
        // a frame could add its own time.
        EXPECT_FLOAT_EQ(k.mood.timeSinceOfferKey - offerClock, 3.0f);
        k.w.tw.step();
        EXPECT_NE(k.her.currentTrick, current) << "trick " << i;
        EXPECT_NE(k.her.currentTrick, previous) << "trick " << i;
        // The history moves along by one: with current 2 and previous 1, the next trick is neither
        // 1 nor 2, and `prevTrick` becomes 2.
        EXPECT_FLOAT_EQ(k.her.prevTrick, current);
        EXPECT_EQ(k.anim.getInt("KeyTrickNumber"), static_cast<int>(k.her.currentTrick));
    }
}

// `where` is her state when he reaches for the key; `persona` and `acting` together decide whether
// her hostility is real.
struct TrickKillCase {
    std::string name;
    AIState where;
    NareiState persona;
    bool acting;
    bool bunny;
    bool kills;
};

class DarozurControllerTrickKillTest : public ::testing::TestWithParam<TrickKillCase> {};

TEST_P(DarozurControllerTrickKillTest, OnlyTheTrulyHostileKillsForAReachInTheWaitingRoomOrAsTheBunny) {
    const TrickKillCase& c = GetParam();
    KeyWorld k;
    // He stands within arm's reach, so distance is not what spares him in the rows that expect no
    // kill.
    k.playerAt(1.5f);
    k.w.activate(c.where);
    k.mood.nareiState = c.persona;
    k.mood.isActing = c.acting;
    k.her.yangirebunny = c.bunny;
    k.her.SwitchKeyPositionRandom();
    k.w.tw.step();
    // Compares two booleans, so one line serves both outcomes. A row that expects no kill accepts
    // any other state, and the message prints which one it was.
    EXPECT_EQ(k.state() == AIState::KillFromFront, c.kills) << "state " << static_cast<int>(k.state());
}

// Read the rows as pairs that differ in one thing: acting or sweet against hostile in the waiting
// room, and bunny against no bunny while teasing. Only the hostile one in the room and the bunny
// kill.
INSTANTIATE_TEST_SUITE_P(
    Persona, DarozurControllerTrickKillTest,
    ::testing::Values(
        TrickKillCase{"HostileInTheWaitingRoom", AIState::WaitForPlayerToComeInside, NareiState::Yangire, false, false, true},
        TrickKillCase{"ActingInTheWaitingRoom", AIState::WaitForPlayerToComeInside, NareiState::Yangire, true, false, false},
        TrickKillCase{"SweetInTheWaitingRoom", AIState::WaitForPlayerToComeInside, NareiState::Rovedov, false, false, false},
        TrickKillCase{"HostileTeasing", AIState::TeasePlayerWithKey, NareiState::Yangire, false, false, false},
        TrickKillCase{"BunnyTeasing", AIState::TeasePlayerWithKey, NareiState::Yangire, false, true, true}),
    [](const ::testing::TestParamInfo<TrickKillCase>& info) { return info.param.name; });

// -- the waiting room --

struct WaitingRoomWorld : KeyWorld {
    // Initialised after the KeyWorld base is complete, which is why giveCopy can already use `w`
    // and `her`.
    engine::MeshRenderer& copy;
    explicit WaitingRoomWorld(bool seen) : copy(giveCopy()) {
        const engine::Vector3 spot = room.pointToDrag->position();
        // Her own method runs first, then standAt moves her straight to the spot, so no test has
        // to wait for the walk.
        her.GoToTeasingWaitSpotInRoom();
        standAt(spot);
        // Her at the spot facing +z, the player 3 m ahead of her, behind a wall when unseen.
        w.narei.root.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));
        w.you.root.transform().setPosition(spot + engine::Vector3{0.0f, 0.0f, 3.0f});
        // The spot is at z = -14 and he is at z = -11, so the wall goes to z = -12.5, halfway
        // between them.
        if (!seen) wallBetween(spot + engine::Vector3{0.0f, 0.0f, 1.5f});
        // Activated last, when both are placed and the wall stands, so her clocks start with the
        // intended view.
        w.activate(AIState::WaitForPlayerToComeInside);
    }
};

TEST(DarozurControllerKeyGamesTest, FourSecondsOutOfHerSightEndTheWaitWithAChase) {
    WaitingRoomWorld k(false);
    k.her.lastTimeDetected = 0.0f;  // she saw him come in: 4 s later she still knows where he went
    // Counts the steps she stays in the wait. The loop's limit of 400 steps, 8 s, ends the test
    // even if she never gives up.
    int waited = 0;
    // Step by step: the step that gives up is the one to look at, before her hub moves on.
    for (; waited < 400 && k.state() == AIState::WaitForPlayerToComeInside; ++waited) k.w.physicsStep();
    // The tolerance admits 195 to 205 steps around the expected 200.
    EXPECT_NEAR(k.seconds(waited), 4.0f, 0.1f);
    EXPECT_EQ(k.state(), AIState::FoundYou);
    // Giving up the wait also gives up the key: she chases him without one.
    EXPECT_EQ(k.her.stolenKey.get(), nullptr);
    EXPECT_FLOAT_EQ(k.mood.canStealKeyFromPlayer, 0.0f) << "no steal cooldown on the chase";
}

TEST(DarozurControllerKeyGamesTest, TwentySecondsInHerSightWithoutTakingItEndWithADialogue) {
    WaitingRoomWorld k(true);
    // Turned towards him in advance, so he is in her view from the start and the out-of-sight
    // countdown has no reason to run.
    k.her.RotateTowardsObject(k.w.you.root.transform().position());
    // 990 steps are 19.8 s, just short of the limit; the 20 further steps bring the total to 20.2
    // s. The two checks thus enclose the twenty seconds.
    k.steps(990);
    EXPECT_EQ(k.state(), AIState::WaitForPlayerToComeInside);
    // This countdown is still at its full 4 s after almost twenty seconds, whereas the wall test
    // above lets it run out.
    EXPECT_FLOAT_EQ(k.her.timeBeforeAIStartsToAttract, 4.0f) << "she keeps seeing him";
    k.steps(20);
    EXPECT_EQ(k.state(), AIState::Dialogue);
    // FoundYou is remembered as the state from before the talk. Unlike the chase after four
    // seconds, this ending does start the steal cooldown.
    EXPECT_EQ(k.w.narei.mind.stateBeforeDialogue, AIState::FoundYou);
    EXPECT_GT(k.mood.canStealKeyFromPlayer, 0.0f);
}

struct TakenCase {
    std::string name;
    bool acting;
    AIState expected;
};

class DarozurControllerWaitingRoomTakenTest : public ::testing::TestWithParam<TakenCase> {};

// Both rows use the Rovedov persona, so the act alone decides between a laugh and a kill. Either
// way her key, the copy and the model on her hand must be gone.
TEST_P(DarozurControllerWaitingRoomTakenTest, TakingTheKeyFromAnActKillsHim) {
    WaitingRoomWorld k(true);
    k.mood.isActing = GetParam().acting;
    k.mood.nareiState = NareiState::Rovedov;
    // Two frames with the copy still visible, so that its disappearance is a change she notices
    // while waiting.
    k.steps(2);
    k.copy.setEnabled(false);
    k.steps(1);
    EXPECT_EQ(k.state(), GetParam().expected);
    EXPECT_EQ(k.her.stolenKey.get(), nullptr);
    EXPECT_EQ(k.her.spawnedGift.get(), nullptr);
    EXPECT_FALSE(k.keyModel.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Taken, DarozurControllerWaitingRoomTakenTest,
                         ::testing::Values(TakenCase{"SweetLaughsIt", false, AIState::Dialogue},
                                           TakenCase{"ActingKills", true, AIState::KillFromFront}),
                         [](const ::testing::TestParamInfo<TakenCase>& info) { return info.param.name; });

// -- offers, real and fake --

class DarozurControllerOfferTakenTest : public ::testing::TestWithParam<AIState> {};

// Real and fake offers share one body, because taking the copy must have the same result in both.
TEST_P(DarozurControllerOfferTakenTest, TakingTheOfferedCopySetsTheRequestAndStealTimers) {
    KeyWorld k;
    k.playerAt(3.0f);
    engine::MeshRenderer& copy = k.giveCopy();
    k.w.activate(GetParam());
    k.steps(2);
    // Makes sure that the offer is still open, so the dialogue below comes from the taking and not
    // from the offer ending by itself.
    EXPECT_EQ(k.state(), GetParam());
    copy.setEnabled(false);
    k.steps(1);
    EXPECT_EQ(k.state(), AIState::Dialogue);
    // The tolerance of 0.05 s covers two frames of countdown.
    EXPECT_NEAR(k.mood.giveMeKeyTimer, 15.0f, 0.05f) << "set, then counted down by her mood";
    EXPECT_NEAR(k.mood.canStealKeyFromPlayer, 20.0f, 0.05f);
    EXPECT_EQ(k.her.stolenKey.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Offers, DarozurControllerOfferTakenTest,
                         ::testing::Values(AIState::OffersKeyBack, AIState::FakeOfferKey),
                         [](const ::testing::TestParamInfo<AIState>& info) {
                             // The parameter is a bare enum, so the test's readable name has to be
                             // made here.
                             return info.param == AIState::OffersKeyBack ? std::string("Real") : std::string("Fake");
                         });

TEST(DarozurControllerKeyGamesTest, AFakeOfferTurnsIntoTeasingAfterTenSeconds) {
    KeyWorld k;
    k.playerAt(3.0f);
    k.giveCopy();
    k.w.activate(AIState::FoundYou);
    k.her.OfferKeyWithFake();
    EXPECT_EQ(k.state(), AIState::FakeOfferKey);
    // 490 steps are 9.8 s and the offer still stands; after 20 more, at 10.2 s, it has turned into
    // teasing.
    k.steps(490);
    EXPECT_EQ(k.state(), AIState::FakeOfferKey);
    k.steps(20);
    EXPECT_EQ(k.state(), AIState::TeasePlayerWithKey) << "offer clock " << k.mood.timeSinceOfferKey;
}

TEST(DarozurControllerKeyGamesTest, ARealOfferRenamesTheCopySoHisReachTakesIt) {
    KeyWorld k;
    k.playerAt(3.0f);
    k.giveCopy();
    k.her.OffersKeyBack();
    EXPECT_EQ(k.state(), AIState::OffersKeyBack);
    // giveCopy named the object "pocketkey", so this name can only come from the offer. No frame
    // runs in between: the renaming happens inside the call.
    EXPECT_EQ(k.her.spawnedGift->name(), "NormalKey");
    EXPECT_TRUE(k.anim.getBool("TeasingKey"));
}

// -- the key struggle --

/// The player 2.5 m ahead of her facing her, his front spot 0.7 m in front of him, a character collider.
struct StruggleWorld : KeyWorld {
    // A child of his root: with him at z = 2.5 and facing her, 0.7 m in front of him is z = 1.8,
    // which is where she has to walk.
    engine::GameObject& front = w.tw.create("FrontSpot");
    engine::CharacterController& body = w.you.root.addComponent<engine::CharacterController>();

    StruggleWorld() {
        playerAt(2.5f);
        front.transform().setParent(&w.you.root.transform(), false);
        front.transform().setLocalPosition({0.0f, 0.0f, 0.7f});
        // All three spots are the same object, so whichever one she picks leads to the same place.
        you.frontSpotnew = &front;
        you.frontSpotnew2 = &front;
        you.frontSpot = &front;
        you.controller = &body;
        w.activate(AIState::FoundYou);
    }

    /// Starts the struggle and runs until the hold has begun.
    void startHold() {
        // `attacked` is the sign that the hold has begun. A failed ASSERT returns from this helper
        // only, so the calling test carries on after it.
        her.GoOnAndStealKey();
        ASSERT_EQ(state(), AIState::StealKeyFromHand);
        // At most 300 steps, 6 s, for a walk of about 1.8 m.
        for (int i = 0; i < 300 && !you.attacked; ++i) w.tw.step();
        ASSERT_TRUE(you.attacked) << "she reached his front spot and took hold";
        // Her agent is off during the hold, which is why the tests later check that it is on
        // again.
        ASSERT_FALSE(w.agent->enabled());
    }
};

// `tired` selects the longer hold; `waitsBeforeFree` counts the wait at which his freedom is
// noticed.
struct StruggleCase {
    std::string name;
    bool tired;
    /// Waits of the hold that pass before he breaks free.
    int waitsBeforeFree;
    bool heWins;
};

class DarozurControllerStruggleTest : public ::testing::TestWithParam<StruggleCase> {};

TEST_P(DarozurControllerStruggleTest, BreakingFreeBeforeTheLastWaitDropsHerKeyAndKnocksHerDown) {
    const StruggleCase& c = GetParam();
    StruggleWorld s;
    // Set before the struggle starts, because GoOnAndStealKey replaces this state with
    // StealKeyFromHand. Set later, it would come after the start of the hold.
    if (c.tired) s.w.narei.mind.currentState = AIState::TiredNarei;
    s.startHold();
    // One frame per wait of 0.01 s at this frame time; the freeing is seen at the next wait.
    s.steps(c.waitsBeforeFree - 1);
    // Clearing the flag is how he breaks free. For 49 waits, 48 have run by now and the step below
    // is the forty-ninth, which sees it.
    s.you.attacked = false;
    s.steps(1);
    // These four hold whoever wins: the sequence is over, his tag is released, her agent is back
    // and the animation flag is down.
    EXPECT_FALSE(s.her.isSequenceRunning("stealingKey"));
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.w.agent->enabled());
    EXPECT_FALSE(s.anim.getBool("StealingKey"));
    if (c.heWins) {
        EXPECT_EQ(s.state(), AIState::GetsPushedDown);
        EXPECT_TRUE(s.you.controllable);
    } else {
        EXPECT_EQ(s.state(), AIState::KickOnTheGuts) << "no key in his hand: the gut kick";
        // The kick is to be followed by teasing, so that state is stored as the previous one.
        EXPECT_EQ(s.w.narei.mind.prevState, AIState::TeasePlayerWithKey);
    }
}

// Each pair sits on both sides of a limit. With 50 waits he still wins at the 49th and loses at
// the 50th; tired, she needs 80, so 79 is his and 80 is hers.
INSTANTIATE_TEST_SUITE_P(Length, DarozurControllerStruggleTest,
                         ::testing::Values(StruggleCase{"FreeAtTheFortyNinthWait", false, 49, true},
                                           StruggleCase{"TheFiftiethWaitIsHers", false, 50, false},
                                           StruggleCase{"TiredFreeAtTheSeventyNinthWait", true, 79, true},
                                           StruggleCase{"TiredTheEightiethWaitIsHers", true, 80, false}),
                         [](const ::testing::TestParamInfo<StruggleCase>& info) { return info.param.name; });

TEST(DarozurControllerKeyGamesTest, HerWinWithAKeyInHisHandPushesHimDownToTakeIt) {
    StruggleWorld s;
    // The key in his hand is the only difference from her win in the table above, and it turns the
    // gut kick into a push with steal mode on.
    s.you.hasKeyInHand = true;
    s.startHold();
    // Fifty steps use up the whole hold of an untired struggle, and `attacked` is never cleared,
    // so she wins.
    s.steps(50);
    EXPECT_EQ(s.state(), AIState::PushPlayerDown);
    EXPECT_TRUE(s.mood.activateStealMode);
}

TEST(DarozurControllerKeyGamesTest, AnUnreachableFrontSpotIsAPathErrorThatFreesHim) {
    StruggleWorld s;
    // He looks away from her, so only her walk finds his front spot (off the floor) unreachable.
    s.w.you.root.transform().setRotation(engine::Quaternion::euler(0.0f, 0.0f, 0.0f));
    // He now faces +z from z = 2.5, so a local z of -45 puts the spot at z = -42.5.
    s.front.transform().setLocalPosition({0.0f, 0.0f, -45.0f});
    // A state other than the usual FoundYou, so that the check below shows she kept the one she
    // had.
    s.w.narei.mind.currentState = AIState::Attacking;
    // Clears earlier messages, so that the path error found below must come from this call.
    s.w.tw.clearLog();
    s.her.GoOnAndStealKey();
    EXPECT_EQ(s.state(), AIState::Attacking) << "she keeps her state";
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_FALSE(s.her.isSequenceRunning("stealingKey"));
    EXPECT_TRUE(s.w.tw.logContains("error in pathfinding"));
}

TEST(DarozurControllerKeyGamesTest, AHitDuringTheHoldLetsHimGo) {
    StruggleWorld s;
    s.startHold();
    // Ten of the fifty waits: the hit falls well inside the hold.
    s.steps(10);
    s.her.ScratchMe();
    // Checked with no frame in between, so the hit itself must end the sequence, release him and
    // switch her agent on. His control is checked only after two more frames.
    EXPECT_FALSE(s.her.isSequenceRunning("stealingKey"));
    EXPECT_FALSE(s.you.attacked);
    EXPECT_FALSE(s.w.you.tag.InAction());
    EXPECT_TRUE(s.w.agent->enabled());
    EXPECT_EQ(s.state(), AIState::FoundYou) << "she is out of the struggle's state";
    s.steps(2);
    EXPECT_TRUE(s.you.controllable);
}

// -- asking for his key --

struct AskCase {
    std::string name;
    float distance;
    int steps;
    AIState expected;
    bool stealMode;
    // The test starts her anger at zero, so the amount added is also the level expected at the
    // end.
    int angerAdded;
};

class DarozurControllerGiveMeKeyTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(DarozurControllerGiveMeKeyTest, HerRequestEndsInAnAttackThatStealsOrIsAngry) {
    const AskCase& c = GetParam();
    KeyWorld k;
    // She asks for his key here while holding none herself.
    k.her.stolenKey = {};
    k.playerAt(c.distance);
    k.mood.angerLevel = 0;
    k.w.activate(AIState::FoundYou);
    k.her.GiveMeKey();
    k.steps(c.steps);
    EXPECT_EQ(k.state(), c.expected);
    // Rows that still wait end here; their `stealMode` and `angerAdded` are not looked at.
    if (c.expected != AIState::Attacking) return;
    EXPECT_EQ(k.mood.activateStealMode, c.stealMode);
    EXPECT_TRUE(k.mood.canSlideAttack);
    EXPECT_EQ(k.mood.angerLevel, c.angerAdded);
}

// The steps enclose two limits: 40 and 60 are 0.8 s and 1.2 s around the first second, 490 and 510
// are 9.8 s and 10.2 s around the ten. Refusal by distance or by time adds one anger; the forced
// steal adds none.
INSTANTIATE_TEST_SUITE_P(Request, DarozurControllerGiveMeKeyTest,
                         ::testing::Values(AskCase{"CloseInTheFirstSecondWaits", 2.0f, 40, AIState::GiveMeKey, false, 0},
                                           AskCase{"CloseAfterASecondIsAForcedSteal", 2.0f, 60, AIState::Attacking, true, 0},
                                           AskCase{"FarAfterASecondRefuses", 7.0f, 60, AIState::Attacking, false, 1},
                                           AskCase{"BetweenWaitsTheTenSeconds", 4.0f, 490, AIState::GiveMeKey, false, 0},
                                           AskCase{"TenSecondsRunOut", 4.0f, 510, AIState::Attacking, false, 1}),
                         [](const ::testing::TestParamInfo<AskCase>& info) { return info.param.name; });

// One field for each gate that IfCanAskKey looks at, and the answer expected from it.
struct CanAskCase {
    std::string name;
    bool canSteal;
    float cooldown;
    int keyInHand;
    bool inInfirmary;
    bool book;
    int pages;
    bool expected;
};

class DarozurControllerIfCanAskKeyTest : public ::testing::TestWithParam<CanAskCase> {};

TEST_P(DarozurControllerIfCanAskKeyTest, SheAsksOnlyWhenFreeToAndNotForTheRegistryKeyOrInTheInfirmary) {
    const CanAskCase& c = GetParam();
    KeyWorld k;
    AIRoom& infirmary = k.w.tw.create("Infirmary").addComponent<AIRoom>();
    k.rooms.infirmaryRoom = &infirmary;
    k.mood.canStealKeyFromHand = c.canSteal;
    k.mood.canStealKeyFromPlayer = c.cooldown;
    k.you.currentKeyIdInHand = c.keyInHand;
    // A null room means that he is not in the infirmary; the other branch makes his room the very
    // object the manager knows as the infirmary.
    k.you.currentRoom = c.inInfirmary ? &infirmary : nullptr;
    k.you.hasBookInHand = c.book;
    ZEMT_GameManager::instance->numberOfPagesCollected = c.pages;
    // The total is the same in each row, so 8 collected pages leave the book unfinished and 9
    // complete it.
    ZEMT_GameManager::instance->totalNumberOfPagesCollected = 9;
    // Asked directly without running a frame, so the cooldown is still exactly the value set
    // above.
    EXPECT_EQ(k.her.IfCanAskKey(), c.expected);
}

// FreeToAsk is the base row. Each later row closes one gate, except the unfinished book, which
// must still let her ask.
INSTANTIATE_TEST_SUITE_P(Gates, DarozurControllerIfCanAskKeyTest,
                         ::testing::Values(CanAskCase{"FreeToAsk", true, 0.0f, 3, false, false, 0, true},
                                           CanAskCase{"StealingSwitchedOff", false, 0.0f, 3, false, false, 0, false},
                                           CanAskCase{"StealCooldownRuns", true, 5.0f, 3, false, false, 0, false},
                                           CanAskCase{"TheRegistryKey", true, 0.0f, 11, false, false, 0, false},
                                           CanAskCase{"InTheInfirmary", true, 0.0f, 3, true, false, 0, false},
                                           CanAskCase{"BookWithPagesMissing", true, 0.0f, 3, false, true, 8, true},
                                           CanAskCase{"BookComplete", true, 0.0f, 3, false, true, 9, false}),
                         [](const ::testing::TestParamInfo<CanAskCase>& info) { return info.param.name; });

// -- the key gift --

struct GiftCase {
    std::string name;
    bool powered;
    AIState expected;
};

class DarozurControllerKeyGiftTest : public ::testing::TestWithParam<GiftCase> {};

TEST_P(DarozurControllerKeyGiftTest, HisReachInTheDarkIsTakenForAnAttack) {
    KeyWorld k;
    Electricity& power = k.w.tw.create("Electricity").addComponent<Electricity>();
    k.keys.electricity = &power;
    // The new component gets its first frame before `isPoweredOn` is written, so its start-up
    // cannot overwrite the row's value.
    k.w.tw.step();
    power.isPoweredOn = GetParam().powered;
    k.playerAt(2.0f);
    k.mood.nareiState = NareiState::Rovedov;
    // With the power on, this is also the state she must return to once the gift is taken.
    k.w.activate(AIState::TalkInPlace);
    k.her.GiveKeyToSenpai();
    EXPECT_EQ(k.state(), AIState::GiveKeyToPlayer);
    // 14 steps are 0.28 s, just past the 0.25 s after which the key comes out.
    k.steps(14);
    EXPECT_FLOAT_EQ(k.her.timeBeforeGiftApears, 12.0f) << "the key came out after 0.25 s";
    // Given only now, so that the copy she watches is the test's own and not one set up while the
    // key came out.
    engine::MeshRenderer& copy = k.giveCopy();
    copy.setEnabled(false);
    // One frame is enough for her to notice the taken copy and to judge it by the power.
    k.steps(1);
    EXPECT_EQ(k.state(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Power, DarozurControllerKeyGiftTest,
                         ::testing::Values(GiftCase{"PoweredHandsItOver", true, AIState::TalkInPlace},
                                           GiftCase{"DarkPushAlert", false, AIState::Attacking}),
                         [](const ::testing::TestParamInfo<GiftCase>& info) { return info.param.name; });

}  // namespace

/*
 * Takes the player out of normal play by knock-downs, drugged sleep, kidnapping and death, and
 * checks which flags change and which sequences start. KnockWorld prepares a standing,
 * controllable player with a book, and addAntagonist() supplies an attacker where a test wants
 * one. Sequences are looked up by name, on the player controller for the knock itself and on w.rig
 * for the fall, sleep and kidnap animations. Tests that assert without stepping show that the
 * effect happens inside the call; the others step frames up to or past a known delay.
 */
#include <gtest/gtest.h>
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/presentation/sound_manager.hpp"

#include <functional>
#include <string>

#include "engine/render/camera.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object.hpp"
#include "player_fixture.hpp"

using player_test::PlayerWorld;

namespace {

/// The player rig with a main camera, the hub and the game data; frames are physics steps of 0.02 s.
struct KnockWorld {
    // Has to come first: the members below are created in its world.
    PlayerWorld w;
    engine::GameObject& cameraObject = w.tw.create("MainCamera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    ZEMT_GameManager& hub = w.tw.create("Hub").addComponent<ZEMT_GameManager>();
    engine::GameObject& book = w.tw.create("Book");

    // The order matters: the camera tag and the hub's Player are in place before the first frames
    // run in settle(), and control is granted after the last step, so no start-up frame can take
    // it away again.
    KnockWorld() {
        cameraObject.setTag("MainCamera");
        hub.Player = &w.player;
        w.wire();
        w.settle();
        // Out of the start chair, which otherwise holds the player still.
        w.pc.boundedInChair = false;
        w.tw.step(1);
        w.pc.controllable = true;
        w.pc.bookObj = &book;
    }

    // Makes a bare attacker: a controller with a detection tag, known to the player through
    // darozurController. Mood, playerChar and position are left alone, so a test that needs her to
    // deal damage fills them in itself.
    DarozurController& addAntagonist() {
        engine::GameObject& her = w.tw.create("Darozur");
        DarozurController& darozur = her.addComponent<DarozurController>();
        darozur.myDetectionTag = &her.addComponent<NPCDetectionTag>();
        darozur.myDetectionTag->type = NPCType::Rovedov;
        w.pc.darozurController = &darozur;
        return darozur;
    }

    // Reads the world's whole log, so errors raised while the rig was being set up count as well.
    int errors() const { return w.tw.logCount(engine::LogLevel::Error); }
};

// -- knock-downs --

struct KnockCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // A callable, because the three knocks have different signatures; only the push takes the
    // attacker as an argument.
    std::function<void(PlayerController&, NPCDetectionTag*)> knock;
    // The sequence this knock would start on the player controller.
    std::string sequence;
    bool keepsBook;
};

const KnockCase kKnocks[] = {
    {"PushedDown", [](PlayerController& pc, NPCDetectionTag* by) { pc.StartFallDown(by); }, "pushedDown", false},
    {"JumpedOn", [](PlayerController& pc, NPCDetectionTag*) { pc.GetJumpedOn(); }, "getJumpedOn", true},
    {"DropKicked", [](PlayerController& pc, NPCDetectionTag*) { pc.GetDropKicked(); }, "droppedKicked", false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KnockCase's namespace;
// failures then show the name in place of the raw bytes of the struct.
void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }

struct PlayerKnockDownTest : ::testing::TestWithParam<KnockCase> {};

TEST_P(PlayerKnockDownTest, KnocksTheStandingPlayerDownAndDropsTheBookUnlessJumpedOn) {
    const KnockCase& c = GetParam();
    KnockWorld h;
    DarozurController& her = h.addAntagonist();
    // Taken in hand first, so that a dropped book is a visible change and a kept one is not just a
    // book never held.
    h.w.pc.HoldBook();
    c.knock(h.w.pc, her.myDetectionTag.get());
    // 30 frames of 0.02 s are 0.6 s, by which time the fall must be under way but not over.
    h.w.tw.step(30);
    EXPECT_TRUE(h.w.pc.fellDown);
    EXPECT_FALSE(h.w.pc.controllable);
    EXPECT_EQ(h.w.pc.hasBookInHand, c.keepsBook);
    EXPECT_EQ(h.book.activeSelf(), c.keepsBook);
    EXPECT_TRUE(h.w.rig.isSequenceRunning("playFallDown"));
}

TEST_P(PlayerKnockDownTest, AKnockWhileDownStartsNoSecondFall) {
    const KnockCase& c = GetParam();
    KnockWorld h;
    DarozurController& her = h.addAntagonist();
    // Set by hand, so no earlier fall is running and any sequence found below could only come from
    // this knock.
    h.w.pc.fellDown = true;
    c.knock(h.w.pc, her.myDetectionTag.get());
    h.w.tw.step(1);
    // An unknown name also reads as not running, so the names in the table must be kept in step
    // with the controller. The control flag is a second witness: it is still true because the
    // refused knock never took it.
    EXPECT_FALSE(h.w.pc.isSequenceRunning(c.sequence));
    EXPECT_TRUE(h.w.pc.controllable);
}

// Two of the three callables ignore the tag they are given, so for those the target has to come
// from what the controller already knows, such as darozurController.
TEST_P(PlayerKnockDownTest, TheFallTurnsTowardTheAntagonistAndRunsWithNoAttackerAtAll) {
    const KnockCase& c = GetParam();
    {
        KnockWorld h;
        DarozurController& her = h.addAntagonist();
        c.knock(h.w.pc, her.myDetectionTag.get());
        EXPECT_EQ(h.w.pc.currentAttackingTarget.get(), her.myDetectionTag.get());
    }
    // A second world without addAntagonist(): the argument is null and darozurController was never
    // set, so the fall has nobody to turn to and must still run without logging an error.
    KnockWorld h;
    c.knock(h.w.pc, nullptr);
    h.w.tw.stepSeconds(1.0f);
    EXPECT_EQ(h.w.pc.currentAttackingTarget.get(), nullptr);
    EXPECT_TRUE(h.w.rig.isSequenceRunning("playFallDown"));
    EXPECT_EQ(h.errors(), 0) << h.w.tw.logText();
}

// Three knocks times three test bodies give nine tests.
INSTANTIATE_TEST_SUITE_P(Knocks, PlayerKnockDownTest, ::testing::ValuesIn(kKnocks),
                         [](const auto& info) { return info.param.name; });

// The kick and the collision with the door could each cost health. With 15 per swing, one hit
// leaves 100 - 15 = 85, and a second would leave 70.
TEST(PlayerKnockDownRecordTest, ADropKickIntoADoorDealsItsDamageOnce) {
    KnockWorld h;
    DarozurController& her = h.addAntagonist();
    DarozurMoodController& mood = her.gameObject().addComponent<DarozurMoodController>();
    mood.damagePerSwing = 15.0f;
    her.mood = &mood;
    her.playerChar = &h.w.pc;
    const engine::Vector3 at = h.w.player.transform().position();
    her.transform().setPosition(at + engine::Vector3(0, 0, 1.0f));  // in front: the fall keeps the door behind
    engine::GameObject& origin = h.w.tw.create("DoorRayOrigin");
    origin.transform().setParent(&h.w.player.transform(), false);
    // Moves the ray's start towards the player's back. The door's near face is 0.8 - 0.1 = 0.7
    // behind the centre, out of reach of a 0.5 ray from there, but only 0.25 from this point.
    origin.transform().setLocalPosition({0.0f, 0.0f, -0.45f});
    h.w.pc.doorDetectRayCastPoint = &origin.transform();
    h.w.pc.doorDetectMask = engine::Physics::kAllLayers;
    engine::GameObject& doorObject = h.w.box("door", at + engine::Vector3(0, 0, -0.8f), {2.0f, 2.0f, 0.2f});
    doorObject.addComponent<AIInteractibleObject>();
    // Gives the new box a frame in the world before the ray is cast at it.
    h.w.tw.step(1);
    // An ASSERT, as the rest means nothing without a door in reach. It also comes before the
    // static instance is set, so leaving here cannot strand that pointer.
    ASSERT_TRUE(h.w.pc.DetectSolid(0.5f, engine::Vector3::back())) << "the door is behind the player";

    engine::GameObject& directorObject = h.w.tw.create("SoundManager");
    SoundManager& director = directorObject.addComponent<SoundManager>();
    // Disabled before another frame runs; the test needs only its fields and the static instance.
    director.setEnabled(false);
    director.misc = &directorObject.addComponent<engine::AudioSource>();
    director.doorBreak = std::make_shared<engine::AudioClip>("doorBreak", 1.0f);
    SoundManager::instance = &director;
    // Forgets sounds played during set-up, so the count below starts with the kick.
    h.w.tw.world().system<engine::AudioSystem>().clearRecords();

    h.w.pc.GetDropKicked();
    // 150 frames are 3 s, enough to show a repeated door break or a late second hit.
    h.w.tw.step(150);
    int doorBreaks = 0;
    for (const auto& r : h.w.tw.world().system<engine::AudioSystem>().records()) doorBreaks += r.clip == "doorBreak" ? 1 : 0;
    EXPECT_EQ(doorBreaks, 1) << "the kick sends the player into the door once";
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f - mood.damagePerSwing) << "her kick lands once and the door adds no hit of its own";
    // The instance is static and would outlive the director, which goes away with this test's
    // world.
    SoundManager::instance = nullptr;
}

// The fall is refused while he is down, yet the attacker is still noted, and at once: no frame is
// stepped.
TEST(PlayerKnockDownRecordTest, APushWhileDownStillRecordsTheNewAttacker) {
    KnockWorld h;
    DarozurController& her = h.addAntagonist();
    h.w.pc.fellDown = true;
    h.w.pc.StartFallDown(her.myDetectionTag);
    EXPECT_EQ(h.w.pc.currentAttackingTarget.get(), her.myDetectionTag.get());
}

// -- sleep and kidnap hand-offs --

struct SleepCase {
    std::string name;
    DifficultyChosen difficulty;
    const char* sequence;
};

struct SleepHandOffTest : ::testing::TestWithParam<SleepCase> {};

TEST_P(SleepHandOffTest, TheDifficultyChoosesTheSleep) {
    const SleepCase& c = GetParam();
    KnockWorld h;
    h.data.difficultyChosen = c.difficulty;
    h.w.pc.HoldBook();
    h.w.pc.DropKeyAndGoToSleep();
    EXPECT_TRUE(h.w.pc.druggedToSleep);
    EXPECT_TRUE(h.w.pc.canBeKidnapped);
    EXPECT_FALSE(h.w.pc.hasBookInHand);
    EXPECT_TRUE(h.w.rig.isSequenceRunning(c.sequence));
    // Compared as a std::string, since comparing two const char pointers would compare addresses
    // and not text.
    const bool bad = std::string(c.sequence) == "playSleepAnimAndBadEnding";
    // Checked both ways: the bad ending must replace the plain sleep animation, not run beside it.
    EXPECT_EQ(h.w.rig.isSequenceRunning("playSleepAnim"), !bad);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, SleepHandOffTest,
    ::testing::Values(SleepCase{"Normal", DifficultyChosen::Normal, "playSleepAnim"},
                      SleepCase{"Easy", DifficultyChosen::Easy, "playSleepAnim"},
                      SleepCase{"Hard", DifficultyChosen::Hard, "playSleepAnimAndBadEnding"},
                      SleepCase{"Rovedov", DifficultyChosen::Rovedov, "playSleepAnimAndBadEnding"}),
    [](const auto& info) { return info.param.name; });

// Either hand-off sets canBeKidnapped when it succeeds, so one false flag at the end shows that
// both were refused.
TEST(SleepTest, ADeadPlayerIsNotHandedOver) {
    KnockWorld h;
    h.w.hm.isDead = true;
    h.w.pc.DropKeyAndGoToSleep();
    h.w.pc.DropKeyAndGetKidnapped();
    EXPECT_FALSE(h.w.pc.druggedToSleep);
    EXPECT_FALSE(h.w.pc.canBeKidnapped);
}

TEST(SleepTest, ASecondHandOffWhileAsleepIsRefused) {
    KnockWorld h;
    h.w.pc.DropKeyAndGoToSleep();
    h.w.tw.step(5);
    h.w.pc.DropKeyAndGoToSleep();
    // Exactly one message: the first call must not log it and the second must.
    EXPECT_EQ(h.w.count("already asleep"), 1);
}

TEST(SleepTest, FallingAsleepLockedInARoomUnjamsItsDoor) {
    KnockWorld h;
    AIRoom& room = h.w.tw.create("Room").addComponent<AIRoom>();
    engine::GameObject& doorObject = h.w.tw.create("door");
    AIInteractibleObject& spot = doorObject.addComponent<AIInteractibleObject>();
    DynamicObject& door = doorObject.addComponent<DynamicObject>();
    // The room reaches the lock in two hops, from its door list to the interactible and from there
    // to the DynamicObject, so both links have to be set.
    spot.dynamicObj = &door;
    room.door.push_back(&spot);
    h.w.pc.currentRoom = &room;

    door.isLocked = false;
    h.w.pc.DropKeyAndGoToSleep();
    EXPECT_TRUE(h.w.pc.druggedToSleep);
    EXPECT_FALSE(door.isLocked);
    // Woken by hand, because a second hand-off while asleep would be refused before it got to the
    // door.
    h.w.pc.druggedToSleep = false;
    door.isLocked = true;
    h.w.pc.DropKeyAndGoToSleep();
    EXPECT_TRUE(h.w.pc.druggedToSleep);
    EXPECT_EQ(h.w.tw.logCount(engine::LogLevel::Error), 0) << h.w.tw.logText();
}

TEST(KidnapTest, TheKidnapCuresAndHandsTheBodyToTheKidnapSequence) {
    KnockWorld h;
    // Both ailments are started first, otherwise the false flags below would prove nothing.
    h.w.pc.GetsDrugged();
    h.w.pc.StartBleeding();
    h.w.pc.DropKeyAndGetKidnapped();
    EXPECT_FALSE(h.w.pc.isDrugged);
    EXPECT_FALSE(h.w.pc.isBleeding);
    EXPECT_TRUE(h.w.pc.canBeKidnapped);
    EXPECT_TRUE(h.w.rig.isSequenceRunning("playKidnappedAnim"));
}

// -- revive --

struct ReviveWorld : KnockWorld {
    // The base constructor has already settled a living player. Death is then written directly
    // into the health fields, bleeding is started, and one frame lets the components see that
    // state.
    ReviveWorld() {
        w.hm.Health = 0.0f;
        w.hm.isDead = true;
        w.pc.StartBleeding();
        w.tw.step(1);
    }
};

TEST(ReviveTest, AGripReviveGivesFullHealthAtOnceAndStopsBleedingFourSecondsLater) {
    ReviveWorld h;
    // This flag selects the grip revive; the other revive test leaves it alone and gets the plain
    // one.
    h.w.pc.attacked = true;
    h.w.pc.Revived();
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
    EXPECT_FALSE(h.w.hm.isDead);
    EXPECT_FALSE(h.w.pc.attacked);
    EXPECT_TRUE(h.w.pc.inAction);
    EXPECT_TRUE(h.w.rig.isFollowingPlayerHead);
    // 3.9 s and then 4.1 s in total bracket the four-second delay, with 0.1 s to spare on either
    // side.
    h.w.tw.stepSeconds(3.9f);
    EXPECT_TRUE(h.w.pc.isBleeding);
    EXPECT_TRUE(h.w.pc.inAction);
    h.w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(h.w.pc.isBleeding);
    EXPECT_FALSE(h.w.pc.inAction);
    EXPECT_TRUE(h.w.pc.controllable);
}

TEST(ReviveTest, APlainReviveWaitsTwoSecondsAndLeavesBleedingAsItWas) {
    ReviveWorld h;
    h.w.pc.Revived();
    EXPECT_TRUE(h.w.pc.inAction);
    // Brackets the two-second delay in the same way, at 1.9 s and 2.1 s; until then he must stay
    // dead with no health.
    h.w.tw.stepSeconds(1.9f);
    EXPECT_TRUE(h.w.hm.isDead);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 0.0f);
    h.w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(h.w.hm.isDead);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
    EXPECT_FALSE(h.w.pc.inAction);
    EXPECT_TRUE(h.w.pc.controllable);
    EXPECT_TRUE(h.w.pc.isBleeding);
}

}  // namespace

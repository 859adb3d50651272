/*
 * Drives the player controller through a small physics world stepped by hand, 0.02 s per frame,
 * and reads the outcome from its public fields, the log and the audio records. The fixtures build
 * on one another: `wire()` links the rig, `settle()` runs the first frames and takes the player
 * out of the chair, and the larger fixtures add a portal, a pursuer or a door around that. Tests
 * of the first frames step the world without settling, because settling would undo the seated
 * state. Game singletons are set by hand before the frames that read them and cleared again, so
 * that one test's objects do not reach the next.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/animation/animation_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/input/input_feed.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_room_manager.hpp"
#include "player_fixture.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

struct PortalFadeTest : ::testing::Test {
    // Declared first because the members below are created from it in their initialisers.
    PlayerWorld w;
    HallwayTeleporter& portal = w.tw.create("Portal").addComponent<HallwayTeleporter>();
    engine::GameObject& centre = w.tw.create("Influence");
    engine::GameObject& fadeObject = w.tw.create("Fade");
    engine::Image& fade = fadeObject.addComponent<engine::Image>();

    void SetUp() override {
        // The player settles before any portal is assigned, so the fade starts from rest and the
        // first `centreAt()` is the first frame near a portal.
        w.wire();
        w.settle();
        portal.hallwayTeleportType = HallwayTeleporterType::HallwayGoingToSchool;
        portal.portalsInfluencePoints.push_back(&centre.transform());
        w.pc.isInHallway = true;
        w.pc.currentHallwayTeleporter = &portal;
        w.pc.teleporterFade = &fade;
    }
    /// The influence centre at this distance in front of the player, level with it.
    void centreAt(float distance) {
        // Only z is offset, so the distance between player and centre is exactly the argument. The
        // single step makes the controller react to it at once, which means each call both moves
        // the portal and runs one frame.
        const Vector3 p = w.player.transform().position();
        centre.transform().setPosition({p.x, p.y, p.z + distance});
        w.tw.step(1);
    }
};

TEST_F(PortalFadeTest, AlphaRisesFromZeroAtTwoAndAHalfMetresToOneAtOne) {
    centreAt(2.5f);
    EXPECT_NEAR(fade.color.a, 0.0f, 1e-3f);
    // The object is already active at the edge of the range, although its alpha is still 0.
    EXPECT_TRUE(fadeObject.activeSelf());
    centreAt(1.75f);
    EXPECT_NEAR(w.pc.closerToPointOfInfluence, 0.5f, 0.01f);
    centreAt(1.0f);
    EXPECT_NEAR(fade.color.a, 1.0f, 1e-3f);
    EXPECT_TRUE(w.pc.teleportingToPosition);
}

TEST_F(PortalFadeTest, FullFadeWithoutTargetFadesBackOutInsteadOfStayingDark) {
    portal.hallwayTeleportType = HallwayTeleporterType::LocalTeleport;  // a portal whose target is missing
    centreAt(1.0f);
    ASSERT_TRUE(w.pc.teleportingToPosition);
    // 6 m is well outside the 2.5 m range, so closeness falls to 0. The 60 frames that follow, 1.2
    // s, are enough for the alpha to run out.
    centreAt(6.0f);
    w.tw.step(60);
    EXPECT_FALSE(w.pc.teleportingToPosition);
    EXPECT_NEAR(fade.color.a, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.pc.closerToPointOfInfluence, 0.0f);
}

TEST_F(PortalFadeTest, APortalWithoutPassageFadesOnceForEachArrival) {
    portal.hallwayTeleportType = HallwayTeleporterType::LocalTeleport;
    centreAt(1.0f);
    ASSERT_NEAR(fade.color.a, 1.0f, 1e-3f);
    // Counts rises through 0.999, not dark frames. `previous` starts at the full alpha of the
    // arrival, so that first darkness is not counted and only a second one would be.
    int darkAgain = 0;
    float previous = fade.color.a;
    for (int frame = 0; frame < 200; ++frame) {  // four seconds standing at the portal
        w.tw.step(1);
        if (previous < 0.999f && fade.color.a > 0.999f) ++darkAgain;
        previous = fade.color.a;
    }
    EXPECT_EQ(darkAgain, 0) << "the screen flashed dark again";
    EXPECT_NEAR(fade.color.a, 0.0f, 1e-3f);
    EXPECT_FALSE(w.pc.teleportingToPosition);

    // Going out of range is what lets the portal fade again: the 200 frames spent at 1 m brought
    // no second fade, while this return does.
    centreAt(6.0f);  // leaves the portal...
    centreAt(1.0f);  // ...and arrives again
    EXPECT_NEAR(fade.color.a, 1.0f, 1e-3f);
    EXPECT_TRUE(w.pc.teleportingToPosition);
}

// One portal kind that hands over to the level flow. The name becomes part of the test's name, so
// it must be unique and hold only letters, digits and underscores. GoogleTest finds `PrintTo`
// through the argument's type and prints the name instead of raw bytes.
struct HandOverPortalCase {
    std::string name;
    HallwayTeleporterType type;
    friend void PrintTo(const HandOverPortalCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from `::testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
struct PortalHandOverTest : PortalFadeTest, ::testing::WithParamInterface<HandOverPortalCase> {};

// What carries the player on through these portals belongs to the level flow, which ends the fade.
TEST_P(PortalHandOverTest, HoldsTheFullFadeForTheLevelFlow) {
    portal.hallwayTeleportType = GetParam().type;
    centreAt(1.0f);
    // Far longer than the 1.2 s in which the fade of a portal without a target has run out, so a
    // fade-out started by the controller itself would show here.
    w.tw.stepSeconds(3.0f);
    EXPECT_TRUE(w.pc.teleportingToPosition);
    EXPECT_NEAR(fade.color.a, 1.0f, 1e-3f);
    EXPECT_TRUE(fadeObject.activeSelf());
    EXPECT_FALSE(w.pc.isSequenceRunning("fadeOutTeleporterScreen"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PortalHandOverTest,
                         ::testing::Values(HandOverPortalCase{"ToSchool", HallwayTeleporterType::HallwayGoingToSchool},
                                           HandOverPortalCase{"ToZuzidApartment",
                                                              HallwayTeleporterType::HallwayGoingToZuzidApartment},
                                           HandOverPortalCase{"ToForest", HallwayTeleporterType::HallwayGoingToForest}),
                         [](const auto& info) { return info.param.name; });

// Covers the whole passage through a maze portal: the jump happens in the frame of full fade, the
// player stays frozen while the screen clears, and the start hallway then becomes the current
// portal.
TEST_F(PortalFadeTest, AMazePortalCarriesThePlayerToTheStartingHallwayWithoutAFall) {
    auto& maze = w.tw.create("Maze").addComponent<HallwayGenerator>();
    auto& start = w.tw.create("StartHallway").addComponent<HallwayTeleporter>();
    auto& rooms = w.tw.create("StartRooms").addComponent<AIRoomManager>();
    start.connectedAIRoomManager = &rooms;
    // The points lie at x = 10, 11 and 12, and the check below expects the middle one, index 1 of
    // 3. All are inside the floor's 20 m half-width and at the player's starting height, so he
    // arrives standing.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& point = w.tw.create("Point" + std::to_string(i));
        point.transform().setPosition({10.0f + i, 1.08f, 10.0f});
        start.teleportPoints.push_back(&point.transform());
    }
    maze.startingHallway = &start;
    // Must be set before the portal comes into range, since the passage takes place in the single
    // frame that `centreAt()` runs.
    HallwayGenerator::instance = &maze;
    portal.hallwayTeleportType = HallwayTeleporterType::HallwayNetwork;
    centreAt(1.0f);
    EXPECT_LT(Vector3::distance(w.player.transform().position(), {11.0f, 1.08f, 10.0f}), 0.05f);
    EXPECT_EQ(w.pc.activeRoomManager.get(), &rooms);
    EXPECT_FALSE(w.pc.controllable) << "frozen while the fade runs out";
    w.tw.stepSeconds(1.5f);
    EXPECT_FALSE(w.pc.teleportingToPosition);
    EXPECT_EQ(w.pc.currentHallwayTeleporter.get(), &start);
    // The sudden change of position must not count as a fall, which would also cost health on
    // landing.
    EXPECT_FALSE(w.pc.falling);
    EXPECT_FLOAT_EQ(w.hm.Health, 100.0f);
    HallwayGenerator::instance = nullptr;
}

TEST_F(PortalFadeTest, NoFadingPortalHidesTheFade) {
    portal.hallwayTeleportType = HallwayTeleporterType::NoTeleport;
    // 1 m would give any fading portal its full alpha, so the hidden object is due to the portal's
    // type and not to the distance.
    centreAt(1.0f);
    EXPECT_FALSE(fadeObject.activeSelf());
    EXPECT_FALSE(w.pc.teleportingToPosition);
}

// Falling time is kept across landings: one drop stays below the limit for the transfer, the
// second takes the sum past it, and the third must not start it again.
TEST(PlayerLongFallTest, FastFallsAddUpAcrossFallsAndStartTheDreamStateOnce) {
    PlayerWorld w;
    w.wire();
    w.settle();
    w.pc.controllable = true;  // an uncontrolled body has its motion cleared every frame
    w.pc.fallDamageMultiplier = 0.0f;  // the landings must not kill the player between the falls
    auto drop = [&] {
        // Each drop starts from the same point high above the floor, so the three falls are alike
        // and only the accumulated time differs.
        w.pc.MovePlayerToANewPoint({0.0f, 200.0f, 0.0f});
        w.tw.step(260);  // about 4.1 s of falling, then landed
    };
    drop();
    EXPECT_GT(w.pc.fallingTime, 2.0f);
    EXPECT_LT(w.pc.fallingTime, 5.0f);
    EXPECT_FALSE(w.pc.hasBeginToTransfer);
    EXPECT_FALSE(w.pc.isFallingFromTop) << "landing ends the falling pose";
    drop();
    EXPECT_TRUE(w.pc.hasBeginToTransfer);
    drop();
    // Counted over all three drops: the third fall also ends with the time past the limit, yet
    // adds no second log line.
    EXPECT_EQ(w.count("falling into the dream state"), 1);
    // Ten seconds for the started transfer to run to its end.
    w.tw.step(500);
    EXPECT_TRUE(w.pc.hasFallingIntoDream);
}

TEST(PlayerFirstFrameTest, SeatsThePlayerAndAppliesTheDifficulty) {
    PlayerWorld w;
    auto& data = w.tw.create("GameData").addComponent<GameData>();
    // Set before the first step, because the difficulty is applied in the player's first frames.
    GameData::instance = &data;
    data.difficultyChosen = DifficultyChosen::Rovedov;
    w.pc.Bulletmarks = {{"Wood", {}, false}, {"Flesh", {}, true}};
    w.wire();
    // Stepped directly instead of through `settle()`, which would clear `boundedInChair` before it
    // could be checked.
    w.tw.step(2);
    EXPECT_TRUE(w.pc.boundedInChair);
    EXPECT_FALSE(w.pc.controllable);
    EXPECT_TRUE(w.pc.unlimitedStamina);
    EXPECT_TRUE(w.pc.hasShoes);
    EXPECT_FALSE(w.pc.isSenpai);
    // The scene gave no tags, so the list is filled from the records, one tag for each and in
    // their order.
    EXPECT_EQ(w.pc.tags, (std::vector<std::string>{"Wood", "Flesh"}));
    EXPECT_NEAR(w.pc.rayDistance, 2.0f * 0.5f + 1.1f, 1e-4f);
    GameData::instance = nullptr;
}

TEST(PlayerFirstFrameTest, TagsTheSceneGivesBeyondTheRecordsAreKept) {
    PlayerWorld w;
    w.pc.Bulletmarks = {{"Wood", {}, false}};
    // Three tags against one record: filling from the records must neither shorten the list nor
    // overwrite the extra entries.
    w.pc.tags = {"Wood", "Flesh", "Metal"};
    w.wire();
    w.tw.step(2);
    EXPECT_EQ(w.pc.tags, (std::vector<std::string>{"Wood", "Flesh", "Metal"}));
}

TEST(PlayerFirstFrameTest, DelaySwitchSetsAfterOneSecondExceptOnRovedov) {
    PlayerWorld w;
    auto& rooms = w.tw.create("Rooms").addComponent<AIRoomManager>();
    auto& office = w.tw.create("Office").addComponent<AIRoom>();
    rooms.officeRoom = &office;
    AIRoomManager::instance = &rooms;
    w.wire();
    // 40 frames are 0.8 s, just short of the one-second delay; the next 20 bring the total to 1.2
    // s, and the office's time jumps to 100.
    w.tw.step(40);
    EXPECT_FLOAT_EQ(office.timeSincePlayerInRoom, 0.0f);
    w.tw.step(20);
    EXPECT_FLOAT_EQ(office.timeSincePlayerInRoom, 100.0f);
    EXPECT_EQ(w.pc.activeRoomManager.get(), &rooms);
    AIRoomManager::instance = nullptr;
}

/// The player with a hub, a voice and an antagonist who has found it.
struct HuntedPlayer {
    // Comes first, as the objects below are created in its world.
    PlayerWorld w;
    ZEMT_GameManager& hub = w.tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
    engine::GameObject& herObject = w.tw.create("Narei");
    DarozurController& her = herObject.addComponent<DarozurController>();
    DarozurAI& ai = herObject.addComponent<DarozurAI>();
    DarozurMoodController& mood = herObject.addComponent<DarozurMoodController>();
    PlayerVoiceBox& voice = w.player.addComponent<PlayerVoiceBox>();
    engine::AudioSource& voiceSource = w.tw.create("Voice").addComponent<engine::AudioSource>();
    NPCDetectionTag& tag = w.player.addComponent<NPCDetectionTag>();

    // Her components are switched off so that their own updates cannot change the state a test
    // sets by hand; the player still reads them through its links. All links are made before
    // `settle()` runs the first frame, so start-up code meets the complete set.
    HuntedPlayer() {
        w.pc.npcDetect = &tag;
        hub.setEnabled(false);
        ZEMT_GameManager::instance = &hub;
        hub.playerController = &w.pc;
        her.setEnabled(false);
        ai.setEnabled(false);
        mood.setEnabled(false);
        her.aI = &ai;
        her.mood = &mood;
        her.isLoaded = true;
        ai.currentState = AIState::FoundYou;
        w.pc.darozurController = &her;
        w.pc.voiceBox = &voice;
        voice.source = &voiceSource;
        // All five clips share one name, so `pleas()` counts a plea whichever of them is played.
        for (int i = 0; i < 5; ++i) voice.stopIt.push_back(std::make_shared<engine::AudioClip>("stopIt", 0.5f));
        w.wire();
        w.settle();
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the hub still exists.
    ~HuntedPlayer() { ZEMT_GameManager::instance = nullptr; }

    // Counts every plea recorded since the world was made, so the tests compare running totals.
    int pleas() {
        int n = 0;
        for (const auto& r : w.tw.world().system<engine::AudioSystem>().records()) n += r.clip == "stopIt" ? 1 : 0;
        return n;
    }
};

// Two conditions gate the plea, being found and being slowed, and the 20 s cooldown runs down only
// while she has found the player.
TEST(PlayerStopItTest, PleadsOncePerTwentySecondsOfBeingFoundWhileSlowed) {
    HuntedPlayer h;
    EXPECT_EQ(h.pleas(), 0) << "not slowed: no plea";
    h.w.pc.timeUntilSlowDown = 1000.0f;  // the uncontrolled player keeps its slow-down
    h.w.tw.step(1);
    EXPECT_EQ(h.pleas(), 1);
    EXPECT_FLOAT_EQ(h.w.pc.canSayVoiceAgain, 20.0f);
    h.w.tw.stepSeconds(10.0f);
    EXPECT_NEAR(h.w.pc.canSayVoiceAgain, 10.0f, 0.05f);

    h.ai.currentState = AIState::Searching;  // she lost the player: the cooldown waits
    // 15 s would more than use up the 10 s left if the cooldown ran during the search.
    h.w.tw.stepSeconds(15.0f);
    EXPECT_NEAR(h.w.pc.canSayVoiceAgain, 10.0f, 0.05f);

    h.ai.currentState = AIState::FoundYou;
    // The remaining 10 s drop to about 0.1 s, so there is still one plea; the next 0.2 s cross
    // zero and bring the second.
    h.w.tw.stepSeconds(9.9f);
    EXPECT_EQ(h.pleas(), 1);
    h.w.tw.stepSeconds(0.2f);
    EXPECT_EQ(h.pleas(), 2);
}

// Fear moves by 0.02 a frame, down when she is far and up when she is near and unseen. Outside the
// nightmare form, or without a heart, it is set to zero outright.
TEST(PlayerFearTest, FearFallsAwayFromHerAndIsZeroOutsideHerNightmareForm) {
    HuntedPlayer h;
    h.hub.fearLevel = 50.0f;
    // Falling step by step, ten frames would take off only 0.2, so a zero here shows a reset.
    h.w.tw.step(10);
    EXPECT_FLOAT_EQ(h.hub.fearLevel, 0.0f) << "not in nightmare form";

    h.her.nightmare = true;
    h.herObject.transform().setPosition({0.0f, 1.0f, -30.0f});
    h.hub.fearLevel = 50.0f;
    h.w.tw.step(10);  // she is not within 5 m: down one physics step per frame
    EXPECT_NEAR(h.hub.fearLevel, 50.0f - 10 * 0.02f, 1e-3f);
    EXPECT_EQ(h.her.currentTarget.get(), h.w.pc.npcDetect.get()) << "an empty target becomes the player";

    h.herObject.transform().setPosition({0.0f, 1.0f, -2.0f});  // close, behind the player
    h.hub.fearLevel = 50.0f;
    h.w.tw.step(10);
    EXPECT_NEAR(h.hub.fearLevel, 50.0f + 10 * 0.02f, 1e-3f) << "one step per frame when not looked at";
    h.her.isHaunting = true;
    // The normal step and the haunting step together give 99.97 + 0.02 + 0.02 = 100.01, just
    // enough for the cap to show in one frame.
    h.hub.fearLevel = 99.97f;
    h.w.tw.step(1);
    EXPECT_FLOAT_EQ(h.hub.fearLevel, 100.0f) << "haunting adds a step, and fear caps at 100";

    // She is still near, in nightmare form and haunting, so the missing heart alone outweighs all
    // that raises fear.
    h.w.pc.hasHeart = false;
    h.w.tw.step(1);
    EXPECT_FLOAT_EQ(h.hub.fearLevel, 0.0f);
}

TEST(PlayerFirstFrameTest, TakesTheChoosersFirstBodyAndLongBleedsForAFastChaser) {
    PlayerWorld w;
    auto& chooser = w.tw.create("Chooser").addComponent<NareiChooser>();
    chooser.setEnabled(false);
    auto& fast = w.tw.create("Narei").addComponent<DarozurController>();
    fast.setEnabled(false);
    fast.chaseSpeed = 6.0f;
    chooser.nareis = {&fast};
    NareiChooser::instance = &chooser;
    // The player has no linked antagonist at this point. The bleeding time is therefore settled at
    // its plain 20 s before the chooser's body is taken over, even though that body is fast.
    w.wire();
    w.tw.step(2);
    EXPECT_EQ(w.pc.darozurController.get(), &fast);
    EXPECT_FLOAT_EQ(w.pc.totalBleedingTimer, 20.0f) << "the timer reads the body linked before the chooser's";
    NareiChooser::instance = nullptr;
}

TEST(PlayerFirstFrameTest, ALinkedFastChaserDoublesTheBleeding) {
    PlayerWorld w;
    auto& fast = w.tw.create("Narei").addComponent<DarozurController>();
    fast.setEnabled(false);
    fast.chaseSpeed = 6.0f;
    // The link made before the first frame is what differs from the chooser's case: the same chase
    // speed of 6 now counts and turns 20 s into 40 s.
    w.pc.darozurController = &fast;
    w.wire();
    w.tw.step(2);
    EXPECT_FLOAT_EQ(w.pc.totalBleedingTimer, 40.0f);
}

TEST(PlayerPeepholeTest, LooksThroughTheHoleAndUseEndsItOnlyAfterTheDelay) {
    HuntedPlayer h;
    engine::GameObject& hole = h.w.tw.create("Hole");
    hole.transform().setPosition({3.0f, 1.5f, 2.0f});
    // Control is switched on first, so that losing it on looking in and regaining it on leaving
    // can both be seen.
    h.w.pc.controllable = true;
    h.w.pc.LookThroughDoorHole(&hole.transform());
    EXPECT_TRUE(h.w.pc.inAction);
    EXPECT_FALSE(h.w.pc.controllable);
    EXPECT_TRUE(h.w.rig.isFollowingDoorLookThrough);
    // Two frames are 0.04 s, inside the delay. The early press must also not be remembered, or the
    // view would have closed by itself once the delay had passed.
    engine::InputFeed::tapButton("Use");
    h.w.tw.step(2);
    EXPECT_TRUE(h.w.pc.inAction) << "Use before the 0.2 s delay does not end the view";
    h.w.tw.stepSeconds(0.3f);
    ASSERT_TRUE(h.w.pc.isLookingThroughHole);
    EXPECT_LT(Vector3::distance(h.w.rig.transform().position(), hole.transform().position()), 1e-4f);
    // The delay is over now, so this press ends the view and gives back both control and the
    // normal camera.
    engine::InputFeed::tapButton("Use");
    h.w.tw.step(2);
    EXPECT_FALSE(h.w.pc.isLookingThroughHole);
    EXPECT_FALSE(h.w.pc.inAction);
    EXPECT_TRUE(h.w.pc.controllable);
    EXPECT_FALSE(h.w.rig.isFollowingDoorLookThrough);
}

// Puts a door straight ahead of a settled player. The ray starts 0.5 m in front of him and the
// door's near face is at z = 1.5 - 0.1 = 1.4, so the ray meets it after about 0.9 m. That is why a
// range of 3 reaches the door and 0.5 does not.
struct PlayerDoorDetectTest : ::testing::Test {
    HuntedPlayer h;
    engine::GameObject& rayPoint = h.w.tw.create("KickPoint");
    engine::GameObject& door = h.w.box("door", {0.0f, 1.0f, 1.5f}, {1.0f, 2.0f, 0.2f});
    AIInteractibleObject& spot = door.addComponent<AIInteractibleObject>();
    DynamicObject& leaf = door.addComponent<DynamicObject>();
    AIRoom& room = h.w.tw.create("Room").addComponent<AIRoom>();
    engine::GameObject& directorObject = h.w.tw.create("SoundManager");
    SoundManager& director = directorObject.addComponent<SoundManager>();
    engine::AudioSource& misc = directorObject.addComponent<engine::AudioSource>();

    ~PlayerDoorDetectTest() override { SoundManager::instance = nullptr; }

    // Counts the break sound in the audio records, which is how the tests see that a door was
    // forced.
    int doorBreaks() {
        int n = 0;
        for (const auto& r : h.w.tw.world().system<engine::AudioSystem>().records()) n += r.clip == "doorBreak" ? 1 : 0;
        return n;
    }

    void SetUp() override {
        // The disabled director runs no update of its own but is still reached through its
        // instance for the sound.
        director.setEnabled(false);
        director.misc = &misc;
        director.doorBreak = std::make_shared<engine::AudioClip>("doorBreak", 1.0f);
        SoundManager::instance = &director;
        rayPoint.transform().setParent(&h.w.player.transform(), false);
        rayPoint.transform().setLocalPosition({0.0f, 0.0f, 0.5f});  // clear of the player's own capsule
        h.w.pc.doorDetectRayCastPoint = &rayPoint.transform();
        // -1 has every bit set, so the ray tests all layers and only the hit object decides the
        // result.
        h.w.pc.doorDetectMask = -1;
        spot.room = &room;
        spot.dynamicObj = &leaf;
        // Two frames with the new door in the world before any ray is cast at it.
        h.w.tw.step(2);
        h.w.tw.clearLog();
    }
};

TEST_F(PlayerDoorDetectTest, ADoorAheadIsForcedOpenTowardItsSideWithoutASecondKick) {
    // With breaking forbidden the door still gives way and makes the same sound; the two door
    // tests differ in the room's flag and in what is attached to the door.
    room.canBreakDoor = false;
    door.addComponent<DynamicNode>().isSide = true;
    EXPECT_TRUE(h.w.pc.DetectSolid(3.0f, Vector3::forward()));
    EXPECT_EQ(doorBreaks(), 1);
    // The drop kick that sent the player into the door dealt its damage already.
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
}

TEST_F(PlayerDoorDetectTest, ABreakableRoomsDoorIsBrokenDown) {
    room.canBreakDoor = true;
    engine::BreakableGlass& pane = h.w.tw.create("Pane").addComponent<engine::BreakableGlass>();
    spot.glassWindow = &pane;
    EXPECT_TRUE(h.w.pc.DetectSolid(3.0f, Vector3::forward()));
    EXPECT_EQ(doorBreaks(), 1);
    EXPECT_FLOAT_EQ(h.w.hm.Health, 100.0f);
    EXPECT_TRUE(pane.isBroken()) << "breaking the door down breaks its glass panel";
}

// Three ways to miss: too short a range, the wrong direction, and a hit on something not called a
// door. None may play the break sound.
TEST_F(PlayerDoorDetectTest, NothingButANamedDoorCounts) {
    EXPECT_FALSE(h.w.pc.DetectSolid(0.5f, Vector3::forward())) << "out of range";
    EXPECT_FALSE(h.w.pc.DetectSolid(3.0f, Vector3::back()));
    // The collider and all components stay in place, so the name alone makes the hit count for
    // nothing.
    door.setName("wall");
    EXPECT_FALSE(h.w.pc.DetectSolid(3.0f, Vector3::forward()));
    EXPECT_EQ(doorBreaks(), 0);
}

// Builds a one-layer controller from JSON. Both bodies get the same state names, which is what
// lets one follow the other. The name is inserted without escaping, so it must contain no quotes.
// A fatal assertion cannot be used in a function that returns a value, hence the `EXPECT`.
std::shared_ptr<engine::AnimatorController> poseController(const char* name) {
    std::string error;
    auto c = engine::AnimatorController::fromJson(engine::Json::parse(std::string(R"({"kind": "AnimatorController", "name": ")") + name +
        R"(", "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "length": 1.0, "loop": true}, {"name": "ChokeKill", "length": 4.0, "loop": true},
            {"name": "NewNeckBreak", "length": 4.0}]}]})"), error);
    EXPECT_TRUE(c) << error;
    return c;
}

// While the player is in an action, his body copies the state her animator is in, at the same
// point of the clip; outside an action it keeps its own pose.
TEST(PlayerPoseSyncTest, InActionTheBodyFollowsHerSharedStateAtHerTime) {
    HuntedPlayer h;
    engine::registerAnimationTypes();
    auto& herAnim = h.herObject.addComponent<engine::Animator>();
    herAnim.setController(poseController("Her"));
    auto& tag = h.herObject.addComponent<NPCDetectionTag>();
    tag.type = NPCType::Rovedov;
    h.her.myDetectionTag = &tag;
    h.her.anim = &herAnim;
    auto& body = h.w.tw.create("Body").addComponent<engine::Animator>();
    body.setController(poseController("Body"));
    h.w.pc.playerAnimModel = &body;
    h.w.tw.step(1);

    // 1.25 means one full pass and a quarter of the second. With a length of 4 s each frame adds
    // 0.02 / 4 = 0.005.
    herAnim.play("ChokeKill", 0, 1.25f);  // a loop in its second pass
    h.w.tw.step(1);
    EXPECT_FALSE(body.getCurrentAnimatorStateInfo(0).isName("ChokeKill")) << "only while in action";

    h.w.pc.inAction = true;
    h.w.tw.step(1);
    EXPECT_EQ(h.w.pc.currentAttackingTarget.get(), &tag);
    const engine::AnimatorStateInfo mine = body.getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(mine.isName("ChokeKill"));
    // Compares positions within the pass, because the body may count from 0 while she is past 1.
    // Her whole pass is subtracted, so both sides are near 0.26; the tolerance of 0.02 covers
    // about four frames.
    EXPECT_NEAR(mine.normalizedTime - std::floor(mine.normalizedTime),
                herAnim.getCurrentAnimatorStateInfo(0).normalizedTime - 1.0f, 0.02f);

    // A change of her state during the action must carry over in the next frame, without leaving
    // the action first.
    herAnim.play("NewNeckBreak", 0, 0.0f);
    h.w.tw.step(1);
    EXPECT_TRUE(body.getCurrentAnimatorStateInfo(0).isName("NewNeckBreak"));
    EXPECT_TRUE(h.w.tw.logContains("playing neckbreak"));
}

}  // namespace

/*
 * Checks how the floor under the player sets his room, locker, location flags, floor material and
 * step sounds. Most tests build floors that carry a CustomTag marker and pass made-up contacts
 * straight to Footsteps, so results must appear within the call. The order of contacts matters,
 * because Footsteps remembers the last floor and compares the new one with it; tests therefore
 * often step on a hall first. The last group uses the full player world instead, with input and
 * physics, and counts the sounds of real walking.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/particle_system.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "player_fixture.hpp"
#include "release_from_chair.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

// Contacts are handed to the component directly: the floors here carry markers but no colliders.
struct FloorWorld {
    engine::testing::TestWorld tw;
    engine::GameObject& player = tw.create("Player");
    Footsteps& steps = player.addComponent<Footsteps>();
    PlayerController& pc = player.addComponent<PlayerController>();
    AIRoom& roomA = tw.create("RoomA").addComponent<AIRoom>();
    AIRoom& roomB = tw.create("RoomB").addComponent<AIRoom>();
    AIInteractibleObject& locker = tw.create("Locker").addComponent<AIInteractibleObject>();

    // Footsteps writes its findings to this player, so the link must exist before the first
    // contact.
    FloorWorld() { steps.playerController = &pc; }

    // The default tag "Floor" is what contacts after the first need in order to count. A test
    // passes another tag to check the exceptions.
    CustomTag& floor(const std::string& name, AIFloor kind, AIRoom* room = nullptr, const std::string& tag = "Floor") {
        engine::GameObject& g = tw.create(name);
        g.setTag(tag);
        CustomTag& marker = g.addComponent<CustomTag>();
        marker.aiFloorType = kind;
        marker.room = room;
        return marker;
    }

    void stepOn(CustomTag& marker) {
        engine::ControllerHit hit;
        // The marker travels with the object: Footsteps is given just the game object and has to
        // find the CustomTag on it.
        hit.gameObject = &marker.gameObject();
        hit.normal = Vector3(0.0f, 1.0f, 0.0f);
        steps.onControllerHit(hit);
    }
};

TEST(FootstepsTest, RoomsLockersAndHallsChangeTheRoomOnlyOnAChangeOfKind) {
    FloorWorld w;
    CustomTag& hall = w.floor("Hall", AIFloor::Hall);
    CustomTag& floorA = w.floor("FloorA", AIFloor::Room, &w.roomA);
    CustomTag& floorB = w.floor("FloorB", AIFloor::Room, &w.roomB);
    CustomTag& inside = w.floor("LockerInside", AIFloor::Locker, &w.roomA);
    // The marker names the locker as well as the room around it, so stepping inside sets the
    // locker and keeps the room.
    inside.locker = &w.locker;

    // A hall has no room, so this first contact sets a starting kind from which the next floor
    // differs.
    w.stepOn(hall);
    EXPECT_EQ(w.pc.currentRoom.get(), nullptr);
    w.stepOn(floorA);
    EXPECT_EQ(w.pc.currentRoom.get(), &w.roomA);
    EXPECT_TRUE(w.roomA.playerInRoom);

    // Straight onto another room's floor: same kind, the first room stays.
    w.stepOn(floorB);
    EXPECT_EQ(w.pc.currentRoom.get(), &w.roomA);
    EXPECT_FALSE(w.roomB.playerInRoom);
    // The last floor is updated even though the room is not, so the remembered floor and the
    // current room can disagree.
    EXPECT_EQ(w.steps.lastFloorTag.get(), &floorB);

    // Back on the first room's floor before entering the locker, so that the step inside is a
    // change from Room to Locker within the same room.
    w.stepOn(floorA);
    w.stepOn(inside);
    EXPECT_TRUE(w.pc.isInLocker);
    EXPECT_EQ(w.pc.currentLocker.get(), &w.locker);
    EXPECT_EQ(w.pc.currentRoom.get(), &w.roomA);

    // Leaving the locker is again a change of kind, from Locker to Room: the locker is cleared and
    // the room is set from the floor's marker.
    w.stepOn(floorA);
    EXPECT_FALSE(w.pc.isInLocker);
    EXPECT_EQ(w.pc.currentLocker.get(), nullptr);
    EXPECT_EQ(w.pc.currentRoom.get(), &w.roomA);

    w.stepOn(hall);
    EXPECT_EQ(w.pc.currentRoom.get(), nullptr);
    EXPECT_FALSE(w.roomA.playerInRoom);
    EXPECT_TRUE(w.tw.logContains("name of the floor : Hall"));
}

TEST(FootstepsTest, FirstContactTakesTheContextFromAnyMarker) {
    FloorWorld w;
    // Tagged "Untagged" on purpose: with no earlier floor to fall back on, the first contact is
    // accepted whatever its tag.
    CustomTag& floorA = w.floor("FloorA", AIFloor::Room, &w.roomA, "Untagged");
    floorA.floorCurMat = "Wood";
    w.stepOn(floorA);
    EXPECT_EQ(w.pc.currentRoom.get(), &w.roomA);
    EXPECT_EQ(w.steps.curMat, "Wood");
    // Later contacts with objects not tagged "Floor" leave the floor as it is.
    CustomTag& rug = w.floor("Rug", AIFloor::Hall, nullptr, "Untagged");
    w.stepOn(rug);
    EXPECT_EQ(w.pc.currentRoom.get(), &w.roomA);
    EXPECT_EQ(w.steps.lastFloor.get(), &floorA.gameObject());
}

TEST(FootstepsTest, EmptyFloorMaterialLeavesTheCollidersOwnTag) {
    FloorWorld w;
    CustomTag& tiles = w.floor("Tiles", AIFloor::Normal, nullptr, "Concrete");
    tiles.floorCurMat = "";
    w.stepOn(tiles);
    // The first contact is handled differently from later ones, so the tag has to come through a
    // repeated contact too.
    w.stepOn(tiles);
    EXPECT_EQ(w.steps.curMat, "Concrete");
}

struct KindCase {
    const char* name;
    AIFloor kind;
    // The three flags are the expected state after the step, not the state before it.
    bool stairs;
    bool elevator;
    bool hallway;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

struct FloorKindTest : ::testing::TestWithParam<KindCase> {};

TEST_P(FloorKindTest, SteppingFromAHallSetsTheLocationFlags) {
    const KindCase& c = GetParam();
    FloorWorld w;
    auto& portal = w.tw.create("Portal").addComponent<HallwayTeleporter>();
    CustomTag& hall = w.floor("Hall", AIFloor::Hall);
    CustomTag& next = w.floor("Next", c.kind);
    // Each kind gets the portal on its marker, so the test also shows that stairs and elevators
    // ignore it.
    next.hallwayTeleporter = &portal;
    // Starts the flag at the opposite of the expected value: true for stairs and elevator, which
    // must clear it, and false for the two hallway kinds, which must set it.
    w.pc.isInHallway = c.kind != AIFloor::Hallway && c.kind != AIFloor::HallwayTeleporter;
    // Puts a different kind underfoot first, since the flags are set on a change of kind.
    w.stepOn(hall);
    w.stepOn(next);
    EXPECT_EQ(w.pc.isOnStairs, c.stairs);
    EXPECT_EQ(w.pc.isInElevator, c.elevator);
    EXPECT_EQ(w.pc.isInHallway, c.hallway);
    EXPECT_EQ(w.pc.currentHallwayTeleporter.get() == &portal, c.hallway);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FloorKindTest,
                         ::testing::Values(KindCase{"Stairs", AIFloor::Stair, true, false, false},
                                           KindCase{"Elevator", AIFloor::Elevator, false, true, false},
                                           KindCase{"HallwayTile", AIFloor::Hallway, false, false, true},
                                           KindCase{"MazeDoorTile", AIFloor::HallwayTeleporter, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FootstepsTest, DragTileNamesTheOutsideRoomUnlessItsTrapIsArmed) {
    FloorWorld w;
    CustomTag& tile = w.floor("DoorTile", AIFloor::Hall);
    tile.outSideOfRoom = &w.roomB;
    tile.tileFlag = TileFlag::Drag;
    w.stepOn(tile);
    EXPECT_TRUE(w.pc.CanDragTile());
    EXPECT_EQ(w.pc.GetOutSideRoom().get(), &w.roomB);
    // Installed but not yet triggered counts as armed, and the room is withheld. No new contact is
    // made, so the getter must read the trap's state at the time of the call.
    w.roomB.hasTrapInstalled = true;
    EXPECT_EQ(w.pc.GetOutSideRoom().get(), nullptr);
    // Once triggered the trap no longer counts as armed, and the same room is offered again
    // although it is still installed.
    w.roomB.hasTrapTriggered = true;
    EXPECT_EQ(w.pc.GetOutSideRoom().get(), &w.roomB);
}

TEST(FootstepsTest, StillInWaterStopsTheFoamAndLeavingWaterRemovesItTwoSecondsLater) {
    FloorWorld w;
    CustomTag& pool = w.floor("Pool", AIFloor::Normal);
    engine::GameObject& foam = w.tw.create("Foam");
    auto& particles = foam.addComponent<engine::ParticleSystem>();
    // The foam has to be running beforehand, or finding it stopped would prove nothing.
    particles.play();
    w.pc.emiter = &foam;
    // Reads as null once the object is destroyed, which a raw reference could not show.
    engine::Ref<engine::GameObject> foamRef{&foam};

    w.steps.inWater = true;
    w.stepOn(pool);
    EXPECT_FALSE(particles.isPlaying()) << "a speed of 1 or less stops the foam";
    EXPECT_FALSE(w.steps.isRemovingFoam);

    w.steps.inWater = false;
    w.stepOn(pool);
    EXPECT_TRUE(w.steps.isRemovingFoam);
    w.stepOn(pool);  // a removal already under way is not started again
    // The waits of 1.9 s and 0.2 s fall on either side of the two seconds: the foam is still there
    // at 1.9 and gone at 2.1.
    w.tw.stepSeconds(1.9f);
    EXPECT_NE(foamRef.get(), nullptr);
    w.tw.stepSeconds(0.2f);
    EXPECT_EQ(foamRef.get(), nullptr);
    EXPECT_FALSE(w.steps.isRemovingFoam);
}

// -- step sounds on the physics floor --

struct StanceCase {
    const char* name;
    // The player's stance: 0 standing, 1 crouching, 2 prone.
    int state;
    float volume;  // 0 for silence
};

void PrintTo(const StanceCase& c, std::ostream* os) { *os << c.name; }

struct StepSoundTest : ::testing::TestWithParam<StanceCase> {
    PlayerWorld w;
};

TEST_P(StepSoundTest, WalkingSoundsItsBandAtItsCadence) {
    const StanceCase& c = GetParam();
    w.wire();
    w.settle();
    player_test::releaseFromChair(w);
    w.pc.state = c.state;
    // Lets the new stance settle before the records are cleared, so that sounds made while getting
    // ready are not counted as steps.
    w.tw.step(10);
    w.tw.world().system<engine::AudioSystem>().clearRecords();
    w.pc.controllable = true;
    engine::InputFeed::setAxis("Vertical", 1.0f);
    w.tw.step(100);  // two seconds
    int heard = 0;
    for (const auto& r : w.tw.world().system<engine::AudioSystem>().records()) {
        // Other sounds may be recorded as well; just this clip counts as a step.
        if (r.clip != "land") continue;
        ++heard;
        EXPECT_FLOAT_EQ(r.volume, c.volume);
    }
    // A fourth step would fall at 2.25 s, after the two seconds end. The silent stance must leave
    // no record at all, not one with volume 0.
    if (c.volume == 0.0f) EXPECT_EQ(heard, 0);
    else EXPECT_EQ(heard, 3) << "a step every 0.75 s";  // at 0, 0.75 and 1.5 s
}

INSTANTIATE_TEST_SUITE_P(Stances, StepSoundTest,
                         ::testing::Values(StanceCase{"Standing", 0, 0.2f}, StanceCase{"Crouching", 1, 0.1f},
                                           StanceCase{"ProneIsSilent", 2, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

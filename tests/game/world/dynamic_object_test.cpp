// The doors of the building: the player's use, locks and keys, double doors, her door acts and the fittings.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/breakable_glass.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/game_data.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/door_bell.hpp"
#include "game/world/door_event_passer.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/dynamic_object_plank.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace {

using engine::AudioClip;

// Length in seconds of each door clip. Tests wait longer than this when a swing must be over, and
// less when they want to see which clip is running.
constexpr float kClip = 0.5f;

struct DoorWorld : items_test::ItemsWorld {
    // Hides the member of the same name in ItemsWorld. The base one is the player's game object
    // and has to be reached as ItemsWorld::player.
    PlayerController* player = nullptr;

    DoorWorld() {
        player = &ItemsWorld::player->addComponent<PlayerController>();
        hub.playerController = player;
    }

    /// A door leaf with its clips and sounds; `withClips` false leaves every clip name empty.
    DynamicObject& door(const std::string& name, bool withClips = true) {
        engine::GameObject& g = tw.create(name);
        engine::Animation& anim = g.addComponent<engine::Animation>();
        // Nothing may play by itself, so playing() gives "-" until the door starts a clip.
        anim.playAutomatically = false;
        DynamicObject& d = g.addComponent<DynamicObject>();
        d.m_Animation = &anim;
        if (withClips) {
            for (const char* clip : {"open", "open2", "close", "close2", "shake", "shake2", "break", "break2"})
                anim.addClip(std::make_shared<engine::AnimationClip>(clip, kClip), clip);
            d.useAnim = "open";
            d.useAnim2 = "open2";
            d.backUseAnim = "close";
            d.backUseAnim2 = "close2";
            d.shaking = "shake";
            d.shaking2 = "shake2";
            d.breakDown = "break";
            d.breakDown2 = "break2";
        }
        // The sounds are set with or without clips. Close is left unset on purpose: the
        // really-closed test depends on a door that lacks it.
        d.LockedTry = std::make_shared<AudioClip>("LockedTry", 0.3f);
        d.UnlockSound = std::make_shared<AudioClip>("UnlockSound", 0.3f);
        d.Open = std::make_shared<AudioClip>("Open", 0.3f);
        return d;
    }

    // Links both directions, so whichever leaf is used can find the other.
    static void pair(DynamicObject& a, DynamicObject& b) {
        a.attachedDoor = &b;
        b.attachedDoor = &a;
    }

    // Gives the first running clip in list order, or "-" when none is running.
    static std::string playing(DynamicObject& d) {
        const engine::Animation* anim = d.m_Animation.get();
        for (const char* clip : {"open", "open2", "close", "close2", "shake", "shake2", "break", "break2"})
            if (anim->isPlaying(clip)) return clip;
        return "-";
    }

    // Counts the audio system's records by clip name over all sources, so two leaves that each
    // play a sound add 2.
    int sounds(const std::string& clip) {
        int n = 0;
        for (const auto& r : tw.world().system<engine::AudioSystem>().records()) n += r.clip == clip ? 1 : 0;
        return n;
    }
};

// -- the player's jam toggle and the keys --

struct ToggleCase {
    const char* name;
    Type_Use before;
    bool opened;
    Type_Use after;
    bool lockedAfter;
};

class LockToggleTest : public ::testing::TestWithParam<ToggleCase> {};

// A closed door switches between Normal and Jammed, and isLocked follows. An open door is left
// exactly as it was.
TEST_P(LockToggleTest, ToggleJamsOrUnjamsOnlyAClosedDoor) {
    const ToggleCase& c = GetParam();
    DoorWorld w;
    DynamicObject& d = w.door("A1door");
    d.useType = c.before;
    // Set directly instead of by a use, so no swing is in progress when the toggle is called.
    d.isOpened = c.opened;
    w.start();
    d.LockAndUnlockObject();
    EXPECT_EQ(d.useType, c.after);
    EXPECT_EQ(d.isLocked, c.lockedAfter);
}

INSTANTIATE_TEST_SUITE_P(Doors, LockToggleTest,
                         ::testing::Values(ToggleCase{"JamsClosedDoor", Type_Use::Normal, false, Type_Use::Jammed, true},
                                           ToggleCase{"UnjamsJammedDoor", Type_Use::Jammed, false, Type_Use::Normal, false},
                                           ToggleCase{"IgnoresOpenDoor", Type_Use::Normal, true, Type_Use::Normal, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// hasKey on the door itself stands for the key here, with no inventory involved. It helps a Locked
// door only; a Jammed one ignores it.
TEST(DynamicObjectTest, ScriptKeyOpensAKeyLockedDoorButNotAJammedOne) {
    DoorWorld w;
    DynamicObject& jammed = w.door("jammeddoor");
    jammed.useType = Type_Use::Jammed;
    jammed.hasKey = true;
    DynamicObject& locked = w.door("lockeddoor");
    locked.useType = Type_Use::Locked;
    locked.hasKey = true;
    w.start();
    jammed.UseObject(false);
    locked.UseObject(true);
    // Opening follows the unlocking after a short delay, so the state cannot be checked at once.
    // At 0.3 s the door has opened, and its 0.5 s clip is still running for playing() to find.
    w.tw.stepSeconds(0.3f);
    EXPECT_TRUE(jammed.isLocked);
    EXPECT_FALSE(jammed.isOpened);
    EXPECT_FALSE(locked.isLocked);
    EXPECT_TRUE(locked.isOpened);
    EXPECT_EQ(DoorWorld::playing(locked), "open2");
    EXPECT_EQ(locked.useType, Type_Use::Normal);
}

TEST(DynamicObjectTest, ScriptKeyedDoubleDoorOpensBothLeaves) {
    DoorWorld w;
    DynamicObject& left = w.door("leftdoor");
    DynamicObject& right = w.door("rightdoor");
    DoorWorld::pair(left, right);
    left.useType = right.useType = Type_Use::Locked;
    // Only the left leaf has the key, so the right one can open solely through its partner. Left
    // is used with false and plays "open", which makes "open2" the mirrored clip on the right.
    left.hasKey = true;
    w.start();
    left.UseObject(false);
    w.tw.stepSeconds(0.3f);
    EXPECT_TRUE(left.isOpened);
    EXPECT_TRUE(right.isOpened);
    EXPECT_EQ(DoorWorld::playing(right), "open2");
}

// Follows one inventory key through the door: the first use unlocks both leaves, spends the key
// and empties the hand, and the opening comes a moment later by itself.
TEST(DynamicObjectTest, InventoryKeyUnlocksBothLeavesAndOpensTowardTheUsedSide) {
    DoorWorld w;
    DynamicObject& left = w.door("leftdoor");
    DynamicObject& right = w.door("rightdoor");
    DoorWorld::pair(left, right);
    for (DynamicObject* d : {&left, &right}) {
        d->useType = Type_Use::Locked;
        d->keyType = Type_Key::Inventory;
        d->keyID = items_test::Key;
    }
    w.start();
    w.inventory.AddItem(items_test::Key, 1);
    w.player->currentKeyIdInHand = items_test::Key;
    w.player->hasKeyInHand = true;

    left.UseObject(true);
    // One sound for the pair, although both leaves lose their lock.
    EXPECT_EQ(w.sounds("UnlockSound"), 1);
    EXPECT_EQ(w.sounds("LockedTry"), 0) << "the key was in the inventory";
    EXPECT_FALSE(w.inventory.CheckItemIDInventory(items_test::Key));
    EXPECT_FALSE(w.player->hasKeyInHand);
    EXPECT_FALSE(right.isLocked);
    left.UseObject(true);  // a second use within 0.1 s does nothing
    EXPECT_FALSE(left.isOpened);
    EXPECT_EQ(w.sounds("UnlockSound"), 1);

    // Past the delay between unlocking and opening, yet inside the 0.5 s clip. The true passed to
    // the use selects "open2" on the left leaf and the mirrored "open" on the right.
    w.tw.stepSeconds(0.2f);
    EXPECT_TRUE(left.isOpened);
    EXPECT_TRUE(right.isOpened);
    EXPECT_EQ(DoorWorld::playing(left), "open2");
    EXPECT_EQ(DoorWorld::playing(right), "open");
}

// The hand is emptied only if the key it holds is the one the door asks for. Here it holds id 7,
// so unlocking from the inventory must leave both hand fields alone.
TEST(DynamicObjectTest, UnlockingKeepsAnotherKeyInTheHand) {
    DoorWorld w;
    DynamicObject& d = w.door("A1door");
    d.useType = Type_Use::Locked;
    d.keyType = Type_Key::Inventory;
    d.keyID = items_test::Key;
    w.start();
    w.inventory.AddItem(items_test::Key, 1);
    w.player->currentKeyIdInHand = 7;
    w.player->hasKeyInHand = true;
    d.UseObject(false);
    EXPECT_TRUE(w.player->hasKeyInHand);
    EXPECT_EQ(w.player->currentKeyIdInHand, 7);
}

TEST(DynamicObjectTest, InventoryKeyWithoutInventorySaysSoAndStaysLocked) {
    DoorWorld w;
    // Cleared before start(), so the door never has an inventory to ask. The use must end in a log
    // line and a door that remembers it was found locked.
    w.hub.inventoryScript = nullptr;
    DynamicObject& d = w.door("A1door");
    d.useType = Type_Use::Locked;
    d.keyType = Type_Key::Inventory;
    d.keyID = items_test::Key;
    w.start();
    d.UseObject(false);
    w.tw.stepSeconds(0.3f);
    EXPECT_TRUE(w.tw.logContains("Inventory script is not set!"));
    EXPECT_TRUE(d.isLocked);
    EXPECT_FALSE(d.isOpened);
    EXPECT_TRUE(d.FoundLocked);
}

TEST(DynamicObjectTest, LastPlankKnockedOffUnlocksTheDoor) {
    DoorWorld w;
    DynamicObject& d = w.door("planksdoor");
    d.useType = Type_Use::Jammed;
    // Ties the jam to the planks: the door stays locked while one is left and turns Normal when
    // the last has gone.
    d.useJammedPlanks = true;
    DynamicObjectPlank* planks[2];
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& g = w.tw.create("plank" + std::to_string(i));
        g.addComponent<engine::BoxCollider>();
        engine::Rigidbody& body = g.addComponent<engine::Rigidbody>();
        planks[i] = &g.addComponent<DynamicObjectPlank>();
        // The door keeps the planks as rigid bodies, while the test knocks them off through their
        // own component on the same object.
        d.Planks.emplace_back(&body);
    }
    w.start();
    planks[0]->UseObject();
    // The door notices a lost plank in its own update, so it needs frames before its state is
    // read.
    w.tw.step(2);
    EXPECT_TRUE(d.isLocked);
    planks[1]->UseObject();
    w.tw.step(2);
    EXPECT_FALSE(d.isLocked);
    EXPECT_EQ(d.useType, Type_Use::Normal);
}

// Locking by id and breaking reach the other leaf through attachedDoor. UnlockDoor acts on the
// called leaf alone, so afterwards one leaf is open to use and the other still locked.
TEST(DynamicObjectTest, LockOperationsMirrorExceptUnlockDoor) {
    DoorWorld w;
    DynamicObject& a = w.door("leftdoor");
    DynamicObject& b = w.door("rightdoor");
    DoorWorld::pair(a, b);
    w.start();
    a.KeyLockTheDoorWithId(5);
    EXPECT_EQ(b.useType, Type_Use::Locked);
    EXPECT_EQ(b.keyID, 5);
    EXPECT_TRUE(b.isLocked);
    a.UnlockDoor();
    EXPECT_FALSE(a.isLocked);
    EXPECT_TRUE(b.isLocked);
    a.BrokenDoor();
    EXPECT_TRUE(b.isBroken);
}

TEST(DynamicObjectTest, ParseUseTypeRefusesValuesOutsideTheEnumeration) {
    DoorWorld w;
    DynamicObject& d = w.door("A1door");
    w.start();
    // The number 2 is the value of Jammed. The refused 7 must leave that value in place and be
    // named in the log.
    d.ParseUseType(2);
    EXPECT_EQ(d.useType, Type_Use::Jammed);
    d.ParseUseType(7);
    EXPECT_EQ(d.useType, Type_Use::Jammed);
    EXPECT_TRUE(w.tw.logContains("use type 7"));
}

TEST(DynamicObjectTest, LockedTryPlaysOncePerUseAndASilentDoorStaysShut) {
    DoorWorld w;
    DynamicObject& d = w.door("A1door");
    d.useType = Type_Use::Locked;
    d.keyID = 3;
    DynamicObject& silent = w.door("B1door");
    silent.useType = Type_Use::Locked;
    silent.LockedTry = nullptr;
    w.start();
    // Two uses in a row count as two tries, with a sound for each. The short pause after unlocking
    // does not apply to failed tries.
    d.UseObject(false);
    d.UseObject(false);
    silent.UseObject(false);
    w.tw.stepSeconds(0.3f);
    EXPECT_EQ(w.sounds("LockedTry"), 2);
    EXPECT_FALSE(d.isOpened);
    // The missing sound must not let the use slip past the lock; FoundLocked is recorded just the
    // same.
    EXPECT_FALSE(silent.isOpened);
    EXPECT_TRUE(silent.FoundLocked);
}

// -- double doors, the exit gate and the closing --

TEST(DynamicObjectTest, DoubleDoorWithoutClipsTogglesEachLeafOnce) {
    DoorWorld w;
    // Without clip names there is no swing to wait for, so each use flips the state at once. A
    // mirrored use that came back to the first leaf would flip it twice and leave it as it was,
    // which these checks would show.
    DynamicObject& a = w.door("leftdoor", false);
    DynamicObject& b = w.door("rightdoor", false);
    DoorWorld::pair(a, b);
    w.start();
    a.UseObject(false);
    EXPECT_TRUE(a.isOpened);
    EXPECT_TRUE(b.isOpened);
    a.UseObject(false);
    EXPECT_FALSE(a.isOpened);
    EXPECT_FALSE(b.isOpened);
}

struct LeafCase {
    std::string name;
    bool otherWay;
    float swungToZ;  // where the open leaf's box stands, along the doorway's depth
};

// GoogleTest finds this overload by argument lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const LeafCase& c, std::ostream* os) { *os << c.name; }

struct DoorLeafTest : ::testing::TestWithParam<LeafCase> {};

// A closed door blocks its doorway; open, its box stands beside the hinge on the side it swung to, so the
// doorway is free while the ray still finds the leaf; closed again it blocks as before.
TEST_P(DoorLeafTest, TheLeafBlocksTheDoorwayOnlyWhileClosed) {
    const LeafCase& c = GetParam();
    DoorWorld w;
    DynamicObject& d = w.door("door");
    engine::BoxCollider& box = d.gameObject().addComponent<engine::BoxCollider>();
    // Closed, the box covers x from -0.6 to 0.6. Open, it is turned lengthwise: its centre is at
    // -0.6 + 0.05 = -0.55, half its thickness in from the hinge edge, and 0.6, half its width,
    // away along z.
    box.setSize({1.2f, 2.2f, 0.1f});
    box.setCenter({0.0f, 1.1f, 0.0f});
    w.start();
    // Crosses the door plane at x = 0.2. That is inside the closed box and outside the open one,
    // which covers x from -0.6 to -0.5.
    const auto throughDoorway = [] { return engine::Physics::raycast({0.2f, 1.0f, -2.0f}, {0.0f, 0.0f, 1.0f}, 4.0f); };
    EXPECT_TRUE(throughDoorway()) << "closed";

    d.UseObject(c.otherWay);
    w.tw.step();
    ASSERT_TRUE(d.isOpened);
    EXPECT_FALSE(throughDoorway()) << "open";
    EXPECT_FLOAT_EQ(box.center().x, -0.55f) << "beside the hinge";
    EXPECT_FLOAT_EQ(box.center().z, c.swungToZ);
    EXPECT_FLOAT_EQ(box.size().z, 1.2f);
    // The ray runs along the open leaf's own x. For 0.6 it starts at z = -1.2, heads toward
    // positive z and meets the box where it begins at 0; for -0.6 everything is mirrored.
    EXPECT_TRUE(engine::Physics::raycast({-0.55f, 1.0f, -2.0f * c.swungToZ}, {0.0f, 0.0f, c.swungToZ}, 4.0f)) << "the open leaf";

    // Lets the opening clip finish first, so the second use closes a door that is at rest.
    w.tw.stepSeconds(kClip + 0.1f);
    d.UseObject(false);
    w.tw.step();
    ASSERT_FALSE(d.isOpened);
    EXPECT_TRUE(throughDoorway()) << "closed again";
    EXPECT_FLOAT_EQ(box.center().z, 0.0f);
    EXPECT_FLOAT_EQ(box.size().x, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(Ways, DoorLeafTest,
                         ::testing::Values(LeafCase{"DefaultWay", false, 0.6f}, LeafCase{"OtherWay", true, -0.6f}),
                         [](const auto& info) { return info.param.name; });

TEST(DynamicObjectTest, OpeningPlaysTheMirroredClipOnTheSecondLeaf) {
    DoorWorld w;
    DynamicObject& a = w.door("leftdoor");
    DynamicObject& b = w.door("rightdoor");
    DoorWorld::pair(a, b);
    w.start();
    a.UseObject(false);
    EXPECT_EQ(DoorWorld::playing(a), "open");
    EXPECT_EQ(DoorWorld::playing(b), "open2");
    // The flag drops as soon as the opening starts, not when the clip ends.
    EXPECT_FALSE(a.isReallyClosed);
    // One opening sound per leaf.
    EXPECT_EQ(w.sounds("Open"), 2);
}

// Only one leaf is registered as the exit door and the other one is used, so the request has to
// work from either side. An ending asked for by both leaves would leave more log lines than the
// direct call does.
TEST(DynamicObjectTest, UnlockedDoubleExitGateAsksForTheGoodEndingOncePerUse) {
    // The same level twice: once the gate is used, once the ending is asked for directly.
    auto level = [](bool useGate) {
        auto w = std::make_unique<DoorWorld>();
        DoorAndKeyManager& keys = w->tw.create("DoorsAndKeys").addComponent<DoorAndKeyManager>();
        DynamicObject& a = w->door("exitdoor");
        DynamicObject& b = w->door("exitdoor2");
        DoorWorld::pair(a, b);
        keys.exitDoor = &a;
        w->start();
        // Drops the start-up messages, which differ in nothing that matters here, so that only the
        // effects of the ending are compared.
        w->tw.clearLog();
        if (useGate) b.UseObject(false);
        else w->hub.GoodEnding();
        return w;
    };
    std::unique_ptr<DoorWorld> gate = level(true);
    std::unique_ptr<DoorWorld> once = level(false);
    EXPECT_FALSE(gate->ItemsWorld::player->activeSelf()) << "the ending hides the player";
    EXPECT_EQ(gate->tw.logText(), once->tw.logText());
}

// Both doors go through the same open, close and DoorCloseEvent. Only the one with a Close sound
// gets isReallyClosed back; the other stays false even though it has been shut.
TEST(DynamicObjectTest, DoorWithoutCloseClipIsNeverReallyClosedAgain) {
    DoorWorld w;
    DynamicObject& d = w.door("A1door");
    engine::GameObject& child = w.tw.create("A1doorModel");
    child.transform().setParent(&d.transform(), false);
    child.addComponent<DoorEventPasser>().dynamic = &d;
    DynamicObject& sounded = w.door("B1door");
    sounded.Close = std::make_shared<AudioClip>("Close", 0.2f);
    w.start();
    for (DynamicObject* door : {&d, &sounded}) {
        door->UseObject(false);
        // Twice the clip length, so each swing is over before the next use.
        w.tw.stepSeconds(1.0f);
        door->UseObject(false);
        w.tw.stepSeconds(1.0f);
        door->DoorCloseEvent();
    }
    EXPECT_FALSE(d.isReallyClosed);
    EXPECT_TRUE(sounded.isReallyClosed);
    // The count covers both doors, so the one sound belongs to the door that has the clip.
    EXPECT_EQ(w.sounds("Close"), 1);
}

// -- her door acts --

struct HerDoorWorld : DoorWorld {
    DarozurController* her = nullptr;
    // The player's controller is given the reference to her, since that is where these tests make
    // her known to the rest of the level.
    HerDoorWorld() {
        engine::GameObject& g = tw.create("Darozur");
        her = &g.addComponent<DarozurController>();
        player->darozurController = her;
    }
};

// Her use picks the clips as the player's does, true giving "open2" here and "open" on the other
// leaf, but runs them at speed 2 and marks the leaf as slammed.
TEST(DynamicObjectTest, HerUseSwingsBothLeavesAtDoubleSpeed) {
    HerDoorWorld w;
    DynamicObject& a = w.door("leftdoor");
    DynamicObject& b = w.door("rightdoor");
    DoorWorld::pair(a, b);
    w.start();
    a.DarozurUseObject(true);
    EXPECT_TRUE(a.isDarozurSlam);
    EXPECT_EQ(DoorWorld::playing(a), "open2");
    EXPECT_EQ(DoorWorld::playing(b), "open");
    EXPECT_FLOAT_EQ((*a.m_Animation)["open2"].speed, 2.0f);
    EXPECT_FLOAT_EQ((*b.m_Animation)["open"].speed, 2.0f);
    // At speed 2 the 0.5 s clip ends after 0.25 s. At 0.4 s it must have stopped, while at normal
    // speed it would still be running.
    w.tw.stepSeconds(0.4f);  // half the clip's length at double speed
    EXPECT_FALSE(a.m_Animation->isPlaying());
    a.DarozurUseObject(false);
    EXPECT_FALSE(a.isOpened);
    EXPECT_FALSE(b.isOpened);
}

// `slamFirst` gives the order in which the two door events are called by hand, and `paneBroken`
// what that order should lead to.
struct SlamCase {
    const char* name;
    bool slamFirst;
    bool paneBroken;
};

class SlamTest : public ::testing::TestWithParam<SlamCase> {};

// Both orders end with isDarozurSlam cleared. Only a slam event that comes before the open event
// breaks the glass; after it, the pane stays whole.
TEST_P(SlamTest, PaneBreaksOnlyWhenTheSlamEventPrecedesTheOpenEvent) {
    const SlamCase& c = GetParam();
    HerDoorWorld w;
    DynamicObject& d = w.door("A1door");
    AIInteractibleObject& spot = d.gameObject().addComponent<AIInteractibleObject>();
    engine::GameObject& pane = w.tw.create("pane");
    pane.addComponent<engine::BoxCollider>();
    // The door reaches the pane through the interactible on its own object, so the pane can be a
    // separate object.
    spot.glassWindow = &pane.addComponent<engine::BreakableGlass>();
    w.start();
    d.DarozurUseObject(false);
    if (c.slamFirst) {
        d.SlamOpenDoorEvent();
        d.DoorOpenEvent();
    } else {
        d.DoorOpenEvent();
        d.SlamOpenDoorEvent();
    }
    EXPECT_EQ(spot.glassWindow->isBroken(), c.paneBroken);
    EXPECT_FALSE(d.isDarozurSlam);
}

INSTANTIATE_TEST_SUITE_P(Doors, SlamTest,
                         ::testing::Values(SlamCase{"SlamThenOpen", true, true}, SlamCase{"OpenThenSlam", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Forcing clears the lock on both leaves and opens them in the same call, without the delay of the
// key route. The key lies in the inventory only to show that it is not spent, and the door is not
// marked as slammed.
TEST(DynamicObjectTest, ForcingAKeyLockedDoorOpensItWithoutAKey) {
    HerDoorWorld w;
    DynamicObject& a = w.door("leftdoor");
    DynamicObject& b = w.door("rightdoor");
    DoorWorld::pair(a, b);
    a.useType = b.useType = Type_Use::Locked;
    a.keyType = b.keyType = Type_Key::Inventory;
    a.keyID = b.keyID = items_test::Key;
    w.start();
    w.inventory.AddItem(items_test::Key, 1);
    a.ForceOpenDoor(false);
    EXPECT_FALSE(a.isLocked);
    EXPECT_FALSE(b.isLocked);
    EXPECT_TRUE(a.isOpened);
    EXPECT_TRUE(b.isOpened);
    EXPECT_FALSE(a.isDarozurSlam);
    EXPECT_TRUE(w.inventory.CheckItemIDInventory(items_test::Key));
}

TEST(DynamicObjectTest, BrokenDoorIgnoresUseAndForcingButShakesWithOppositeClips) {
    HerDoorWorld w;
    DynamicObject& a = w.door("leftdoor");
    DynamicObject& b = w.door("rightdoor");
    DoorWorld::pair(a, b);
    w.start();
    a.BreakDownDoor(true);
    // Breaking down plays the same clip on both leaves, unlike opening and shaking, which use
    // opposite clips.
    EXPECT_EQ(DoorWorld::playing(a), "break");
    EXPECT_EQ(DoorWorld::playing(b), "break");
    EXPECT_TRUE(b.isOpened);
    a.BrokenDoor();
    // Lets the break clips run out, so that the shake clips are the ones playing() finds later.
    w.tw.stepSeconds(1.0f);
    // Breaking has left both leaves open. Resetting them by hand makes a use that got through
    // visible as an isOpened of true.
    a.isOpened = b.isOpened = false;
    a.UseObject(false);
    a.DarozurUseObject(false);
    a.ForceOpenDoor(false);
    EXPECT_FALSE(a.isOpened);
    a.ShakeDoor(true);
    EXPECT_EQ(DoorWorld::playing(a), "shake2");
    EXPECT_EQ(DoorWorld::playing(b), "shake");
}

// -- her reaction to a locked try on the easy difficulty --

struct EasyCase {
    // The first four fields set up the scene. `keyChance` and `doorTries` are the values expected
    // after one use of the locked door.
    const char* name;
    bool infirmary;
    bool lockedTry;
    int anger;
    float keyChance;
    int doorTries;
};

class EasyReactionTest : public ::testing::TestWithParam<EasyCase> {};

TEST_P(EasyReactionTest, LockedTryNearHerInSweetMood) {
    const EasyCase& c = GetParam();
    HerDoorWorld w;
    w.tw.create("GameData").addComponent<GameData>().difficultyChosen = DifficultyChosen::Easy;
    DarozurAI& ai = w.her->gameObject().addComponent<DarozurAI>();
    ai.currentState = AIState::GiveSpace;
    DarozurMoodController& mood = w.her->gameObject().addComponent<DarozurMoodController>();
    mood.isActing = true;
    mood.angerLevel = c.anger;
    w.her->aI = &ai;
    w.her->mood = &mood;
    w.her->facial = &w.her->gameObject().addComponent<DarozurFacialControl>();
    AIRoom& room = w.tw.create("Room").addComponent<AIRoom>();
    // The room type stays ClassRoom in every case. What makes a room the infirmary is that the
    // room manager refers to it.
    room.roomType = RoomType::ClassRoom;
    if (c.infirmary) w.tw.create("Rooms").addComponent<AIRoomManager>().infirmaryRoom = &room;
    DynamicObject& d = w.door("A1door");
    d.useType = Type_Use::Locked;
    if (!c.lockedTry) d.LockedTry = nullptr;
    // Links the door to the room, which is how a try at the door can be counted for that room.
    d.gameObject().addComponent<AIInteractibleObject>().room = &room;
    w.start();
    // Her own first frame sets her up: the state under test is put in afterwards.
    ai.currentState = AIState::GiveSpace;
    mood.isActing = true;
    mood.angerLevel = c.anger;
    // Starts from zero, so the value read after the use is exactly what that use added.
    mood.canGiveLockedRoomKey = 0.0f;
    d.UseObject(false);
    EXPECT_FLOAT_EQ(mood.canGiveLockedRoomKey, c.keyChance);
    EXPECT_EQ(room.numberOfTimesDoorInteracted, c.doorTries);
}

// In a classroom a calm mood raises the chance from 0 to 10, and anger 3 leaves it at 0. In the
// infirmary the try is counted and the chance does not move. Without the LockedTry clip neither
// value changes, although the door is just as locked.
INSTANTIATE_TEST_SUITE_P(Doors, EasyReactionTest,
                         ::testing::Values(EasyCase{"ClassroomRaisesHerKeyChance", false, true, 0, 10.0f, 0},
                                           EasyCase{"AngryInClassroomRefuses", false, true, 3, 0.0f, 0},
                                           EasyCase{"InfirmaryCountsTheTries", true, true, 0, 0.0f, 1},
                                           EasyCase{"NoLockedTryClipNoReaction", false, false, 0, 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- fittings --

TEST(DynamicObjectTest, BellPressedTwiceWithinItsRingRingsOnce) {
    DoorWorld w;
    engine::GameObject& g = w.tw.create("bell");
    engine::AudioSource& ring = g.addComponent<engine::AudioSource>();
    ring.clip = std::make_shared<AudioClip>("Ring", 1.0f);
    DoorBell& bell = g.addComponent<DoorBell>();
    // Turned off before start(), since a ring on waking would be counted with the presses.
    ring.playOnAwake = false;
    bell.source = &ring;
    w.start();
    bell.UseObject();
    w.tw.stepSeconds(0.1f);
    bell.UseObject();
    EXPECT_EQ(w.sounds("Ring"), 1);
    // The third press comes about 0.3 s after the first and rings again although the clip lasts 1
    // s. The pause between rings is therefore shorter than the clip: 0.1 s is still inside it, 0.3
    // s is past it.
    w.tw.stepSeconds(0.2f);
    bell.UseObject();
    EXPECT_EQ(w.sounds("Ring"), 2);
}

// -- levers --

struct LeverWorld : DoorWorld {
    // Points at the one lever of the level, which is built like a door leaf with the same clips
    // and then changed to a lever before start().
    DynamicObject* lever = nullptr;
    int up = 0;
    int down = 0;
    LeverWorld() {
        lever = &door("lever");
        lever->dynamicType = Type_Dynamic::Lever;
        // The listeners count into members through `this`, so the world must not move once it is
        // built.
        lever->InteractEvent.addListener([this] { ++up; });
        lever->DisabledEvent.addListener([this] { ++down; });
    }
};

// The first use raises the lever and fires InteractEvent, the second lowers it and fires
// DisabledEvent. Each event comes only when its 0.5 s clip has ended, hence the waits of 0.6 s.
TEST(DynamicObjectTest, TwoUsesOfAnAnimatedLeverFireBothEventsEachAfterItsClip) {
    LeverWorld w;
    w.start();
    w.lever->UseObject(false);
    EXPECT_EQ(w.up, 0) << "the event waits for the clip";
    w.tw.stepSeconds(kClip + 0.1f);
    EXPECT_EQ(w.up, 1);
    EXPECT_TRUE(w.lever->isUp);
    w.lever->UseObject(false);
    w.tw.stepSeconds(kClip + 0.1f);
    EXPECT_EQ(w.up, 1);
    EXPECT_EQ(w.down, 1);
    EXPECT_FALSE(w.lever->isUp);
}

// The parameter is the value given to loadDisabled.
class LoadedLeverTest : public ::testing::TestWithParam<bool> {};

TEST_P(LoadedLeverTest, ALeverLoadedUpFiresOnceUnlessItsLoadIsDisabled) {
    const bool loadDisabled = GetParam();
    LeverWorld w;
    // Set before start(), as a loaded state would be, so the lever wakes already up without a use.
    w.lever->isUp = true;
    w.lever->loadDisabled = loadDisabled;
    w.start();
    w.tw.stepSeconds(0.5f);
    EXPECT_EQ(w.up, loadDisabled ? 0 : 1);
    // The position is taken over in both cases; loadDisabled holds back the event alone.
    EXPECT_TRUE(w.lever->isOpened);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadedLeverTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("LoadDisabled") : std::string("LoadEnabled");
});

}  // namespace

// The world as a whole: which world is current, its systems, faults escaping a system, unloads asked for mid-frame.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// Shared by the tests below and not reset between them, so a test clears it before relying on its
// contents.
std::vector<std::string> gWorldEvents;

struct Noter : Behaviour {
    std::string label = "n";
    void onFrame() override { gWorldEvents.push_back(label + ".frame"); }
    void onDestroy() override {
        // The suffix appears when World::current() is not the world that owns this object at the
        // moment of destruction, so a plain ".destroy" entry also proves that the right world was
        // current.
        gWorldEvents.push_back(label + ".destroy" + (World::current() == &gameObject().world() ? "" : " in another world"));
    }
};

struct ThrowingSystem : WorldSystem {
    explicit ThrowingSystem(World&) {}
    // Stays true until a test turns it off, so the same system can fail in one frame and run
    // normally in the next.
    bool armed = true;
    void navigate(float) override {
        if (armed) throw std::runtime_error("nav tile out of range");
    }
};

// A system that makes another from its constructor, and one that looks itself up from its teardown.
struct InnerSystem : WorldSystem {
    explicit InnerSystem(World&) {}
};
struct OuterSystem : WorldSystem {
    // Asks the world for another system while the world is still creating this one, so the world's
    // system storage is entered a second time before the first creation has finished.
    explicit OuterSystem(World& w) : inner(&w.system<InnerSystem>()) {}
    InnerSystem* inner;
};
struct TeardownProbe : WorldSystem {
    // The world is kept by reference because the destructor needs it for its lookup; the probe
    // must not outlive that world.
    explicit TeardownProbe(World& w) : world(w) {}
    ~TeardownProbe() override { gEvents.push_back(world.findSystem<TeardownProbe>() ? "found" : "gone"); }
    World& world;
};

}  // namespace

TEST(WorldSystemLookupTest, EachWorldFindsItsOwnSystemsAndOnlyThoseItMade) {
    World first;
    // findSystem only looks and gives null when there is nothing, while system creates on first
    // use and returns the same object afterwards.
    EXPECT_EQ(first.findSystem<InnerSystem>(), nullptr);
    OuterSystem& outer = first.system<OuterSystem>();
    // made from another system's constructor: both are found, each the one made
    EXPECT_EQ(first.findSystem<OuterSystem>(), &outer);
    EXPECT_EQ(first.findSystem<InnerSystem>(), outer.inner);
    EXPECT_EQ(&first.system<InnerSystem>(), outer.inner);
    EXPECT_EQ(&first.system<OuterSystem>(), &outer);

    auto second = std::make_unique<World>();
    EXPECT_EQ(second->findSystem<OuterSystem>(), nullptr);
    EXPECT_EQ(second->findSystem<InnerSystem>(), nullptr);
    // The second world makes an InnerSystem of its own, and that does not bring in an OuterSystem:
    // making one system creates only what its constructor asks for.
    InnerSystem& otherInner = second->system<InnerSystem>();
    EXPECT_NE(&otherInner, outer.inner);
    EXPECT_EQ(second->findSystem<OuterSystem>(), nullptr);
    second.reset();
    // a world made after one is gone starts with none
    World third;
    EXPECT_EQ(third.findSystem<InnerSystem>(), nullptr);
    EXPECT_EQ(first.findSystem<InnerSystem>(), outer.inner);
}

TEST(WorldSystemLookupTest, ASystemTornDownIsNoLongerFound) {
    gEvents.clear();
    {
        World w;
        w.system<TeardownProbe>();
    }
    EXPECT_EQ(gEvents, std::vector<std::string>{"gone"});
}

TEST(WorldCurrentTest, NeverPointsAtAWorldThatIsGone) {
    auto older = std::make_unique<World>();
    auto newer = std::make_unique<World>();
    EXPECT_EQ(World::current(), newer.get());
    // Destroying a world that is not the current one must leave the current pointer alone. Only
    // when the newest goes as well does it become null.
    older.reset();  // out of creation order
    EXPECT_EQ(World::current(), newer.get());
    newer.reset();
    EXPECT_EQ(World::current(), nullptr);
}

TEST(WorldCurrentTest, AWorldIsCurrentWhileItsOwnTeardownRuns) {
    gWorldEvents.clear();
    auto older = std::make_unique<World>();
    // The object lives in the older world while the newer one is current, so its onDestroy runs
    // correctly only if the dying world is made current for its own teardown.
    older->createObject("kept").addComponent<Noter>().label = "older";
    auto newer = std::make_unique<World>();
    older.reset();
    EXPECT_EQ(gWorldEvents, std::vector<std::string>{"older.destroy"});
    // After the teardown the previous current world is put back.
    EXPECT_EQ(World::current(), newer.get());
}

TEST(WorldSystemFaultTest, AnExceptionEscapingASystemPhaseLeavesTheWorldUsable) {
    engine::testing::TestWorld tw{0.02f};
    gWorldEvents.clear();
    auto& faulty = tw.world().system<ThrowingSystem>();
    auto& noter = tw.create("noter").addComponent<Noter>();
    GameObject& doomed = tw.create("doomed");
    // The exception thrown in navigate must not leave step. It is logged under the system's type
    // name and phase, with the exception's text.
    tw.step();
    EXPECT_TRUE(tw.logContains("ThrowingSystem.navigate: nav tile out of range")) << tw.logText();
    // The frame has to be closed even though a phase threw; a world still marked as in a frame
    // would treat later removals as made mid-frame.
    EXPECT_FALSE(tw.world().inFrame());

    // removal and scene work between frames still take effect at once
    Ref<GameObject> doomedRef(doomed);
    tw.world().destroyImmediate(doomed);
    EXPECT_TRUE(doomedRef.isNull());
    faulty.armed = false;
    gWorldEvents.clear();
    // With the system disarmed, two steps give exactly two frame events from the same component,
    // so the fault neither disabled it nor made it run twice.
    tw.step(2);
    EXPECT_EQ(gWorldEvents, (std::vector<std::string>{"n.frame", "n.frame"}));
    EXPECT_TRUE(noter.isActiveAndEnabled());
}

namespace {

/// Unloads a scene from inside a phase; the scene's other behaviours run after it in the same pass.
struct Unloader : Behaviour {
    Scene* target = nullptr;
    bool sawLaterAlive = false;
    Ref<GameObject> later;
    void onFrame() override {
        // A null target means there is nothing to unload, which lets the first step in the test
        // pass without effect.
        if (!target) return;
        gameObject().world().unloadScene(*target);
        // Cleared right after the request, so a later onFrame would not ask again with a pointer
        // to a scene that is gone.
        target = nullptr;
        sawLaterAlive = later.get() != nullptr;
        gWorldEvents.push_back("unload asked");
    }
};

}  // namespace

TEST(WorldUnloadTest, UnloadAskedForMidFrameIsDeferredToTheEndOfTheFrame) {
    engine::testing::TestWorld tw{0.02f};
    gWorldEvents.clear();
    Scene& level = tw.world().createScene("Level");
    // Objects made by tw.create from here on go into the active scene, so unloading Level takes
    // them with it.
    tw.world().setActiveScene(level);
    GameObject& first = tw.create("first");
    auto& unloader = first.addComponent<Unloader>();
    GameObject& later = tw.create("later");
    later.addComponent<Noter>().label = "later";
    // plenty of behaviours after the unloader, so a pass over a shrinking list would read freed memory
    for (int i = 0; i < 32; ++i) tw.create("filler").addComponent<Noter>().label = "filler";
    tw.step();
    gWorldEvents.clear();

    // Taken before the unload, since the plain references dangle afterwards while a Ref reads as
    // null.
    Ref<GameObject> firstRef(first), laterRef(later);
    unloader.later = laterRef;
    unloader.target = &level;
    tw.step();

    EXPECT_TRUE(firstRef.isNull());
    EXPECT_TRUE(laterRef.isNull());
    EXPECT_EQ(std::count(gWorldEvents.begin(), gWorldEvents.end(), "later.frame"), 1) << "the scene answers until the end of the frame";
    // Compares positions in the event list: the later object must have had its frame before it was
    // destroyed.
    EXPECT_LT(std::find(gWorldEvents.begin(), gWorldEvents.end(), "later.frame") - gWorldEvents.begin(),
              std::find(gWorldEvents.begin(), gWorldEvents.end(), "later.destroy") - gWorldEvents.begin());
    EXPECT_EQ(tw.world().findScene("Level"), nullptr);
    // One more step after the unload, to show that nothing still refers to the removed objects.
    tw.step();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST(WorldUnloadTest, UnloadAskedForByTheSceneItsOwnRemovalIsDoneOnce) {
    engine::testing::TestWorld tw{0.02f};
    gWorldEvents.clear();
    Scene& level = tw.world().createScene("Level");
    tw.world().setActiveScene(level);
    struct SelfUnloader : Behaviour {
        Scene* scene = nullptr;
        // Runs during the unload of this very scene, so unloadScene is entered again for a scene
        // already being removed. The inner call must not start a second removal.
        void onDestroy() override { gameObject().world().unloadScene(*scene); }
    };
    tw.create("a").addComponent<SelfUnloader>().scene = &level;
    tw.create("b").addComponent<Noter>().label = "b";
    tw.step();

    // Called between frames, so it takes effect at once: the scene can no longer be found on the
    // next line, without a step.
    tw.world().unloadScene(level);

    EXPECT_EQ(tw.world().findScene("Level"), nullptr);
    // Exactly one destroy event: a nested removal that ran in full would destroy b twice or touch
    // freed objects.
    EXPECT_EQ(std::count(gWorldEvents.begin(), gWorldEvents.end(), "b.destroy"), 1);
    tw.step();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

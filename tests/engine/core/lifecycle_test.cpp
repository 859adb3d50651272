/*
 * Steps a small test world frame by frame and checks when the engine calls a behaviour's
 * callbacks. Recorder appends "label.event" to the shared list gEvents, and the tests compare that
 * list or search it for order and counts. The list outlives each test, so it is cleared by the
 * LifecycleTest fixture, or by the test itself where it builds its own world. Activation changes
 * show in the list at once, while per-frame calls and destruction need a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

std::vector<std::string> gEvents;

// Logs under its label, which is assigned only after addComponent returns. An event logged during
// addComponent therefore carries the default "r"; tests that check labelled create events hold the
// lifecycle or use an inactive object.
struct Recorder : Behaviour {
    std::string label = "r";
    void onCreate() override { gEvents.push_back(label + ".create"); }
    void onEnable() override { gEvents.push_back(label + ".enable"); }
    void onDisable() override { gEvents.push_back(label + ".disable"); }
    void onFirstFrame() override { gEvents.push_back(label + ".first"); }
    void onFrame() override { gEvents.push_back(label + ".frame"); }
    void onLateFrame() override { gEvents.push_back(label + ".late"); }
    void onPhysicsStep() override { gEvents.push_back(label + ".physics"); }
    void onDestroy() override { gEvents.push_back(label + ".destroy"); }
    void Ping() { gEvents.push_back(label + ".ping"); }
    // Logs before it waits, so it may log once on being started; the test clears the list after
    // starting it.
    Sequence perFrame() {
        for (;;) {
            gEvents.push_back(label + ".seq");
            co_await nextFrame();
        }
    }
    // Waits first, so each entry is written at the end of a frame and not when the sequence is
    // started.
    Sequence atEnd() {
        for (;;) {
            co_await endOfFrame();
            gEvents.push_back(label + ".end");
        }
    }
    // callLater finds Ping by this registered name.
    static void describe(TypeInfo<Recorder>& t) { t.method("Ping", &Recorder::Ping); }
};

struct LifecycleTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    void SetUp() override { gEvents.clear(); }

    // Adds a Recorder to the given object, or to a new one named after the label. The label is
    // moved from last because create still needs it.
    Recorder& add(std::string label, GameObject* on = nullptr) {
        GameObject& g = on ? *on : tw.create(label);
        auto& r = g.addComponent<Recorder>();
        r.label = std::move(label);
        return r;
    }
};

// Position of the first such event, or -1 if it was never logged. Repeated events such as frame
// calls are thus compared by their earliest entry.
int indexOf(const std::string& e) {
    for (std::size_t i = 0; i < gEvents.size(); ++i) {
        if (gEvents[i] == e) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST_F(LifecycleTest, EveryObjectOfABatchIsCreatedBeforeAnyFirstFrame) {
    // Holding the lifecycle lets all three labels be set before any callback runs.
    tw.world().holdLifecycle();
    add("a");
    add("b");
    add("c");
    EXPECT_TRUE(gEvents.empty()) << "no lifecycle call while the load is held";
    tw.world().releaseLifecycle();
    // Release runs the calls at once, without a step, and phase by phase: every create comes
    // before the first enable.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.create", "b.create", "c.create", "a.enable", "b.enable", "c.enable"}));
    tw.step();
    EXPECT_LT(indexOf("c.create"), indexOf("a.first"));
}

TEST_F(LifecycleTest, FirstFrameRunsOnceBeforeTheFirstPerFrameCall) {
    add("a");
    // Three frames, so a first-frame call that was repeated would be counted more than once.
    tw.step(3);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "a.first"), 1);
    EXPECT_LT(indexOf("a.first"), indexOf("a.frame"));
    EXPECT_LT(indexOf("a.first"), indexOf("a.physics")) << "the first physics step also waits for the first frame call";
}

TEST_F(LifecycleTest, PhasesOfOneFrameRunInOrder) {
    Recorder& r = add("a");
    tw.step();  // first frame done
    r.startSequence(r.perFrame());
    r.startSequence(r.atEnd());
    // A delay of zero does not run the call here; it comes in the next frame, after onFrame and
    // before the waiting sequences resume.
    r.callLater("Ping", 0.0f);
    gEvents.clear();
    tw.step();  // 0.02 s: exactly one physics step
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.physics", "a.frame", "a.ping", "a.seq", "a.late", "a.end"}));
}

struct TimeScaleCase {
    const char* name;
    float scale;
    int expectedSteps;
};

// Uses frames of 1/60 s, which do not divide evenly into physics steps, so a frame may bring one
// step or none and the remainder has to be carried over.
class PhysicsStepsTest : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(PhysicsStepsTest, StepsComeFromAccumulatedScaledTime) {
    engine::testing::TestWorld tw(1.0f / 60.0f);
    struct Counter : Behaviour {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    auto& c = tw.create().addComponent<Counter>();
    // Gets the first frame over with, since physics steps wait for it; the count then starts from
    // zero.
    tw.step();
    c.steps = 0;
    Time::setTimeScale(GetParam().scale);
    tw.step(60);  // one second of frames
    // Sixty frames make one second. At scale 1 that gives 50 steps of 0.02 s, at 0.5 it gives 25.
    // The tolerance of one covers the remainder still waiting and float rounding.
    EXPECT_NEAR(c.steps, GetParam().expectedSteps, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepsTest,
                         ::testing::Values(TimeScaleCase{"Full", 1.0f, 50}, TimeScaleCase{"Half", 0.5f, 25},
                                           TimeScaleCase{"Frozen", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DestroyedObjectAnswersUntilTheEndOfTheFrameThenReadsNull) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        bool sawAlive = false;
        void onFrame() override {
            // In the second step the handle reads null, so the object is not destroyed again.
            if (GameObject* v = victim.get()) {
                destroy(*v);
                destroy(*v);  // twice is harmless
                sawAlive = victim.get() != nullptr;
            }
        }
    };
    Recorder& r = add("victim");
    Ref<GameObject> victim(&r.gameObject());
    auto& k = tw.create("killer").addComponent<Killer>();
    k.victim = victim;
    // After this step r may no longer be used; the checks go through the handle and the event
    // list.
    tw.step();
    EXPECT_TRUE(k.sawAlive);
    EXPECT_TRUE(victim.isNull());
    // Two destroy calls in the same frame still give a single onDestroy.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "victim.destroy"), 1);
    EXPECT_LT(indexOf("victim.disable"), indexOf("victim.destroy"));
    tw.step();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(LifecycleTest, MissingReferenceIsLoggedAndTheNextCallbackStillRuns) {
    struct Broken : Behaviour {
        Ref<GameObject> target;
        // The target is never set, so the arrow throws. The world has to catch that for each
        // callback, or the behaviours after this one would lose their frame.
        void onFrame() override { target->setActive(false); }
    };
    tw.create("broken").addComponent<Broken>();
    add("after");
    tw.step();
    // The log line names the type, the callback and the object.
    EXPECT_TRUE(tw.logContains("Broken.onFrame on 'broken'")) << tw.logText();
    EXPECT_NE(indexOf("after.frame"), -1);
    tw.step();
    // One frame call per step, so the error repeated in each frame never stops the other object.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "after.frame"), 2);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationEnablesWithoutRecreating) {
    GameObject& parent = tw.create("parent");
    Recorder& child = add("child");
    child.transform().setParent(&parent.transform());
    tw.step();
    gEvents.clear();
    parent.setActive(false);
    // The disable call comes inside setActive, before any step.
    EXPECT_EQ(gEvents, std::vector<std::string>{"child.disable"});
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    tw.step();
    EXPECT_EQ(indexOf("child.frame"), -1);
    parent.setActive(true);
    EXPECT_EQ(gEvents.back(), "child.enable");
    // The list was cleared after the child's creation, so a create entry here would be a second
    // one.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "child.create"), 0);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    GameObject& g = tw.create("late");
    // Deactivated before the Recorder is added, so that adding it cannot trigger onCreate. The
    // label is then already set when activation runs create and enable together.
    g.setActive(false);
    add("late", &g);
    tw.step();
    EXPECT_TRUE(gEvents.empty());
    g.setActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"late.create", "late.enable"}));
}

TEST_F(LifecycleTest, SurvivingObjectStaysWhenItsSceneIsUnloaded) {
    Scene& level = tw.world().createScene("Level");
    // Objects made from here on belong to this scene, which is what lets the unload reach them.
    tw.world().setActiveScene(level);
    Recorder& keep = add("keep");
    Recorder& drop = add("drop");
    dontDestroyOnLoad(keep.gameObject());
    // Handles are needed because drop's plain reference is dead after the unload; its handle reads
    // null without another step.
    Ref<Recorder> keepRef(keep), dropRef(drop);
    tw.world().unloadScene(level);
    EXPECT_TRUE(keepRef);
    EXPECT_TRUE(dropRef.isNull());
}

namespace {

/// How a behaviour that is queued for its first frame is held back before it gets it.
enum class HeldBack { ObjectDeactivated, ParentDeactivated, Disabled, DisabledWhileTheLifecycleIsHeld };

struct HeldBackCase {
    const char* name;
    HeldBack how;
};
void PrintTo(const HeldBackCase& c, std::ostream* os) { *os << c.name; }

class HeldBackFirstFrameTest : public ::testing::TestWithParam<HeldBackCase> {};

}  // namespace

// A behaviour waiting for its first frame must neither get it while held back nor lose its place
// in the queue. The test holds it back, lets a newer behaviour pass it, then frees it and expects
// exactly one first-frame call ahead of its other per-frame calls.
TEST_P(HeldBackFirstFrameTest, ItComesInTheFirstFrameTheBehaviourCanRunInFramesLater) {
    engine::testing::TestWorld tw{0.02f};
    gEvents.clear();
    GameObject& parent = tw.create("parent");
    GameObject& g = tw.create("early");
    g.transform().setParent(&parent.transform());
    auto& early = g.addComponent<Recorder>();
    early.label = "early";
    const HeldBack how = GetParam().how;
    switch (how) {
        case HeldBack::ObjectDeactivated: g.setActive(false); break;
        // Leaves the object's own active flag set; it is inactive only through its parent.
        case HeldBack::ParentDeactivated: parent.setActive(false); break;
        case HeldBack::Disabled: early.setEnabled(false); break;
        // The flag changes while no lifecycle call may run, so the release has to take the new
        // state into account.
        case HeldBack::DisabledWhileTheLifecycleIsHeld:
            tw.world().holdLifecycle();
            early.setEnabled(false);
            tw.world().releaseLifecycle();
            break;
    }
    tw.step(2);
    // Its first-frame call proves that the queue was worked through while early was still in it.
    auto& later = tw.create("later").addComponent<Recorder>();
    later.label = "later";
    tw.step();
    ASSERT_NE(indexOf("later.first"), -1);
    EXPECT_EQ(indexOf("early.first"), -1) << "still held back";

    gEvents.clear();
    switch (how) {
        case HeldBack::ObjectDeactivated: g.setActive(true); break;
        case HeldBack::ParentDeactivated: parent.setActive(true); break;
        case HeldBack::Disabled:
        case HeldBack::DisabledWhileTheLifecycleIsHeld: early.setEnabled(true); break;
    }
    // Two frames, so that a second first-frame call would also be seen.
    tw.step(2);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "early.first"), 1) << ::testing::PrintToString(gEvents);
    EXPECT_LT(indexOf("early.first"), indexOf("early.frame"));
    EXPECT_LT(indexOf("early.first"), indexOf("early.physics"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeldBackFirstFrameTest,
    ::testing::Values(HeldBackCase{"ObjectDeactivated", HeldBack::ObjectDeactivated},
                      HeldBackCase{"ParentDeactivated", HeldBack::ParentDeactivated},
                      HeldBackCase{"Disabled", HeldBack::Disabled},
                      HeldBackCase{"DisabledWhileTheLifecycleIsHeld", HeldBack::DisabledWhileTheLifecycleIsHeld}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares isActiveAndEnabled with the result worked out afresh from the enabled flag and the
// activity of the hierarchy, for each Recorder in the world, clones included.
TEST_F(LifecycleTest, ActiveAndEnabledFollowsEveryChangeOfTheFlagAndOfActivity) {
    GameObject& root = tw.create("root");
    GameObject& holder = tw.create("holder");
    Recorder& a = add("a", &holder);
    Recorder& b = add("b", &holder);
    holder.transform().setParent(&root.transform());
    GameObject& elsewhere = tw.create("elsewhere");
    elsewhere.setActive(false);
    tw.step();

    // what each behaviour of the world answers against what its flags say now
    auto holds = [&](const char* after) {
        for (const auto& o : tw.world().objects()) {
            for (const auto& c : o->components()) {
                // Objects also carry components of other types, which are skipped.
                auto* r = dynamic_cast<Recorder*>(c.get());
                if (!r) continue;
                EXPECT_EQ(r->isActiveAndEnabled(), r->enabled() && o->activeInHierarchy())
                    << r->label << " on '" << o->name() << "' after: " << after;
            }
        }
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes run in this order and build on each other. Enabling b below the inactive root,
    // for example, must still answer false, and only reactivating the root turns it true.
    const std::vector<Change> changes = {
        {"disabled", [&] { b.setEnabled(false); }},
        {"the root deactivated", [&] { root.setActive(false); }},
        {"enabled below an inactive root", [&] { b.setEnabled(true); }},
        {"the inactive tree cloned", [&] { instantiate(root); }},
        {"the root reactivated", [&] { root.setActive(true); }},
        {"a disabled one cloned", [&] {
             // b is enabled at this point, so the clone is made from one disabled and one enabled
             // behaviour.
             a.setEnabled(false);
             instantiate(holder);
         }},
        {"disabled while the lifecycle is held",
         [&] {
             tw.world().holdLifecycle();
             b.setEnabled(false);
             tw.world().releaseLifecycle();
         }},
        {"moved under an inactive object", [&] { holder.transform().setParent(&elsewhere.transform()); }},
        {"its new parent activated", [&] { elsewhere.setActive(true); }},
        {"added to an inactive object", [&] {
             // holder sits below elsewhere by now, so this also turns its whole tree inactive.
             elsewhere.setActive(false);
             add("late", &elsewhere);
         }},
    };
    holds("the first frame");
    for (const Change& c : changes) {
        c.apply();
        // Checked before and after a step: the answer must be right at once and a frame must not
        // upset it.
        holds(c.name);
        tw.step();
        holds(c.name);
    }
}

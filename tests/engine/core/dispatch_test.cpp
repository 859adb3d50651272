// Per-frame dispatch and the sequence passes: who is called, and in what order, when callbacks enable,
// disable and start things during a pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// Shared by all the Framed behaviours, in call order. It outlives a test, so the fixture empties
// it, and tests clear it between the frames they compare.
std::vector<std::string> gCalls;

struct Quiet : Behaviour {};
struct Framed : Behaviour {
    std::string label;
    std::function<void()> action;
    void onFrame() override {
        // The label is logged before the action runs, so a behaviour stands in the list ahead of
        // the calls its action causes.
        gCalls.push_back(label);
        if (action) action();
    }
};
// Has an empty override of its own and inherits onFrame from Framed, so its mask must hold both
// bits: what counts is that a hook is overridden, not what the body does.
struct LateOnly : Framed {
    void onLateFrame() override {}
};
class Hidden : public Behaviour {
    void onPhysicsStep() override {}
};
struct NotABehaviour : Component {};

// The checks are made at compile time, so a wrong mask stops the build; at run time the test has
// nothing left to do.
TEST(HookMaskTest, AClassCountsTheHooksItOrAnyBaseBelowBehaviourOverrides) {
    static_assert(overriddenHooks<Quiet>() == 0);
    static_assert(overriddenHooks<Framed>() == hookBit(Hook::Frame));
    static_assert(overriddenHooks<LateOnly>() == (hookBit(Hook::Frame) | hookBit(Hook::LateFrame)));
    static_assert(overriddenHooks<Hidden>() == hookBit(Hook::PhysicsStep), "a private override still counts");
    static_assert(overriddenHooks<NotABehaviour>() == 0);
    SUCCEED();
}

struct DispatchTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    std::vector<Framed*> b;  // p, a, c, d: created in this order

    void SetUp() override {
        gCalls.clear();
        for (const char* label : {"p", "a", "c", "d"}) {
            auto& f = tw.create(label).addComponent<Framed>();
            f.label = label;
            b.push_back(&f);
        }
        // A behaviour with no hooks stands in the world too and must not disturb the passes.
        tw.create("quiet").addComponent<Quiet>();
        // One frame is run and its calls dropped, so the tests begin with behaviours that have
        // already been through a pass.
        tw.step();
        gCalls.clear();
    }
};

TEST_F(DispatchTest, ChangesDuringAPassReachLaterBehavioursOnlyAndKeepCreationOrder) {
    Framed& p = *b[0];
    Framed& a = *b[1];
    Framed& c = *b[2];
    Framed& d = *b[3];
    p.setEnabled(false);
    c.setEnabled(false);
    // The action runs inside a's own call, when p's place in the pass has gone by and those of c
    // and d are still to come.
    a.action = [&] {
        p.setEnabled(true);   // before a: next frame
        c.setEnabled(true);   // after a: this frame
        d.setEnabled(false);  // after a: not this frame
        d.setEnabled(true);   // ...and back again: called once, in its place
    };
    tw.step();
    // p is enabled again by now but missed its place; it appears in the next frame's list.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "c", "d"}));
    a.action = [&] { c.gameObject().setActive(false); };
    gCalls.clear();
    tw.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "d"}));
    c.gameObject().setActive(true);
    a.action = nullptr;
    gCalls.clear();
    tw.step();
    // c was switched off and on again, yet it keeps its place between a and d instead of moving to
    // the end.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "c", "d"}));
}

TEST_F(DispatchTest, AParentsActivityChangedDuringAPassReachesLaterBehavioursBelowIt) {
    Framed& a = *b[1];
    Framed& c = *b[2];
    Framed& d = *b[3];
    GameObject& holder = tw.create("holder");
    // The holder is newer than c, but c's place in the pass still follows its own creation.
    c.transform().setParent(&holder.transform());
    a.action = [&] { holder.setActive(false); };
    tw.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "d"})) << "its object went inactive with the parent";
    // The holder ends up active after three changes and d enabled after two. A pass that queued a
    // call for each change would call c or d more than once.
    a.action = [&] {
        holder.setActive(true);
        holder.setActive(false);
        holder.setActive(true);
        d.setEnabled(false);
        d.setEnabled(true);
    };
    gCalls.clear();
    tw.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "c", "d"})) << "back again in the same pass, each called once";
    // Two conditions must both hold for a call: an active object chain and an enabled behaviour.
    // Turning the holder off and on restores the first and must not undo the second.
    a.action = [&] {
        c.setEnabled(false);
        holder.setActive(false);
        holder.setActive(true);
    };
    gCalls.clear();
    tw.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "d"})) << "active again, but still disabled";
}

TEST_F(DispatchTest, ARemovedBehaviourIsNotCalledAndTheOthersGoOn) {
    b[1]->action = [&] { tw.world().destroy(b[2]->gameObject()); };
    tw.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "c", "d"})) << "a removal waits for the end of the frame";
    // Cleared before the next frame because the action reaches through b[2], whose behaviour is
    // gone by then.
    b[1]->action = nullptr;
    gCalls.clear();
    tw.step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "d"}));
}

TEST_F(DispatchTest, ARemovalAskedForAfterACallbacksOwnFrameTakesEffectBeforeTheNextCall) {
    // a callback that runs a frame of its own has left the frame: what it asks for then is settled as
    // soon as that callback returns, as between frames, and the pass goes on without the removed one
    Ref<GameObject> doomed(b[2]->gameObject());
    b[1]->action = [&] {
        b[1]->action = nullptr;
        tw.world().step(0.02f);
        tw.world().destroyImmediate(b[2]->gameObject());
        EXPECT_FALSE(doomed.isNull()) << "not while the callback runs";
    };
    tw.world().step(0.02f);
    EXPECT_TRUE(doomed.isNull());
    // The first p and a belong to the outer frame. The inner step, run from a's callback, adds p,
    // a, c and d, with c still present. Then a returns, c is removed, and the outer pass goes on
    // with d alone.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p", "a", "p", "a", "c", "d", "d"}));
}

struct Waits : Behaviour {
    std::vector<std::string>* out = nullptr;
    // Both parameters are taken by value because the coroutine keeps its own copies while it is
    // suspended; a reference could outlive its argument.
    Sequence wait(std::string label, WaitRequest w) {
        co_await std::move(w);
        out->push_back(label);
    }
};

struct SequencePassTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    std::vector<std::string> order;
    Waits& w = tw.create("w").addComponent<Waits>();
    void SetUp() override {
        // Must be set before a sequence goes on, as `wait` writes through it without a check.
        w.out = &order;
        tw.step();
    }
};

TEST_F(SequencePassTest, SequencesWaitingDifferentThingsGoOnInTheOrderTheyStarted) {
    // Five of the six are due at the next step, each by a different kind of wait. The start order
    // must win even though their conditions differ.
    w.startSequence(w.wait("until", until([] { return true; })));
    w.startSequence(w.wait("seconds", seconds(0.0f)));
    w.startSequence(w.wait("frame", nextFrame()));
    w.startSequence(w.wait("real", realSeconds(0.0f)));
    w.startSequence(w.wait("while", whileTrue([] { return false; })));
    w.startSequence(w.wait("later", seconds(0.03f)));
    tw.step();
    EXPECT_EQ(order, (std::vector<std::string>{"until", "seconds", "frame", "real", "while"}));
    // 0.03 s is not reached by the first 0.02 s step but is by the second, at 0.04 s.
    tw.step();
    EXPECT_EQ(order.back(), "later");
}

TEST_F(SequencePassTest, StoppedWaitersNeverGoOnAndTheRestKeepTheirOrder) {
    std::vector<SequenceHandle> handles;
    // The waits cycle through 0, 0.05 and 0.1 s by i % 3, so neighbours in start order fall due at
    // different times.
    for (int i = 0; i < 200; ++i) handles.push_back(w.startSequence(w.wait(std::to_string(i), seconds(0.05f * (i % 3)))));
    // Stopping each even one takes waiters out from between others in all three groups, and the
    // count below must drop to 100 at once, without a step.
    for (int i = 0; i < 200; i += 2) w.stopSequence(handles[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tw.world().sequences().runningCount(), 100);
    // Seven steps are 0.14 s, past the longest wait of 0.1 s with room for rounding.
    tw.step(7);
    ASSERT_EQ(order.size(), 100u);
    // by due time, then by start
    std::vector<std::string> expected;
    // Rebuilds the order from the odd numbers: 3, 9, 15 and so on for no wait, then 1, 7, 13 for
    // 0.05 s, then 5, 11, 17 for 0.1 s.
    for (int due = 0; due < 3; ++due) {
        for (int i = 1; i < 200; i += 2) {
            if (i % 3 == due) expected.push_back(std::to_string(i));
        }
    }
    EXPECT_EQ(order, expected);
}


// One sequence's body ends another that waits later in the same pass: the ended one never goes on
// (or, when the ending is a removal, goes on only until the end of that frame), whatever it waits for.
enum class Ending { StopHandle, StopByName, Deactivate, Destroy, DestroyImmediately };
/// What the ended waiter waits for, each in the form game code writes it.
enum class Waiting { Frame, NoTime, RealTime, Condition, WhileFalse, NamedRequest, FrameEnd, PhysicsStep };
// In `expected`, "a" marks the moment just before the ending, and each "b" is one time the waiter
// went on.
struct EndingCase {
    const char* name;
    Ending ending;
    Waiting waiting;
    std::vector<std::string> expected;
};

struct Repeats : Behaviour {
    std::vector<std::string>* out = nullptr;
    // Never returns by itself, so it can leave the running count only by being ended. Since it
    // waits again after each "b", a waiter that survives its ending would show further letters.
    Sequence loop(Waiting waiting) {
        for (;;) {
            switch (waiting) {
                case Waiting::Frame: co_await nextFrame(); break;
                case Waiting::NoTime: co_await seconds(0.0f); break;
                case Waiting::RealTime: co_await realSeconds(0.0f); break;
                case Waiting::Condition: co_await until([] { return true; }); break;
                case Waiting::WhileFalse: co_await whileTrue([] { return false; }); break;
                case Waiting::NamedRequest: {
                    // The request is a named constant, so co_await gets an lvalue it cannot move
                    // from, unlike the temporaries in the other cases.
                    const WaitRequest request = until([] { return true; });
                    co_await request;
                    break;
                }
                case Waiting::FrameEnd: co_await endOfFrame(); break;
                case Waiting::PhysicsStep: co_await physicsStep(); break;
            }
            out->push_back("b");
        }
    }
    // The action is held by value, as the lambda passed in is gone by the time the wait is over.
    Sequence once(std::function<void()> action) {
        co_await nextFrame();
        out->push_back("a");
        action();
    }
};

struct EndingDuringAPassTest : ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingDuringAPassTest, TheEndedWaiterGoesOnNoFurtherAndTheListsStaySound) {
    const EndingCase& c = GetParam();
    engine::testing::TestWorld tw{0.02f};
    std::vector<std::string> order;
    auto& first = tw.create("first").addComponent<Repeats>();
    auto& waiter = tw.create("waiter").addComponent<Repeats>();
    first.out = waiter.out = &order;
    tw.step();
    // Declared ahead and captured by reference, because the waiter starts after the sequence that
    // ends it. The action runs after a nextFrame(), in the steps below, when the handle has been
    // filled in.
    SequenceHandle later;
    // Started before the waiter, so in a shared pass "a" comes first and the ending happens while
    // the waiter still has its turn ahead.
    first.startSequence(first.once([&] {
        switch (c.ending) {
            case Ending::StopHandle: waiter.stopSequence(later); break;
            case Ending::StopByName: waiter.stopSequence("loop"); break;
            case Ending::Deactivate: waiter.gameObject().setActive(false); break;
            case Ending::Destroy: tw.world().destroy(waiter.gameObject()); break;
            // Given the component, where the case above gives the whole object; both must end its
            // sequence.
            case Ending::DestroyImmediately: tw.world().destroyImmediate(waiter); break;
        }
    }));
    // The name is what the StopByName case looks for.
    later = waiter.startSequence("loop", waiter.loop(c.waiting));
    // Four frames, though the endings come in the first pass, so a waiter that wrongly goes on
    // later has time to show it.
    tw.step(4);
    EXPECT_EQ(order, c.expected);
    // The first sequence finishes by itself, so zero means that the waiter has gone as well.
    EXPECT_EQ(tw.world().sequences().runningCount(), 0);
}

// In the immediate-pass cases a stopped waiter gives "a" alone, as its turn was still ahead. A
// destroyed one gives "a", "b": it has that turn, waits again, and is gone before the next.
// Waiting for a physics step gives "b" first, since that step ran before "a" could end the waiter.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingDuringAPassTest,
    ::testing::Values(EndingCase{"StoppedByHandleWaitingAFrame", Ending::StopHandle, Waiting::Frame, {"a"}},
                      EndingCase{"StoppedByNameWaitingATime", Ending::StopByName, Waiting::NoTime, {"a"}},
                      EndingCase{"StoppedByNameWaitingARealTime", Ending::StopByName, Waiting::RealTime, {"a"}},
                      EndingCase{"DeactivatedWaitingACondition", Ending::Deactivate, Waiting::Condition, {"a"}},
                      EndingCase{"StoppedByHandleWaitingWhileFalse", Ending::StopHandle, Waiting::WhileFalse, {"a"}},
                      EndingCase{"StoppedByHandleWaitingANamedRequest", Ending::StopHandle, Waiting::NamedRequest, {"a"}},
                      // removals wait for the end of the frame: the waiter has its turn in this one
                      EndingCase{"DestroyedWaitingAFrame", Ending::Destroy, Waiting::Frame, {"a", "b"}},
                      EndingCase{"DestroyedNowWaitingTheFrameEnd", Ending::DestroyImmediately, Waiting::FrameEnd, {"a", "b"}},
                      // the physics step comes before the frame's pass: the waiter's entry is left behind on
                      // the physics list, ended, for the next step to let go
                      EndingCase{"StoppedByHandleWaitingAPhysicsStep", Ending::StopHandle, Waiting::PhysicsStep, {"b", "a"}},
                      EndingCase{"DestroyedWaitingAPhysicsStep", Ending::Destroy, Waiting::PhysicsStep, {"b", "a"}}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks when sequences resume, what stops them and what they let go of when they end. The test
 * bodies write their progress into a stage counter, and the tests step a world of 0.02 second
 * frames and compare that counter with the expected frame. SequenceTest supplies one Waiter that
 * has already lived through a frame, and CrossObjectTest adds a Partner on a second object that
 * refers to it. The two parameterized tests build their own worlds and cover how a wait on another
 * sequence ends and when a condition's captures are released.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct Waiter : Behaviour {
    // 0 means that no body has run yet. What the later values mean depends on the body that sets
    // them, so a test that runs two bodies at once uses two components.
    int stage = 0;
    int resumedFrame = -1;

    // The request is taken by value, since a coroutine keeps its parameters in its own frame and a
    // reference could dangle once the starting expression ends.
    Sequence waitFor(WaitRequest w) {
        stage = 1;
        co_await std::move(w);
        stage = 2;
        resumedFrame = Time::frameCount();
    }
    // Adds one for the segment run at the start and one for each frame after it, so the difference
    // between two readings is the number of frames it ran.
    Sequence loop() {
        for (;;) {
            ++stage;
            co_await nextFrame();
        }
    }
    // The stage goes 1, then 2 at the end of child(), then 3. Had the caller not waited, the late
    // write in child() would leave it at 2.
    Sequence nested() {
        stage = 1;
        co_await child();
        stage = 3;
    }
    Sequence child() {
        co_await seconds(0.05f);
        stage = 2;
    }
    // Registering the body is what lets startSequence("loop") work from the name alone. The other
    // bodies are passed in by the tests.
    static void describe(TypeInfo<Waiter>& t) { t.sequence("loop", &Waiter::loop); }
};

struct SequenceTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    Waiter* w = nullptr;
    void SetUp() override {
        w = &tw.create("waiter").addComponent<Waiter>();
        // The waiter goes through its first frame here, so the frames a test counts are its own.
        tw.step();
    }
};

}  // namespace

TEST_F(SequenceTest, FirstSegmentRunsInsideStart) {
    // No step follows, so stage 1 can only come from the start call itself.
    w->startSequence(w->waitFor(nextFrame()));
    EXPECT_EQ(w->stage, 1);
}

TEST_F(SequenceTest, ShortSecondsWaitStillLastsAFrame) {
    const int startFrame = Time::frameCount();
    // The wait is shorter than one 0.02 second frame. It must neither resume at once nor skip a
    // frame.
    w->startSequence(w->waitFor(seconds(0.01f)));
    tw.step();
    EXPECT_EQ(w->stage, 2);
    EXPECT_EQ(w->resumedFrame, startFrame + 1);
}

TEST_F(SequenceTest, SecondsWaitResumesInTheFirstFrameAtOrAfterItsTime) {
    w->startSequence(w->waitFor(seconds(0.1f)));
    // Four frames make 0.08 seconds, short of 0.1; the fifth reaches it.
    tw.step(4);
    EXPECT_EQ(w->stage, 1);
    tw.step();
    EXPECT_EQ(w->stage, 2);
}

TEST_F(SequenceTest, ScaledWaitFreezesAtTimeScaleZeroButRealTimeWaitGoesOn) {
    auto& other = w->gameObject().addComponent<Waiter>();
    Time::setTimeScale(0.0f);
    w->startSequence(w->waitFor(seconds(0.05f)));
    other.startSequence(other.waitFor(realSeconds(0.05f)));
    // Ten frames add 0.2 seconds of real time but none of scaled time, so only the real-time wait
    // is over. After the scale is restored, 0.05 seconds needs three frames: 0.04 is too little
    // and 0.06 is enough.
    tw.step(10);
    EXPECT_EQ(w->stage, 1);
    EXPECT_EQ(other.stage, 2);
    Time::setTimeScale(1.0f);
    tw.step(3);
    EXPECT_EQ(w->stage, 2);
}

TEST_F(SequenceTest, PhysicsStepWaitResumesAfterTheNextStep) {
    tw.setFrameTime(0.01f);  // a physics step every other frame
    w->startSequence(w->waitFor(physicsStep()));
    int frames = 0;
    // The limit of five frames turns a wait that never resumes into a failed check instead of an
    // endless loop.
    while (w->stage != 2 && frames < 5) {
        tw.step();
        ++frames;
    }
    EXPECT_EQ(w->stage, 2);
    EXPECT_LE(frames, 2);
}

TEST_F(SequenceTest, ConditionWaitsResumeInTheFirstLaterFrameTheyAllow) {
    bool open = true;
    // The condition already holds when the wait begins, which shows that it is first acted on in a
    // later frame.
    w->startSequence(w->waitFor(until([&] { return open; })));
    EXPECT_EQ(w->stage, 1) << "never resumes inside its own frame";
    tw.step();
    EXPECT_EQ(w->stage, 2);

    auto& other = w->gameObject().addComponent<Waiter>();
    // whileTrue is the reverse of until: it holds the body back as long as the condition is true
    // and lets it go in the next frame after open turns false.
    other.startSequence(other.waitFor(whileTrue([&] { return open; })));
    tw.step(3);
    EXPECT_EQ(other.stage, 1);
    open = false;
    tw.step();
    EXPECT_EQ(other.stage, 2);
}

TEST_F(SequenceTest, AwaitedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
    w->startSequence(w->nested());
    EXPECT_EQ(w->stage, 1);
    // The child's 0.05 seconds end in the third frame, and the caller must go on in that same
    // frame to reach 3.
    tw.step(3);
    EXPECT_EQ(w->stage, 3);
}

TEST_F(SequenceTest, StopByNameStopsEveryInstanceAndNothingElse) {
    auto& other = w->gameObject().addComponent<Waiter>();
    w->startSequence("loop");
    // A second start under the same name does not replace the first. All three sequences of w add
    // to one counter: 3 from the starts and 3 from the step make 6, and after the stop only
    // "other" adds, giving 7.
    w->startSequence("loop");
    w->startSequence("other", w->loop());
    other.startSequence("loop");
    tw.step();
    const int before = w->stage, otherBefore = other.stage;
    w->stopSequence("loop");
    EXPECT_FALSE(w->isSequenceRunning("loop"));
    EXPECT_TRUE(w->isSequenceRunning("other"));
    tw.step();
    EXPECT_EQ(w->stage, before + 1) << "only the sequence under another name went on";
    EXPECT_EQ(other.stage, otherBefore + 1) << "the same name on another component is untouched";
}

TEST_F(SequenceTest, SequencesEndOnDeactivationButNotOnDisabling) {
    w->startSequence("loop");
    w->setEnabled(false);
    tw.step();
    EXPECT_TRUE(w->isSequenceRunning("loop"));
    // Taken after a frame with the component disabled. The value must not change later, because
    // activating the object again does not bring back the sequences that its deactivation ended.
    const int stage = w->stage;
    w->gameObject().setActive(false);
    EXPECT_FALSE(w->isSequenceRunning("loop"));
    w->gameObject().setActive(true);
    tw.step(2);
    EXPECT_EQ(w->stage, stage);
}

TEST_F(SequenceTest, SequenceStoppingItselfEndsAtItsNextWait) {
    struct SelfStop : Behaviour {
        int after = 0;
        Sequence run() {
            // The stop finds the sequence by name during its first segment, before startSequence
            // has returned. If it did not, the second increment would run and after would be 2.
            stopSequence("run");
            ++after;  // the current segment still completes
            co_await nextFrame();
            ++after;
        }
    };
    auto& s = w->gameObject().addComponent<SelfStop>();
    s.startSequence("run", s.run());
    tw.step(2);
    EXPECT_EQ(s.after, 1);
}

TEST_F(SequenceTest, ExceptionInASequenceIsLoggedAndEndsOnlyThatSequence) {
    struct Thrower : Behaviour {
        Sequence run() {
            co_await nextFrame();
            // Using the empty Ref raises the exception. It comes after a wait, so it is thrown
            // while the world steps and not inside startSequence.
            Ref<GameObject> none;
            none->setActive(false);
        }
    };
    auto& t = w->gameObject().addComponent<Thrower>();
    t.startSequence("run", t.run());
    w->startSequence("loop");
    tw.step(2);
    EXPECT_TRUE(tw.logContains("Thrower.run on 'waiter'")) << tw.logText();
    EXPECT_FALSE(t.isSequenceRunning("run"));
    EXPECT_TRUE(w->isSequenceRunning("loop"));
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequences) {
    w->startSequence("loop");
    destroy(w->gameObject());
    tw.step(2);
    // Counts the running sequences of the whole world, so nothing may be left behind under an
    // owner that is gone.
    EXPECT_EQ(tw.world().sequences().runningCount(), 0);
}

namespace {

/// Lives on another object than the waiter and works with the waiter's sequences.
struct Partner : Behaviour {
    int stage = 0;
    // Noted at the moment the body resumes, so it tells whether the other component was already
    // gone by then.
    bool partnerGoneAfterWait = false;
    Ref<Waiter> other;

    // Awaits the Waiter's coroutine itself, which would make it part of this sequence. Contrast
    // awaitsEnd, which only watches a sequence that runs on its own.
    Sequence awaitsOthersBody() {
        stage = 1;
        co_await other->loop();
        stage = 2;
    }
    Sequence awaitsEnd(SequenceHandle handle) {
        stage = 1;
        co_await handle.waitForEnd();
        stage = 2;
        partnerGoneAfterWait = other.isNull();
    }
};

struct CrossObjectTest : SequenceTest {
    Partner* p = nullptr;
    void SetUp() override {
        // The base has to run first, because it creates the waiter that p->other is set to.
        SequenceTest::SetUp();
        p = &tw.create("partner").addComponent<Partner>();
        p->other = w;
        tw.step();
        // The error counts in the tests below are exact, so they must start from an empty log.
        tw.clearLog();
    }
};

}  // namespace

TEST_F(CrossObjectTest, AwaitingAnotherComponentsSequenceAsABodyIsRefused) {
    // The refusal takes place inside this call: stage 1 is set, then the await fails and the error
    // is logged before any step.
    p->startSequence("awaitsOthersBody", p->awaitsOthersBody());
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains("Sequence 'awaitsOthersBody' of Partner on 'partner' awaits a sequence of Waiter on 'waiter'"))
        << tw.logText();
    EXPECT_FALSE(p->isSequenceRunning("awaitsOthersBody")) << "the caller ends at the refused await";
    tw.step(3);
    EXPECT_EQ(p->stage, 1);
    EXPECT_EQ(w->stage, 0) << "the refused body never ran";
    // Still one error after three frames, so the fault is reported once and not in each frame.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();

    // starting another component's body under this one is the same fault
    SequenceHandle started = p->startSequence("borrowed", w->loop());
    EXPECT_FALSE(started.isRunning());
    EXPECT_EQ(w->stage, 0);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 2) << tw.logText();
}

// A body that is no member of its owner: a lambda or free coroutine handed another object's pointer.
// It waits past the end of the frame in which the object is destroyed.
Sequence readsAfterTwoFrames(Waiter* other, int* read) {
    co_await nextFrame();
    co_await nextFrame();
    *read = other->stage;  // freed memory, were the body to go on after `other` is destroyed
}

TEST_F(CrossObjectTest, ABodyHandedAnotherObjectEndsWhenThatObjectIsDestroyed) {
    w->stage = 7;
    int read = -1;
    // The control run: with the waiter alive, the body passes both waits within three frames and
    // reads 7.
    p->startSequence("free", readsAfterTwoFrames(w, &read));
    tw.step(3);
    EXPECT_EQ(read, 7) << "a body whose objects live runs on";

    read = -1;
    // The lambda captures nothing and takes both pointers as parameters. These are kept in the
    // coroutine's frame, so the body does not need the closure object, which is gone after this
    // statement.
    p->startSequence("lambda", [](Waiter* other, int* out) -> Sequence {
        co_await nextFrame();
        co_await nextFrame();
        *out = other->stage;
    }(w, &read));
    SequenceHandle freeBody = p->startSequence("free", readsAfterTwoFrames(w, &read));
    // The waiter goes at the end of the next frame, when each body has passed its first wait and
    // stands at its second. Going on would read a deleted component.
    destroy(w->gameObject());
    tw.step(3);
    EXPECT_EQ(read, -1) << "neither body went on after the object it was handed was destroyed";
    EXPECT_FALSE(p->isSequenceRunning("lambda"));
    EXPECT_FALSE(freeBody.isRunning());
    // One error for each of the two bodies.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 2) << tw.logText();
    EXPECT_TRUE(tw.logContains("Sequence 'lambda' of Partner on 'partner' ends: an object handed to its body by pointer"))
        << tw.logText();
    EXPECT_TRUE(p->gameObject().activeSelf()) << "the owner itself goes on";
}

namespace {

// Nothing stands for a sequence that runs to its own end while its owner stays.
enum class OwnerGoes { DestroyObject, DestroyComponent, DeactivateObject, Nothing };

struct WaitForEndCase {
    const char* name;
    OwnerGoes how;
    // Whether the Ref to the waiter is expected to be null after the wait. Deactivation ends the
    // sequence but deletes nothing, so it is false there.
    bool partnerGone;
};
void PrintTo(const WaitForEndCase& c, std::ostream* os) { *os << c.name; }

class WaitForEndOwnerTest : public ::testing::TestWithParam<WaitForEndCase> {};

}  // namespace

TEST_P(WaitForEndOwnerTest, AwaitingAStartedHandleEndsWhenItsOwnerGoes) {
    engine::testing::TestWorld tw{0.02f};
    auto& waiter = tw.create("waiter").addComponent<Waiter>();
    auto& partner = tw.create("partner").addComponent<Partner>();
    partner.other = waiter;
    tw.step();

    // The short wait of 0.05 seconds outlasts the two frames before the first check and finishes
    // in the third. The other cases use the endless loop, so only the loss of the owner can end
    // it.
    SequenceHandle handle = GetParam().how == OwnerGoes::Nothing
                                ? waiter.startSequence("short", waiter.waitFor(seconds(0.05f)))
                                : waiter.startSequence("loop");
    partner.startSequence("awaitsEnd", partner.awaitsEnd(handle));
    tw.step(2);
    EXPECT_EQ(partner.stage, 1) << "still waiting while the other sequence runs";

    switch (GetParam().how) {
        case OwnerGoes::DestroyObject: destroy(waiter.gameObject()); break;
        case OwnerGoes::DestroyComponent: destroy(waiter); break;
        case OwnerGoes::DeactivateObject: waiter.gameObject().setActive(false); break;
        case OwnerGoes::Nothing: break;
    }
    tw.step(4);

    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(partner.stage, 2) << "the waiting sequence resumes";
    EXPECT_EQ(partner.partnerGoneAfterWait, GetParam().partnerGone);
    // Unlike awaiting another component's body, waiting on its handle is allowed, and an owner
    // that goes away is not an error.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

INSTANTIATE_TEST_SUITE_P(Owners, WaitForEndOwnerTest,
                         ::testing::Values(WaitForEndCase{"ObjectDestroyed", OwnerGoes::DestroyObject, true},
                                           WaitForEndCase{"ComponentDestroyed", OwnerGoes::DestroyComponent, true},
                                           WaitForEndCase{"ObjectDeactivated", OwnerGoes::DeactivateObject, false},
                                           WaitForEndCase{"SequenceFinished", OwnerGoes::Nothing, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

/// How a condition wait comes to an end.
enum class WaitEnds { ResumedAndWaitingAFrame, InsideABodyThatEnded, Stopped, OwnerDeactivated };

struct ConditionEndCase {
    const char* name;
    WaitEnds how;
};
void PrintTo(const ConditionEndCase& c, std::ostream* os) { *os << c.name; }

struct Holder : Behaviour {
    // The endless loop keeps the coroutine's frame alive after the condition is met. The request
    // is moved out of w because a copy left in the parameter would hold its captures for as long
    // as the loop runs.
    Sequence thenFrames(WaitRequest w) {
        co_await std::move(w);
        for (;;) co_await nextFrame();
    }
    Sequence inner(WaitRequest w) { co_await std::move(w); }
    // Here the wait belongs to an inner body that ends, while the outer sequence keeps running.
    Sequence callerOfInner(WaitRequest w) {
        co_await inner(std::move(w));
        for (;;) co_await nextFrame();
    }
};

class ConditionWaitEndTest : public ::testing::TestWithParam<ConditionEndCase> {};

}  // namespace

TEST_P(ConditionWaitEndTest, WhatTheConditionHoldsIsLetGoOnceItsWaitIsOver) {
    const WaitEnds how = GetParam().how;
    engine::testing::TestWorld tw{0.02f};
    auto& holder = tw.create("holder").addComponent<Holder>();
    tw.step();
    auto open = std::make_shared<bool>(false);
    // Reads the number of owners without being one. Before the wait ends there are two, the test's
    // pointer and the copy captured by the condition.
    const std::weak_ptr<bool> watch = open;
    WaitRequest condition = until([open] { return *open; });
    // The condition is moved into the body. A copy left in this local would raise the count and
    // hide what the sequence lets go of.
    SequenceHandle handle = how == WaitEnds::InsideABodyThatEnded
                                ? holder.startSequence("s", holder.callerOfInner(std::move(condition)))
                                : holder.startSequence("s", holder.thenFrames(std::move(condition)));
    tw.step(2);
    ASSERT_EQ(watch.use_count(), 2) << "the waiting sequence holds the condition's copy";

    switch (how) {
        case WaitEnds::ResumedAndWaitingAFrame:
        case WaitEnds::InsideABodyThatEnded:
            *open = true;
            tw.step();
            EXPECT_TRUE(handle.isRunning()) << "it went on and waits for frames now";
            break;
        // No step follows this case or the next, so the condition must be released within the call
        // and not in a later frame.
        case WaitEnds::Stopped: holder.stopSequence(handle); break;
        case WaitEnds::OwnerDeactivated: holder.gameObject().setActive(false); break;
    }
    EXPECT_EQ(watch.use_count(), 1) << "only the test's own pointer is left";
    // Later frames must not bring a stored copy back.
    tw.step(2);
    EXPECT_EQ(watch.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, ConditionWaitEndTest,
                         ::testing::Values(ConditionEndCase{"ResumedAndWaitingAFrame", WaitEnds::ResumedAndWaitingAFrame},
                                           ConditionEndCase{"InsideABodyThatEnded", WaitEnds::InsideABodyThatEnded},
                                           ConditionEndCase{"Stopped", WaitEnds::Stopped},
                                           ConditionEndCase{"OwnerDeactivated", WaitEnds::OwnerDeactivated}),
                         [](const auto& info) { return std::string(info.param.name); });

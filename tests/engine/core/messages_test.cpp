/*
 * Sends messages by name and checks which behaviours receive them, at once or after a delay. Door
 * and Lamp both register UseObject and count their calls, so one message can be followed across
 * several components and objects. Delayed calls use the same registered names and fall due as the
 * world is stepped.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

struct Door : Behaviour {
    int used = 0;
    float lastHit = 0.0f;
    void UseObject() { ++used; }
    void GetHit(float amount) { lastHit = amount; }
    static void describe(TypeInfo<Door>& t) {
        t.method("UseObject", &Door::UseObject);
        t.method("GetHit", &Door::GetHit);
    }
};

// Shares a message name with Door; Tick serves the timed calls and raises the same counter.
struct Lamp : Behaviour {
    int used = 0;
    void UseObject() { ++used; }
    void Tick() { ++used; }
    static void describe(TypeInfo<Lamp>& t) {
        t.method("UseObject", &Lamp::UseObject);
        t.method("Tick", &Lamp::Tick);
    }
};

struct MessagesTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
};

}  // namespace

TEST_F(MessagesTest, MessageReachesEveryReceiverOfTheObject) {
    GameObject& g = tw.create("door");
    auto& d = g.addComponent<Door>();
    auto& l = g.addComponent<Lamp>();
    // The return value is the number of receivers.
    EXPECT_EQ(g.sendMessage("UseObject"), 2);
    EXPECT_EQ(d.used, 1);
    EXPECT_EQ(l.used, 1);
}

TEST_F(MessagesTest, ValuedMessageReachesAReceiverWithoutAParameter) {
    GameObject& g = tw.create("door");
    auto& d = g.addComponent<Door>();
    // UseObject takes no parameter, so the value is dropped and the call still made.
    g.sendMessage("UseObject", 1.0f);
    g.sendMessage("GetHit", 2.5f);
    EXPECT_EQ(d.used, 1);
    EXPECT_FLOAT_EQ(d.lastHit, 2.5f);
}

TEST_F(MessagesTest, MissingRequiredReceiverGivesAnErrorLineAndAnOptionalOneDoesNot) {
    GameObject& g = tw.create("wall");
    g.sendMessage("ScratchMe");
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0);
    // The last argument makes a receiver required; without it a message nobody takes passes
    // silently.
    g.sendMessage("ScratchMe", 1.0f, true);
    EXPECT_TRUE(tw.logContains("SendMessage ScratchMe has no receiver!")) << tw.logText();
}

TEST_F(MessagesTest, UpwardsAndBroadcastWalkTheHierarchy) {
    GameObject& root = tw.create("root");
    GameObject& child = tw.create("child");
    child.transform().setParent(&root.transform());
    auto& r = root.addComponent<Door>();
    auto& c = child.addComponent<Door>();
    // The walk starts with the sending object itself, so both counters rise; the same holds for
    // the broadcast from the root.
    child.sendMessageUpwards("UseObject");
    EXPECT_EQ(r.used, 1);
    EXPECT_EQ(c.used, 1);
    root.broadcastMessage("UseObject");
    EXPECT_EQ(r.used, 2);
    EXPECT_EQ(c.used, 2);
}

TEST_F(MessagesTest, InactiveObjectsGetNoMessages) {
    GameObject& g = tw.create("door");
    auto& d = g.addComponent<Door>();
    g.setActive(false);
    g.sendMessage("UseObject");
    EXPECT_EQ(d.used, 0);
}

TEST_F(MessagesTest, DelayedCallsSurviveDeactivationAndAreDroppedOnDestroy) {
    GameObject& a = tw.create("a");
    auto& lamp = a.addComponent<Lamp>();
    lamp.callLater("Tick", 0.05f);
    a.setActive(false);
    // Three frames reach 0.06 s, just past the delay of 0.05 s.
    tw.step(3);
    EXPECT_EQ(lamp.used, 1);

    GameObject& b = tw.create("b");
    auto& gone = b.addComponent<Lamp>();
    gone.callLater("Tick", 0.05f);
    EXPECT_TRUE(gone.isCalling("Tick"));
    destroy(b);
    // Runs well past the due time. gone must not be read any more, so the absence of error lines
    // is what gets checked.
    tw.step(5);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(MessagesTest, RepeatingCallRunsUntilCancelled) {
    auto& lamp = tw.create("a").addComponent<Lamp>();
    lamp.callRepeating("Tick", 0.0f, 0.04f);
    tw.step(10);  // 0.2 s
    EXPECT_GE(lamp.used, 4);
    // 0.2 s at one call per 0.04 s is about five calls; one either way allows for the immediate
    // first call and float rounding.
    EXPECT_LE(lamp.used, 6);
    lamp.cancelCall("Tick");
    const int n = lamp.used;
    tw.step(10);
    EXPECT_EQ(lamp.used, n);
    EXPECT_FALSE(lamp.isCalling("Tick"));
}

/*
 * Checks how MultiNPCDirector shares one active role between two hunting bodies. Each test starts
 * from DirectorWorld, changes positions, states or the player's flags, and then runs physics
 * steps, because the director acts on what it finds during a step. The results are read from
 * currentActiveNarei, from the bodies' activeYangire flags and states, and from the lock that
 * delays the next hand-over. The last group follows the closing scene by the clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "tests/game/antagonist/mind/roster_fixture.hpp"

using engine::Vector3;
using mind_test::RosterWorld;

namespace {

/// The extreme mode under way: bodies 2 and 3 hunt the player at the origin from 8 ahead; body 2 is
/// the active one.
struct DirectorWorld {
    RosterWorld s{2};
    MultiNPCDirector* director = nullptr;

    DirectorWorld() {
        s.bodies[3].root.setActive(true);
        s.difficulty(DifficultyChosen::Hard);
        s.makeRoster();
        // Created inactive so that the roster and the player are in place before activation.
        engine::GameObject& g = RosterWorld::inactive(s.w.tw.create("MultiNPCDirector"));
        director = &g.addComponent<MultiNPCDirector>();
        director->nareis = s.roster;
        director->player = &s.player.controller;
        g.setActive(true);
        s.w.tw.step();  // her first frame puts her to searching
        director->extremeYangireActive = true;
        // The director counts from 0 where the bodies' own numbers are one higher here: 1 stands
        // for body 2, and 2 for body 3.
        director->currentActiveNarei = 1;
        // as the mode's start leaves them: body 2 the active one, body 3 not
        s.body(2).activeYangire = true;
        s.body(3).activeYangire = false;
        apart(20.0f);
        // Set after the first step, so that both bodies enter the test in a known state.
        s.bodies[2].mind.currentState = AIState::Searching;
        s.bodies[3].mind.currentState = AIState::Searching;
    }

    /// Places the two bodies `gap` apart, each `ahead` in front of the player and facing him.
    void apart(float gap, float ahead = 8.0f) {
        place(2, {-gap / 2.0f, 0.0f, ahead});
        place(3, {gap / 2.0f, 0.0f, ahead});
    }
    void place(int i, const Vector3& at) {
        engine::Transform& t = s.bodies[static_cast<std::size_t>(i)].root.transform();
        t.setPosition(at);
        t.setRotation(engine::Quaternion::lookRotation(Vector3{0.0f, 0.0f, 0.0f} - at));
    }
    /// A wall in front of body i's eye hides the player from it.
    void blind(int i) {
        const Vector3 at = s.bodies[static_cast<std::size_t>(i)].root.transform().position();
        engine::GameObject& g = s.w.tw.create("Wall");
        // The box sits at 70 percent of the way out from the player, at a height of 1.6. It is
        // placed from where the body stands now, so call this after place() or apart(); moving the
        // body later leaves the wall behind.
        g.transform().setPosition(at * 0.7f + Vector3{0.0f, 1.6f, 0.0f});
        g.addComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 2.0f});
    }
    void physicsSteps(int n) { s.w.tw.step(n); }
};

TEST(MultiNPCDirectorTest, NothingChangesHandsForASecondAfterAHandOver) {
    DirectorWorld d;
    d.director->SwitchYangireActive(2);
    // Body 2 is now far nearer: the hand-over by distance waits for the lock.
    d.place(2, {-1.0f, 0.0f, 3.0f});
    // A step is 0.02 s: 48 steps make 0.96 s, still inside the one-second lock, and the 4 after
    // them reach 1.04 s, just past it.
    d.physicsSteps(48);
    EXPECT_EQ(d.director->currentActiveNarei, 2);
    d.physicsSteps(4);
    EXPECT_EQ(d.director->currentActiveNarei, 1);
    EXPECT_TRUE(d.s.body(2).activeYangire);
}

struct FallCase {
    std::string name;
    // Counted as the director counts, so 1 is body 2, the nearer one in this test.
    int active;
    float lock;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

struct DirectorFallTest : ::testing::TestWithParam<FallCase> {};

TEST_P(DirectorFallTest, AFallWhileBothAttackLocksAndGivesTheRoleToTheNearer) {
    const FallCase& c = GetParam();
    DirectorWorld d;
    // Body 3 is now about 14.4 from the player against 12.8 for body 2.
    d.place(3, {8.0f, 0.0f, 12.0f});  // body 2 is the nearer
    d.director->currentActiveNarei = c.active;
    d.director->bothYangireActive = true;
    d.s.player.controller.fellDown = true;
    d.physicsSteps(1);
    EXPECT_FALSE(d.director->bothYangireActive);
    EXPECT_EQ(d.director->currentActiveNarei, 1);
    // The step that sets the lock has also taken its 0.02 s off, so a lock of 2 reads 1.98.
    EXPECT_NEAR(d.director->timeBeforeNextYangireSwitch, c.lock - 0.02f, 1e-4f);
}

// Both rows end with body 2 active. The lock is 2 s when it already had the role and 1 s when it
// has to take it over.
INSTANTIATE_TEST_SUITE_P(Falls, DirectorFallTest,
                         ::testing::Values(FallCase{"NearerIsActiveLocksTwoSeconds", 1, 2.0f},
                                           FallCase{"NearerTakesOverLocksOneSecond", 2, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(MultiNPCDirectorTest, NoHandOverWhileSheSitsOnTheOfficeTable) {
    DirectorWorld d;
    d.s.player.controller.darozurController = &d.s.body(2);
    d.s.bodies[2].mind.currentState = AIState::SitOnOfficeTable;
    // About 3.2 from the player against 12.8 for body 2, which would normally bring a hand-over.
    d.place(3, {1.0f, 0.0f, 3.0f});
    d.physicsSteps(10);
    EXPECT_EQ(d.director->currentActiveNarei, 1);
    // With only the state changed, the very next step hands over, which shows that the table state
    // alone was holding it back.
    d.s.bodies[2].mind.currentState = AIState::Searching;
    d.physicsSteps(1);
    EXPECT_EQ(d.director->currentActiveNarei, 2);
}

struct TogetherCase {
    std::string name;
    float gap;
    bool inLocker;
    bool together;
    AIState sisterAfter;
};

void PrintTo(const TogetherCase& c, std::ostream* os) { *os << c.name; }

struct DirectorTogetherTest : ::testing::TestWithParam<TogetherCase> {};

TEST_P(DirectorTogetherTest, CloseBodiesThatBothSeeAFreePlayerAttackTogether) {
    const TogetherCase& c = GetParam();
    DirectorWorld d;
    // Both bodies end up equally far from the player, so distance gives neither a claim to the
    // role.
    d.apart(c.gap);
    d.s.player.controller.isInLocker = c.inLocker;
    d.physicsSteps(1);
    EXPECT_EQ(d.director->bothYangireActive, c.together);
    EXPECT_EQ(d.s.state(3), c.sisterAfter);
    // Attacking together does not make the sister active; bothYangireActive records the joint
    // attack.
    EXPECT_FALSE(d.s.body(3).activeYangire);
}

// A gap of 9 is close enough and 10 is not. With the player in a locker the same gap of 9 brings
// no joint attack, and the sister is sent to wait.
INSTANTIATE_TEST_SUITE_P(
    Together, DirectorTogetherTest,
    ::testing::Values(TogetherCase{"NineApart", 9.0f, false, true, AIState::Attacking},
                      TogetherCase{"TenApart", 10.0f, false, false, AIState::Searching},
                      TogetherCase{"PlayerInALockerSendsTheOtherToWait", 9.0f, true, false, AIState::WaitingIdle}),
    [](const auto& info) { return info.param.name; });

TEST(MultiNPCDirectorTest, TheBodyThatAloneSeesThePlayerTakesOver) {
    DirectorWorld d;
    d.place(3, {3.0f, 0.0f, 12.0f});  // the sister is farther but alone sees him
    // The wall stands on body 2's line to the player and clear of body 3's.
    d.blind(2);
    d.physicsSteps(1);
    EXPECT_EQ(d.director->currentActiveNarei, 2);
    EXPECT_TRUE(d.s.body(3).activeYangire);
    // The body that loses the role is also put to waiting, not left searching.
    EXPECT_EQ(d.s.state(2), AIState::WaitingIdle);
}

struct ClosingCase {
    std::string name;
    bool unlimitedStamina;
    float seconds;
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

struct DirectorClosingTest : ::testing::TestWithParam<ClosingCase> {};

TEST_P(DirectorClosingTest, TheSisterOffersTheKeyGameAfterTheLines) {
    const ClosingCase& c = GetParam();
    DirectorWorld d;
    // The closing scene is held back while he is bound. It runs from his release, so the second
    // spent in the chair does not count towards c.seconds.
    d.s.player.controller.boundedInChair = true;
    d.s.player.controller.unlimitedStamina = c.unlimitedStamina;
    d.director->finalExtremePoint = true;
    d.director->StartExtremeModeFinally();
    d.s.w.tw.stepSeconds(1.0f);
    d.s.player.controller.boundedInChair = false;
    d.s.w.tw.step();
    EXPECT_TRUE(d.s.body(2).activeYangire);
    // Brackets the moment from both sides: 0.1 s before the expected time the key game must not
    // have begun, and 0.1 s after it must have.
    d.s.w.tw.stepSeconds(c.seconds - 0.1f);
    EXPECT_NE(d.s.state(3), AIState::LetsPlayRPSKeyExtreme);
    d.s.w.tw.stepSeconds(0.2f);
    EXPECT_EQ(d.s.state(3), AIState::LetsPlayRPSKeyExtreme);
    EXPECT_TRUE(d.s.body(3).activeYangire);
    EXPECT_FALSE(d.s.body(2).activeYangire);
    EXPECT_EQ(d.s.player.controller.darozurController.get(), &d.s.body(3));
}

INSTANTIATE_TEST_SUITE_P(Closings, DirectorClosingTest,
                         ::testing::Values(ClosingCase{"ThreeLinesWithUnlimitedStamina", true, 15.0f},
                                           ClosingCase{"TheTableOtherwise", false, 10.0f}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

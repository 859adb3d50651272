/*
 * Checks how NareiChooser makes one of five bodies live for the chosen difficulty and points the
 * player, sound, tutorial and spawner at it. RosterWorld supplies the scene, difficulty() sets the
 * choice and makeRoster() brings the chooser to life, so anything the chooser should find must
 * exist before that call. Later tests cover what it does afterwards: hiding bodies after the
 * start, handing the active role between the two hunting bodies, and starting the extreme mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/math/vector3.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "tests/game/antagonist/mind/roster_fixture.hpp"

using mind_test::HerBody;
using mind_test::RosterWorld;

namespace {

struct DifficultyCase {
    std::string name;
    DifficultyChosen difficulty;
    // The number of the one body expected to be active; the other four must be off.
    int live;
};

void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

struct RosterDifficultyTest : ::testing::TestWithParam<DifficultyCase> {};

TEST_P(RosterDifficultyTest, TheDifficultyPicksTheLiveBodyAndWiresIt) {
    const DifficultyCase& c = GetParam();
    RosterWorld s;
    s.difficulty(c.difficulty);
    s.makeRoster();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.active(i), i == c.live) << "body " << i;
    if (c.live == 1) {
        // The scene's own wiring of body 1 stands; the roster touches nothing.
        EXPECT_EQ(s.player.controller.darozurController.get(), nullptr);
        return;
    }
    // Four separate objects hold a link to the live body. One left on the old body would go on
    // following a character that has been put away.
    DarozurController* live = &s.body(c.live);
    EXPECT_EQ(s.player.controller.darozurController.get(), live);
    EXPECT_EQ(s.sound.aicontroller.get(), live);
    EXPECT_EQ(s.tutorial.darozur.get(), live);
    EXPECT_EQ(s.spawner.aIEnemy.get(), &live->transform());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, RosterDifficultyTest,
                         ::testing::Values(DifficultyCase{"Normal", DifficultyChosen::Normal, 1},
                                           DifficultyCase{"Easy", DifficultyChosen::Easy, 1},
                                           DifficultyCase{"Halloween", DifficultyChosen::Halloween, 1},
                                           DifficultyCase{"DebugMode", DifficultyChosen::DebugMode, 1},
                                           DifficultyCase{"Rovedov", DifficultyChosen::Rovedov, 0},
                                           DifficultyCase{"Hard", DifficultyChosen::Hard, 2},
                                           DifficultyCase{"Nightmare", DifficultyChosen::Nightmare, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(NareiChooserTest, TheRegistryMadeBeforeTheRosterListsTheLiveBody) {
    RosterWorld s;
    s.difficulty(DifficultyChosen::Hard);
    // Made first on purpose: the registry exists before the roster switches the bodies, so its
    // lists have to follow that switch.
    NPCTagManager& registry = s.w.tw.create("NPCTagManager").addComponent<NPCTagManager>();
    ASSERT_EQ(NPCTagManager::instance.get(), &registry);
    s.makeRoster();
    // Looks the body up in both lists, by address. A body must be in both or in neither, since its
    // mind and its tag are registered separately.
    auto lists = [&](const HerBody& b) {
        const bool mind = std::find(registry.listOfDarozur.begin(), registry.listOfDarozur.end(), &b.mind) != registry.listOfDarozur.end();
        const bool tag = std::find(registry.npcTags.begin(), registry.npcTags.end(), &b.tag) != registry.npcTags.end();
        return std::pair{mind, tag};
    };
    EXPECT_EQ(lists(s.bodies[2]), std::pair(true, true)) << "the hostile body is live on Hard";
    EXPECT_EQ(lists(s.bodies[1]), std::pair(false, false)) << "the normal body was put away";
    // The player's tag must survive the exchange of bodies.
    EXPECT_NE(std::find(registry.npcTags.begin(), registry.npcTags.end(), &s.player.tag), registry.npcTags.end());
}

TEST(NareiChooserTest, ALevelStartedWithoutTheMenuPlaysWithTheScenesOwnData) {
    RosterWorld s;
    s.difficulty(DifficultyChosen::Hard, true);
    // Without this the later check would prove nothing, as the instance could have been set before
    // the roster ran.
    ASSERT_EQ(GameData::instance.get(), nullptr);
    s.makeRoster();
    EXPECT_EQ(GameData::instance.get(), s.data);
    EXPECT_TRUE(s.active(2));
}

TEST(NareiChooserTest, ASceneWithoutThePickedBodyKeepsTheNormalOneLive) {
    RosterWorld s;
    s.difficulty(DifficultyChosen::Nightmare);
    s.bodies[4].root.setActive(false);
    // Built by hand instead of through makeRoster(), so that the list can be one body short. The
    // object stays inactive until its fields are filled.
    engine::GameObject& g = RosterWorld::inactive(s.w.tw.create("NareiChooser"));
    NareiChooser& roster = g.addComponent<NareiChooser>();
    // Bodies 0 to 3 only. Nightmare picks number 4, which is past the end of this list.
    for (int i = 0; i < 4; ++i) roster.nareis.push_back(&s.body(i));
    roster.playerScript = &s.player.controller;
    g.setActive(true);
    EXPECT_TRUE(s.active(1));
    EXPECT_EQ(s.player.controller.darozurController.get(), nullptr);
    // Asking again directly must be just as harmless: the normal body is put away only when there
    // is another to take its place.
    roster.SwitchToNightmareNarei();
    EXPECT_TRUE(s.active(1));
}

TEST(NareiChooserTest, EachRosterNamesEachMissingBodyOnce) {
    // Each run has its own world and log. If the record of what was already told outlived its
    // roster, the second run would count 0.
    for (int run = 0; run < 2; ++run) {  // a second level is told again
        RosterWorld s;
        s.difficulty(DifficultyChosen::Normal);
        NareiChooser& roster = s.makeRoster();
        // Leaves bodies 0 and 1, so both switches below find nothing to switch to.
        roster.nareis.resize(2);
        roster.SwitchToNightmareNarei();
        roster.SwitchToNightmareNarei();
        roster.SwitchYangireNarei();
        int four = 0, two = 0;
        for (const auto& r : s.w.tw.log()) {
            four += r.text.find("the scene holds no body 4") != std::string::npos ? 1 : 0;
            two += r.text.find("the scene holds no body 2") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(four, 1) << "run " << run;
        EXPECT_EQ(two, 1) << "run " << run;
    }
}

TEST(NareiChooserTest, OnRovedovTheSweetBodyIsHiddenASecondAfterStart) {
    RosterWorld s;
    s.difficulty(DifficultyChosen::Rovedov);
    s.makeRoster();
    // 0.9 s and then 1.1 s in total, on either side of the one-second delay.
    s.w.tw.stepSeconds(0.9f);
    EXPECT_TRUE(s.active(0));
    EXPECT_EQ(NareiChooser::instance.get(), s.roster);
    s.w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(s.active(0));
}

TEST(NareiChooserTest, OnNightmareBodyZeroAndTheSchoolAreHiddenAtStart) {
    RosterWorld s;
    s.bodies[0].root.setActive(true);
    LevelChanger& changer = s.w.tw.create("LevelChanger").addComponent<LevelChanger>();
    engine::GameObject& school = s.w.tw.create("SchoolLevel");
    changer.loadedSchoolLevel = &school;
    // The chooser reaches the school through this instance, so it is set before the roster is
    // made.
    LevelChanger::instance = &changer;
    s.difficulty(DifficultyChosen::Nightmare);
    s.makeRoster();
    // Making the roster does not hide the body yet; that happens in the first frame, which the
    // step below runs.
    EXPECT_TRUE(s.active(0));
    s.w.tw.step();
    EXPECT_FALSE(s.active(0));
    EXPECT_FALSE(school.activeSelf());
    EXPECT_TRUE(s.active(4));
}

struct HandOverCase {
    std::string name;
    AIState sisterState;
    AIState sisterAfter;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

struct RosterHandOverTest : ::testing::TestWithParam<HandOverCase> {};

TEST_P(RosterHandOverTest, TheTakerBecomesActiveAndTheOtherWaitsOnlyWhenItCanSwitch) {
    const HandOverCase& c = GetParam();
    RosterWorld s(2);
    s.bodies[3].root.setActive(true);
    s.difficulty(DifficultyChosen::Hard);
    s.makeRoster();
    s.bodies[3].mind.currentState = c.sisterState;
    s.body(3).activeYangire = true;
    // Number 1 means body 2 here, and body 3 is the sister that may have to give way.
    s.roster->SwitchToYanigireNumber(1);
    EXPECT_TRUE(s.body(2).activeYangire);
    EXPECT_EQ(s.state(2), AIState::Searching);
    EXPECT_EQ(s.state(3), c.sisterAfter);
    // The flag goes together with the wait: a sister who keeps her own state also keeps
    // activeYangire, so both bodies can be active for a time.
    EXPECT_EQ(s.body(3).activeYangire, c.sisterAfter != AIState::WaitingIdle);
    EXPECT_EQ(s.player.controller.darozurController.get(), &s.body(2));
}

INSTANTIATE_TEST_SUITE_P(HandOvers, RosterHandOverTest,
                         ::testing::Values(HandOverCase{"SisterSearchingGoesToWait", AIState::Searching, AIState::WaitingIdle},
                                           HandOverCase{"SisterBusyKeepsAtIt", AIState::LockerCheckUp, AIState::LockerCheckUp}),
                         [](const auto& info) { return info.param.name; });

TEST(NareiChooserTest, TheExtremeModeShowsTheSisterAndActivatesHerTwoSecondsLater) {
    RosterWorld s(2);
    s.difficulty(DifficultyChosen::Hard);
    engine::GameObject& directorObject = RosterWorld::inactive(s.w.tw.create("MultiNPCDirector"));
    MultiNPCDirector& director = directorObject.addComponent<MultiNPCDirector>();
    // Active before the roster is made and before the mode starts, so the mode finds a director to
    // switch on.
    directorObject.setActive(true);
    // A lock left over from earlier. Starting the mode has to clear it to 0.
    director.timeBeforeNextYangireSwitch = 3.0f;
    s.makeRoster();
    engine::GameObject& key = s.w.tw.create("pocketkey");
    s.body(2).exitKeyOnPocket = &key;
    s.player.root.transform().setPosition({10.0f, 0.0f, 20.0f});

    s.roster->EnbaleExtremeYangireNumber();
    EXPECT_TRUE(s.active(3));
    // The role flag is set at once, whereas isActive follows only after the two seconds.
    EXPECT_TRUE(s.body(3).activeYangire);
    EXPECT_FALSE(s.body(3).canPlayIntro);
    EXPECT_TRUE(director.extremeYangireActive);
    EXPECT_EQ(director.timeBeforeNextYangireSwitch, 0.0f);
    s.w.tw.step();
    EXPECT_EQ(s.body(2).exitKeyOnPocket.get(), nullptr);
    // With the single step above this makes about 1.82 s, and the next 0.3 s passes the two-second
    // mark.
    s.w.tw.stepSeconds(1.8f);
    EXPECT_FALSE(s.body(3).isActive);
    s.w.tw.stepSeconds(0.3f);
    EXPECT_TRUE(s.body(3).isActive);
    const engine::Vector3 facing = s.body(3).transform().forward();
    // For a forward of length 1, an x within 0.001 of 1 means she faces +x to within about 2.6
    // degrees.
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
}

}  // namespace

// The school's power: the breaker puzzle, the lever's up and down and what follows the power.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/electric_puzzle.hpp"
#include "game/world/electric_puzzle_switch.hpp"
#include "game/world/electricity.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/normal_lights.hpp"
#include "tests/game/world/power_fixture.hpp"

namespace {

using engine::AudioClip;

// Base world for the breaker and power tests: one puzzle with six wired switches, its two solved
// indicators and the power that reads the puzzle. The raw pointers borrow objects created through
// `tw`, so they are good only while this world lives.
struct BreakerWorld : power_test::PowerWorld {
    ElectricPuzzle* puzzle = nullptr;
    Electricity* power = nullptr;
    std::vector<ElectricPuzzleSwitch*> switches;
    engine::GameObject* poweredSolved = nullptr;
    engine::GameObject* unpoweredSolved = nullptr;

    // Builds and wires but does not start the world. A test can still add rooms, a lever or LED
    // materials, and calls `start()` when its setup is complete.
    explicit BreakerWorld(DifficultyChosen difficulty = DifficultyChosen::Normal) : PowerWorld(difficulty) {
        engine::GameObject& box = tw.create("FuseBox");
        puzzle = &box.addComponent<ElectricPuzzle>();
        puzzle->electricPuzzleSource = &box.addComponent<engine::AudioSource>();
        puzzle->switchPress = std::make_shared<AudioClip>("SwitchPress", 0.1f);
        puzzle->puzzleFail = std::make_shared<AudioClip>("PuzzleFail", 0.5f);
        puzzle->puzzleSuccess = std::make_shared<AudioClip>("PuzzleSuccess", 0.5f);
        // Index i is the switch's place both in the puzzle's list and in `switches`. `pairSwitch`
        // depends on that: if `puzzlePair[3]` holds 5, position 3 means `switches[5]`, the second
        // half of pair 1.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& g = child(box, "Switch" + std::to_string(i));
            ElectricPuzzleSwitch& s = g.addComponent<ElectricPuzzleSwitch>();
            s.index = i;
            s.puzzle = puzzle;
            s.switchLed = &child(g, "Led");
            puzzle->switches.emplace_back(&s);
            switches.push_back(&s);
        }
        poweredSolved = &child(box, "PoweredSolved");
        unpoweredSolved = &child(box, "UnpoweredSolved");
        // Both indicators begin hidden, so one that is active later was shown by the code under
        // test and not by the setup.
        poweredSolved->setActive(false);
        unpoweredSolved->setActive(false);
        // The order counts: the powered indicator comes first, the unpowered one second. Swapping
        // them would turn round what the power-down test sees.
        puzzle->mainSwitchIndicators = {poweredSolved, unpoweredSolved};
        power = &tw.create("LevelKeysAndItems").addComponent<Electricity>();
        power->electricPuzzle = puzzle;
    }

    /// The switch at position k of the shuffled pairs: 2j and 2j + 1 are pair j.
    ElectricPuzzleSwitch& pairSwitch(int k) { return *switches[static_cast<std::size_t>(puzzle->puzzlePair[static_cast<std::size_t>(k)])]; }

    /// Each pair in turn, 0.3 s apart, then the solve's delay.
    void solveWithSwitches() {
        // Each gap of 0.3 s is longer than the 0.25 s judgement, so a press is judged before the
        // next one. Going through the positions in order leaves at most one pair half done, which
        // the puzzle allows.
        for (int k = 0; k < 6; ++k) {
            pairSwitch(k).UseObject();
            tw.stepSeconds(0.3f);
        }
        // The sixth press falls at 1.5 s and the loop ends at 1.8 s; this step carries the clock
        // to 2.1 s.
        tw.stepSeconds(0.3f);
    }

    int switchesOn() const {
        int n = 0;
        for (const ElectricPuzzleSwitch* s : switches) n += s->isOn ? 1 : 0;
        return n;
    }

    // Matches by clip name, so the text passed in must equal a name given to a clip in the
    // constructor. A misspelt name would count 0 and let a check for silence pass.
    int sounds(const std::string& clip) {
        int n = 0;
        for (const auto& r : tw.world().system<engine::AudioSystem>().records()) n += r.clip == clip ? 1 : 0;
        return n;
    }
};

// -- the breaker --

struct BreakerCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    /// Positions in the shuffled pairs, pressed 0.3 s apart.
    std::vector<int> presses;
    // `on` and `failed` are separate because all switches can be off for two reasons: a wrong
    // combination, which plays the fail sound, or a reset, which does not.
    bool solved;
    int on;
    bool failed;
};

class BreakerTest : public ::testing::TestWithParam<BreakerCase> {};

// Plays one list of presses and compares the end state. Nothing is checked between presses, so a
// case tells that a failure happened but not at which press.
TEST_P(BreakerTest, EachPressIsJudgedAQuarterSecondLater) {
    const BreakerCase& c = GetParam();
    BreakerWorld w;
    w.start();
    for (int k : c.presses) {
        w.pairSwitch(k).UseObject();
        w.tw.stepSeconds(0.3f);
    }
    w.tw.stepSeconds(0.3f);
    EXPECT_EQ(w.puzzle->puzzleSolved, c.solved);
    EXPECT_EQ(w.switchesOn(), c.on);
    EXPECT_EQ(w.sounds("PuzzleFail"), c.failed ? 1 : 0);
    EXPECT_EQ(w.sounds("PuzzleSuccess"), c.solved ? 1 : 0);
    // The power is never raised here, so a solve has to show the unpowered indicator.
    EXPECT_EQ(w.unpoweredSolved->activeSelf(), c.solved);
}

// Positions 0 and 2 are halves of pairs 0 and 1, so the second press fails. In {0, 1, 2, 4} pair 0
// is complete, but 2 and 4 leave pairs 1 and 2 half done, and the failure turns off the finished
// pair as well: `on` is 0, not 2. In {0, 1, 0} the last press hits a switch that is already on,
// which clears everything without the fail sound.
INSTANTIATE_TEST_SUITE_P(
    Presses, BreakerTest,
    ::testing::Values(BreakerCase{"TwoHalfPairsFail", {0, 2}, false, 0, true},
                      BreakerCase{"HalfPairsApartFailAtTheSecond", {0, 1, 2, 4}, false, 0, true},
                      BreakerCase{"OneHalfAtATimeSolves", {0, 1, 2, 3, 4, 5}, true, 6, false},
                      BreakerCase{"FinishedPairThenAHalfIsAllowed", {0, 1, 2}, false, 3, false},
                      BreakerCase{"UsingAnOnSwitchResets", {0, 1, 0}, false, 0, false}),
    [](const ::testing::TestParamInfo<BreakerCase>& info) { return std::string(info.param.name); });

// Both presses fall in the same moment, before either is judged. At 0.2 s both switches are still
// on, at 0.3 s both are off, and the two presses together give just one fail sound.
TEST(ElectricPuzzleTest, TwoHalfPairsPressedTogetherFailOnlyAfterAQuarterSecond) {
    BreakerWorld w;
    w.addHer();
    w.start();
    w.pairSwitch(0).UseObject();
    w.pairSwitch(2).UseObject();
    w.tw.stepSeconds(0.2f);
    EXPECT_EQ(w.switchesOn(), 2) << "the test waits 0.25 s";
    w.tw.stepSeconds(0.1f);
    EXPECT_EQ(w.switchesOn(), 0);
    EXPECT_EQ(w.sounds("PuzzleFail"), 1);
}

TEST(ElectricPuzzleTest, SolvedSwitchesAnswerWithTheHintAndStayOn) {
    BreakerWorld w;
    w.start();
    w.solveWithSwitches();
    ASSERT_TRUE(w.puzzle->puzzleSolved);
    w.pairSwitch(0).UseObject();
    // Waits past the 0.25 s judgement, so the six switches still on prove that the extra press
    // started no late reset.
    w.tw.stepSeconds(0.3f);
    EXPECT_EQ(w.hintLine(), "Electric connections are solved!");
    EXPECT_EQ(w.switchesOn(), 6);
}

TEST(ElectricPuzzleTest, EveryPairGetsOneLedColour) {
    BreakerWorld w;
    std::vector<std::shared_ptr<engine::Material>> colours;
    for (const char* name : {"Red", "Green", "Blue"}) colours.push_back(std::make_shared<engine::Material>(name));
    // Set before `start()`, because the colours are expected on the LEDs as soon as the world has
    // started. Three materials serve three pairs: positions 4 and 5 both give k / 2 = 2, which is
    // Blue.
    w.puzzle->puzzleLed = colours;
    for (ElectricPuzzleSwitch* s : w.switches) s->switchLed->addComponent<engine::MeshRenderer>();
    w.start();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w.pairSwitch(k).switchLed->getComponent<engine::MeshRenderer>()->sharedMaterial(), colours[static_cast<std::size_t>(k / 2)])
            << "position " << k;
}

// -- the temporary solve --

TEST(ElectricityTest, ARealSolveOutlivesTheTemporaryOne) {
    BreakerWorld w;
    w.start();
    w.solveWithSwitches();
    ASSERT_TRUE(w.puzzle->puzzleSolved);
    w.power->TempPuzzleSolved();
    // Runs beyond the two seconds of the temporary solve, so its lapse has had its chance to clear
    // the flag.
    w.tw.stepSeconds(2.2f);
    EXPECT_TRUE(w.puzzle->puzzleSolved) << "her temporary solve must not erase the player's";
    // Takes the real solve away. Without this the flag would stay true, and the second half could
    // not show that a temporary solve lapses when no real one stands behind it.
    w.puzzle->ResetPuzzle();
    w.power->TempPuzzleSolved();
    w.tw.stepSeconds(2.2f);
    EXPECT_FALSE(w.puzzle->puzzleSolved) << "after a reset the temporary solve lapses again";
}

TEST(ElectricityTest, TheTemporarySolveLapsesAfterTwoSeconds) {
    BreakerWorld w;
    w.start();
    w.power->TempPuzzleSolved();
    EXPECT_TRUE(w.puzzle->puzzleSolved);
    // Brackets the lapse from both sides: still solved at 1.9 s, unsolved at 2.1 s.
    w.tw.stepSeconds(1.9f);
    EXPECT_TRUE(w.puzzle->puzzleSolved);
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(w.puzzle->puzzleSolved);
}

// -- power up and down --

struct LitWorld : BreakerWorld {
    using BreakerWorld::BreakerWorld;

    /// A room whose main door is locked or not, with a switch and one bulb; `withRoom` false leaves the switch roomless.
    LightSwitch& roomSwitch(const std::string& name, bool locked, bool withRoom = true) {
        engine::GameObject& roomObject = tw.create(name);
        AIRoom& room = roomObject.addComponent<AIRoom>();
        room.roomName = name;
        engine::GameObject& doorObject = child(roomObject, "door");
        DynamicObject& door = doorObject.addComponent<DynamicObject>();
        // The lock sits on the door's `DynamicObject`. The room reaches it through its `door` list
        // and that entry's `dynamicObj`, so both links are needed for a room to count as locked.
        if (locked) door.useType = Type_Use::Locked;
        AIInteractibleObject& doorSpot = doorObject.addComponent<AIInteractibleObject>();
        doorSpot.dynamicObj = &door;
        room.door = {&doorSpot};
        engine::GameObject& switchObject = child(roomObject, "switch");
        LightSwitch& s = switchObject.addComponent<LightSwitch>();
        // A roomless switch gets no `AIInteractibleObject` at all, rather than one with an empty
        // `room`.
        if (withRoom) switchObject.addComponent<AIInteractibleObject>().room = &room;
        engine::GameObject& bulb = child(switchObject, "Bulb");
        // The light sits on a child object, so the bulb can be deactivated while the switch itself
        // stays active and usable.
        s.switchLight = {&bulb.addComponent<engine::Light>()};
        return s;
    }

    // Needs both the switch's flag and an active bulb object, so a false result may come from
    // either. It reads the first light, so `switchLight` must not be empty.
    static bool lit(const LightSwitch& s) { return s.isOn && s.switchLight[0]->gameObject().activeSelf(); }
};

struct PowerUpCase {
    const char* name;
    DifficultyChosen difficulty;
    int quality;
    bool openLit, lockedLit, roomlessLit;
};

class PowerUpTest : public ::testing::TestWithParam<PowerUpCase> {};

TEST_P(PowerUpTest, LightsFollowQualityDifficultyAndLockedRooms) {
    const PowerUpCase& c = GetParam();
    LitWorld w(c.difficulty);
    LightSwitch& open = w.roomSwitch("A1", false);
    LightSwitch& locked = w.roomSwitch("A2", true);
    // The door is locked here too, but the switch has no link to the room. It should therefore
    // behave like the open one and light up at low quality.
    LightSwitch& roomless = w.roomSwitch("Hall", true, false);
    engine::QualitySettings::setQualityLevel(c.quality);
    w.start();
    EXPECT_FALSE(LitWorld::lit(open)) << "dark until the power comes";
    w.power->SwitcherUp();
    EXPECT_TRUE(w.power->isPoweredOn);
    EXPECT_EQ(LitWorld::lit(open), c.openLit);
    EXPECT_EQ(LitWorld::lit(locked), c.lockedLit);
    EXPECT_EQ(LitWorld::lit(roomless), c.roomlessLit);
    // The quality level is static and outlives this world; left at 3, it would keep the lights
    // dark in tests that run later in the same process.
    engine::QualitySettings::setQualityLevel(0);
}

// The third case uses quality 0, so the difficulty alone must keep its lights dark. In the second,
// the quality does so at normal difficulty.
INSTANTIATE_TEST_SUITE_P(
    Levels, PowerUpTest,
    ::testing::Values(PowerUpCase{"LowQualityLightsAllButLockedRooms", DifficultyChosen::Normal, 1, true, false, true},
                      PowerUpCase{"QualityThreeStaysDark", DifficultyChosen::Normal, 3, false, false, false},
                      PowerUpCase{"SweetRunStaysDark", DifficultyChosen::Rovedov, 0, false, false, false}),
    [](const ::testing::TestParamInfo<PowerUpCase>& info) { return std::string(info.param.name); });

TEST(ElectricityTest, PowerUpTurnsHerScareIntoAnAttack) {
    LitWorld w;
    w.addHer();
    w.start();
    w.ai->currentState = AIState::ScarePlayer;
    // No time is stepped after this call, so the change of state has to happen inside `SwitcherUp`
    // itself.
    w.power->SwitcherUp();
    EXPECT_EQ(w.ai->currentState, AIState::Attacking);
}

TEST(ElectricityTest, PowerDownDarkensEveryRoomAndShowsTheSolvedIndicator) {
    LitWorld w;
    LightSwitch& open = w.roomSwitch("A1", false);
    NormalLights& halls = w.tw.create("HallLights").addComponent<NormalLights>();
    halls.lights = {&w.child(halls.gameObject(), "HallBulb").addComponent<engine::Light>()};
    w.power->normalLights = &halls;
    w.start();
    EXPECT_FALSE(halls.isOn) << "the halls start dark without power";
    // Sets the flag directly instead of pressing switches. The indicators therefore have to be
    // refreshed by the power change, not by the solve.
    w.puzzle->puzzleSolved = true;
    w.power->SwitcherUp();
    EXPECT_TRUE(LitWorld::lit(open));
    EXPECT_TRUE(halls.isOn);
    EXPECT_TRUE(w.poweredSolved->activeSelf());
    // Losing power does not undo the solve: the indicators change places, from the powered to the
    // unpowered one.
    w.power->SwitcherDown();
    EXPECT_FALSE(w.power->isPoweredOn);
    EXPECT_FALSE(LitWorld::lit(open));
    EXPECT_FALSE(halls.isOn);
    EXPECT_FALSE(w.poweredSolved->activeSelf());
    EXPECT_TRUE(w.unpoweredSolved->activeSelf());
}

TEST(ElectricityTest, WithoutPowerASwitchShowsMessageTwoAndChangesNothing) {
    LitWorld w;
    LightSwitch& open = w.roomSwitch("A1", false);
    w.start();
    // The first press without power gives the long text that sends the player outside, the next
    // one the short text. Neither may touch the flag or the bulb.
    open.UseObject();
    EXPECT_EQ(w.hintLine(), "It seems that the electricity is turned off, go outside and turn it on.");
    w.tw.stepSeconds(0.15f);
    open.UseObject();
    EXPECT_EQ(w.hintLine(), "The power is off.");
    EXPECT_FALSE(open.isOn);
    EXPECT_FALSE(open.switchLight[0]->gameObject().activeSelf());
}

// Follows the whole chain at the start: the key manager reaches the lever through its spot, the
// lever goes up, and its event raises the power.
TEST(ElectricityTest, TheSweetRunStartsPoweredAndItsTemporarySolveLapses) {
    BreakerWorld w(DifficultyChosen::Rovedov);
    DoorAndKeyManager& keys = w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    engine::GameObject& leverObject = w.tw.create("powerswitch");
    engine::Animation& anim = leverObject.addComponent<engine::Animation>();
    anim.playAutomatically = false;
    for (const char* clip : {"LeverUp", "LeverDown"}) anim.addClip(std::make_shared<engine::AnimationClip>(clip, 0.5f), clip);
    DynamicObject& lever = leverObject.addComponent<DynamicObject>();
    lever.dynamicType = Type_Dynamic::Lever;
    lever.m_Animation = &anim;
    lever.useAnim = lever.useAnim2 = "LeverUp";
    lever.backUseAnim = lever.backUseAnim2 = "LeverDown";
    // The lever changes the power only through these two listeners. They hold `w` by reference, so
    // it must outlive every event the lever sends.
    lever.InteractEvent.addListener([&w] { w.power->SwitcherUp(); });
    lever.DisabledEvent.addListener([&w] { w.power->SwitcherDown(); });
    AIInteractibleObject& spot = leverObject.addComponent<AIInteractibleObject>();
    spot.powerSwitch = &lever;
    keys.electricity = w.power;
    keys.powerSwitch = &spot;
    w.power->powerSwitch = &lever;
    w.start();
    EXPECT_TRUE(w.puzzle->puzzleSolved);
    // Longer than the 0.5 s lever clip, so the movement has ended before the power is checked.
    w.tw.stepSeconds(0.7f);
    EXPECT_TRUE(w.power->isPoweredOn) << "the lever went up at the start";
    EXPECT_TRUE(lever.isUp);
    // Brings the total to 2.2 s, just past the temporary solve. Its lapse clears the solved flag
    // but leaves the power on.
    w.tw.stepSeconds(1.5f);
    EXPECT_FALSE(w.puzzle->puzzleSolved) << "two seconds after the start the breaker counts as unsolved again";
    EXPECT_TRUE(w.power->isPoweredOn);
}

}  // namespace

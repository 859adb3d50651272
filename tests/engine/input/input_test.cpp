/*
 * Drives the input system through InputFeed and reads it back through Input and TouchControls. Fed
 * events are queued and take effect when the next step latches them, so a test feeds first, steps
 * the TestWorld, then reads. The input state is reached through static calls rather than through a
 * world object, which makes a clean start for each new TestWorld a rule of its own. Key behaviour
 * is written as small per-frame scripts, axis behaviour as a table of keys plus a fed value.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// Splits on whitespace, so runs of spaces yield no empty words; each word of a script stands for
// one frame.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// What a key reads after a frame: d = went down, h = held, u = went up, "." = nothing.
std::string keyState(KeyCode k) {
    // The letters are added in the fixed order d, h, u, since the result is compared as text.
    std::string s;
    if (Input::getKeyDown(k)) s += 'd';
    if (Input::getKey(k)) s += 'h';
    if (Input::getKeyUp(k)) s += 'u';
    return s.empty() ? "." : s;
}

// Both strings must have the same number of words, one per frame. A feed word may hold several
// letters, fed in order before that frame: "DU" is a down and an up ahead of one step.
struct KeyScript {
    const char* name;
    const char* feed;      // per frame, fed before it: D keyDown, U keyUp, T tapKey, - nothing
    const char* expected;  // per frame, as keyState
};

void PrintTo(const KeyScript& s, std::ostream* os) { *os << s.name; }

class KeyFramesTest : public ::testing::TestWithParam<KeyScript> {};

TEST_P(KeyFramesTest, StatesFollowTheFeedFrameByFrame) {
    engine::testing::TestWorld tw;
    const auto feed = words(GetParam().feed);
    const auto expected = words(GetParam().expected);
    // Ends the test when a script is malformed, before the loop would compare frames that do not
    // line up.
    ASSERT_EQ(feed.size(), expected.size());
    std::string got;
    for (std::size_t i = 0; i < feed.size(); ++i) {
        // A '-' matches none of the letters, so that frame is stepped with nothing fed.
        for (char c : feed[i]) {
            if (c == 'D') InputFeed::keyDown(KeyCode::E);
            if (c == 'U') InputFeed::keyUp(KeyCode::E);
            if (c == 'T') InputFeed::tapKey(KeyCode::E);
        }
        tw.step();
        // Rebuilds the expected format, a space between frames and none in front, so a failure
        // shows the whole sequence at once.
        got += (i ? " " : "") + keyState(KeyCode::E);
    }
    EXPECT_EQ(got, GetParam().expected);
}

// In "DU" the key goes down and up before one latch, so both edges are reported but it is not
// held: "du". In "T T" the second frame carries the first tap's release and the second tap's
// press, giving "dhu". A tap on a key already held adds neither an edge nor a release.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyFramesTest,
    ::testing::Values(KeyScript{"KeyDownStaysUntilKeyUp", "D - - U -", "dh h h u ."},
                      KeyScript{"TapIsDownForOneFrame", "T - -", "dh u ."},
                      KeyScript{"DownAndUpBeforeOneFrameReportBoth", "DU -", "du ."},
                      KeyScript{"TapOnAHeldKeyChangesNothing", "D T - -", "dh h h h"},
                      KeyScript{"KeyDownDuringATapKeepsItDown", "T D - U", "dh h h u"},
                      KeyScript{"KeyUpCutsATapShort", "T U -", "dh u ."},
                      KeyScript{"TwoTapsInARowAreTwoPresses", "T T -", "dh dhu u"},
                      KeyScript{"KeyUpOnAReleasedKeyIsIgnored", "U -", ". ."}),
    [](const ::testing::TestParamInfo<KeyScript>& info) { return std::string(info.param.name); });

struct KeyCounter : Behaviour {
    int downs = 0;
    int ups = 0;
    // Counts edges from inside a frame callback, so an edge visible for more than one frame would
    // raise the total above one.
    void onFrame() override {
        downs += Input::getKeyDown(KeyCode::Space) ? 1 : 0;
        ups += Input::getKeyUp(KeyCode::Space) ? 1 : 0;
    }
};

TEST(InputTest, FeedTakesEffectAtTheNextLatchAndDownLastsOneFrameOfCallbacks) {
    engine::testing::TestWorld tw;
    auto& counter = tw.create("Counter").addComponent<KeyCounter>();
    tw.step();
    InputFeed::keyDown(KeyCode::Space);
    EXPECT_FALSE(Input::getKey(KeyCode::Space)) << "queued until the next frame";
    // Five frames with the key held must count a single down.
    tw.step(5);
    EXPECT_EQ(counter.downs, 1);
    EXPECT_TRUE(Input::getKey(KeyCode::Space));
    InputFeed::keyUp(KeyCode::Space);
    tw.step(3);
    EXPECT_EQ(counter.ups, 1);
    EXPECT_FALSE(Input::anyKey());
}

TEST(InputTest, AnyKeyCoversKeysAndMouseButtons) {
    engine::testing::TestWorld tw;
    InputFeed::mouseButtonDown(1);
    tw.step();
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_TRUE(Input::getKey(KeyCode::Mouse1)) << "mouse buttons are the keys Mouse0..Mouse6";
    tw.step();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    // The release and the tap are latched in the same step, so button up and anyKeyDown are both
    // true in that frame.
    InputFeed::mouseButtonUp(1);
    InputFeed::tapKey(KeyCode::Z);
    tw.step();
    EXPECT_TRUE(Input::getMouseButtonUp(1));
    EXPECT_TRUE(Input::anyKeyDown());
    // The first of these steps releases the tapped key and the second leaves nothing pressed.
    tw.step(2);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    // Button numbers outside 0 to 6 read as not pressed.
    EXPECT_FALSE(Input::getMouseButton(7));
    EXPECT_FALSE(Input::getMouseButton(-1));
}

TEST(InputTest, BadFeedIsLoggedAndIgnored) {
    engine::testing::TestWorld tw;
    // Each of the four bad calls logs one warning: a value that is no key code, None, a button
    // number past the last, and an unknown button name.
    InputFeed::keyDown(static_cast<KeyCode>(1));
    InputFeed::keyDown(KeyCode::None);
    InputFeed::mouseButtonDown(7);
    InputFeed::pressButton("Shoot");
    tw.step();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(tw.logCount(LogLevel::Warning), 4) << tw.logText();
    EXPECT_TRUE(tw.logContains("\"Shoot\" is not a touch-control button")) << tw.logText();
}

// A fed value of zero means that nothing is fed, so the axis comes from the keys alone.
struct AxisCase {
    const char* name;
    std::vector<KeyCode> keys;
    float fed;
    const char* axis;
    float expected;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class AxisFromKeysTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisFromKeysTest, KeysPlusFedValueClamped) {
    engine::testing::TestWorld tw;
    const AxisCase& c = GetParam();
    for (KeyCode k : c.keys) InputFeed::keyDown(k);
    if (c.fed != 0.0f) InputFeed::setAxis(c.axis, c.fed);
    tw.step();
    EXPECT_FLOAT_EQ(Input::getAxis(c.axis), c.expected);
    EXPECT_FLOAT_EQ(Input::getAxisRaw(c.axis), c.expected);
}

// Keys on one side count once however many are held, so D with RightArrow gives 1. The fed value
// is then added and the sum clamped: -1 + 0.25 = -0.75, while 1 + 0.5 = 1.5 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisFromKeysTest,
    ::testing::Values(AxisCase{"WIsForward", {KeyCode::W}, 0.0f, "Vertical", 1.0f},
                      AxisCase{"DownArrowIsBack", {KeyCode::DownArrow}, 0.0f, "Vertical", -1.0f},
                      AxisCase{"OppositeKeysCancel", {KeyCode::A, KeyCode::D}, 0.0f, "Horizontal", 0.0f},
                      AxisCase{"KeyAndArrowDoNotAddUp", {KeyCode::D, KeyCode::RightArrow}, 0.0f, "Horizontal", 1.0f},
                      AxisCase{"FedValueAddsToKeys", {KeyCode::LeftArrow}, 0.25f, "Horizontal", -0.75f},
                      AxisCase{"SumIsClamped", {KeyCode::W}, 0.5f, "Vertical", 1.0f},
                      AxisCase{"FedAloneWithoutKeys", {}, -0.5f, "Vertical", -0.5f},
                      AxisCase{"MouseIgnoresKeys", {KeyCode::W, KeyCode::D}, 0.0f, "Mouse X", 0.0f}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(InputTest, FedAxesHoldUntilChangedAndReleaseAllZeroesThem) {
    engine::testing::TestWorld tw;
    // Mouse axes are not clamped to the range -1 to 1, so 3.5 comes through unchanged.
    InputFeed::setAxis("Mouse X", 3.5f);
    InputFeed::setAxis("Mouse ScrollWheel", -0.1f);
    InputFeed::setMousePosition({640.0f, 360.0f});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    // Fed once and read after three frames: an axis keeps its value until it is fed again or
    // released.
    tw.step(3);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3.5f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), -0.1f);
    EXPECT_FLOAT_EQ(TouchControls::getAxis("Mouse X"), 3.5f) << "one feed serves both readers";
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), 0.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("NoSuchAxis"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), Vector3(640.0f, 360.0f, 0.0f));

    InputFeed::keyDown(KeyCode::W);
    InputFeed::pressButton("Jump");
    tw.step();
    // Releasing everything still goes through the latch, so the held key and button report a
    // proper up in the next frame instead of just vanishing.
    InputFeed::releaseAll();
    tw.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::W));
    EXPECT_TRUE(TouchControls::getButtonUp("Jump"));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::mousePosition(), Vector3(640.0f, 360.0f, 0.0f)) << "the pointer stays where it was";
}

TEST(InputTest, FreshWorldStartsWithNoInput) {
    {
        // The inner scope destroys the first world before the second is made, leaving behind held
        // keys, a fed axis, a hidden canvas and a locked cursor for the second to start without.
        engine::testing::TestWorld first;
        InputFeed::keyDown(KeyCode::W);
        InputFeed::pressButton("Use");
        InputFeed::setAxis("Horizontal", 1.0f);
        TouchControls::setCanvasEnabled(false);
        Input::setCursorVisible(false);
        Input::setLockState(CursorLockMode::Locked);
        first.step();
        ASSERT_TRUE(Input::getKey(KeyCode::W));
        EXPECT_EQ(Input::lockState(), CursorLockMode::Locked);
    }
    engine::testing::TestWorld second;
    // Checked before any step as well as after two, so neither latched state nor queued events may
    // carry over.
    EXPECT_FALSE(Input::anyKey());
    second.step(2);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::getKey(KeyCode::W));
    EXPECT_FALSE(TouchControls::getButton("Use"));
    EXPECT_TRUE(TouchControls::canvasEnabled());
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::cursorVisible());
    EXPECT_EQ(Input::lockState(), CursorLockMode::None);
}

}  // namespace

/*
 * Plays JSON scripts against a world stepped by hand and checks what the kinds of step do and how
 * a failing one is reported. InputScript turns the JSON into steps ordered by time, and
 * ScriptRunner runs those that are due before each frame, finding objects, components, methods and
 * fields by name. A step that fails is logged with its number and time and counted, and the later
 * steps still run. Recording behaviours on an object named Panel show what reached them. Malformed
 * documents go to InputScript alone, which refuses them with a reason.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/scene/input_script.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/scene/script_runner.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/event_handlers.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

/// Records the calls a script makes, and whether E was down in each frame.
struct Target : Behaviour {
    int amount = 0;
    float speed = 0.0f;
    std::string word;
    std::vector<int> marks;
    Ref<GameObject> partner;
    // calls and eDown are not described to the type registry; the tests read them directly.
    std::vector<std::string> calls;
    std::vector<bool> eDown;

    // Adds one entry per frame, so the index in eDown is the frame number counted from 0.
    void onFrame() override { eDown.push_back(Input::getKeyDown(KeyCode::E)); }
    void Ping() { calls.push_back("Ping"); }
    void Give(int n) { calls.push_back("Give " + std::to_string(n)); }
    // std::to_string prints six decimals, so 1.5 is recorded as "1.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // Records x and z and leaves y out: [1, 2, 3] becomes "Move 1.000000,3.000000".
    void Move(Vector3 v) { calls.push_back("Move " + std::to_string(v.x) + "," + std::to_string(v.z)); }
    void Hit(float damage, bool serious) { calls.push_back("Hit " + std::to_string(damage) + (serious ? " serious" : "")); }
    // Lets a test see that an exception from a called method becomes a failed step.
    void Fail() { throw std::runtime_error("broken"); }
    void click() { calls.push_back("click"); }

    // A script finds members by the names given here. A field or method missing from this list is
    // reported as absent, as with "nope" and "Nope".
    static void describe(TypeInfo<Target>& t) {
        t.field("amount", &Target::amount);
        t.field("speed", &Target::speed);
        t.field("word", &Target::word);
        t.field("marks", &Target::marks);
        t.field("partner", &Target::partner);
        t.method("Ping", &Target::Ping);
        t.method("Give", &Target::Give);
        t.method("Scale", &Target::Scale);
        t.method("Say", &Target::Say);
        t.method("Move", &Target::Move);
        t.method("Hit", &Target::Hit);
        t.method("Fail", &Target::Fail);
        t.method("click", &Target::click);
    }
};

// Shares the names amount and Ping with Target, so that steps naming no component have two matches
// on one object.
struct Other : Behaviour {
    int amount = 0;
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    static void describe(TypeInfo<Other>& t) {
        t.field("amount", &Other::amount);
        t.method("Ping", &Other::Ping);
    }
};

/// A widget that takes pointer clicks but has no click method (an inventory slot).
struct Tappable : Behaviour, IPointerClickHandler {
    // Raised through the handler interface, as there is no described method to call.
    int clicks = 0;
    void onPointerClick(const PointerEventData&) override { ++clicks; }
};

struct ScriptRunnerTest : ::testing::Test {
    // Each frame advances time by 0.1 s; the step times and frame counts in the tests rest on
    // this.
    engine::testing::TestWorld tw{0.1f};
    scenetest::TempContent content;
    // Both point to components of an object in tw's world and are set anew for each test.
    Target* target = nullptr;
    Other* other = nullptr;

    void SetUp() override {
        registerSceneTypes();
        TypeRegistry::add<Target>("Target");
        TypeRegistry::add<Other>("Other");
        GameObject& g = tw.create("Panel");
        target = &g.addComponent<Target>();
        other = &g.addComponent<Other>();
    }

    // Builds a runner from script text. It returns a value, so it uses EXPECT, which does not
    // return on failure, and falls back to an empty script.
    ScriptRunner runner(const std::string& json) {
        std::string error;
        auto script = InputScript::parse(Json::parse(json), error);
        EXPECT_TRUE(script.has_value()) << error;
        return ScriptRunner(script ? std::move(*script) : InputScript());
    }

    /// Runs due steps before each frame, as the runner does.
    void play(ScriptRunner& r, int frames) {
        // Can be called again on the same runner: time goes on where the previous call left it, so
        // play(r, 2) then play(r, 3) covers frames 0 to 4.
        for (int i = 0; i < frames; ++i) {
            r.runDue(tw.world());
            tw.step();
        }
    }
};

TEST_F(ScriptRunnerTest, KeyIsDownForExactlyTheFrameAfterItsStep) {
    ScriptRunner r = runner(R"({"steps": [{"at": 0.2, "key": "E"}, {"at": 0.25, "key": "NoSuchKey"}]})");
    play(r, 5);
    // Frames start at 0, 0.1, 0.2, 0.3 and 0.4 s, so the key step runs before the third one and
    // shows in entry 2 alone.
    EXPECT_EQ(target->eDown, (std::vector<bool>{false, false, true, false, false}));
    // The step at 0.25 s runs at the frame that starts at 0.3 s, but the message gives the time
    // written in the script.
    EXPECT_TRUE(tw.logContains("Script step 2 (key at 0.25 s): unknown key 'NoSuchKey'")) << tw.logText();
    EXPECT_TRUE(r.finished());
}

TEST_F(ScriptRunnerTest, HeldKeysButtonsAndAxesFollowTheirSteps) {
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "keyDown": "W"}, {"at": 0, "press": "Use"},
        {"at": 0, "axis": "Horizontal", "value": -1}, {"at": 0.3, "keyUp": "W"}, {"at": 0.3, "release": "Use"}]})");
    // Covers 0 and 0.1 s, before the releases at 0.3 s, so the states must hold beyond the frame
    // that set them.
    play(r, 2);
    EXPECT_TRUE(Input::getKey(KeyCode::W));
    EXPECT_TRUE(TouchControls::getButton("Use"));
    EXPECT_FLOAT_EQ(TouchControls::getAxis("Horizontal"), -1.0f);
    // Covers 0.2 to 0.4 s and so both releases.
    play(r, 3);
    EXPECT_FALSE(Input::getKey(KeyCode::W));
    EXPECT_FALSE(TouchControls::getButton("Use"));
}

TEST_F(ScriptRunnerTest, StepsRunOnUnscaledTimeSoAPausedGameStillGetsThem) {
    // Stops scaled time completely; a runner that used it would never reach 0.5 s.
    tw.world().timeState().timeScale = 0.0f;
    ScriptRunner r = runner(R"({"steps": [{"at": 0.5, "call": {"object": "Panel", "component": "Target", "method": "Ping"}}]})");
    // Five frames start at 0 to 0.4 s, so the step is not due yet; the sixth starts at 0.5 s.
    play(r, 5);
    EXPECT_TRUE(target->calls.empty());
    play(r, 1);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping"}));
}

TEST_F(ScriptRunnerTest, CallReachesMethodsByNameWithTheArgumentKinds) {
    // Created after Panel, so a step without an object finds Panel's Target first.
    GameObject& later = tw.create("Second");
    Target& second = later.addComponent<Target>();
    ScriptRunner r = runner(R"({"steps": [
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Give", "arg": 3}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Scale", "arg": 1.5}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Say", "arg": "hi"}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Move", "arg": [1, 2, 3]}},
        {"at": 0, "call": {"object": "Panel", "method": "Ping"}},
        {"at": 0, "call": {"component": "Target", "method": "Give", "arg": 2.0}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Nope"}},
        {"at": 0, "call": {"object": "Nobody", "method": "Ping"}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Give", "arg": "many"}}
    ]})");
    // The nine steps share time 0 and run before a single frame, in the order they are written.
    play(r, 1);
    // 2.0 is a whole number and passes as an int, giving "Give 2"; 1.5 passes as a float.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Give 3", "Scale 1.500000", "Say hi", "Move 1.000000,3.000000",
                                                       "Ping", "Give 2"}));
    EXPECT_EQ(other->calls, (std::vector<std::string>{"Ping"}));  // without a component: every one with the method
    EXPECT_TRUE(second.calls.empty());                            // without an object: the first active one
    EXPECT_TRUE(tw.logContains("Script step 7 (call at 0 s): Target has no method Nope")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 8 (call at 0 s): no active object named 'Nobody'")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 9 (call at 0 s): Target.Give of 'Panel': cannot pass string \"many\" as int"))
        << tw.logText();
    // Steps 7 to 9 fail: an unknown method, an unknown object, and text for an int parameter.
    EXPECT_EQ(r.failedSteps(), 3);
}

TEST_F(ScriptRunnerTest, CallPassesTwoArgumentsAndRefusesTheWrongCount) {
    ScriptRunner r = runner(R"({"steps": [
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Hit", "args": [30, true]}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Hit", "arg": 30}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Give", "args": [1, 2]}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Hit", "args": [true, "no"]}},
        {"at": 0, "call": {"object": "Panel", "component": "Target", "method": "Fail"}}
    ]})");
    play(r, 1);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Hit 30.000000 serious"}));
    // "arg" counts as one value, and Hit takes two.
    EXPECT_TRUE(tw.logContains("Script step 2 (call at 0 s): Target.Hit of 'Panel': takes two arguments")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 3 (call at 0 s): Target.Give of 'Panel': takes one argument, the step gives 2"))
        << tw.logText();
    // The number of values is right, so this step gets as far as conversion, where the text "no"
    // is refused.
    EXPECT_TRUE(tw.logContains("Script step 4 (call at 0 s): Target.Hit of 'Panel': cannot pass string")) << tw.logText();
    // Fail throws; the runner catches it, so the exception ends the step and not the test.
    EXPECT_TRUE(tw.logContains("Script step 5 (call at 0 s): Target.Fail of 'Panel': raised an error")) << tw.logText();
    EXPECT_EQ(r.failedSteps(), 4);
}

TEST_F(ScriptRunnerTest, SetWritesFieldsByNameAndReportsBadValues) {
    ScriptRunner r = runner(R"({"steps": [
        {"at": 0, "set": {"object": "Panel", "component": "Target", "field": "speed", "value": 2.5}},
        {"at": 0, "set": {"object": "Panel", "field": "amount", "value": 7}},
        {"at": 0, "set": {"component": "Target", "field": "word", "value": "ok"}},
        {"at": 0, "set": {"object": "Panel", "component": "Target", "field": "amount", "value": "x"}},
        {"at": 0, "set": {"object": "Panel", "component": "Target", "field": "nope", "value": 1}}
    ]})");
    play(r, 1);
    EXPECT_FLOAT_EQ(target->speed, 2.5f);
    // Step 2 names no component, so it writes amount on both Target and Other. Step 4 then fails
    // on "x" and must leave the 7 in place.
    EXPECT_EQ(target->amount, 7);
    EXPECT_EQ(other->amount, 7);
    EXPECT_EQ(target->word, "ok");
    EXPECT_TRUE(tw.logContains("Script step 4 (set at 0 s): Target.amount of 'Panel': expected an integer")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 5 (set at 0 s): Target has no field nope")) << tw.logText();
}

TEST_F(ScriptRunnerTest, ClickCallsTheButtonMethodOfTheNamedObject) {
    // An object without added components: it is found, but there is nothing on it to click, unlike
    // Ghost, which is not found.
    tw.create("Label");
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "click": "Panel"}, {"at": 0, "click": "Label"}, {"at": 0, "click": "Ghost"}]})");
    play(r, 1);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"click"}));
    EXPECT_TRUE(tw.logContains("object 'Label' has nothing to click")) << tw.logText();
    EXPECT_TRUE(tw.logContains("no active object named 'Ghost' to click")) << tw.logText();
    EXPECT_EQ(r.failedSteps(), 2);
}

TEST_F(ScriptRunnerTest, MisspelledButtonsAndAxesFailTheirSteps) {
    // Names are matched with case: "Use" is accepted and "use" is not.
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "tap": "Fier1"}, {"at": 0, "press": "Use"},
        {"at": 0, "release": "use"}, {"at": 0, "axis": "Vertcal", "value": 1}, {"at": 0, "axis": "Mouse X", "value": 0.5}]})");
    play(r, 1);
    EXPECT_TRUE(tw.logContains("Script step 1 (tap at 0 s): unknown touch button 'Fier1'")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 3 (release at 0 s): unknown touch button 'use'")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 4 (axis at 0 s): unknown axis 'Vertcal'")) << tw.logText();
    EXPECT_EQ(r.failedSteps(), 3);
    // Still held, because the misspelled release in step 3 changed nothing.
    EXPECT_TRUE(TouchControls::getButton("Use"));
    EXPECT_FLOAT_EQ(TouchControls::getAxis("Mouse X"), 0.5f);
}

TEST_F(ScriptRunnerTest, StepsLeftWhenTheRunEndsFailWithTheReason) {
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "key": "E"}, {"at": 5, "key": "E"}, {"at": 6, "dump": "x.json"}]})");
    // Two frames start at 0 and 0.1 s, so the steps at 5 and 6 s remain.
    play(r, 2);
    EXPECT_FALSE(r.finished());
    EXPECT_DOUBLE_EQ(r.nextStepTime(), 5.0);
    // Fails both remaining steps with the same reason, without running them, and leaves the runner
    // finished.
    r.failUnrun("the run ended at 0.2 s");
    EXPECT_TRUE(r.finished());
    EXPECT_TRUE(tw.logContains("Script step 2 (key at 5 s): not run: the run ended at 0.2 s")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 3 (dump at 6 s): not run: the run ended at 0.2 s")) << tw.logText();
    EXPECT_EQ(r.failedSteps(), 2);
}

TEST_F(ScriptRunnerTest, ObserverHearsEveryStepWithItsResult) {
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "key": "E"}, {"at": 0, "key": "Nope"}]})");
    std::vector<std::string> heard;
    r.setObserver([&](const ScriptStep& step, const StepResult& result) {
        // Step indices count from 1. The reason comes bare here; the "Script step 2" prefix
        // belongs to the log line.
        heard.push_back(std::to_string(step.index) + (result.ok ? " ok" : " failed: " + result.reason));
    });
    play(r, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 ok", "2 failed: unknown key 'Nope'"}));
}

TEST_F(ScriptRunnerTest, ClickReachesThePointerClickHandlerOfTheObjectOrItsParent) {
    GameObject& slot = tw.create("Slot");
    Tappable& tappable = slot.addComponent<Tappable>();
    GameObject& icon = tw.create("Icon");
    // Icon has no handler of its own, so its click climbs to Slot; with the direct one that makes
    // 2.
    icon.transform().setParent(&slot.transform());
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "click": "Slot"}, {"at": 0, "click": "Icon"}]})");
    play(r, 1);
    EXPECT_EQ(tappable.clicks, 2) << tw.logText();
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(ScriptRunnerTest, LoadSceneAndDumpSteps) {
    content.write("build.json", R"({"scenes": ["scenes/a.json", "scenes/b.json"]})");
    content.write("scenes/a.json", R"({"name": "A", "objects": [{"name": "InA"}]})");
    content.write("scenes/b.json", R"({"name": "B", "objects": [{"name": "InB"}]})");
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    // The raw string is closed and reopened to splice in the temporary paths. Each dump comes 0.1
    // s after its load, one frame later, so the new scene is in place.
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "loadScene": "B"}, {"at": 0.1, "dump": ")" + content.path("out/b.json") +
                            R"("}, {"at": 0.2, "loadScene": 0}, {"at": 0.3, "dump": ")" + content.path("out/a.json") + R"("}]})");
    play(r, 5);
    // The test never creates the out folder, so the dump has to make it.
    Json b = content.readJson("out/b.json");
    Json a = content.readJson("out/a.json");
    EXPECT_EQ(b["scene"], "B");
    EXPECT_EQ(b["objects"][0]["name"], "InB");
    EXPECT_EQ(a["scene"], "A");
    EXPECT_EQ(a["objects"][0]["name"], "InA");
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(ScriptRunnerTest, LoadSceneAndDumpThatFailAreFailedSteps) {
    content.write("build.json", R"({"scenes": ["scenes/a.json"]})");
    content.write("scenes/a.json", R"({"name": "A", "objects": []})");
    // A plain file named blocker means no folder of that name can be made, which gives the dump a
    // failure that does not depend on permissions.
    content.write("blocker", "a file where the dump wants a folder");
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "loadScene": "Nowhere"}, {"at": 0, "dump": ")" +
                            content.path("blocker/dump.json") + R"("}]})");
    play(r, 1);
    EXPECT_TRUE(tw.logContains("Script step 1 (loadScene at 0 s): scene \"Nowhere\" could not be loaded")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Script step 2 (dump at 0 s): the dump was not written: cannot create the folder")) << tw.logText();
    EXPECT_EQ(r.failedSteps(), 2);
}

/// One expectation against the Panel of the fixture (amount 7, speed 2.5, word "ready", marks
/// [1, 2, 3], partner Second, position (1, 2, 3)); `holds` says whether it should.
struct ExpectCase {
    // Becomes part of the test name, so it has to be unique and made of characters GoogleTest
    // accepts there, such as letters and digits.
    const char* name;
    // The object given to "expect", as JSON text.
    const char* expect;
    bool holds;
    // Read just for cases that should fail; the message must go on with this text right after the
    // step prefix.
    const char* reason = "";
};

// GoogleTest finds this overload by argument lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const ExpectCase& c, std::ostream* os) { *os << c.name; }

// ScriptRunnerTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ScriptExpectTest : public ScriptRunnerTest, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(ScriptExpectTest, ExpectationHoldsOrFailsWithItsReason) {
    target->amount = 7;
    target->speed = 2.5f;
    target->word = "ready";
    target->marks = {1, 2, 3};
    GameObject& second = tw.create("Second");
    target->partner = Ref<GameObject>(&second);
    GameObject& hidden = tw.create("Hidden");
    // Inactive but still in the world: expectations must find it, whereas calls and clicks look
    // for active objects.
    hidden.setActive(false);
    target->gameObject().transform().setPosition(Vector3(1, 2, 3));
    // The case's text is pasted in as the value of "expect", so it has to be a complete JSON
    // object.
    ScriptRunner r = runner(std::string(R"({"steps": [{"at": 0, "expect": )") + GetParam().expect + "}]}");
    play(r, 1);
    EXPECT_EQ(r.failedSteps(), GetParam().holds ? 0 : 1) << tw.logText();
    if (!GetParam().holds) {
        EXPECT_TRUE(tw.logContains(std::string("Script step 1 (expect at 0 s): ") + GetParam().reason)) << tw.logText();
    }
}

// Some cases by number: near 2.505 passes with no tolerance given, as speed 2.5 is 0.005 away;
// near 2.4 with tolerance 0.05 fails, being 0.1 away. marks[2] counts from 0 and is 3, while
// marks[5] is past the end and gets its own reason. "frame" is 0 because the step runs before the
// first frame. A numeric bound on text is an ordinary failed expectation that shows the text.
INSTANTIATE_TEST_SUITE_P(
    Expectations, ScriptExpectTest,
    ::testing::Values(
        ExpectCase{"IntEquals", R"({"object": "Panel", "component": "Target", "field": "amount", "equals": 7})", true},
        ExpectCase{"IntEqualsAsFloat", R"({"object": "Panel", "component": "Target", "field": "amount", "equals": 7.0})", true},
        ExpectCase{"IntDiffers", R"({"object": "Panel", "component": "Target", "field": "amount", "equals": 8})", false,
                   "Target.amount of 'Panel' is 7, expected 8"},
        ExpectCase{"FloatEqualsItsDecimal", R"({"component": "Target", "field": "speed", "equals": 2.5})", true},
        ExpectCase{"NearWithinDefault", R"({"component": "Target", "field": "speed", "near": 2.505})", true},
        ExpectCase{"NearOutsideTolerance", R"({"component": "Target", "field": "speed", "near": 2.4, "tolerance": 0.05})",
                   false, "Target.speed of 'Panel' is 2.5, expected within 0.05 of 2.4"},
        ExpectCase{"AtLeast", R"({"component": "Target", "field": "amount", "atLeast": 7})", true},
        ExpectCase{"AtMostFails", R"({"component": "Target", "field": "amount", "atMost": 6})", false,
                   "Target.amount of 'Panel' is 7, expected at most 6"},
        ExpectCase{"AtLeastOnText", R"({"component": "Target", "field": "word", "atLeast": 1})", false,
                   "Target.word of 'Panel' is \"ready\", expected at least 1"},
        ExpectCase{"TextContains", R"({"component": "Target", "field": "word", "contains": "ead"})", true},
        ExpectCase{"ListContains", R"({"component": "Target", "field": "marks", "contains": 2})", true},
        ExpectCase{"ListLacks", R"({"component": "Target", "field": "marks", "contains": 4})", false,
                   "Target.marks of 'Panel' is [1,2,3], expected it to contain 4"},
        ExpectCase{"ListElement", R"({"component": "Target", "field": "marks[2]", "equals": 3})", true},
        ExpectCase{"ListElementMissing", R"({"component": "Target", "field": "marks[5]", "equals": 3})", false,
                   "Target.marks[5] of 'Panel': marks is [1,2,3], which has no element 5"},
        ExpectCase{"WholeList", R"({"component": "Target", "field": "marks", "equals": [1, 2, 3]})", true},
        ExpectCase{"ReferenceAsPath", R"({"component": "Target", "field": "partner", "equals": "Second"})", true},
        ExpectCase{"EnabledFlag", R"({"component": "Target", "field": "enabled", "equals": true})", true},
        ExpectCase{"ObjectPosition", R"({"object": "Panel", "field": "position", "near": [1, 2, 3]})", true},
        ExpectCase{"ObjectPositionAxis", R"({"object": "Panel", "field": "position.y", "equals": 2})", true},
        ExpectCase{"InactiveObjectIsFound", R"({"object": "Hidden", "field": "active", "equals": false})", true},
        ExpectCase{"UnknownObjectMember", R"({"object": "Panel", "field": "colour", "equals": 1})", false,
                   "objects have no member 'colour'"},
        ExpectCase{"DumpHeader", R"({"field": "frame", "equals": 0})", true},
        ExpectCase{"CountOfObjects", R"({"count": "Second", "equals": 1})", true},
        ExpectCase{"CountOfNone", R"({"count": "Ghost", "atLeast": 1})", false,
                   "the number of objects named 'Ghost' is 0, expected at least 1"},
        ExpectCase{"NoSuchObject", R"({"object": "Ghost", "field": "active", "equals": true})", false,
                   "no object named 'Ghost' in the loaded scenes"},
        ExpectCase{"NoSuchComponent", R"({"object": "Second", "component": "Target", "field": "amount", "equals": 1})", false,
                   "object 'Second' has no component Target"},
        ExpectCase{"NoSuchField", R"({"component": "Target", "field": "amont", "equals": 1})", false, "Target has no field amont"}),
    [](const ::testing::TestParamInfo<ExpectCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptRunnerTest, ExpectLogSeesTheLinesSoFar) {
    // The second step lies at 0.2 s and is not reached by the one frame played, so it is not
    // counted as failed.
    ScriptRunner r = runner(R"({"steps": [{"at": 0, "expectLog": "door opened"}, {"at": 0.2, "expectLog": "door opened"}]})");
    // Lines are handed to the runner by the test itself; a part of a line is enough to match.
    r.recordLogLine("the door opened at last");
    play(r, 1);
    EXPECT_EQ(r.failedSteps(), 0) << tw.logText();
    // A step at 0 is still due although the world has already moved on by a frame.
    ScriptRunner early = runner(R"({"steps": [{"at": 0, "expectLog": "never said"}]})");
    play(early, 1);
    EXPECT_TRUE(tw.logContains("Script step 1 (expectLog at 0 s): no log line so far contains \"never said\"")) << tw.logText();
}

struct MalformedCase {
    const char* name;
    // Valid JSON whose shape is wrong, since Json::parse has to succeed before InputScript::parse
    // can refuse it.
    const char* script;
    // A part of the expected error text, looked for anywhere in it.
    const char* reason;
};

// Prints the case by name in failure output, like the overload for ExpectCase.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }


// Parsing needs no world, so this does not build on ScriptRunnerTest.
class InputScriptParseTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(InputScriptParseTest, MalformedScriptIsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(Json::parse(GetParam().script), error).has_value());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Which complaint wins matters in some cases: {"stops": []} is refused for the absent "steps" list
// and not for the unknown member, while an expect with "equal" names that unknown member and not
// the absent comparison. Steps are numbered from 1 in the messages. A negative "at" gets the same
// message as an absent one.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputScriptParseTest,
    ::testing::Values(MalformedCase{"NotAnObject", "[1]", "\"steps\" list"},
                      MalformedCase{"NoSteps", R"({"stops": []})", "\"steps\" list"},
                      MalformedCase{"StepNotObject", R"({"steps": [3]})", "step 1 is not an object"},
                      MalformedCase{"NoTime", R"({"steps": [{"key": "E"}]})", "step 1 needs \"at\""},
                      MalformedCase{"NegativeTime", R"({"steps": [{"at": -1, "key": "E"}]})", "step 1 needs \"at\""},
                      MalformedCase{"UnknownAction", R"({"steps": [{"at": 0, "jump": true}]})", "unknown member \"jump\""},
                      MalformedCase{"TwoActions", R"({"steps": [{"at": 0, "key": "E", "tap": "Use"}]})", "more than one action"},
                      MalformedCase{"NoAction", R"({"steps": [{"at": 0}]})", "has no action"},
                      MalformedCase{"AxisWithoutValue", R"({"steps": [{"at": 0, "axis": "Vertical"}]})", "numeric \"value\""},
                      MalformedCase{"CallWithoutMethod", R"({"steps": [{"at": 0, "call": {"object": "A"}}]})", "\"method\""},
                      MalformedCase{"CallWithoutTarget", R"({"steps": [{"at": 0, "call": {"method": "M"}}]})", "\"object\" or a \"component\""},
                      MalformedCase{"SetWithoutValue", R"({"steps": [{"at": 0, "set": {"object": "A", "field": "f"}}]})", "needs a \"value\""},
                      MalformedCase{"KeyNotAName", R"({"steps": [{"at": 1, "key": 5}]})", "expects a name"},
                      MalformedCase{"UnknownTopLevelMember", R"({"scene": "A", "stepz": [], "steps": []})", "unknown member \"stepz\""},
                      MalformedCase{"SceneNotAName", R"({"scene": true, "steps": []})", "\"scene\" must be"},
                      MalformedCase{"ArgAndArgs", R"({"steps": [{"at": 0, "call": {"object": "A", "method": "M", "arg": 1, "args": [1]}}]})", "not both"},
                      MalformedCase{"ThreeArgs", R"({"steps": [{"at": 0, "call": {"object": "A", "method": "M", "args": [1, 2, 3]}}]})", "at most two"},
                      MalformedCase{"ExpectWithoutComparison", R"({"steps": [{"at": 0, "expect": {"object": "A", "field": "f"}}]})", "needs one of"},
                      MalformedCase{"ExpectTwoComparisons", R"({"steps": [{"at": 0, "expect": {"field": "f", "equals": 1, "atMost": 2}}]})", "more than one comparison"},
                      MalformedCase{"ExpectWithoutField", R"({"steps": [{"at": 0, "expect": {"object": "A", "equals": 1}}]})", "needs a \"field\""},
                      MalformedCase{"ExpectBadFieldPath", R"({"steps": [{"at": 0, "expect": {"field": "a[x]", "equals": 1}}]})", "\"field\" must be"},
                      MalformedCase{"ExpectNearOnText", R"({"steps": [{"at": 0, "expect": {"field": "f", "near": "x"}}]})", "\"near\" needs a number"},
                      MalformedCase{"ExpectBoundOnText", R"({"steps": [{"at": 0, "expect": {"field": "f", "atLeast": "x"}}]})", "\"atLeast\" needs a number"},
                      MalformedCase{"ToleranceWithoutNear", R"({"steps": [{"at": 0, "expect": {"field": "f", "equals": 1, "tolerance": 1}}]})", "goes with \"near\""},
                      MalformedCase{"CountWithField", R"({"steps": [{"at": 0, "expect": {"count": "A", "field": "f", "equals": 1}}]})", "by itself"},
                      MalformedCase{"ExpectUnknownMember", R"({"steps": [{"at": 0, "expect": {"field": "f", "equal": 1}}]})", "unknown member \"equal\""},
                      MalformedCase{"ExpectLogEmpty", R"({"steps": [{"at": 0, "expectLog": ""}]})", "expects the text"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(InputScriptTest, StepsAreKeptInTimeOrderAndFilesAreRead) {
    scenetest::TempContent content;
    // Times 2, 1, 2 become 1, 2, 2: A comes first, and B stays before C because steps at equal
    // times keep their order in the file.
    content.write("s.json", R"({"steps": [{"at": 2, "key": "B"}, {"at": 1, "key": "A"}, {"at": 2, "key": "C"}]})");
    std::string error;
    auto script = InputScript::load(content.path("s.json"), error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps().size(), 3u);
    EXPECT_EQ(script->steps()[0].json["key"], "A");
    EXPECT_EQ(script->steps()[1].json["key"], "B");
    EXPECT_EQ(script->steps()[2].json["key"], "C");
    EXPECT_EQ(script->endTime(), 2.0);
    // Cut off in the middle of the list; load() reports this through the error text and an empty
    // result.
    content.write("bad.json", "{\"steps\": [");
    EXPECT_FALSE(InputScript::load(content.path("bad.json"), error));
    EXPECT_NE(error.find("is not valid JSON"), std::string::npos) << error;
    // No such file was written, and the error has to say so with wording of its own.
    EXPECT_FALSE(InputScript::load(content.path("none.json"), error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST(InputScriptTest, ScriptNamesItsSceneByNameOrIndex) {
    std::string error;
    auto named = InputScript::parse(Json::parse(R"({"scene": "TestLevel", "steps": []})"), error);
    ASSERT_TRUE(named) << error;
    EXPECT_EQ(named->scene(), "TestLevel");
    auto indexed = InputScript::parse(Json::parse(R"({"scene": 2, "steps": []})"), error);
    ASSERT_TRUE(indexed) << error;
    // scene() is text in either form, so index 2 comes back as "2".
    EXPECT_EQ(indexed->scene(), "2");
    auto none = InputScript::parse(Json::parse(R"({"steps": []})"), error);
    ASSERT_TRUE(none) << error;
    // An absent "scene" is allowed and differs from an empty name: the optional holds nothing.
    EXPECT_FALSE(none->scene().has_value());
}

}  // namespace

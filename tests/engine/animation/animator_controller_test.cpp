/*
 * Checks how AnimatorController::fromJson turns a parsed JSON document into a controller, and how
 * parameters and states are then found by text or by hash. A table of faulty documents feeds one
 * parameterised test, which expects a null result together with an error that holds a given
 * phrase. The plain tests load valid documents, look at filled-in defaults and lookup indexes, and
 * pin down the hash arithmetic that the lookups by hash rely on. The tests share no state.
 */
#include "engine/animation/animator_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/json.hpp"


using namespace engine;

namespace {

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// reason is matched as a substring of the error, so the wording around it is free to change.
struct BadController {
    const char* name;
    const char* json;
    const char* reason;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const BadController& c) { return os << c.name; }

struct AnimatorControllerBadInputTest : ::testing::TestWithParam<BadController> {};

}  // namespace

TEST_P(AnimatorControllerBadInputTest, IsRejectedWithAReason) {
    std::string error;
    // Json::parse runs before fromJson, so each document must be well-formed JSON and carry its
    // fault in the content.
    EXPECT_EQ(AnimatorController::fromJson(Json::parse(GetParam().json), error), nullptr);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// A document should have a single fault, or another check may answer first: UnknownDestination
// sets hasExitTime so that its transition is not refused for lacking a way to fire. In
// EventTimeInSeconds, 1.5 is halfway through a 3 s state, which as a normalised time is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerBadInputTest,
    ::testing::Values(
        BadController{"NotAnObject", "[]", "must be a JSON object"},
        BadController{"NoLayers", R"({"layers": []})", "at least one layer"},
        BadController{"UnknownDestination",
                      R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]}]})",
                      "unknown destination state \"B\""},
        BadController{"DuplicateState", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "duplicate state"},
        BadController{"ZeroLength", R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "\"length\" must be above 0"},
        BadController{"ConditionOnMissingParameter",
                      R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "x"}]}]}]})",
                      "unknown parameter \"x\""},
        BadController{"ModeThatDoesNotFit",
                      R"({"parameters": [{"name": "f", "type": "Float"}],
                          "layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "f", "mode": "Equals"}]}]}]})",
                      "mode does not fit"},
        BadController{"TransitionThatCanNeverFire",
                      R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]}]})",
                      "needs conditions or an exit time"},
        BadController{"UnknownDefaultState", R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})",
                      "default state \"Z\""},
        BadController{"RootVelocityThatIsNotAVector",
                      R"({"layers": [{"states": [{"name": "Walk", "rootVelocity": [0, 1.5]}]}]})",
                      "\"rootVelocity\" must be [x, y, z]"},
        BadController{"BadEventArgument",
                      R"({"layers": [{"states": [{"name": "A", "events": [{"time": 0.5, "method": "M", "argument": {"a": 1}}]}]}]})",
                      "\"argument\" must be"},
        BadController{"EventTimeInSeconds",
                      R"({"layers": [{"states": [{"name": "A", "length": 3, "events": [{"time": 1.5, "method": "M"}]}]}]})",
                      "event times are normalised"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first layer leaves out name and weight and gets "Base Layer" and 1; the second leaves out
// its weight and gets 0.
TEST(AnimatorControllerTest, ReadsDefaultsHashesAndAnyStateTransitions) {
    std::string error;
    const Json doc = Json::parse(R"({
      "parameters": [{"name": "n", "type": "Int", "default": 3}, {"name": "t", "type": "Trigger"}],
      "layers": [{"states": [{"name": "Idle"}, {"name": "Hit", "tag": "Hurt"}],
                  "transitions": [{"from": "Any State", "to": "Hit", "conditions": [{"parameter": "t"}], "duration": 0.1}]},
                 {"name": "Top", "states": [{"name": "Idle"}]}]
    })");
    auto c = AnimatorController::fromJson(doc, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->parameters()[0].defaultInt, 3);
    // Fatal, because the second layer is indexed below.
    ASSERT_EQ(c->layers().size(), 2u);
    const AnimatorLayerDef& base = c->layers()[0];
    EXPECT_EQ(base.name, "Base Layer");
    EXPECT_FLOAT_EQ(base.defaultWeight, 1.0f);
    EXPECT_FLOAT_EQ(c->layers()[1].defaultWeight, 0.0f);
    // A transition from "Any State" goes into a list of its own, so the layer's ordinary list
    // stays empty.
    ASSERT_EQ(base.anyStateTransitions.size(), 1u);
    EXPECT_TRUE(base.transitions.empty());
    // The path and the hash of the short name both lead to index 1, Hit's place in the file.
    EXPECT_EQ(base.findState("Base Layer.Hit"), 1);
    EXPECT_EQ(base.findStateByHash(animatorHash("Hit")), 1);
    // The path hash covers the filled-in layer name, although the document never mentions it.
    EXPECT_EQ(base.states[1].fullPathHash, animatorHash("Base Layer.Hit"));
    EXPECT_EQ(base.states[1].tagHash, animatorHash("Hurt"));
}

TEST(AnimatorControllerTest, ParametersWhoseNamesShareAHashAreEachFoundByName) {
    // Guards the premise: if the hash function changed and these names no longer collided, the
    // lookups below would pass without proving anything.
    ASSERT_EQ(animatorHash("glbvs"), animatorHash("yacxa")) << "the two names are chosen to collide";
    std::string error;
    auto c = AnimatorController::fromJson(Json::parse(R"({
      "parameters": [{"name": "glbvs", "type": "Float"}, {"name": "x", "type": "Bool"}, {"name": "yacxa", "type": "Int"}],
      "layers": [{"states": [{"name": "A"}]}]
    })"), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->findParameter("glbvs"), 0);
    EXPECT_EQ(c->findParameter("yacxa"), 2);
    EXPECT_EQ(c->findParameter("x"), 1);
    // A prefix of an existing name is no match, and neither is the empty name.
    EXPECT_EQ(c->findParameter("glbv"), -1);
    EXPECT_EQ(c->findParameter(""), -1);
    EXPECT_EQ(c->findParameterByHash(animatorHash("yacxa")), 0) << "by hash, the first parameter that has it";
    EXPECT_EQ(c->findParameterByHash(animatorHash("x")), 1);
    EXPECT_EQ(c->findParameterByHash(animatorHash("y")), -1);
}

TEST(AnimatorControllerTest, HashingOnGivesTheHashOfTheJoinedText) {
    // A hash can be carried on from an earlier result, so joined text can be hashed piece by
    // piece. Empty text on either side changes nothing, as the next two checks show.
    EXPECT_EQ(animatorHashAppend(animatorHashAppend(animatorHash("Walk"), " -> "), "Done"), animatorHash("Walk -> Done"));
    EXPECT_EQ(animatorHashAppend(animatorHash(""), "Idle"), animatorHash("Idle"));
    EXPECT_EQ(animatorHashAppend(animatorHash("Idle"), ""), animatorHash("Idle"));
}

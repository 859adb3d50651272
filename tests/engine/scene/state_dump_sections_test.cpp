// The state dump's module sections: debug lines and the debug panel show there, and only when present.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/engine.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/scene/state_dump.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/immediate_gui.hpp"

using namespace engine;

namespace {

struct Panel : GuiBehaviour {
    void onGui(ImmediateGui& gui) override { gui.button("Spawn"); }
};

// The line goes from the origin to up and asks for 20 seconds, so one step leaves a known entry:
// end [0, 1, 0], duration 20.
struct Liner : Behaviour {
    void onFrame() override { Debug::drawLine(Vector3::zero(), Vector3::up(), Color::green(), 20.0f); }
};

}  // namespace

TEST(StateDumpSectionsTest, DebugLinesAndThePanelShowAfterTheObjectsOnlyWhenThereAreAny) {
    engine::testing::TestWorld tw;
    registerEngineTypes();
    tw.step();
    // Neither component exists yet, so the dump must leave both keys out rather than write empty
    // arrays.
    Json dump = stateDump(tw.world());
    EXPECT_FALSE(dump.contains("debugLines"));
    EXPECT_FALSE(dump.contains("debugPanel"));

    tw.create("Paths").addComponent<Liner>();
    tw.create("Debug").addComponent<Panel>();
    // This step runs Liner's onFrame and Panel's onGui; without it there would be no line or
    // button to dump.
    tw.step();
    dump = stateDump(tw.world());
    ASSERT_TRUE(dump.contains("debugLines"));
    EXPECT_EQ(dump["debugLines"][0]["end"], Json::parse("[0, 1, 0]"));
    EXPECT_EQ(dump["debugLines"][0]["duration"], 20);
    EXPECT_EQ(dump["debugPanel"], Json::parse(R"([{"owner": "Debug", "controls": [{"kind": "button", "text": "Spawn"}]}])"));
    // The expected order is not alphabetical ("scene" precedes "debugLines"), so this also holds
    // Json to keeping keys in insertion order.
    auto keys = std::vector<std::string>();
    for (auto it = dump.begin(); it != dump.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "time", "frame", "objects", "debugLines", "debugPanel"}));
}

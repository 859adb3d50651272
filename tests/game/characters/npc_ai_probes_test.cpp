// An NPC's probes of the walls around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "npc_fixture.hpp"

namespace {

using engine::Vector3;

// Surrounds one NPC with thin box walls on chosen sides and checks whether its brain reports it as
// boxed in. Each case lists its sides and the expected answer; the test turns every listed side
// into a box collider around the NPC, then asks DetectSolidObjectsAround once, so the walls have
// to stand before that call. The sides are relative to the NPC's facing, not to the world axes.
enum AIWallSide { WallAhead, WallBehind, WallRight, WallLeft };

struct AIWallsCase {
    std::string name;
    std::vector<AIWallSide> walls;
    bool boxedIn;
};

class NPCAIWallsTest : public ::testing::TestWithParam<AIWallsCase> {};

// The NPC stands at (0, 0, 5) facing -z: its forward is -z and its right is -x.
TEST_P(NPCAIWallsTest, ThreeWalledSidesOfFourBoxTheNPCIn) {
    const AIWallsCase& c = GetParam();
    npc_test::NpcWorld w;
    w.start(NPCAIState::Defend);
    const Vector3 centre{0.0f, 1.0f, 5.0f};
    for (AIWallSide side : c.walls) {
        // The centre is 1 above the floor, so a wall ahead stands at (0, 1, 4.3). WallLeft has no
        // test of its own and falls to the last branch.
        const Vector3 offset = side == WallAhead ? Vector3(0.0f, 0.0f, -0.7f)
                               : side == WallBehind  ? Vector3(0.0f, 0.0f, 0.7f)
                               : side == WallRight ? Vector3(-0.7f, 0.0f, 0.0f)
                                               : Vector3(0.7f, 0.0f, 0.0f);
        engine::GameObject& wall = w.cw.tw.create("Wall");
        wall.transform().setPosition(centre + offset);
        const bool alongX = side == WallAhead || side == WallBehind;
        // The 0.1 side points at the NPC, which puts the inner face 0.65 from its centre.
        wall.addComponent<engine::BoxCollider>().setSize(alongX ? Vector3(1.2f, 2.0f, 0.1f) : Vector3(0.1f, 2.0f, 1.2f));
    }
    EXPECT_EQ(w.brain().DetectSolidObjectsAround(), c.boxedIn);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCAIWallsTest,
                         ::testing::Values(AIWallsCase{"Open", {}, false},
                                           AIWallsCase{"Corridor", {WallRight, WallLeft}, false},
                                           AIWallsCase{"Corner", {WallAhead, WallRight, WallLeft}, true},
                                           AIWallsCase{"DeadEndBehind", {WallBehind, WallRight, WallLeft}, true},
                                           AIWallsCase{"Closed", {WallAhead, WallBehind, WallRight, WallLeft}, true}),
                         [](const ::testing::TestParamInfo<AIWallsCase>& info) { return info.param.name; });

}  // namespace

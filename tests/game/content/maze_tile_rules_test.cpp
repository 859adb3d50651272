// The school's hallway generator and its maze tiles: every exit's connection point puts the next tile's
// first cell on the grid cell the exit leads into, facing the way it leads, in every facing of the tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "game/levels/hallway_generator.hpp"
#include "tests/game/content/level_content.hpp"

namespace {

using content_rules::noFaults;
using engine::Quaternion;
using engine::Vector3;

// Distance between neighbouring cells. Expected positions are built from it, and the prefabs'
// connection points are held to them within 0.01.
constexpr float kCell = 2.12f;

/// The room-manager position of grid cell [x, y], as the generator lays the start tile.
Vector3 cellPosition(std::array<int, 2> cell) {
    // The first index runs along negative z and the second along negative x, so {5, 5} is (-10.6,
    // 0, -10.6) and {6, 5} is (-10.6, 0, -12.72).
    return {-kCell * static_cast<float>(cell[1]), 0.0f, -kCell * static_cast<float>(cell[0])};
}

// Unit vector of one step in a direction, on the same axes as `cellPosition`: Right raises the
// first index and so points to negative z, Down raises the second and points to negative x.
Vector3 heading(DirectionForShape dir) {
    switch (dir) {
        case DirectionForShape::Right: return {0, 0, -1};
        case DirectionForShape::Down: return {-1, 0, 0};
        case DirectionForShape::Left: return {0, 0, 1};
        case DirectionForShape::Up: return {1, 0, 0};
    }
    // Reached only by a value outside the four directions; the zero vector is no usable heading.
    return {};
}

/// The rotation a tile has when it is put at an exit leading dir.
Quaternion facing(DirectionForShape dir) { return Quaternion::lookRotation(heading(dir)); }

// One row of the table at the end of the file: which prefab to take and how the grid code stamps
// it.
struct TileCase {
    const char* name;
    // Position in both prefab lists, which therefore have to keep their tiles in the same order.
    int index;
    /// The shape the tile is stamped with; a straight piece stamps its facing.
    PrintShape shape;
    // When set, `shape` is not read, because the stamped shape is worked out from the facing.
    bool straight = false;
    /// Start tiles are laid facing Right with the start rotation only.
    bool start = false;
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

// The level is shared by all cases of the suite, which works because the test only reads the
// prefabs and never changes them.
class MazeTileRulesTest : public ::testing::TestWithParam<TileCase> {
protected:
    // A failed load leaves `generator_` null, and each case then stops at its own null check.
    static void SetUpTestSuite() {
        level_ = new content_rules::LoadedLevel();
        ASSERT_TRUE(level_->load("School"));
        for (engine::GameObject* o : level_->objects)
            if (auto* g = o->getComponent<HallwayGenerator>(); g != nullptr && g->tileType == TileType::Hallway) generator_ = g;
    }
    // `generator_` points into the level's world, so it must not outlive `level_` and is cleared
    // along with it.
    static void TearDownTestSuite() {
        delete level_;
        level_ = nullptr;
        generator_ = nullptr;
    }
    static content_rules::LoadedLevel* level_;
    static HallwayGenerator* generator_;
};

content_rules::LoadedLevel* MazeTileRulesTest::level_ = nullptr;
HallwayGenerator* MazeTileRulesTest::generator_ = nullptr;

TEST_P(MazeTileRulesTest, ExitsPutTheNextTileOnTheTargetCell) {
    const TileCase& c = GetParam();
    ASSERT_NE(generator_, nullptr);
    // Both prefab lists have to satisfy the same table, each with its own list of faults.
    for (const auto* list : {&generator_->hallwaysPrefab, &generator_->hallwaysPrefabLow}) {
        ASSERT_GT(list->size(), static_cast<std::size_t>(c.index));
        ASSERT_TRUE((*list)[static_cast<std::size_t>(c.index)]);
        engine::GameObject* root = (*list)[static_cast<std::size_t>(c.index)]->root();
        ASSERT_NE(root, nullptr);
        const HallWayConnector* tile = root->getComponent<HallWayConnector>();
        ASSERT_NE(tile, nullptr);
        std::vector<std::string> faults;
        const std::vector<DirectionForShape> facings =
            c.start ? std::vector<DirectionForShape>{DirectionForShape::Right}
                    : std::vector<DirectionForShape>{DirectionForShape::Right, DirectionForShape::Down, DirectionForShape::Left,
                                                     DirectionForShape::Up};
        for (DirectionForShape dir : facings) {
            // A fresh grid for each facing keeps earlier stamps from influencing this one, and
            // cell (5, 5) of a 12-cell grid leaves room around the tile.
            hallway_grid::Grid grid = hallway_grid::makeGrid(12);
            // Starts with as many entries as the prefab has exits, so the count check after the
            // stamp compares the prefab with its shape.
            std::vector<ConnectionData> exits(tile->connectionData.size());
            // Relies on the straight shapes following the order of `DirectionForShape`, one value
            // later. Reordering either enum would make straight tiles stamp the wrong way.
            const PrintShape shape = c.straight ? static_cast<PrintShape>(static_cast<int>(dir) + 1) : c.shape;
            hallway_grid::stamp(grid, exits, shape, dir, 5, 5);
            if (static_cast<int>(exits.size()) != hallway_grid::exitCount(shape))
                faults.push_back("carries " + std::to_string(exits.size()) + " exits, its shape has " +
                                 std::to_string(hallway_grid::exitCount(shape)));
            const Quaternion rotation = c.start ? Quaternion::euler(-90.0f, 0.0f, 180.0f) : facing(dir);
            const Vector3 origin = cellPosition({5, 5});
            // Bounded by both lists, so a count mismatch is reported above without reading past
            // the shorter one.
            for (std::size_t k = 0; k < exits.size() && k < tile->connectionData.size(); ++k) {
                // An exit has a small and a big connection point, and both must lead to the same
                // cell and heading.
                for (const engine::Transform* point :
                     {tile->connectionData[k].connectionPointSmall.get(), tile->connectionData[k].connectionPointBig.get()}) {
                    if (point == nullptr) {
                        faults.push_back("exit " + std::to_string(k) + " has no connection point");
                        continue;
                    }
                    // Takes the prefab's own pose out of the point, so that the next line can
                    // place it as if the tile stood at cell (5, 5) with the tested rotation.
                    const Vector3 local = root->transform().inverseTransformPoint(point->position());
                    const Vector3 placed = origin + rotation * local;
                    const Vector3 wanted = cellPosition(exits[k].connectorPos);
                    // The point's rotation relative to the tile's root. Turned by the placed
                    // tile's rotation, its forward axis shows which way the next tile will face.
                    const Quaternion turn = Quaternion::inverse(root->transform().rotation()) * point->rotation();
                    const Vector3 ahead = rotation * turn * Vector3::forward();
                    // For an exit stamped with cell {6, 5} and direction Right, the point must
                    // land on (-10.6, 0, -12.72) and look along (0, 0, -1).
                    if (Vector3::distance(placed, wanted) > 0.01f || Vector3::distance(ahead, heading(exits[k].dir)) > 0.01f)
                        faults.push_back("facing " + std::string(engine::enumName(dir)) + ", exit " + std::to_string(k) +
                                         " puts the next tile off its target cell or heading");
                }
            }
        }
        EXPECT_TRUE(noFaults(faults)) << c.name;
    }
}

// Indices 9, 10 and 12 have no row here. Straight and DeadEnd name `PrintShape::Right` only to
// fill the field, as their facing decides the shape. The lambda turns each row's name into the
// test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Tiles, MazeTileRulesTest,
    ::testing::Values(TileCase{"Start", 0, PrintShape::TeleportStart, false, true},
                      TileCase{"EndTeleporter", 1, PrintShape::TeleportGoalA},
                      TileCase{"Straight", 2, PrintShape::Right, true}, TileCase{"Plus", 3, PrintShape::Plus},
                      TileCase{"TeeA", 4, PrintShape::TeeA}, TileCase{"TeeB", 5, PrintShape::TeeB},
                      TileCase{"TeeC", 6, PrintShape::TeeC}, TileCase{"CornerLeft", 7, PrintShape::CornerLeft},
                      TileCase{"CornerRight", 8, PrintShape::CornerRight}, TileCase{"DeadEnd", 11, PrintShape::Right, true},
                      TileCase{"BigHall", 13, PrintShape::BigTile}, TileCase{"DebugStart", 14, PrintShape::TeleportStart, false, true}),
    [](const ::testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

}  // namespace

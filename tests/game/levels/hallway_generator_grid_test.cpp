/*
 * Checks the pure grid functions behind the hallway generator: stamping a tile shape, listing the
 * shapes that fit ahead, testing cells, and two lookup tables. No world or generator object is
 * needed, since a grid is a plain table of numbers indexed as grid[x][y], with y growing in the
 * Down direction. The stamp and choice suites run tables of cases through one test body each, and
 * the remaining tests pin edge cases and the boundaries of the lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/hallway_generator.hpp"

namespace {

using hallway_grid::Grid;
using D = DirectionForShape;
using S = PrintShape;

struct Cell {
    int x, y, value;
};
// The cell one step beyond an exit's arrow, not the arrow cell itself: an arrow at (6, 4) leading
// Right gives (7, 4).
struct Exit {
    int x, y;
    D leads;
};

struct StampCase {
    std::string name;
    S shape;
    D dir;
    int x, y;
    std::vector<Cell> cells;  // every non-zero cell after stamping a 10 by 10 grid
    std::vector<Exit> exits;
};

// Draws one line per y and pads each cell to two characters, so a mismatch shows as two aligned
// pictures. The grid must have a first column, as g[0] gives the height.
std::string describeGrid(const Grid& g) {
    std::string out;
    for (std::size_t y = 0; y < g[0].size(); ++y) {
        for (std::size_t x = 0; x < g.size(); ++x) out += g[x][y] == 0 ? " ." : (g[x][y] < 10 ? " " : "") + std::to_string(g[x][y]);
        out += '\n';
    }
    return out;
}

class StampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampTest, WritesTheTableCellsAndExits) {
    const StampCase& c = GetParam();
    Grid grid = hallway_grid::makeGrid(10);
    std::vector<ConnectionData> exits(static_cast<std::size_t>(hallway_grid::exitCount(c.shape)));
    ASSERT_EQ(exits.size(), c.exits.size());
    hallway_grid::stamp(grid, exits, c.shape, c.dir, c.x, c.y);
    Grid expected = hallway_grid::makeGrid(10);
    for (const Cell& cell : c.cells) expected[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = cell.value;
    EXPECT_EQ(describeGrid(grid), describeGrid(expected));
    for (std::size_t k = 0; k < exits.size(); ++k) {
        EXPECT_EQ(exits[k].connectorPos, (std::array<int, 2>{c.exits[k].x, c.exits[k].y})) << "exit " << k;
        EXPECT_EQ(exits[k].dir, c.exits[k].leads) << "exit " << k;
    }
}

// Trace of PlusFacingRight: the entered cell (4, 4) becomes 5, the centre one step on becomes 6,
// and the arrows go around it: 4 for Up at (5, 3), 1 for Right at (6, 4), 2 for Down at (5, 5).
// Arrow 3 is Left. Exits are listed left, ahead, right as seen when walking in the travel
// direction, so Right gives Up, Right, Down, and the big tile facing Down gives Right, Down, Left.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StampTest,
    ::testing::Values(
        StampCase{"PlusFacingRight", S::Plus, D::Right, 4, 4,
                  {{4, 4, 5}, {5, 4, 6}, {6, 4, 1}, {5, 5, 2}, {5, 3, 4}},
                  {{5, 2, D::Up}, {7, 4, D::Right}, {5, 6, D::Down}}},
        StampCase{"CornerLeftFacingUp", S::CornerLeft, D::Up, 5, 5, {{5, 5, 5}, {5, 4, 10}, {4, 4, 3}}, {{3, 4, D::Left}}},
        StampCase{"CornerRightFacingDown", S::CornerRight, D::Down, 5, 5, {{5, 5, 5}, {5, 6, 11}, {4, 6, 3}},
                  {{3, 6, D::Left}}},
        StampCase{"TeeAFacingLeft", S::TeeA, D::Left, 5, 5, {{5, 5, 5}, {4, 5, 7}, {4, 6, 2}, {4, 4, 4}},
                  {{4, 7, D::Down}, {4, 3, D::Up}}},
        StampCase{"TeeBFacingRight", S::TeeB, D::Right, 2, 5, {{2, 5, 5}, {3, 5, 8}, {3, 4, 4}, {4, 5, 1}},
                  {{3, 3, D::Up}, {5, 5, D::Right}}},
        StampCase{"TeeCFacingRight", S::TeeC, D::Right, 2, 5, {{2, 5, 5}, {3, 5, 9}, {3, 6, 2}, {4, 5, 1}},
                  {{5, 5, D::Right}, {3, 7, D::Down}}},
        StampCase{"BigTileFacingDown", S::BigTile, D::Down, 5, 2,
                  {{4, 2, 5}, {5, 2, 5}, {6, 2, 5}, {4, 4, 5}, {6, 4, 5}, {5, 3, 18}, {5, 4, 2}, {6, 3, 1}, {4, 3, 3}},
                  {{7, 3, D::Right}, {5, 5, D::Down}, {3, 3, D::Left}}},
        StampCase{"TeleportStartFacingRight", S::TeleportStart, D::Right, 0, 3, {{0, 3, 5}, {1, 3, 14}, {2, 3, 1}},
                  {{3, 3, D::Right}}},
        StampCase{"CaveStartAtTheCorner", S::CaveStart, D::Right, 0, 0, {{0, 0, 5}, {0, 1, 5}, {1, 0, 17}, {2, 0, 1}},
                  {{3, 0, D::Right}}},
        StampCase{"GoalHasNoExit", S::TeleportGoalA, D::Up, 3, 3, {{3, 3, 5}, {3, 2, 15}, {3, 1, 5}}, {}},
        StampCase{"StraightIgnoresTheFacing", S::Down, D::Right, 3, 3, {{3, 3, 2}}, {{3, 4, D::Down}}},
        StampCase{"SolidWritesNothing", S::Solid, D::Right, 3, 3, {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(HallwayGridTest, StampingPastTheGridSkipsTheOutsideCells) {
    Grid grid = hallway_grid::makeGrid(3);
    std::vector<ConnectionData> exits(3);
    hallway_grid::stamp(grid, exits, S::Plus, D::Right, 1, 1);  // the arrow ahead lands on x = 3
    EXPECT_EQ(grid[2][1], 6);
    EXPECT_EQ(exits[1].connectorPos, (std::array<int, 2>{4, 1})) << "a target outside the grid is kept as it is";
    std::vector<ConnectionData> tooFew(1);
    // TeeA has two exits but one record is offered. The left one is written, with centre (1, 0),
    // arrow (1, -1) and target (1, -2); the second must be dropped rather than written past the
    // vector.
    hallway_grid::stamp(grid, tooFew, S::TeeA, D::Right, 0, 0);
    EXPECT_EQ(tooFew[0].connectorPos, (std::array<int, 2>{1, -2}));
}

struct ChoiceCase {
    std::string name;
    std::vector<std::array<int, 2>> occupied;  // cells set to Solid on a 10 by 10 grid
    int openings;
    std::vector<S> candidates;
    int lowerBound;
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Travelling Right into [4, 4]: ahead is [5, 4], left [5, 3], right [5, 5], two ahead [6, 4].
TEST_P(ChoiceTest, ListsTheFittingShapesAndTheDrawBound) {
    const ChoiceCase& c = GetParam();
    Grid grid = hallway_grid::makeGrid(10);
    for (const auto& cell : c.occupied) grid[static_cast<std::size_t>(cell[0])][static_cast<std::size_t>(cell[1])] = 5;
    const hallway_grid::ShapeChoice choice = hallway_grid::shapeCandidates(grid, {4, 4}, D::Right, c.openings);
    EXPECT_EQ(choice.candidates, c.candidates);
    EXPECT_EQ(choice.lowerBound, c.lowerBound);
}

// The big tile needs the whole block around (5, 4), so one taken corner at (4, 3) removes it and
// nothing else. The last three cases share a candidate list and differ in the bound: it is 3 with
// three or seven openings and 1 with eight, so the step lies between seven and eight. The straight
// piece stays in the list even with the cell ahead taken.
INSTANTIATE_TEST_SUITE_P(
    Cells, ChoiceTest,
    ::testing::Values(
        ChoiceCase{"AheadOccupied", {{5, 4}}, 3, {S::Right}, 0},
        ChoiceCase{"BothSidesOccupied", {{5, 3}, {5, 5}}, 3, {S::Right}, 0},
        ChoiceCase{"OnlyLeftAndTwoAheadOccupied", {{5, 5}, {6, 4}}, 3, {S::Right, S::CornerLeft}, 1},
        ChoiceCase{"LeftAndAhead", {{5, 5}}, 3, {S::Right, S::CornerLeft, S::TeeB}, 1},
        ChoiceCase{"BothSidesNoAhead", {{6, 4}}, 3, {S::Right, S::CornerLeft, S::CornerRight, S::TeeA}, 1},
        ChoiceCase{"BlockCornerTakenFewOpenings", {{4, 3}}, 3,
                   {S::Right, S::CornerLeft, S::CornerRight, S::TeeA, S::TeeB, S::TeeC, S::Plus}, 3},
        ChoiceCase{"AllFreeThreeOpenings", {}, 3,
                   {S::Right, S::CornerLeft, S::CornerRight, S::TeeA, S::TeeB, S::TeeC, S::Plus, S::BigTile}, 3},
        ChoiceCase{"AllFreeSevenOpenings", {}, 7,
                   {S::Right, S::CornerLeft, S::CornerRight, S::TeeA, S::TeeB, S::TeeC, S::Plus, S::BigTile}, 3},
        ChoiceCase{"AllFreeEightOpenings", {}, 8,
                   {S::Right, S::CornerLeft, S::CornerRight, S::TeeA, S::TeeB, S::TeeC, S::Plus, S::BigTile}, 1}),
    [](const auto& info) { return info.param.name; });

// An outside cell is neither free nor occupied: isFree is false for it and so is isOccupiedNext.
// One can't be replaced by the negation of the other, or a hallway at the edge would be taken for
// a dead end.
TEST(HallwayGridTest, CellsOutsideTheGridAreNeverFree) {
    Grid grid = hallway_grid::makeGrid(6);
    // At the right edge the cell ahead is outside: only the straight piece, and it is not a dead end.
    EXPECT_EQ(hallway_grid::shapeCandidates(grid, {5, 2}, D::Right, 3).candidates, std::vector<S>{S::Right});
    EXPECT_FALSE(hallway_grid::isOccupiedNext(grid, 5, 2, D::Right));
    grid[3][2] = 5;
    EXPECT_TRUE(hallway_grid::isOccupiedNext(grid, 2, 2, D::Right));
    EXPECT_FALSE(hallway_grid::isFree(grid, -1, 0));
    EXPECT_TRUE(hallway_grid::isOutside(grid, 0, 6));
}

TEST(HallwayGridTest, TemplateIndexAndGridSizeTables) {
    EXPECT_EQ(hallway_grid::prefabIndexFromShape(S::Up), 2);
    EXPECT_EQ(hallway_grid::prefabIndexFromShape(S::TeleportStart), 0);
    EXPECT_EQ(hallway_grid::prefabIndexFromShape(S::TeleportGoalB), 1);
    EXPECT_EQ(hallway_grid::prefabIndexFromShape(S::BigTile), 13);
    EXPECT_EQ(hallway_grid::prefabIndexFromShape(S::CaveStart), -1);
    EXPECT_EQ(hallway_grid::prefabIndexFromShape(static_cast<S>(19)), -1);
    // The pairs sit on both sides of each boundary: 21 gives 12 and 20 gives 10, 11 gives 10 and
    // 10 gives 8, 6 gives 8 and 5 gives 7, 2 gives 7 and 1 gives 6.
    const std::vector<std::pair<int, int>> sizes{{39, 12}, {25, 12}, {21, 12}, {20, 10}, {11, 10}, {10, 8},
                                                 {6, 8},   {5, 7},   {3, 7},   {2, 7},   {1, 6},   {0, 6}};
    for (const auto& [numbers, side] : sizes) EXPECT_EQ(hallway_grid::levelSizeForNumbers(numbers), side) << numbers;
}

}  // namespace

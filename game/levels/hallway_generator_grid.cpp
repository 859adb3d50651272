/*
 * Keeps the maze as a square grid of integers in which 0 is a free cell, and decides which tile
 * shape may come next. Shapes are described in steps ahead and to the left of an entry cell, so
 * one description serves all four facings. shapeCandidates tests the cells in front,
 * GetNextHallWayTypeToPut draws from its list, and PrintPattern stamps a shape, recording in the
 * connector where each exit leads. A shape must be stamped before the next choice, or that choice
 * would see its cells as free.
 */
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/levels/hallway_generator.hpp"

namespace hallway_grid {

namespace {

// One {x, y} step per direction value. Neighbouring entries are a quarter turn apart, which turn()
// and relative() rely on.
constexpr std::array<std::array<int, 2>, 4> kStep{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

// The added 4 keeps the result in 0 to 3 for negative turns: value 0 turned by -1 gives -1, then
// 3.
DirectionForShape turn(DirectionForShape dir, int quarters) {
    return static_cast<DirectionForShape>(((static_cast<int>(dir) + quarters) % 4 + 4) % 4);
}

/// The left hand of a tile facing dir is the direction before it in clockwise order.
DirectionForShape leftOf(DirectionForShape dir) { return turn(dir, -1); }
DirectionForShape rightOf(DirectionForShape dir) { return turn(dir, 1); }

/// The cell f steps ahead and s steps to the left hand (s < 0: to the right) of origin facing dir.
std::array<int, 2> relative(std::array<int, 2> origin, DirectionForShape dir, int f, int s) {
    // For direction value 0 from (5, 5), f = 1 and s = 2 give (6, 3), and s = -2 gives (6, 7).
    const auto& ahead = kStep[static_cast<std::size_t>(dir)];
    const auto& left = kStep[static_cast<std::size_t>(leftOf(dir))];
    return {origin[0] + f * ahead[0] + s * left[0], origin[1] + f * ahead[1] + s * left[1]};
}

// Arrow cells hold the direction value plus one, so that direction 0 is not stored as 0 and
// mistaken for a free cell.
int arrow(DirectionForShape dir) { return static_cast<int>(dir) + 1; }

// Holds references to the caller's grid and exits, so it must not outlive the stamp() call that
// builds it.
struct Stamper {
    Grid& grid;
    std::vector<ConnectionData>& exits;
    std::array<int, 2> origin;
    DirectionForShape dir;
    PrintShape shape;

    void cell(int f, int s, int value) {
        const std::array<int, 2> c = relative(origin, dir, f, s);
        if (isOutside(grid, c[0], c[1])) {
            // Callers keep every stamped cell inside; writing past the grid would corrupt memory.
            engine::log::error("HallwayGenerator: cell [" + std::to_string(c[0]) + "," + std::to_string(c[1]) +
                               "] of a stamped tile lies outside the grid; it is not written");
            return;
        }
        grid[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])] = value;
    }
    void arrowCell(int f, int s, DirectionForShape leads) { cell(f, s, arrow(leads)); }
    // Fills in an existing entry and does not add one: the tile's own connection list has to be
    // long enough. The target cell may lie outside the grid or be taken, and is not tested here.
    void exit(std::size_t k, std::array<int, 2> target, DirectionForShape leads) {
        if (k >= exits.size()) {
            engine::log::error("HallwayGenerator: a tile of shape " + std::to_string(static_cast<int>(shape)) +
                               " has only " + std::to_string(exits.size()) + " exits; exit " + std::to_string(k) +
                               " is not written");
            return;
        }
        exits[k].connectorPos = target;
        exits[k].dir = leads;
    }
    void exitAt(std::size_t k, int f, int s, DirectionForShape leads) { exit(k, relative(origin, dir, f, s), leads); }
    // The entry cell becomes Solid and the shape's own value goes one cell ahead, at the middle
    // from which the arms branch.
    void centre() {
        cell(0, 0, static_cast<int>(PrintShape::Solid));
        cell(1, 0, static_cast<int>(shape));
    }
};

}  // namespace

Grid makeGrid(int size) {
    // A negative size gives an empty grid, in which isOutside holds for any cell.
    const auto side = static_cast<std::size_t>(size > 0 ? size : 0);
    return Grid(side, std::vector<int>(side, 0));
}

bool isOutside(const Grid& grid, int x, int y) {
    // Negative values must be caught before the casts, which would turn them into huge unsigned
    // numbers.
    if (x < 0 || y < 0) return true;
    const auto ux = static_cast<std::size_t>(x);
    return ux >= grid.size() || static_cast<std::size_t>(y) >= grid[ux].size();
}

// Cells outside count as not free, so callers can probe past the border without a test of their
// own.
bool isFree(const Grid& grid, int x, int y) {
    return !isOutside(grid, x, y) && grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 0;
}

std::array<int, 2> step(std::array<int, 2> cell, DirectionForShape dir) { return relative(cell, dir, 1, 0); }

// False has two meanings here: the next cell is free, or it is outside the grid.
bool isOccupiedNext(const Grid& grid, int x, int y, DirectionForShape dir) {
    const std::array<int, 2> next = step({x, y}, dir);
    return !isOutside(grid, next[0], next[1]) && !isFree(grid, next[0], next[1]);
}

// Has to agree with the exits that stamp() writes: TeeB fills exits 0 and 1, so it counts 2.
int exitCount(PrintShape shape) {
    switch (shape) {
        case PrintShape::Plus:
        case PrintShape::BigTile: return 3;
        case PrintShape::TeeA:
        case PrintShape::TeeB:
        case PrintShape::TeeC: return 2;
        case PrintShape::CornerLeft:
        case PrintShape::CornerRight:
        case PrintShape::TeleportStart:
        case PrintShape::CaveStart:
        case PrintShape::Right:
        case PrintShape::Down:
        case PrintShape::Left:
        case PrintShape::Up: return 1;
        case PrintShape::Empty:
        case PrintShape::Solid:
        case PrintShape::DotSingle:
        case PrintShape::DotDouble:
        case PrintShape::TeleportGoalA:
        case PrintShape::TeleportGoalB: return 0;
    }
    return 0;
}

// Overwrites cells without looking at what they hold, so room for the shape must be checked
// beforehand, as shapeCandidates does for growing tiles.
void stamp(Grid& grid, std::vector<ConnectionData>& exits, PrintShape shape, DirectionForShape dir, int x, int y) {
    Stamper st{grid, exits, {x, y}, dir, shape};
    const DirectionForShape left = leftOf(dir);
    const DirectionForShape right = rightOf(dir);
    const int solid = static_cast<int>(PrintShape::Solid);
    switch (shape) {
        case PrintShape::Plus:
        case PrintShape::BigTile:
            if (shape == PrintShape::BigTile) {
                // These four corners complete a 3 by 3 block; the centre and the arrows below fill
                // the other five cells.
                for (const auto& [f, s] : {std::array<int, 2>{0, -1}, {0, 1}, {2, -1}, {2, 1}}) st.cell(f, s, solid);
            }
            st.centre();
            st.arrowCell(2, 0, dir);
            st.arrowCell(1, 1, left);
            st.arrowCell(1, -1, right);
            // Exits run from the left hand round to the right, each one cell beyond its arrow. For
            // direction value 0 from (4, 4) they are (5, 2), (7, 4) and (5, 6).
            st.exitAt(0, 1, 2, left);
            st.exitAt(1, 3, 0, dir);
            st.exitAt(2, 1, -2, right);
            break;
        case PrintShape::TeeA:
            st.centre();
            st.arrowCell(1, 1, left);
            st.arrowCell(1, -1, right);
            st.exitAt(0, 1, 2, left);
            st.exitAt(1, 1, -2, right);
            break;
        case PrintShape::TeeB:
            st.centre();
            st.arrowCell(1, 1, left);
            st.arrowCell(2, 0, dir);
            st.exitAt(0, 1, 2, left);
            st.exitAt(1, 3, 0, dir);
            break;
        case PrintShape::TeeC:
            st.centre();
            st.arrowCell(1, -1, right);
            st.arrowCell(2, 0, dir);
            st.exitAt(0, 3, 0, dir);
            st.exitAt(1, 1, -2, right);
            break;
        case PrintShape::CornerLeft:
            st.centre();
            st.arrowCell(1, 1, left);
            st.exitAt(0, 1, 2, left);
            break;
        case PrintShape::CornerRight:
            st.centre();
            st.arrowCell(1, -1, right);
            st.exitAt(0, 1, -2, right);
            break;
        case PrintShape::CaveStart:
            // The cave's side cells are written only where they fall inside the grid.
            for (int s : {1, -1}) {
                // Tested here first because st.cell() would log an error, while a start at the
                // border may well have a side cell outside.
                const std::array<int, 2> c = relative({x, y}, dir, 0, s);
                if (!isOutside(grid, c[0], c[1])) st.cell(0, s, solid);
            }
            [[fallthrough]];
        case PrintShape::TeleportStart:
            st.centre();
            st.arrowCell(2, 0, dir);
            st.exitAt(0, 3, 0, dir);
            break;
        case PrintShape::TeleportGoalA:
        case PrintShape::TeleportGoalB:
            // A goal takes three cells in a row and writes no exits, so nothing can grow on from
            // it.
            st.centre();
            st.cell(2, 0, solid);
            break;
        case PrintShape::Right:
        case PrintShape::Down:
        case PrintShape::Left:
        case PrintShape::Up: {
            // A straight piece runs its own way whatever the facing it is given.
            const auto own = static_cast<DirectionForShape>(static_cast<int>(shape) - 1);
            st.cell(0, 0, static_cast<int>(shape));
            // exitAt() would turn the target by dir, so the cell is worked out from the piece's
            // own direction instead.
            st.exit(0, step({x, y}, own), own);
            break;
        }
        case PrintShape::Empty:
        case PrintShape::DotSingle:
        case PrintShape::DotDouble: st.cell(0, 0, static_cast<int>(shape)); break;
        case PrintShape::Solid: break;
    }
}

// Tests the cells around pos but not pos itself; the caller has to know that it is free.
ShapeChoice shapeCandidates(const Grid& grid, std::array<int, 2> pos, DirectionForShape dir, int numberOfOpenings) {
    ShapeChoice choice;
    auto freeAt = [&](int f, int s) {
        const std::array<int, 2> c = relative(pos, dir, f, s);
        return isFree(grid, c[0], c[1]);
    };
    // The straight piece for dir is in the list unconditionally, so there is something to draw
    // even when the way ahead is blocked.
    choice.candidates.push_back(static_cast<PrintShape>(static_cast<int>(dir) + 1));
    bool branches = false;
    if (freeAt(1, 0)) {
        const bool l = freeAt(1, 1);
        const bool r = freeAt(1, -1);
        const bool a = freeAt(2, 0);
        // The push order matters, because lowerBound cuts the list by index: straight first, then
        // corners, then shapes with several exits.
        if (l) choice.candidates.push_back(PrintShape::CornerLeft);
        if (r) choice.candidates.push_back(PrintShape::CornerRight);
        if (l && r) choice.candidates.push_back(PrintShape::TeeA);
        if (l && a) choice.candidates.push_back(PrintShape::TeeB);
        if (r && a) choice.candidates.push_back(PrintShape::TeeC);
        if (l && r && a) choice.candidates.push_back(PrintShape::Plus);
        branches = a && (l || r);
        // BigTile needs the Plus cells and the four corners of its block to be free as well.
        choice.blockFree = l && r && a && freeAt(0, 1) && freeAt(0, -1) && freeAt(2, 1) && freeAt(2, -1);
        if (choice.blockFree) choice.candidates.push_back(PrintShape::BigTile);
    }
    const std::size_t n = choice.candidates.size();
    if (n == 1) {
        // A bound of 1 would leave an empty range here, as the straight piece is the only
        // candidate.
        choice.lowerBound = 0;
    } else if (n <= 3) {
        choice.lowerBound = 1;
    } else {
        // More than three candidates means both sides are free. If the cell ahead is free too,
        // index 3 is TeeA and everything after it also has two or more exits, so with 7 openings
        // or fewer the maze is made to branch. Otherwise a bound of 1 drops only the straight
        // piece.
        choice.lowerBound = branches && numberOfOpenings <= 7 ? 3 : 1;
    }
    return choice;
}

// Numbers 11, 12 and 14 do not come from here; the small end, the caves and the debug start pass
// them directly. A result of -1 means no template for that shape, so it must not be used as an
// index.
int prefabIndexFromShape(PrintShape shape) {
    switch (shape) {
        case PrintShape::Right:
        case PrintShape::Down:
        case PrintShape::Left:
        case PrintShape::Up: return 2;
        case PrintShape::Plus: return 3;
        case PrintShape::TeeA: return 4;
        case PrintShape::TeeB: return 5;
        case PrintShape::TeeC: return 6;
        case PrintShape::CornerLeft: return 7;
        case PrintShape::CornerRight: return 8;
        case PrintShape::DotSingle: return 9;
        case PrintShape::DotDouble: return 10;
        case PrintShape::TeleportStart: return 0;
        case PrintShape::TeleportGoalA:
        case PrintShape::TeleportGoalB: return 1;
        case PrintShape::BigTile: return 13;
        case PrintShape::Empty:
        case PrintShape::Solid:
        case PrintShape::CaveStart: return -1;
    }
    return -1;
}

int levelSizeForNumbers(int remainingNumbers) {
    // Checked from the largest down, so the first match decides: 21 gives 12, 8 gives 8, and 1 or
    // none gives 6.
    if (remainingNumbers >= 21) return 12;
    if (remainingNumbers >= 11) return 10;
    if (remainingNumbers >= 6) return 8;
    if (remainingNumbers >= 2) return 7;
    return 6;
}

}  // namespace hallway_grid

// -- The generator's grid methods ---------------------------------------------------------------

void HallwayGenerator::PrintPattern(HallWayConnector& connector, PrintShape shape, DirectionForShape dir, int x, int y) {
    hallway_grid::stamp(levelLayout, connector.connectionData, shape, dir, x, y);
}

PrintShape HallwayGenerator::GetNextHallWayTypeToPut(std::array<int, 2> pos, DirectionForShape dir) {
    const hallway_grid::ShapeChoice choice = hallway_grid::shapeCandidates(levelLayout, pos, dir, numberOfOpenings);
    if (choice.blockFree) engine::log::info("is four corner empty");
    const int n = static_cast<int>(choice.candidates.size());
    // The draw must exclude n, since n is one past the last candidate.
    return choice.candidates[static_cast<std::size_t>(engine::Random::range(choice.lowerBound, n))];
}

int HallwayGenerator::PrefabIndexFromShape(PrintShape shape) const { return hallway_grid::prefabIndexFromShape(shape); }

bool HallwayGenerator::CanPutHallway(int x, int y) const { return hallway_grid::isFree(levelLayout, x, y); }

// True only if a cell inside the grid is already taken in that direction; the border does not
// count.
bool HallwayGenerator::CanPutEndHallwayOnDirection(int x, int y, DirectionForShape dir) const {
    return hallway_grid::isOccupiedNext(levelLayout, x, y, dir);
}

bool HallwayGenerator::IsOutSideHallwayRange(int x, int y) const { return hallway_grid::isOutside(levelLayout, x, y); }

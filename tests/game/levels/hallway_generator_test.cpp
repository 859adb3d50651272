/*
 * Grows whole door mazes from a fixture world and checks how they link to the apartment doors,
 * then checks the tile quality chosen at start. Unlocking a door makes the manager start the
 * generator, which links portal and start hallway at once and then grows over the following
 * frames. At the end the open edges receive teleporters as long as apartment numbers last, and the
 * remainder become dead ends. Growth is random but seeded, so a finished maze can be compared as a
 * drawing.
 */
#include "game/levels/hallway_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/quality_settings.hpp"
#include "tests/game/levels/hallway_maze_fixture.hpp"

namespace {

// Each grid number picks one character of kCells, so `#SR` in a row stands for 5, 14, 1, a start
// hallway facing Right. Values outside 0 to 18 become '?' instead of reading past the string, and
// an empty grid gives an empty text.
std::string drawGrid(const hallway_grid::Grid& g) {
    static const char* kCells = ".RDLU#+TbcrlsdSgGCB";
    std::string out;
    for (std::size_t y = 0; y < (g.empty() ? 0 : g[0].size()); ++y) {
        for (std::size_t x = 0; x < g.size(); ++x) {
            const int v = g[x][y];
            out += v >= 0 && v <= 18 ? kCells[v] : '?';
        }
        out += '\n';
    }
    return out;
}

struct MazeCounts {
    int openEdges = 0;       // exits of placed tiles that lead outside the grid
    int growthDeadEnds = 0;  // dead ends placed by growth against an occupied cell
};

// Growth dead ends are those that some exit links to through its connector. Dead ends put at open
// edges don't count, because those exits keep a null connector, and the parent check limits the
// count to this room.
MazeCounts countMaze(const HallwayGenerator& gen, const AIRoomManager& room) {
    MazeCounts counts;
    std::set<const HallWayConnector*> growth;
    for (HallWayConnector* tile : room.gameObject().getComponentsInChildren<HallWayConnector>()) {
        for (const ConnectionData& exit : tile->connectionData) {
            if (exit.connector.get() == nullptr && gen.IsOutSideHallwayRange(exit.connectorPos[0], exit.connectorPos[1]))
                ++counts.openEdges;
            if (const HallWayConnector* next = exit.connector.get()) growth.insert(next);
        }
    }
    for (const auto& dead : gen.smallEndPortals)
        if (growth.count(dead.get()) != 0 && dead->transform().parent() == &room.transform()) ++counts.growthDeadEnds;
    return counts;
}

TEST(HallwayGeneratorTest, DoorMazeGrowsLinksAndNumbersItsEnds) {
    HallwayMazeWorld w(6, 2);
    const int door = w.freshPlacement();
    const std::string number = HallwayMazeWorld::numberOf(door);
    ASSERT_EQ(w.manager->apartmentNumbers.size(), 39u);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(door)]);
    ASSERT_TRUE(w.generator->isGenerating());
    HallwayTeleporter* portal = w.manager->listOfHallwayTeleportPoints.back().get();
    HallwayTeleporter* start = w.generator->startingHallway.get();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(portal->targetHallwayTeleporter.get(), start) << "linked at once, before growth";
    EXPECT_EQ(start->targetHallwayTeleporter.get(), portal);
    EXPECT_EQ(portal->hallwayTeleportType, HallwayTeleporterType::LocalTeleport);
    EXPECT_EQ(start->hallwayTeleportType, HallwayTeleporterType::LocalTeleport);
    EXPECT_EQ(w.generator->levelLayout.size(), 12u) << "39 numbers left";
    // NPC spawning is held back while the maze grows and must be released once it has finished, as
    // checked again below.
    EXPECT_FALSE(w.npcs->canStartSpawningNPC);

    ASSERT_TRUE(w.growToTheEnd());
    EXPECT_EQ(w.generator->numberOfOpenings, 0);
    EXPECT_TRUE(w.npcs->canStartSpawningNPC);
    AIRoomManager* room = w.pool[0];
    EXPECT_EQ(w.generator->currentGeneratingRoomManager.get(), room);
    const auto& numbers = w.manager->apartmentNumbers;
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), number), 0);
    const auto& ends = w.generator->listOfEndTeleporterSpawned;
    // Of 39 numbers the unlocked door's own one is gone, which leaves 38, and an end teleporter
    // uses up one more apiece. With 5 ends, 33 would remain.
    EXPECT_EQ(numbers.size(), 38u - ends.size());
    for (const auto& end : ends) {
        ASSERT_NE(end->targetHallwayTeleporter.get(), nullptr);
        EXPECT_EQ(end->targetHallwayTeleporter->targetHallwayTeleporter.get(), end.get());
        EXPECT_EQ(end->targetRoomIndex, end->spawnedHallwayNumber);
        // Maps the number back to its door, which has to work although the number has already left
        // apartmentNumbers.
        const int at = w.manager->GetApartmentNumberIndex(end->spawnedHallwayNumber);
        EXPECT_EQ(w.doors[static_cast<std::size_t>(at)]->useType, Type_Use::Normal) << "its door is unlocked and opened";
    }
    EXPECT_NE(std::find(room->connectedAIRoomManager.begin(), room->connectedAIRoomManager.end(),
                        engine::Ref<AIRoomManager>(w.apartmentRooms)),
              room->connectedAIRoomManager.end());

    // Seed 2, door maze on a 12 by 12 grid: S start, B hall, + crossing, T b c tees, l r corners,
    // R D L U arrows of resolved exits, # entered or solid cells, . free.
    EXPECT_EQ(drawGrid(w.generator->levelLayout),
              "....#..#....\n"
              "...#U##U#...\n"
              "#SR#BR#BR#cR\n"
              ".#.#D##D#.D.\n"
              ".U..#..#..#.\n"
              ".T#Lc..bR#bR\n"
              ".D..D..D..D.\n"
              ".#..#..#..#.\n"
              ".bR#bRL+R#bR\n"
              ".D..D..D..D.\n"
              ".#..#..#..#.\n"
              "Ll..rRLl#LTR\n");
}

TEST(HallwayGeneratorTest, EndTeleportersAreTheFewerOfNumbersAndOpenEdgesTheRestDeadEnds) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        HallwayMazeWorld w(2, seed);
        // Four numbers: a 7 by 7 grid, and three left once the door's own leaves.
        w.manager->apartmentNumbers.resize(4);
        const int door = w.manager->GetApartmentNumberIndex(w.manager->apartmentNumbers[0]);
        w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(door)]);
        EXPECT_EQ(w.generator->levelLayout.size(), 7u);
        ASSERT_TRUE(w.growToTheEnd()) << "seed " << seed;
        const MazeCounts counts = countMaze(*w.generator, *w.pool[0]);
        const int ends = static_cast<int>(w.generator->listOfEndTeleporterSpawned.size());
        // Three numbers are left, so five open edges would give three teleporters, two dead ends
        // and no number over, while two open edges would give two teleporters, no dead end and one
        // number over.
        EXPECT_EQ(ends, std::min(3, counts.openEdges)) << "seed " << seed;
        // smallEndPortals mixes both kinds of dead end, so those placed by growth are taken off
        // before comparing with the open edges.
        EXPECT_EQ(static_cast<int>(w.generator->smallEndPortals.size()) - counts.growthDeadEnds, counts.openEdges - ends)
            << "seed " << seed;
        EXPECT_EQ(w.manager->apartmentNumbers.size(), static_cast<std::size_t>(3 - ends));
    }
}

}  // namespace

namespace {

struct QualityCase {
    const char* name;
    int level;
    bool lowQuality;
};

class HallwayGeneratorStartTest : public ::testing::TestWithParam<QualityCase> {};

// Only the cheapest graphics level (above 2) switches every placement to the low-quality tiles.
TEST_P(HallwayGeneratorStartTest, LowQualityTilesOnlyAboveGraphicsLevelTwo) {
    HallwayMazeWorld w;
    // The quality level is global to the process, so it is saved here and put back as soon as the
    // new generator has started. It is set before the component is added, and the step then lets
    // the component run its start.
    const int before = engine::QualitySettings::getQualityLevel();
    engine::QualitySettings::setQualityLevel(GetParam().level);
    engine::GameObject& other = w.tw.create("LaterGenerator");
    HallwayGenerator& gen = other.addComponent<HallwayGenerator>();
    w.tw.step();
    engine::QualitySettings::setQualityLevel(before);
    EXPECT_EQ(gen.lowQualityPrefabs, GetParam().lowQuality);
    EXPECT_FALSE(gen.isGenerating()) << "no maze grows on start without the debug flag";
}

INSTANTIATE_TEST_SUITE_P(Levels, HallwayGeneratorStartTest,
                         ::testing::Values(QualityCase{"Ultra", 0, false}, QualityCase{"Low", 2, false},
                                           QualityCase{"Mobile", 3, true}),
                         [](const ::testing::TestParamInfo<QualityCase>& info) { return std::string(info.param.name); });

}  // namespace

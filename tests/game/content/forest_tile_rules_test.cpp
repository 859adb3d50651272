// The school's forest generator and its forest tiles: a grown forest lays every tile flat on its own grid
// cell, with the start an apartment landing and the two far caves landings to the school and her flat, and
// stands each tile's NPC spawn point upright.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector3.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/world/elevator_control.hpp"
#include "tests/game/content/level_content.hpp"

namespace {

using content_rules::noFaults;
using engine::Vector3;

// Edge length of one grid cell in the forest root's local units. Dividing a tile's offset by it
// gives the tile's cell number, so the value has to match the spacing the generator lays tiles
// with.
constexpr float kCell = 2.12f;

TEST(ForestTileRulesTest, AGrownForestPutsEachTileFlatOnACellOfItsOwnWithItsCaves) {
    content_rules::LoadedLevel level;
    ASSERT_TRUE(level.load("School"));
    HallwayGenerator* generator = nullptr;
    // The level can hold several generators, so `tileType` picks the forest one. If more than one
    // matched, the last in the list would be used.
    for (engine::GameObject* o : level.objects)
        if (auto* g = o->getComponent<HallwayGenerator>(); g != nullptr && g->tileType == TileType::Forest) generator = g;
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(generator->forestTileManager.get(), nullptr);
    engine::GameObject* forest = generator->RandomGenerateLevelLayout();
    ASSERT_NE(forest, nullptr);
    // Generation runs on over later frames, so the world is stepped until it reports that it is
    // done. The cap of 20000 steps turns a generator that never finishes into a failed assertion
    // instead of a hung test.
    for (int i = 0; i < 20000 && generator->isGenerating(); ++i) level.tw.step();
    ASSERT_FALSE(generator->isGenerating());

    std::vector<std::string> faults;
    std::set<std::pair<int, int>> cells;
    int landings[3] = {0, 0, 0};
    int withItemPoints = 0;
    const int size = static_cast<int>(generator->levelLayout.size());
    for (engine::Transform* child : forest->transform().children()) {
        const HallWayConnector* tile = child->gameObject().getComponent<HallWayConnector>();
        if (tile == nullptr) continue;
        // Local positions keep the forest root's own place out of the sum. Grid x runs along
        // negative z and grid y along negative x: a tile at (-2.12, 0, -6.36) gives x = 3 and y =
        // 1.
        const Vector3 at = child->localPosition();
        const float fx = -at.z / kCell;
        const float fy = -at.x / kCell;
        const int x = static_cast<int>(std::lround(fx));
        const int y = static_cast<int>(std::lround(fy));
        const std::string name = content_rules::pathOf(child->gameObject());
        // The offset from the rounded cell is a fraction of a cell, so 0.01 allows about two
        // hundredths of a unit, while the height is compared in plain units.
        if (std::fabs(fx - static_cast<float>(x)) > 0.01f || std::fabs(fy - static_cast<float>(y)) > 0.01f || std::fabs(at.y) > 0.01f)
            faults.push_back(name + " lies off the grid's cells");
        // One cell of margin is allowed on each side: with a layout of 12, cells from -1 to 12
        // pass and -2 or 13 is a fault.
        if (x < -1 || y < -1 || x > size || y > size) faults.push_back(name + " lies beyond the grid's edge");
        // `insert` reports false for a pair already present. The set also ends up holding the
        // number of distinct cells, which the totals after the loop are measured against.
        if (!cells.insert({x, y}).second) faults.push_back(name + " shares its cell with another tile");
        // A tile lies flat when its own z axis, not its y axis, points to world up.
        const Vector3 up = child->rotation() * Vector3{0.0f, 0.0f, 1.0f};
        if (Vector3::distance(up, Vector3::up()) > 0.01f) faults.push_back(name + " is not laid flat");
        const ForestTile* forestTile = child->gameObject().getComponent<ForestTile>();
        if (forestTile == nullptr) {
            faults.push_back(name + " has no ForestTile");
            continue;
        }
        // Placing a character there takes the point's rotation as well as its position.
        if (const engine::Transform* spawn = forestTile->npcSpawnPoint.get();
            spawn != nullptr && Vector3::distance(spawn->rotation() * Vector3::up(), Vector3::up()) > 0.01f)
            faults.push_back(name + "'s NPC spawn point does not stand upright: a character placed there would lie down");
        if (!forestTile->meatSpawnPoint.empty()) ++withItemPoints;
        // A switched-off control does not count as a landing. The enum value is the index, so
        // `landings` needs a slot for each location a tile can carry.
        if (const ElevatorControl* control = forestTile->elevatorControl.get(); control != nullptr && control->gameObject().activeSelf())
            ++landings[static_cast<int>(control->elevatorLocation)];
    }
    EXPECT_TRUE(noFaults(faults));
    EXPECT_EQ(landings[static_cast<int>(ElevatorLocation::Apartment)], 1);
    EXPECT_EQ(landings[static_cast<int>(ElevatorLocation::School)], 1);
    EXPECT_EQ(landings[static_cast<int>(ElevatorLocation::NareiApartment)], 1);
    EXPECT_EQ(withItemPoints, static_cast<int>(cells.size())) << "every tile takes one of the forest's items";
    // The per-tile checks pass trivially on an empty forest, so a minimum size is asked for as
    // well.
    EXPECT_GT(cells.size(), 10u);
    // Two tiles on one cell, or a tile the manager did not list, would make these two numbers
    // differ.
    EXPECT_EQ(generator->forestTileManager->tiles.size(), cells.size());
}

}  // namespace

/*
 * Builds small forests by hand and checks which trees ForestTileManager offers for stalking and
 * how it chains them from the stalker to the player. ForestWorld places the player at the origin
 * and the stalker 20 m behind, and its helpers build tiles whose names record the order of
 * creation. The tests read results back as those names, so the order of tile() calls matters. The
 * two closest-tree searches, the setup of stalk candidates, the chain and the side query of a
 * single tree are covered in turn.
 */
#include "game/levels/forest_tile_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

using engine::Vector3;

namespace {

// Heads, bundle points and the trees' sight points share this height, so sight lines between them
// run level and a trunk centred on it blocks them.
constexpr float kHead = 1.6f;

/// A forest of hand-placed tiles around a player whose head collider the sight rays look for.
struct ForestWorld {
    // The manager is made the global instance by hand, before the characters and any tile exist.
    ForestWorld() {
        engine::registerPhysicsTypes();
        engine::GameObject& root = tw.create("ForestGenerator");
        manager = &root.addComponent<ForestTileManager>();
        ForestTileManager::instance = manager;
        player = &character("Player", NPCType::Player, {0.0f, 0.0f, 0.0f});
        stalker = &character("Stalker", NPCType::NPC, {0.0f, 0.0f, -20.0f});
    }

    NPCDetectionTag& character(const std::string& name, NPCType type, const Vector3& at) {
        engine::GameObject& body = tw.create(name);
        body.transform().setPosition(at);
        auto& tag = body.addComponent<NPCDetectionTag>();
        tag.type = type;
        // The player's head is named "head", while another character's name goes into its own, as
        // in "StalkerNPC".
        engine::GameObject& head = tw.create(type == NPCType::Player ? "head" : name + "NPC");
        head.transform().setParent(&body.transform(), false);
        head.transform().setLocalPosition({0.0f, kHead, 0.0f});
        head.addComponent<engine::SphereCollider>().setRadius(0.3f);
        tag.npcHead = &head.transform();
        return tag;
    }

    // With a null parent the local position is also the world position, which is how bundle points
    // are placed.
    engine::Transform& point(const std::string& name, engine::Transform* parent, const Vector3& local) {
        engine::GameObject& g = tw.create(name);
        if (parent != nullptr) g.transform().setParent(parent, false);
        g.transform().setLocalPosition(local);
        return g.transform();
    }

    // The stalk point hangs 0.5 m in front of the rotate point, so turning the rotate point swings
    // it around the tree. The sight point hangs from the tree itself and does not move with that
    // turn.
    ForestTree& tree(const std::string& name, const Vector3& at) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(at);
        auto& t = g.addComponent<ForestTree>();
        t.treeRotatePoints = &point(name + "Rotate", &g.transform(), {});
        t.npcPointToStalk = &point(name + "Stalk", t.treeRotatePoints.get(), {0.0f, 0.0f, 0.5f});
        t.pointOfRayCast = &point(name + "Sight", &g.transform(), {0.0f, kHead, 0.0f});
        return t;
    }

    /// A tile at `at` with one bundle point per entry of `bundles` (world positions) and four trees each.
    ForestTile& tile(const Vector3& at, const std::vector<Vector3>& bundles, const std::vector<std::array<Vector3, 4>>& trees) {
        // The number is the count of tiles before this one is added, so the first call makes
        // "Tile0".
        const std::string name = "Tile" + std::to_string(manager->tiles.size());
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(at);
        auto& t = g.addComponent<ForestTile>();
        // trees must have at least as many entries as bundles, since trees[k] is read for each
        // bundle. The list is flat: bundle k owns entries 4k to 4k + 3, so the third tree of the
        // second bundle is number 6.
        for (std::size_t k = 0; k < bundles.size(); ++k) {
            engine::Transform& p = point(name + "Bundle" + std::to_string(k), nullptr, bundles[k]);
            t.pointOfRayCastBundle.push_back(&p);
            for (std::size_t i = 0; i < 4; ++i)
                t.trees.push_back(&tree(name + "Tree" + std::to_string(4 * k + i), trees[k][i]));
        }
        manager->tiles.push_back(&t);
        return t;
    }

    /// A solid box between two points that a sight ray cannot pass.
    void trunk(const Vector3& at) {
        engine::GameObject& g = tw.create("Trunk");
        g.transform().setPosition(at);
        // Reaches 0.5 m to each side and 2 m up and down from its centre. Centred at 1.6 it spans
        // heights from -0.4 to 3.6.
        g.addComponent<engine::BoxCollider>().setSize({1.0f, 4.0f, 1.0f});
    }

    // Keeps the order of the list, so comparisons with expected names check order as well as
    // content.
    std::vector<std::string> names(const std::vector<engine::Ref<ForestTree>>& trees) const {
        std::vector<std::string> out;
        for (const auto& t : trees) out.push_back(t->gameObject().name());
        return out;
    }

    engine::testing::TestWorld tw{0.02f};
    ForestTileManager* manager = nullptr;
    NPCDetectionTag* player = nullptr;
    NPCDetectionTag* stalker = nullptr;
};

// -- trees in a ring around the player (who faces +z) --

struct RingCase {
    std::string name;
    std::array<Vector3, 4> trees;
    // When true, trees within the player's view ahead are left out.
    bool cantGoBackSide;
    int chosen;  // index of chosenPoint, or -1
    std::vector<std::string> expected;
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

struct ForestRingSearchTest : ::testing::TestWithParam<RingCase> {};

TEST_P(ForestRingSearchTest, KeepsTreesStrictlyInsideTheRingOutOfHerViewAndNotTheChosenOne) {
    const RingCase& c = GetParam();
    ForestWorld w;
    ForestTile& t = w.tile({0.0f, 0.0f, -3.0f}, {{0.0f, kHead, -3.0f}}, {c.trees});
    w.tw.step();
    // An empty Ref stands for no chosen tree, so nothing is skipped in the cases with -1.
    engine::Ref<ForestTree> chosen = c.chosen >= 0 ? t.trees[static_cast<std::size_t>(c.chosen)] : engine::Ref<ForestTree>();
    const auto found = w.manager->GetClosestStalkableTrees(w.player, 5.0f, 10.0f, chosen, c.cantGoBackSide);
    EXPECT_EQ(w.names(found), c.expected);
}

// The ring runs from 5 to 10 m, both ends excluded: trees at exactly 5 and 10 drop out, while 7
// and (3, -7), about 7.6 m away, stay. Under the back side rule (5, 5) is dropped although it is
// about 7.1 m away, because it lies 45 degrees off her forward direction; (7, 0), at 90 degrees,
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForestRingSearchTest,
    ::testing::Values(
        RingCase{"BoundsAreStrict",
                 {Vector3{0, 0, -5}, Vector3{0, 0, -10}, Vector3{0, 0, -7}, Vector3{3, 0, -7}},
                 false, -1, {"Tile0Tree2", "Tile0Tree3"}},
        RingCase{"NothingInsideHerViewOnTheBackSide",
                 {Vector3{0, 0, 7}, Vector3{7, 0, 0}, Vector3{0, 0, -7}, Vector3{5, 0, 5}},
                 true, -1, {"Tile0Tree1", "Tile0Tree2"}},
        RingCase{"TreesAheadCountWithoutTheBackSideRule",
                 {Vector3{0, 0, 7}, Vector3{7, 0, 0}, Vector3{0, 0, -7}, Vector3{5, 0, 5}},
                 false, -1, {"Tile0Tree0", "Tile0Tree1", "Tile0Tree2", "Tile0Tree3"}},
        RingCase{"ChosenPointIsSkipped",
                 {Vector3{0, 0, -6}, Vector3{0, 0, -7}, Vector3{0, 0, -8}, Vector3{0, 0, -9}},
                 false, 2, {"Tile0Tree0", "Tile0Tree1", "Tile0Tree3"}}),
    [](const ::testing::TestParamInfo<RingCase>& info) { return info.param.name; });

// -- trees near the player: tiles under 15 m only --

struct NearCase {
    std::string name;
    // Distance of the tile from the player; its four trees stand 1 m around it.
    float tileDistance;
    bool nearFinds;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

struct ForestNearSearchTest : ::testing::TestWithParam<NearCase> {};

// The 15 m limit applies to the tile, not to its trees: with the tile at exactly 15 one tree
// stands 14 m away and still is not offered. The ring search with bounds 0 and 40 finds all four
// trees in each case, so the tile's setup is not why the near search comes back empty.
TEST_P(ForestNearSearchTest, OnlyTilesUnderFifteenMetresOfferTreesWhileTheRingReachesForty) {
    const NearCase& c = GetParam();
    ForestWorld w;
    const float x = c.tileDistance;  // off to the side, clear of the stalker
    w.tile({x, 0.0f, 0.0f}, {{x, kHead, 0.0f}},
           {{Vector3{x + 1, 0, 0}, Vector3{x - 1, 0, 0}, Vector3{x, 0, 1}, Vector3{x, 0, -1}}});
    w.tw.step();
    const auto near = w.manager->GetClosestStalkableTrees(w.player);
    EXPECT_EQ(near.size(), c.nearFinds ? 4u : 0u);
    // The log line appears just when the near search finds the trees, so it serves as a second
    // witness of the same result.
    EXPECT_EQ(w.tw.logContains("stalkable trees : 4"), c.nearFinds);
    EXPECT_EQ(w.manager->GetClosestStalkableTrees(w.player, 0.0f, 40.0f, {}, false).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForestNearSearchTest,
                         ::testing::Values(NearCase{"JustInside", 14.9f, true}, NearCase{"AtFifteen", 15.0f, false},
                                           NearCase{"Beyond", 25.0f, false}),
                         [](const ::testing::TestParamInfo<NearCase>& info) { return info.param.name; });

TEST(ForestTileManagerTest, ATrunkInTheWayHidesTheBundleFromTheNearSearchAndTheChain) {
    ForestWorld w;
    w.tile({0.0f, 0.0f, -8.0f}, {{0.0f, kHead, -8.0f}},
           {{Vector3{1, 0, -8}, Vector3{-1, 0, -8}, Vector3{0, 0, -7}, Vector3{0, 0, -9}}});
    // Stands halfway between the player and the bundle point. The tile is only 8 m away and right
    // on the line to the stalker, so distance and detour would both admit it, and the blocked
    // sight is what rules it out.
    w.trunk({0.0f, kHead, -4.0f});
    w.tw.step();
    EXPECT_TRUE(w.manager->GetClosestStalkableTrees(w.player).empty());
    w.manager->GetTreeBundlesInBetweenMeAndTarget(w.player, w.stalker);
    EXPECT_TRUE(w.manager->storedTiles.empty());
}

// -- the stalk candidates of a grown forest --

TEST(ForestTileManagerTest, WithoutNamedTreesEachGrownForestOffersItsOwnTreesToTheStalk) {
    ForestWorld w;
    engine::Transform& forest = w.point("Forest", nullptr, {});
    w.manager->parentToSearch = &forest;
    const std::array<Vector3, 4> four{Vector3{1, 0, -8}, Vector3{-1, 0, -8}, Vector3{0, 0, -7}, Vector3{0, 0, -9}};
    ForestTile& first = w.tile({0.0f, 0.0f, -8.0f}, {{0.0f, kHead, -8.0f}}, {four});
    ForestTile& second = w.tile({0.0f, 0.0f, 8.0f}, {{0.0f, kHead, 8.0f}}, {four});
    first.transform().setParent(&forest, true);
    second.transform().setParent(&forest, true);
    // Both tiles hang under the searched parent with trees at the same positions, so the names
    // tell them apart. The inactive tile must contribute nothing.
    second.gameObject().setActive(false);
    w.manager->SetupTilesAndTrees();
    EXPECT_EQ(w.names(w.manager->nstalkables),
              (std::vector<std::string>{"Tile0Tree0", "Tile0Tree1", "Tile0Tree2", "Tile0Tree3"}));
    // The next forest replaces the last one's trees instead of keeping them as if the scene had named them.
    first.gameObject().setActive(false);
    second.gameObject().setActive(true);
    w.manager->SetupTilesAndTrees();
    EXPECT_EQ(w.names(w.manager->nstalkables),
              (std::vector<std::string>{"Tile1Tree0", "Tile1Tree1", "Tile1Tree2", "Tile1Tree3"}));
}

TEST(ForestTileManagerTest, TreesTheSceneNamesStayTheStalkCandidates) {
    ForestWorld w;
    engine::Transform& forest = w.point("Forest", nullptr, {});
    w.manager->parentToSearch = &forest;
    ForestTile& tile = w.tile({0.0f, 0.0f, -8.0f}, {{0.0f, kHead, -8.0f}},
                              {{Vector3{1, 0, -8}, Vector3{-1, 0, -8}, Vector3{0, 0, -7}, Vector3{0, 0, -9}}});
    tile.transform().setParent(&forest, true);
    // Has to be filled before the setup runs: a list that already holds trees is kept, an empty
    // one is filled from the active tiles.
    w.manager->nstalkables = {&w.tree("Named", {0.0f, 0.0f, 5.0f})};
    w.manager->SetupTilesAndTrees();
    EXPECT_EQ(w.names(w.manager->nstalkables), (std::vector<std::string>{"Named"}));
    // tile() had already put this tile in the list, so a count of 1 shows that the setup does not
    // enter it twice.
    EXPECT_EQ(w.manager->tiles.size(), 1u);
}

TEST(ForestTileManagerTest, TurningATreeKeepsAUnitYawTowardTheTarget) {
    ForestWorld w;
    ForestTree& t = w.tree("Tree", {0.0f, 0.0f, 0.0f});
    // The height of 7 must be ignored. On the ground the target is at (3, 4), 5 m away, so forward
    // becomes (3/5, 0, 4/5) = (0.6, 0, 0.8), and the rotation has no x or z part.
    t.RotateTowardsObject({3.0f, 7.0f, 4.0f});
    const engine::Quaternion q = t.treeRotatePoints->rotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    const Vector3 forward = t.treeRotatePoints->forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.8f, 1e-5f);
}

// -- the tree chain from the stalker (z -20) to the player (origin) --

TEST(ForestTileManagerTest, ChainKeepsBundlesOnTheWayDropsALongerDetourAndListsTheNearestTileFirst) {
    ForestWorld w;
    // A bundle point x off the way at z -10 makes a detour of 2 sqrt(100 + x^2) - 20.
    const float x21 = std::sqrt(11.05f * 11.05f - 100.0f);
    // The point is equally far from both characters. At 10.95 m each the way is 21.9 m, 1.9 m
    // longer than the direct 20; at 11.05 m it is 22.1 m, 2.1 m longer. The limit lies between the
    // two.
    const float x19 = std::sqrt(10.95f * 10.95f - 100.0f);
    // Listed first but farther from the stalker: the stored chain puts it second.
    ForestTile& far = w.tile({0.0f, 0.0f, -4.0f}, {{0.0f, kHead, -4.0f}},
                             {{Vector3{1, 0, -1}, Vector3{1, 0, -2}, Vector3{1, 0, -3}, Vector3{1, 0, -5.5f}}});
    ForestTile& detour = w.tile({x21, 0.0f, -10.0f}, {{x21, kHead, -10.0f}},
                                {{Vector3{5, 0, -9}, Vector3{5, 0, -10}, Vector3{5, 0, -11}, Vector3{5, 0, -12}}});
    // Two bundles on one tile: trees 0 to 3 belong to the one on the line, trees 4 to 7 to the one
    // beside it.
    ForestTile& onLine = w.tile({0.0f, 0.0f, -10.0f}, {{0.0f, kHead, -10.0f}, {x19, kHead, -10.0f}},
                                {{Vector3{1, 0, -11}, Vector3{1, 0, -12}, Vector3{1, 0, -13}, Vector3{1, 0, -14}},
                                 {Vector3{2, 0, -15}, Vector3{2, 0, -16}, Vector3{2, 0, -17}, Vector3{2, 0, -18}}});
    w.tw.step();
    w.manager->GetTreeBundlesInBetweenMeAndTarget(w.player, w.stalker);
    ASSERT_EQ(w.manager->storedTiles.size(), 2u);
    // storedTiles begins with far, the tile nearer to the player. GetTreesInStoredTiles, asked
    // from the stalker, gives the opposite order and begins with onLine.
    EXPECT_EQ(w.manager->storedTiles[0].get(), &far);
    EXPECT_EQ(w.manager->storedTiles[1].get(), &onLine);
    // A rejected bundle leaves no entry on its tile, and a tile without entries is not stored.
    EXPECT_TRUE(detour.pointOfRayCastBundleChosenRange.empty()) << "a 2.1 m detour is too long";
    ASSERT_EQ(onLine.pointOfRayCastBundleChosenRange.size(), 2u) << "on the line, and 1.9 m off it";
    EXPECT_EQ(onLine.pointOfRayCastBundleChosenRange[0].index, 0) << "nearest to the stalker first";
    EXPECT_FALSE(w.manager->debugingTreeTiles);

    // Each bundle adds the second nearest tree (from the stalker, then from the last tree) and then
    // the tree of its group farthest from that one.
    EXPECT_EQ(w.names(far.forestTreeChosen), (std::vector<std::string>{"Tile0Tree2", "Tile0Tree3"}));
    // Tiles are worked in stored order, so far comes first. From the stalker at z -20 its second
    // nearest tree is number 2 at z -3, and the farthest from that is number 3, 2.5 m away at z
    // -5.5. Seen from there, the second nearest tree of onLine's first bundle is number 1 at z
    // -12, then number 3 at z -14. From that one the second bundle gives number 5 at z -16 and
    // then number 7.
    EXPECT_EQ(w.names(onLine.forestTreeChosen),
              (std::vector<std::string>{"Tile2Tree1", "Tile2Tree3", "Tile2Tree5", "Tile2Tree7"}));
    EXPECT_EQ(w.names(w.manager->GetTreesInStoredTiles(w.stalker)),
              (std::vector<std::string>{"Tile2Tree1", "Tile2Tree3", "Tile2Tree5", "Tile2Tree7", "Tile0Tree2", "Tile0Tree3"}));
}

TEST(ForestTileManagerTest, OnlyTheCountOfTheChainDecidesWhetherItChanged) {
    ForestWorld w;
    ForestTree& a = w.tree("A", {});
    ForestTree& b = w.tree("B", {});
    // Only lengths are compared: none against one is a change, one against one is not, one against
    // two is.
    EXPECT_TRUE(w.manager->IsChosenForestTreesChanged({&a})) << "nothing followed yet";
    w.manager->currentTreesInStoredTiles = {&a};
    // Kept as the forest has always judged it: another chain of the same length is no change.
    EXPECT_FALSE(w.manager->IsChosenForestTreesChanged({&b}));
    EXPECT_TRUE(w.manager->IsChosenForestTreesChanged({&a, &b}));
}

// -- which low side point of a tree sees the player --

TEST(ForestTileManagerTest, SideQueryAnswersMinusOneWhenNeitherSideSees) {
    ForestWorld w;
    ForestTree& t = w.tree("Tree", {0.0f, kHead, -6.0f});
    w.tw.step();
    w.trunk({0.0f, kHead, -3.0f});
    w.tw.step();
    // The side points lie at x -0.5 and 0.5, and their lines to the head at the origin pass z -3
    // at x -0.25 and 0.25. The trunk covers x from -0.5 to 0.5 there, so both are blocked.
    EXPECT_EQ(t.GetTreePointLeftOrRightCanSeeTarget(0.0f, w.player), -1);
    // The side points can be read after the query; index 0 is the one at negative x and index 1
    // the one at positive x.
    ASSERT_EQ(t.pointsLeftAndRightDown.size(), 2u);
    EXPECT_NEAR(t.pointsLeftAndRightDown[0]->localPosition().x, -0.5f, 1e-6f);
    EXPECT_NEAR(t.pointsLeftAndRightDown[1]->localPosition().x, 0.5f, 1e-6f);
}

TEST(ForestTileManagerTest, SideQueryWithBothSidesInSightSplitsAboutEvenly) {
    ForestWorld w;
    ForestTree& t = w.tree("Tree", {0.0f, kHead, -6.0f});
    w.tw.step();
    // A fixed seed makes the run repeatable. An even split of 400 draws averages 200 with a
    // standard deviation of 10, so the bounds of 150 and 250 leave five deviations on each side.
    engine::Random::initState(7);
    int ones = 0;
    for (int i = 0; i < 400; ++i) {
        const int side = t.GetTreePointLeftOrRightCanSeeTarget(0.0f, w.player);
        // Stops at the first -1, which would otherwise be added to the sum and spoil the count of
        // ones.
        ASSERT_TRUE(side == 0 || side == 1);
        ones += side;
    }
    EXPECT_GT(ones, 150);
    EXPECT_LT(ones, 250);
}

}  // namespace

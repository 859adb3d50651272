/*
 * Checks the forest tile's landing set-up, its item spawn points and its dry look, along with the
 * grab points of a forest tree. The tests build their objects in a fresh TileWorld, wire the
 * component fields by hand, call one or a few methods and read back which objects are active or
 * which mesh and material they carry. No frame is stepped here, so whatever is asserted has to be
 * done by the time the call returns.
 */
#include "game/levels/forest_tile.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/mesh.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "game/levels/forest_tree.hpp"
#include "game/world/elevator_control.hpp"

namespace {

// A tile with the parts a landing touches. The portal starts active while the signs and the
// elevator control start inactive, the reverse of what a landing should leave, so a call that did
// nothing would fail the checks.
struct TileWorld {
    TileWorld() {
        engine::GameObject& root = tw.create("Tile");
        tile = &root.addComponent<ForestTile>();
        for (int i = 0; i < 3; ++i) tile->signPosts.push_back(&child("Sign" + std::to_string(i), false));
        tile->blackPortal = &child("BlackPortal", true);
        tile->elevatorControl = &child("ElevatorControl", false).addComponent<ElevatorControl>();
    }

    engine::GameObject& child(const std::string& name, bool active) {
        engine::GameObject& g = tw.create(name);
        g.transform().setParent(&tile->transform(), false);
        g.setActive(active);
        return g;
    }

    /// An item spawn point of this tile, listed in `list`.
    PointToSpawnForTile& point(std::vector<engine::Ref<engine::Transform>>& list, const std::string& name) {
        // The marker gets the back reference to its tile, while the list gets the marker's
        // transform. A point's index is therefore the order of the calls for that list: the second
        // call for meatSpawnPoint makes index 1.
        engine::GameObject& g = child(name, true);
        auto& marker = g.addComponent<PointToSpawnForTile>();
        marker.tile = tile;
        list.push_back(&g.transform());
        return marker;
    }

    engine::testing::TestWorld tw{0.02f};
    ForestTile* tile = nullptr;
};

struct LandingCase {
    std::string name;
    ElevatorLocation location;
    int sign;
};

void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

struct ForestLandingTest : ::testing::TestWithParam<LandingCase> {};

TEST_P(ForestLandingTest, ALandingOnFloorMinusThreeShowsTheSignOfItsDestinationOnly) {
    const LandingCase& c = GetParam();
    TileWorld w;
    w.tile->SetCaveForEntrance(c.location);
    EXPECT_TRUE(w.tile->elevatorControl->gameObject().activeSelf());
    EXPECT_EQ(w.tile->elevatorControl->floor, -3);
    EXPECT_EQ(w.tile->elevatorControl->elevatorLocation, c.location);
    EXPECT_FALSE(w.tile->blackPortal->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.tile->signPosts[static_cast<std::size_t>(i)]->activeSelf(), i == c.sign) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ForestLandingTest,
                         ::testing::Values(LandingCase{"Apartment", ElevatorLocation::Apartment, 0},
                                           LandingCase{"HerApartment", ElevatorLocation::NareiApartment, 1},
                                           LandingCase{"School", ElevatorLocation::School, 2}),
                         [](const ::testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

// Two meat points are needed: with a single one, a blood index stuck at 0 would pass unnoticed.
// Meat1 is at index 1 of its list, so bloodSpot[1] must show and bloodSpot[0] must stay hidden.
TEST(ForestTileTest, AnItemPointHidesEveryPointOfItsTileAndShowsTheBloodOfItsOwnIndex) {
    TileWorld w;
    w.point(w.tile->heartSpawnPoints, "Heart0");
    PointToSpawnForTile& meat0 = w.point(w.tile->meatSpawnPoint, "Meat0");
    PointToSpawnForTile& meat = w.point(w.tile->meatSpawnPoint, "Meat1");
    PointToSpawnForTile& arm = w.point(w.tile->nareiArmSpawnPos, "Arm0");
    w.point(w.tile->nareiEyeSpawnPos, "Eye0");
    w.point(w.tile->nareiLegSpawnPos, "Leg0");
    for (int i = 0; i < 2; ++i) w.tile->bloodSpot.push_back(&w.child("Blood" + std::to_string(i), false));

    meat.PutBloodOnMeatSpot();
    EXPECT_FALSE(w.tile->bloodSpot[0]->activeSelf());
    EXPECT_TRUE(w.tile->bloodSpot[1]->activeSelf());
    arm.PutBloodOnHeartSpot();  // not a heart point: no blood
    // Arm0 has index 0 in its own list, so a lookup that ignored which list the point is in would
    // show bloodSpot[0].
    EXPECT_FALSE(w.tile->bloodSpot[0]->activeSelf());

    meat0.DisablePointsForTile();
    for (auto* list : {&w.tile->heartSpawnPoints, &w.tile->meatSpawnPoint, &w.tile->nareiArmSpawnPos, &w.tile->nareiEyeSpawnPos,
                       &w.tile->nareiLegSpawnPos})
        for (const auto& p : *list) EXPECT_FALSE(p->gameObject().activeSelf()) << p->gameObject().name();
}

TEST(ForestTileTest, TheGrabPointNearerToTheCharacterWinsAndATieGoesToTheSecond) {
    TileWorld w;
    engine::GameObject& g = w.tw.create("Tree");
    auto& tree = g.addComponent<ForestTree>();
    engine::GameObject& pivot = w.tw.create("Rotate");
    pivot.transform().setParent(&g.transform(), false);
    engine::GameObject& stalk = w.tw.create("Stalk");
    stalk.transform().setParent(&pivot.transform(), false);
    // The stalk point sits 0.5 from the pivot; the first grab point is later expected at local x
    // -0.5, the same distance out to the side.
    stalk.transform().setLocalPosition({0.0f, 0.0f, 0.5f});
    tree.treeRotatePoints = &pivot.transform();
    tree.npcPointToStalk = &stalk.transform();
    engine::GameObject& close = w.tw.create("Close");
    close.transform().setPosition({-3.0f, 0.0f, 0.0f});
    EXPECT_EQ(tree.GetClosestTreePointToGrab(0.0f, &close.transform()), 0);
    close.transform().setPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(tree.GetClosestTreePointToGrab(0.0f, &close.transform()), 1);
    // A position in the middle, at x = 0, where neither side is nearer. The answer 1 pins the tie
    // rule: index 0 needs a strictly smaller distance.
    close.transform().setPosition({0.0f, 0.035f, 5.0f});
    EXPECT_EQ(tree.GetClosestTreePointToGrab(0.0f, &close.transform()), 1) << "a tie";
    // Three queries have run by now and the list must still hold two points, so a repeated query
    // must not add more. The ASSERT also guards the indexing below.
    ASSERT_EQ(tree.pointsLeftAndRightRotationPoints.size(), 2u);
    EXPECT_NEAR(tree.pointsLeftAndRightRotationPoints[0]->localPosition().x, -0.5f, 1e-6f);
    EXPECT_NEAR(tree.pointsLeftAndRightRotationPoints[1]->localPosition().z, 0.01f, 1e-6f);
}

// The tile lists the bush by its renderer, and the tree lists the trunk by its mesh filter. The
// dry look changes the bush's mesh and the trunk's material too, so the other component has to be
// found from the listed one; both sit on the same object here.
TEST(ForestTileTest, TheDryLookSwapsTheBushesTheGroundAndEveryTrunk) {
    TileWorld w;
    engine::GameObject& bush = w.child("Bush", true);
    bush.addComponent<engine::MeshFilter>();
    w.tile->bushesTiles.push_back(&bush.addComponent<engine::MeshRenderer>());
    w.tile->tileMeshRenderer = &w.child("Ground", true).addComponent<engine::MeshRenderer>();
    engine::GameObject& trunk = w.child("Trunk", true);
    auto& trunkMesh = trunk.addComponent<engine::MeshFilter>();
    auto& trunkRenderer = trunk.addComponent<engine::MeshRenderer>();
    auto& tree = w.child("Tree", true).addComponent<ForestTree>();
    tree.treeMeshes.push_back(&trunkMesh);
    w.tile->trees.push_back(&tree);
    w.tile->dryBushMesh = std::make_shared<engine::Mesh>();
    w.tile->bushesDryMats = {std::make_shared<engine::Material>("DryLeaves")};
    w.tile->dryTileMat = std::make_shared<engine::Material>("DryGrass");
    w.tile->treeDryMat = std::make_shared<engine::Material>("DryBark");

    w.tile->SetForestDry();
    EXPECT_EQ(bush.getComponent<engine::MeshFilter>()->mesh(), w.tile->dryBushMesh);
    EXPECT_EQ(w.tile->bushesTiles[0]->sharedMaterials, w.tile->bushesDryMats);
    EXPECT_EQ(w.tile->tileMeshRenderer->sharedMaterial(), w.tile->dryTileMat);
    EXPECT_EQ(trunkRenderer.sharedMaterial(), w.tile->treeDryMat);
}

}  // namespace

// The item registry: loose items listed once, and the forest's item placement over small tiles of our own.
#include "game/levels/items_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/forest_tile.hpp"
#include "game/levels/hallway_generator.hpp"

namespace {

/// Tiles of our own, each with one point of every kind (tagged as the forest's are) and one blood
/// spot, and the item templates; tile 0 is the start tile with its heart.
struct ItemsForest {
    // Declared first because the initialisers of the members below create their objects in it.
    engine::testing::TestWorld tw;
    GameData& data = tw.create("GameData").addComponent<GameData>();
    ItemsManager& items = tw.create("Items").addComponent<ItemsManager>();
    HallwayGenerator& generator = tw.create("ForestGenerator").addComponent<HallwayGenerator>();
    std::vector<ForestTile*> tiles;
    engine::GameObject* startHeart = nullptr;
    // The quality level is global. It is read here, before the constructor body changes it, and
    // the destructor puts it back so that later tests see the old level.
    const int quality = engine::QualitySettings::getQualityLevel();

    // Template names double as kinds. No name is the start of another, so an object matches at
    // most one entry.
    static constexpr const char* kKinds[] = {"Arm", "Foot", "Eye", "MeatA", "MeatB", "Heart"};

    std::shared_ptr<engine::Prefab> itemTemplate(const std::string& name) {
        engine::GameObject& root = tw.create(name);
        root.setActive(false);
        return std::make_shared<engine::Prefab>(root);
    }

    engine::Transform& spawnPoint(ForestTile& tile, const std::string& tag, std::vector<engine::Ref<engine::Transform>>& list) {
        engine::GameObject& point = tw.create(tile.gameObject().name() + tag);
        point.setTag(tag);
        point.transform().setParent(&tile.transform(), false);
        // The z offset is the number of points already in the list, so several points of one kind
        // would not coincide. Here each list gets one point, at z = 0.
        point.transform().setLocalPosition({0.5f, 0.0f, static_cast<float>(list.size())});
        // Each point knows its tile, which lets code that is handed only the point find the tile's
        // other points.
        point.addComponent<PointToSpawnForTile>().tile = &tile;
        list.push_back(&point.transform());
        return point.transform();
    }

    ItemsForest(int tileCount, ChallengeChosen challenge, int qualityLevel) {
        engine::Random::initState(7);
        GameData::instance = &data;
        data.challengeChosen = challenge;
        engine::QualitySettings::setQualityLevel(qualityLevel);
        items.skeletonArmToSpawn = itemTemplate("Arm");
        items.skeletonLegToSpawn = itemTemplate("Foot");
        items.skeletonEyeToSpawn = itemTemplate("Eye");
        items.meatToSpawn = {itemTemplate("MeatA"), itemTemplate("MeatB")};
        items.heartToSpawn = itemTemplate("Heart");
        for (int i = 0; i < tileCount; ++i) {
            engine::GameObject& object = tw.create("Tile" + std::to_string(i));
            // Tiles stand 10 m apart along x; tile 3, for example, is at x = 30.
            object.transform().setPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
            ForestTile& tile = object.addComponent<ForestTile>();
            spawnPoint(tile, "HeartSpawnPoints", tile.heartSpawnPoints);
            spawnPoint(tile, "MeatSpawnPoints", tile.meatSpawnPoint);
            spawnPoint(tile, "SkeletonEyeSpawnPoints", tile.nareiEyeSpawnPos);
            spawnPoint(tile, "SkeletonArmSpawnPoints", tile.nareiArmSpawnPos);
            spawnPoint(tile, "SkeletonFootSpawnPoints", tile.nareiLegSpawnPos);
            engine::GameObject& blood = tw.create("Blood");
            blood.transform().setParent(&object.transform(), false);
            // Blood starts hidden, so a visible spot after spawning can only have been switched on
            // by the spawning.
            blood.setActive(false);
            tile.bloodSpot.push_back(&blood);
            tiles.push_back(&tile);
        }
        // With no tiles there is no start tile, and both startingHallway and startHeart stay
        // unset.
        if (!tiles.empty()) {
            generator.startingHallway = &tiles[0]->gameObject().addComponent<HallwayTeleporter>();
            // The name begins with "Start", not "Heart", so itemsOn does not count this heart as a
            // placed one.
            startHeart = &tw.create("StartHeart");
            startHeart->transform().setParent(&tiles[0]->transform(), false);
            tiles[0]->heartSpawned = startHeart;
        }
    }
    ~ItemsForest() { engine::QualitySettings::setQualityLevel(quality); }

    /// The items placed on a tile, by template name.
    std::vector<std::string> itemsOn(const ForestTile& tile) const {
        std::vector<std::string> found;
        // Items are looked for among the tile's direct children, because a placed item becomes a
        // sibling of its point. The points are children too, but their names begin with "Tile" and
        // match no kind.
        for (engine::Transform* child : tile.transform().children())
            for (const char* kind : kKinds)
                if (child->gameObject().name().rfind(kind, 0) == 0) found.push_back(kind);
        return found;
    }

    int count(const std::string& kind) const {
        // Adds up matches over all tiles. The two meat templates are separate kinds, so a caller
        // adds "MeatA" and "MeatB" to get the meat total.
        int n = 0;
        for (const ForestTile* tile : tiles)
            for (const std::string& name : itemsOn(*tile)) n += name == kind ? 1 : 0;
        return n;
    }
};

// One forest and the counts expected in it. The meat field is the sum of both meat templates, and
// startHeartShown is the expected active state of the heart on tile 0.
struct SpreadCase {
    std::string name;
    int tiles;
    ChallengeChosen challenge;
    int quality;
    int arms, feet, eyes, meat;
    bool startHeartShown;
};

class ItemsManagerSpreadTest : public ::testing::TestWithParam<SpreadCase> {};

// Spawns once and checks the totals first, then each tile by itself. The totals alone would not
// notice two items sharing a tile.
TEST_P(ItemsManagerSpreadTest, EachKindGetsItsCountOneItemPerTile) {
    const SpreadCase& c = GetParam();
    ItemsForest forest(c.tiles, c.challenge, c.quality);
    forest.items.SpawnAllItems(&forest.generator);
    EXPECT_EQ(forest.count("Arm"), c.arms);
    EXPECT_EQ(forest.count("Foot"), c.feet);
    EXPECT_EQ(forest.count("Eye"), c.eyes);
    EXPECT_EQ(forest.count("MeatA") + forest.count("MeatB"), c.meat);
    EXPECT_EQ(forest.count("Heart"), 0) << "the heart spots get no heart";
    EXPECT_EQ(forest.startHeart->activeSelf(), c.startHeartShown);
    for (const ForestTile* tile : forest.tiles) {
        const std::vector<std::string> placed = forest.itemsOn(*tile);
        EXPECT_LE(placed.size(), 1u) << tile->gameObject().name();
        // With at most one item per tile, looking at the first entry is enough to tell whether the
        // tile holds meat.
        const bool meat = !placed.empty() && placed[0].rfind("Meat", 0) == 0;
        EXPECT_EQ(tile->bloodSpot[0]->activeSelf(), meat) << "blood only under meat, " << tile->gameObject().name();
        // The arm point stands in for the tile's points: it must be hidden whichever kind was
        // placed, and stay active on an empty tile.
        for (const auto& point : tile->nareiArmSpawnPos) EXPECT_EQ(point->gameObject().activeSelf(), placed.empty());
    }
}

// The normal forest fills 2 + 2 + 4 + 10 = 18 of its 30 tiles, and quality level 3 halves the
// skeleton parts but not the meat. With five tiles, 2 arms, 2 feet and 1 eye use them all up and
// no meat is placed, so skeleton parts come before meat. The start tile takes an item as well, or
// the fifth would have no place.
INSTANTIATE_TEST_SUITE_P(
    Forests, ItemsManagerSpreadTest,
    ::testing::Values(SpreadCase{"Normal", 30, ChallengeChosen::Normal, 0, 2, 2, 4, 10, true},
                      SpreadCase{"NormalAtQualityThree", 30, ChallengeChosen::Normal, 3, 1, 1, 2, 10, true},
                      SpreadCase{"HardHasMeatOnlyAndHidesTheStartHeart", 30, ChallengeChosen::Hard, 0, 0, 0, 0, 7, false},
                      SpreadCase{"FewerTilesThanItemsFillEveryTileOnce", 5, ChallengeChosen::Easy, 0, 2, 2, 1, 0, true}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) { return info.param.name; });

TEST(ItemsManagerTest, AnItemTakesItsPointsLocalPoseUnderThePointsParent) {
    ItemsForest forest(1, ChallengeChosen::Normal, 0);
    engine::Transform& point = *forest.tiles[0]->nareiEyeSpawnPos[0];
    // The rotation and scale differ from the defaults, so an item that merely kept its own pose
    // would fail the comparison.
    point.setLocalEulerAngles({0.0f, 30.0f, 0.0f});
    point.setLocalScale({2.0f, 2.0f, 2.0f});
    forest.items.SpawnEyeOnPos(&point);
    engine::Transform* eye = nullptr;
    // The search runs over the tile's children and not the point's: the point is hidden
    // afterwards, and an item below it would be hidden too.
    for (engine::Transform* child : forest.tiles[0]->transform().children())
        if (child->gameObject().name().rfind("Eye", 0) == 0) eye = child;
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->localPosition(), point.localPosition());
    EXPECT_EQ(eye->localRotation(), point.localRotation());
    EXPECT_EQ(eye->localScale(), point.localScale());
    EXPECT_FALSE(point.gameObject().activeSelf());
}

TEST(ItemsManagerTest, AnItemListedTwiceStaysOnceAndIsResetOnlyTheFirstTime) {
    engine::testing::TestWorld tw;
    ItemsManager& items = tw.create("Items").addComponent<ItemsManager>();
    PickableItem& meat = tw.create("Meat").addComponent<PickableItem>();
    // Set by hand so that the reset done on first listing can be seen.
    meat.pickedUp = true;
    items.AddItemsToItemsInVicinity(&meat);
    EXPECT_FALSE(meat.pickedUp);
    // Marked again while already listed. A second reset would wipe the picked-up state of an item
    // the registry knows.
    meat.pickedUp = true;
    items.AddItemsToItemsInVicinity(&meat);
    EXPECT_TRUE(meat.pickedUp) << "a listed item is left as it is";
    EXPECT_EQ(items.ItemsInVicinity.size(), 1u);
}

}  // namespace

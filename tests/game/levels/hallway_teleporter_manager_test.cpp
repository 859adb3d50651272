/*
 * Unlocks doors of the fixture's apartment block and checks which portals, links and mazes come
 * out of it. Most cases call HandleDoorUnlocked directly, let the world step until growth has
 * ended, and then compare the manager's lists with the generator's end portals. A door can lead to
 * a kept portal, to a link with an existing end teleporter, or to a new maze that takes the next
 * level of the pool. Seeds fix the random draws, but the tests still look up her door and the end
 * numbers at run time.
 */
#include "game/levels/hallway_teleporter_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/game/levels/hallway_maze_fixture.hpp"

namespace {

// Compares by address. A reference whose object is gone reads as null, so the item should be
// looked up before the step that ends its life.
template <class T>
bool lists(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == item; });
}

// The counterpart of freshPlacement; -1 means that no placement carries her number.
int herPlacement(const HallwayMazeWorld& w) {
    for (int i = 0; i < HallwayTeleporterManager::kPlacements; ++i)
        if (w.manager->IsNareiApartmentDoor(i)) return i;
    return -1;
}

TEST(HallwayTeleporterManagerTest, SetUpLocksEachDoorWithItsKeyAndDrawsHerNumber) {
    HallwayMazeWorld w;
    for (int i = 0; i < HallwayTeleporterManager::kPlacements; ++i) {
        // Key ids follow the placement index from 22, so the 40 doors take 22 to 61.
        EXPECT_EQ(w.doors[static_cast<std::size_t>(i)]->keyID, 22 + i);
        EXPECT_EQ(w.doors[static_cast<std::size_t>(i)]->useType, Type_Use::Locked);
    }
    // The index is (first digit - 1) * 8 + (second digit - 1), so "58" gives 4 * 8 + 7 = 39 and
    // "21" gives 8.
    EXPECT_EQ(w.manager->GetApartmentNumberIndex("58"), 39);
    EXPECT_EQ(w.manager->GetApartmentNumberIndex("11"), 0);
    EXPECT_EQ(w.manager->GetApartmentNumberIndex("21"), 8);
    EXPECT_TRUE(w.tw.logContains("index number : 39"));
    // Her number is taken out of the list when it is drawn, leaving 39 of 40.
    EXPECT_EQ(w.manager->apartmentNumbers.size(), 39u);
    const auto& numbers = w.manager->apartmentNumbers;
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), w.manager->randomChosenApartmentNumber), 0);
    EXPECT_GE(herPlacement(w), 0);
}

TEST(HallwayTeleporterManagerTest, BadNumbersAreLoggedAndTheirPlacementsSkipped) {
    engine::testing::TestWorld tw;
    engine::GameObject& block = tw.create("Block");
    auto& manager = block.addComponent<HallwayTeleporterManager>();
    std::vector<DynamicObject*> doors;
    // Only "11" and "12" are valid. The others cover a zero digit, a single character and a
    // letter, and they sit between the valid ones to show that the set-up carries on after a bad
    // entry.
    for (const char* number : {"11", "10", "5", "a2", "12"}) {
        ApartmentPlacementsData data;
        data.apartmentPlacementId = number;
        auto& door = tw.create(std::string("Door") + number).addComponent<DynamicObject>();
        data.apartmentDoor = &door;
        doors.push_back(&door);
        manager.apartmentsPlacementsData.push_back(data);
    }
    tw.step();
    EXPECT_EQ(doors[0]->useType, Type_Use::Locked);
    // Skipped placements still use up their index: "12" is the fifth entry, so its key is 22 + 4 =
    // 26 and not 23.
    EXPECT_EQ(doors[4]->keyID, 26);
    for (int bad : {1, 2, 3}) EXPECT_EQ(doors[static_cast<std::size_t>(bad)]->useType, Type_Use::Normal) << bad;
    EXPECT_TRUE(tw.logContains("has the number \"10\", not two digits from 1 to 9; it is skipped"));
    // Either valid number may be drawn as hers, so the drawn one is put back and the list sorted
    // before comparing.
    std::vector<std::string> all = manager.apartmentNumbers;
    all.push_back(manager.randomChosenApartmentNumber);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(manager.GetApartmentNumberIndex("0"), -1);
    // Index 1 is the placement numbered "10", so asking for a portal there yields null.
    EXPECT_EQ(manager.SpawnHallwayTeleporterPointAtIndex(1, false).get(), nullptr);
}

TEST(HallwayTeleporterManagerTest, HerDoorGetsAKeptWhitePortalAndNoMaze) {
    HallwayMazeWorld w;
    const int hers = herPlacement(w);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(hers)]);
    ASSERT_EQ(w.manager->spawnedHallways.size(), 1u);
    HallwayTeleporter* portal = w.manager->spawnedHallways[0].get();
    EXPECT_EQ(portal->hallwayTeleportType, HallwayTeleporterType::HallwayOppo);
    EXPECT_TRUE(portal->isWhiteShadow);
    EXPECT_FALSE(portal->hallwayTriggers[1]->gameObject().activeSelf());
    EXPECT_TRUE(portal->hallwayTriggers[3]->gameObject().activeSelf());
    EXPECT_FALSE(w.generator->isGenerating());
    // pool[0] is the level a first maze would take, so it must still be inactive.
    EXPECT_FALSE(w.pool[0]->gameObject().activeSelf());
}

TEST(HallwayTeleporterManagerTest, DoorOfAnEndTeleportersNumberLinksToItWithoutAMaze) {
    HallwayMazeWorld w(6, 2);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(w.freshPlacement())]);
    ASSERT_TRUE(w.growToTheEnd());
    ASSERT_FALSE(w.generator->listOfEndTeleporterSpawned.empty());
    HallwayTeleporter* end = w.generator->listOfEndTeleporterSpawned[0].get();
    HallwayTeleporter* firstPartner = end->targetHallwayTeleporter.get();
    // The end teleporter carries an apartment number, and turning it back into an index finds the
    // door whose unlocking must link to that end.
    const int at = w.manager->GetApartmentNumberIndex(end->spawnedHallwayNumber);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(at)]);
    EXPECT_FALSE(w.generator->isGenerating());
    // A second maze would have activated pool[1].
    EXPECT_FALSE(w.pool[1]->gameObject().activeSelf());
    HallwayTeleporter* second = w.manager->spawnedHallways.back().get();
    EXPECT_NE(second, firstPartner);
    // The new portal and the end now name each other. The end can hold only one target, so its
    // first partner is no longer named back.
    EXPECT_EQ(second->targetHallwayTeleporter.get(), end);
    EXPECT_EQ(end->targetHallwayTeleporter.get(), second);
    EXPECT_EQ(firstPartner->targetHallwayTeleporter.get(), end) << "the earlier partner keeps its one-way link";
}

TEST(HallwayTeleporterManagerTest, ARemovedPortalLeavesEveryListAndLink) {
    HallwayMazeWorld w(6, 2);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(w.freshPlacement())]);
    ASSERT_TRUE(w.growToTheEnd());
    HallwayTeleporter* end = w.generator->listOfEndTeleporterSpawned[0].get();
    HallwayTeleporter* firstPartner = end->targetHallwayTeleporter.get();
    const int at = w.manager->GetApartmentNumberIndex(end->spawnedHallwayNumber);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(at)]);
    // A copy of the reference is needed, because the removal empties the list it came from. It
    // also shows later that the portal itself is gone.
    engine::Ref<HallwayTeleporter> kept = w.manager->spawnedHallways.front();
    w.manager->RemoveLastHallwayTeleporter();
    EXPECT_TRUE(w.manager->spawnedHallways.empty());
    EXPECT_FALSE(lists(w.manager->listOfHallwayTeleportPoints, kept.get()));
    EXPECT_FALSE(lists(w.apartmentRooms->teleportersOpened, kept.get()));
    // The end pointed at the removed portal, so its link is cleared, while the earlier partner
    // still points at the end.
    EXPECT_EQ(end->targetHallwayTeleporter.get(), nullptr);
    EXPECT_EQ(firstPartner->targetHallwayTeleporter.get(), end) << "links that never named it stay";
    w.tw.step();
    EXPECT_EQ(kept.get(), nullptr);
    w.manager->RemoveLastHallwayTeleporter();  // an empty list does nothing
}

TEST(HallwayTeleporterManagerTest, LeavingTheCloseAndDestroyVolumeRemovesTwice) {
    HallwayMazeWorld w;
    const int hers = herPlacement(w);
    const int a = w.freshPlacement();
    // Two portals are made so that both calls below have one to remove; a single removal would
    // leave the list non-empty.
    for (int i : {hers, a}) {
        w.manager->SpawnHallwayTeleporterPointAtIndex(i, true);
    }
    HallwayTeleporter* portal = w.manager->spawnedHallways[0].get();
    // The volume's action on entering and again on leaving.
    portal->TriggerExitedHallwayIntoAnotherHallway();
    portal->TriggerExitedHallwayIntoAnotherHallway();
    // The removals are given 0.6 seconds of world time before the list is checked.
    w.tw.stepSeconds(0.6f);
    EXPECT_TRUE(w.manager->spawnedHallways.empty());
}

TEST(HallwayTeleporterManagerTest, ASecondMazeKeepsTheFirstMazesPairs) {
    HallwayMazeWorld w(6, 3);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(w.freshPlacement())]);
    ASSERT_TRUE(w.growToTheEnd());
    // Snapshot of each dead-end portal and its target after the first maze. Growing a second maze
    // must not pair any of them anew.
    std::map<const HallwayTeleporter*, const HallwayTeleporter*> before;
    for (const auto& dead : w.generator->smallEndPortals) {
        const HallwayTeleporter* portal = dead->gameObject().getComponent<HallwayTeleporter>();
        before[portal] = portal->targetHallwayTeleporter.get();
    }
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(w.spawnPortal->targetHallwayTeleporter.get(),
              w.generator->smallEndPortals[0]->gameObject().getComponent<HallwayTeleporter>())
        << "the first maze's first dead end is the NPC spawn portal";

    int second = -1;
    for (int i = 0; i < HallwayTeleporterManager::kPlacements && second < 0; ++i) {
        const std::string n = HallwayMazeWorld::numberOf(i);
        // The second door must really start a maze: it is still locked, it is not hers, and its
        // number is not on a portal that already exists. A door with such a number would link to
        // that portal instead.
        if (w.doors[static_cast<std::size_t>(i)]->useType == Type_Use::Locked && !w.manager->IsNareiApartmentDoor(i) &&
            !w.generator->CheckIfKeyIdContainsInAlreadySpawnedHallwayPortal(n))
            second = i;
    }
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(second)]);
    ASSERT_TRUE(w.growToTheEnd());
    EXPECT_EQ(w.generator->currentGeneratingRoomManager.get(), w.pool[1]);
    for (const auto& [portal, target] : before) EXPECT_EQ(portal->targetHallwayTeleporter.get(), target);
}

TEST(HallwayTeleporterManagerTest, AnExhaustedPoolMakesNoMaze) {
    HallwayMazeWorld w(1, 2);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(w.freshPlacement())]);
    ASSERT_TRUE(w.growToTheEnd());
    // The tile count of the only level is the baseline; a maze wrongly grown into the used level
    // would change it.
    const std::size_t tiles = w.pool[0]->gameObject().getComponentsInChildren<HallWayConnector>().size();
    HallwayTeleporter* start = w.generator->startingHallway.get();
    int second = -1;
    for (int i = 0; i < HallwayTeleporterManager::kPlacements && second < 0; ++i)
        if (w.doors[static_cast<std::size_t>(i)]->useType == Type_Use::Locked && !w.manager->IsNareiApartmentDoor(i) &&
            !w.generator->CheckIfKeyIdContainsInAlreadySpawnedHallwayPortal(HallwayMazeWorld::numberOf(i)))
            second = i;
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(second)]);
    EXPECT_TRUE(w.tw.logContains("every one of the 1 hallway levels is in use; no maze is made"));
    EXPECT_FALSE(w.generator->isGenerating());
    // A few steps are run so that growth started by mistake would show in the tile count.
    w.tw.step(5);
    EXPECT_EQ(w.pool[0]->gameObject().getComponentsInChildren<HallWayConnector>().size(), tiles);
    EXPECT_NE(start, nullptr);
}

TEST(HallwayTeleporterManagerTest, ADoorUnlockedWhileAMazeGrowsWaitsForIt) {
    HallwayMazeWorld w(6, 2);
    const int first = w.freshPlacement();
    // The search goes on after the first door, since freshPlacement would otherwise return the
    // same index again.
    const int second = w.freshPlacement(first + 1);
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(first)]);
    w.tw.step(3);
    // Guards the test itself: three steps in, the maze must still be growing, or the second unlock
    // would not meet the waiting case.
    ASSERT_TRUE(w.generator->isGenerating());
    const std::size_t portals = w.manager->listOfHallwayTeleportPoints.size();
    w.manager->HandleDoorUnlocked(*w.doors[static_cast<std::size_t>(second)]);
    EXPECT_EQ(w.manager->listOfHallwayTeleportPoints.size(), portals) << "nothing is made while the maze grows";
    while (w.generator->isGenerating()) w.tw.step();
    EXPECT_EQ(w.pool[0]->gameObject().getComponentsInChildren<HallWayConnector>().empty(), false);
    // This wait also covers the manager's drainQueuedUnlocks sequence, so the queued door has been
    // dealt with when it returns.
    ASSERT_TRUE(w.growToTheEnd());
    const std::string secondNumber = HallwayMazeWorld::numberOf(second);
    const bool linkedToAnEnd = std::any_of(w.manager->listOfHallwayTeleportPoints.begin(),
                                           w.manager->listOfHallwayTeleportPoints.end(), [&](const auto& p) {
                                               return p->spawnedHallwayNumber == secondNumber;
                                           });
    EXPECT_TRUE(linkedToAnEnd) << "the queued door was handled once the first maze completed";
}

}  // namespace

// The points the rooms' queries and her searches read: each room's `roomPoint`, each locker's three
// interaction points (a locker: marked so, listed by its room, or the locker of a locker floor).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/antagonist/mind/custom_tag.hpp"
#include "game/antagonist/mind/waypoint.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "tests/game/content/level_content.hpp"

namespace {

using content_rules::LevelTest;
using content_rules::noFaults;
using content_rules::pathOf;

using RoomRulesTest = LevelTest;

// A level without rooms passes, since only rooms that exist are looked at.
TEST_P(RoomRulesTest, EveryRoomHasItsRoomPoint) {
    std::vector<std::string> faults;
    for (engine::GameObject* o : level.objects)
        if (const AIRoom* room = o->getComponent<AIRoom>(); room != nullptr && !room->roomPoint)
            faults.push_back(pathOf(*o) + " (room \"" + room->roomName + "\"): no roomPoint");
    EXPECT_TRUE(noFaults(faults));
}

// Lockers are found by three routes, and the last two skip those marked `isLocker`, because the
// first route already checks them on their own object.
TEST_P(RoomRulesTest, EveryLockerHasThreeInteractionPoints) {
    std::vector<std::string> faults;
    const auto check = [&](const AIInteractibleObject& locker, const std::string& where) {
        std::size_t set = 0;
        // Counts the points that are set, not the length of the list: three entries with one empty
        // give 2 and are a fault.
        for (const auto& p : locker.pointsOfInteraction) set += p ? 1 : 0;
        if (set < 3) faults.push_back(where + ": a locker with " + std::to_string(set) + " interaction points, three are read");
    };
    for (engine::GameObject* o : level.objects) {
        if (const AIInteractibleObject* spot = o->getComponent<AIInteractibleObject>(); spot != nullptr && spot->isLocker)
            check(*spot, pathOf(*o));
        // Catches a locker known only through its floor's tag, which nothing on the object itself
        // marks as one.
        if (const CustomTag* tile = o->getComponent<CustomTag>(); tile != nullptr && tile->locker && !tile->locker->isLocker)
            check(*tile->locker, pathOf(tile->locker->gameObject()) + " (a locker floor's locker)");
        if (const AIRoom* room = o->getComponent<AIRoom>())
            for (const auto& locker : room->lockers) {
                // An empty entry is a fault of the room's list and has no locker to check, so it
                // must be handled before the entry is dereferenced.
                if (!locker) faults.push_back(pathOf(*o) + ": an empty locker entry");
                else if (!locker->isLocker) check(*locker, pathOf(locker->gameObject()) + " (listed as a locker)");
            }
    }
    EXPECT_TRUE(noFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomRulesTest, ::testing::ValuesIn(content_rules::levels()), content_rules::levelName);

}  // namespace

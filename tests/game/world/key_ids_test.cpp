/*
 * Checks how a key id, a school room and a sign name lead to one another, both through the free
 * functions in keyids and through the DoorAndKeyManager component. The table tests call keyids
 * directly and need no scene, while the manager tests build a small TestWorld first. Names shown
 * to the player come in two stages: the manager looks up a sign name for the id, and
 * keyDisplayName falls back to the room name when that lookup gives an empty string. The sign
 * tests therefore share a world whose language is filled and stepped once before a name is asked
 * for.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/test_world.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_ids.hpp"

namespace {

struct RoomNameCase {
    std::string name;
    int keyId;
    std::string roomName;
};

void PrintTo(const RoomNameCase& c, std::ostream* os) { *os << c.name; }

struct RoomNameWithKeyIdTest : ::testing::TestWithParam<RoomNameCase> {};

TEST_P(RoomNameWithKeyIdTest, InverseTableGivesTheRoomOrNothing) {
    engine::testing::TestWorld tw;
    DoorAndKeyManager& keys = tw.create("Keys").addComponent<DoorAndKeyManager>();
    EXPECT_EQ(keys.GetRoomNameWithKeyId(GetParam().keyId), GetParam().roomName);
}

// An empty expected name means the id has no school room. Id 12 is a gap inside the range, since
// 0, 16 and 21 all resolve.
INSTANTIATE_TEST_SUITE_P(Ids, RoomNameWithKeyIdTest,
                         ::testing::Values(RoomNameCase{"TwelveHasNoRoom", 12, ""},
                                           RoomNameCase{"NegativeHasNoRoom", -1, ""},
                                           RoomNameCase{"ApartmentIdsHaveNoSchoolRoom", 22, ""},
                                           RoomNameCase{"ZeroIsA1", 0, "A1"},
                                           RoomNameCase{"SixteenIsD3", 16, "D3"},
                                           RoomNameCase{"TwentyOneIsTheComputerRoom", 21, "ComputerRoom"}),
                         [](const auto& info) { return info.param.name; });

TEST(KeyIdsTest, EveryRoomOfTheTableGetsItsIdBackAndOthersShareTheKeyOfA1) {
    // Looking up both ways for each row also requires the ids to be unique: if two rows shared an
    // id, the reverse lookup could return only one of their names.
    for (const keyids::RoomKey& r : keyids::kRoomKeys) {
        EXPECT_EQ(keyids::keyIdForRoomName(r.roomName), r.keyId) << r.roomName;
        EXPECT_EQ(keyids::roomNameForKeyId(r.keyId), r.roomName);
    }
    // An unknown or empty name yields 0, which is also the real id of A1, so a caller cannot tell
    // the two apart by the id alone.
    EXPECT_EQ(keyids::keyIdForRoomName("Toilet"), 0);
    EXPECT_EQ(keyids::keyIdForRoomName(""), 0);
}

/// The level's language with twelve room signs, as the school's has.
struct SignWorld {
    engine::testing::TestWorld tw;
    DoorAndKeyManager& keys = tw.create("Keys").addComponent<DoorAndKeyManager>();
    SignWorld() {
        LanguageManagerGame& language = tw.create("LanguageManagerGame").addComponent<LanguageManagerGame>();
        for (int i = 0; i < 12; ++i) language.roomSignsForKeys.push_back("Sign" + std::to_string(i));
        // Eighteen entries make 17, the index of the pickup message, the last valid one.
        language.messages.resize(18);
        language.messages[17] = "Picked up the key: {0}";
        tw.step();
    }
};

TEST(KeyIdsTest, SignNamesComeFromTheLanguageForSignedRoomsOnly) {
    SignWorld w;
    EXPECT_EQ(w.keys.GetKeyNameFromId(0), "");
    // Key 0 has a room but no sign and key 12 has no room either, yet both give the same empty
    // string.
    EXPECT_EQ(w.keys.GetKeyNameFromId(12), "");
    EXPECT_EQ(w.keys.GetKeyNameFromId(13), "Sign11") << "the infirmary's key shows sign 11";
    // The sign index does not follow the id: key 10 uses sign 6, key 11 sign 0 and key 20 sign 3.
    EXPECT_EQ(w.keys.GetKeyNameFromId(10), "Sign6");
    EXPECT_EQ(w.keys.GetKeyNameFromId(11), "Sign0");
    EXPECT_EQ(w.keys.GetKeyNameFromId(20), "Sign3");
}

TEST(KeyIdsTest, AKeyIsNamedByItsSignElseByItsRoomAndMessageSeventeenCarriesTheName) {
    SignWorld w;
    const std::string a1 = keyids::keyDisplayName(w.keys.GetKeyNameFromId(0), "A1");
    EXPECT_EQ(a1, "A1");
    EXPECT_EQ(keyids::keyDisplayName(w.keys.GetKeyNameFromId(20), "Storage"), "Sign3");
    EXPECT_EQ(keyids::keyPickupMessage(LanguageManagerGame::instance->GetMessageAtIndex(17), a1),
              "Picked up the key: A1");
    EXPECT_EQ(keyids::keyPickupMessage("Key {0} {1}", "A1"), "Key A1 {1}") << "only the one placeholder is filled";
}

TEST(KeyIdsTest, WithoutALanguageAKeyKeepsItsRoomNameAndSaysSo) {
    engine::testing::TestWorld tw;
    DoorAndKeyManager& keys = tw.create("Keys").addComponent<DoorAndKeyManager>();
    // Key 13 does have a sign when a language is present, so the empty result here comes from the
    // absent language.
    EXPECT_EQ(keys.GetKeyNameFromId(13), "");
    EXPECT_TRUE(tw.logContains("no language manager for the sign name of key 13"));
}

}  // namespace

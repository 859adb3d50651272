// The chalkboard code: the draw, where the digits go, and the boards shown with their room's light.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/keypad.hpp"
#include "game/world/letters_puzzle_board.hpp"
#include "game/world/letters_puzzle_manager.hpp"
#include "game/world/light_switch.hpp"
#include "tests/game/world/power_fixture.hpp"

namespace {

// Builds rooms, chalkboards, a puzzle manager and a keypad. Rooms with boards are created first,
// so boards[i] hangs in rooms[i]; rooms without a board follow at the end of rooms and have no
// entry in boards.
struct BoardWorld : power_test::PowerWorld {
    LettersPuzzleManager* manager = nullptr;
    Keypad* pad = nullptr;
    std::vector<engine::Ref<AIRoom>> rooms;
    std::vector<LettersPuzzleBoard*> boards;

    /// Rooms with a board each, then rooms without one.
    BoardWorld(const std::vector<std::string>& withBoards, const std::vector<std::string>& bare = {}) {
        for (const std::string& name : withBoards) boards.push_back(&board(room(name)));
        for (const std::string& name : bare) room(name);
        engine::GameObject& g = tw.create("LettersPuzzleManager");
        manager = &g.addComponent<LettersPuzzleManager>();
        // The index of a material is the digit it shows; digitAt() turns that round to read a
        // board.
        for (int d = 0; d < 10; ++d) manager->materials.push_back(std::make_shared<engine::Material>("digit" + std::to_string(d)));
        pad = &tw.create("Keypad").addComponent<Keypad>();
        manager->keyPad = pad;
        hub.chalkBoardMats = {std::make_shared<engine::Material>("BoardLit"), std::make_shared<engine::Material>("BoardDark")};
    }

    engine::GameObject& room(const std::string& name) {
        engine::GameObject& g = tw.create(name);
        g.addComponent<AIRoom>().roomName = name;
        rooms.emplace_back(g.getComponent<AIRoom>());
        return g;
    }

    // The board is a child of the room object, and once started it is expected to carry that
    // room's name. It has four holders, one for each place of the code.
    LettersPuzzleBoard& board(engine::GameObject& roomObject) {
        engine::GameObject& g = child(roomObject, "Chalkboard");
        LettersPuzzleBoard& b = g.addComponent<LettersPuzzleBoard>();
        b.chalkBoardMesh = &g.addComponent<engine::MeshRenderer>();
        for (int place = 0; place < 4; ++place)
            b.holders.emplace_back(&child(g, "Place" + std::to_string(place)).addComponent<engine::MeshRenderer>());
        return b;
    }

    /// The digit written on a place, or -1.
    int digitAt(const LettersPuzzleBoard& b, int place) const {
        const auto m = b.holders[static_cast<std::size_t>(place)]->sharedMaterial();
        for (int d = 0; d < 10; ++d)
            if (m == manager->materials[static_cast<std::size_t>(d)]) return d;
        return -1;
    }
};

TEST(LettersPuzzleManagerTest, DigitKGoesOnTheBoardOfRoomKAtPlaceK) {
    BoardWorld w({"A1", "B2", "C3", "D1"});
    w.start();
    // Rooms listed out of scene order: the list decides which board carries which place.
    const std::vector<engine::Ref<AIRoom>> order = {w.rooms[2], w.rooms[0], w.rooms[3], w.rooms[1]};
    // Reordered in the same way as order, so boardOf[k] is the board in order[k]. For k = 0 that
    // is room C3, whose board must show the first digit of the code at its first place.
    const std::vector<LettersPuzzleBoard*> boardOf = {w.boards[2], w.boards[0], w.boards[3], w.boards[1]};
    w.manager->SetupPuzzle(order);
    ASSERT_EQ(w.manager->currentNumbers.size(), 4u);
    const std::string code = std::to_string(w.pad->AccessCode);
    // AccessCode is a number, so a leading zero would vanish from the text: 0412 would become 412.
    // Four characters here depend on the first digit being at least 1.
    ASSERT_EQ(code.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.digitAt(*boardOf[static_cast<std::size_t>(k)], k), code[static_cast<std::size_t>(k)] - '0') << "place " << k;
        // The other three places have to stay blank, so that each board gives away one digit only.
        for (int other = 0; other < 4; ++other)
            if (other != k) {
                EXPECT_EQ(w.digitAt(*boardOf[static_cast<std::size_t>(k)], other), -1);
            }
        EXPECT_EQ(order[static_cast<std::size_t>(k)]->realNumType, RoomRealNumberType::Normal);
    }
}

TEST(LettersPuzzleManagerTest, TheCodeHasFourDifferentDigitsAndNeverStartsWithZero) {
    BoardWorld w({"A1"});
    w.start();
    // The draw is random, so a single one could satisfy the rules by luck; 200 draws make a broken
    // rule very likely to show.
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<int> digits = w.manager->GetNumbers();
        ASSERT_EQ(digits.size(), 4u);
        EXPECT_GE(digits[0], 1);
        // A set drops duplicates, so it keeps four entries only when all the digits differ.
        EXPECT_EQ(std::set<int>(digits.begin(), digits.end()).size(), 4u);
    }
}

TEST(LettersPuzzleManagerTest, FewerBoardsThanRoomsWritesWhatItCanAndLogs) {
    BoardWorld w({"A1", "A2", "A3"}, {"B1"});
    w.start();
    // The list has four rooms but B1 has no board. The third digit still lands on the third board,
    // while the one for index 3 is logged, counted from one, as digit 4.
    w.manager->SetupPuzzle(w.rooms);
    const std::string code = std::to_string(w.pad->AccessCode);
    EXPECT_EQ(w.digitAt(*w.boards[2], 2), code[2] - '0');
    EXPECT_TRUE(w.tw.logContains("no board place for digit 4"));
}

TEST(LettersPuzzleManagerTest, TheDecoySetUpMarksEachSetAndGivesTheRealCodeToTheKeypad) {
    BoardWorld w({"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4"});
    w.start();
    const auto set = [&](int from) {
        return std::vector<engine::Ref<AIRoom>>(w.rooms.begin() + from, w.rooms.begin() + from + 4);
    };
    // Rooms 0 to 3 become Trapped, 4 to 7 Locked and 8 to 11 Normal; the checks below sample one
    // room from each set.
    w.manager->SetupDarozurPuzzle(set(0), set(4), set(8));
    EXPECT_EQ(w.rooms[0]->realNumType, RoomRealNumberType::Trapped);
    EXPECT_EQ(w.rooms[5]->realNumType, RoomRealNumberType::Locked);
    EXPECT_EQ(w.rooms[11]->realNumType, RoomRealNumberType::Normal);
    const std::string code = std::to_string(w.pad->AccessCode);
    for (int k = 0; k < 4; ++k) {
        // rndOrder[k] tells which board within a set carries place k. If rndOrder[0] were 2, the
        // first digit of the code would be on boards[2], and boards[6] would show some digit at
        // the same place.
        const int board = w.manager->rndOrder[static_cast<std::size_t>(k)];
        EXPECT_EQ(w.digitAt(*w.boards[static_cast<std::size_t>(board)], k), code[static_cast<std::size_t>(k)] - '0');
        // Only the presence of a digit is checked here, not its value.
        EXPECT_NE(w.digitAt(*w.boards[static_cast<std::size_t>(4 + board)], k), -1) << "decoys on the locked set";
    }
}

TEST(LettersPuzzleBoardTest, TheRoomLightShowsAndHidesTheDigitsButALoadDoesNot) {
    BoardWorld w({"A1"});
    LightSwitch& s = w.child(w.rooms[0]->gameObject(), "switch").addComponent<LightSwitch>();
    // This link lets the switch reach the board; using the switch then changes the bulb and the
    // digits together.
    s.puzzle = w.boards[0];
    s.switchLight = {&w.child(s.gameObject(), "Bulb").addComponent<engine::Light>()};
    w.start();
    EXPECT_EQ(w.boards[0]->roomName, "A1");
    s.UseObject();
    EXPECT_TRUE(w.boards[0]->holders[0]->enabled());
    // The board's second material slot is the one that changes: entry 0 of chalkBoardMats with the
    // light on, entry 1 with it off.
    EXPECT_EQ(w.boards[0]->chalkBoardMesh->sharedMaterials[1], w.hub.chalkBoardMats[0]);
    s.UseObject();
    EXPECT_FALSE(w.boards[0]->holders[0]->enabled());
    EXPECT_EQ(w.boards[0]->chalkBoardMesh->sharedMaterials[1], w.hub.chalkBoardMats[1]);
    // The second use left both light and digits off. The load then turns on the switch and its
    // bulb only, so digits that are still hidden show that loading takes a different path from
    // UseObject.
    s.OnLoad(R"({"isOn": true})");
    EXPECT_TRUE(s.isOn);
    EXPECT_TRUE(s.switchLight[0]->gameObject().activeSelf());
    EXPECT_FALSE(w.boards[0]->holders[0]->enabled()) << "a load leaves the chalkboard alone";
}

}  // namespace

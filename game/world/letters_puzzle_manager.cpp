// The chalkboard code: the draw, the three set-ups and the code handed to the keypad.
#include "game/world/letters_puzzle_manager.hpp"

#include <numeric>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/keypad.hpp"
#include "game/world/letters_puzzle_board.hpp"

namespace {

constexpr std::size_t kPlaces = 4;

// Null for an index past the end as well as for an empty reference, so lists of different lengths
// can be read with one index.
AIRoom* roomAt(const std::vector<engine::Ref<AIRoom>>& rooms, std::size_t i) {
    return i < rooms.size() ? rooms[i].get() : nullptr;
}

}  // namespace

void LettersPuzzleManager::onCreate() { findBoards(); }

// Clearing first keeps a repeated search from listing boards twice. The set-ups call this again
// only when the list is empty.
void LettersPuzzleManager::findBoards() {
    boards.clear();
    for (LettersPuzzleBoard* b : engine::GameObject::findObjectsOfType<LettersPuzzleBoard>()) boards.emplace_back(b);
}

// Draws without putting back: each digit taken leaves the list, so no digit repeats. Six digits
// remain in numbers afterwards.
std::vector<int> LettersPuzzleManager::GetNumbers() {
    // Refilled on each call, because the previous draw removed entries.
    numbers.resize(10);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::vector<int> digits;
    // The first digit is never 0, so the code keeps four figures.
    auto take = [&](std::size_t at) {
        digits.push_back(numbers[at]);
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // The list is still in order here, so position and digit agree. If index gives 3, position 4
    // is taken and the digit is 4; position 4 then holds 5, so a later draw of 4 gives 5.
    take(static_cast<std::size_t>(1 + rng.index(9)));
    while (digits.size() < kPlaces) take(static_cast<std::size_t>(rng.index(static_cast<int>(numbers.size()))));
    return digits;
}

void LettersPuzzleManager::Shuffle(std::vector<int>& list) { rng.shuffle(list); }

void LettersPuzzleManager::placeDigits(const Boards& chosen, const std::vector<int>& digits) {
    for (std::size_t k = 0; k < kPlaces && k < digits.size(); ++k) {
        // The order changes only the board, never the place on it. For the digits 4, 0, 7, 1 and
        // the order 2, 0, 3, 1, the 4 goes on the first place of board 2 and the 0 on the second
        // place of board 0. The place itself therefore tells the player where the digit belongs.
        const auto which = k < rndOrder.size() ? static_cast<std::size_t>(rndOrder[k]) : k;
        LettersPuzzleBoard* board = which < chosen.size() ? chosen[which].get() : nullptr;
        const auto d = static_cast<std::size_t>(digits[k]);
        // These tests guard the indexing below. A skipped digit remains part of the code, since
        // giveCode works from the digits alone.
        if (board == nullptr || k >= board->holders.size() || d >= materials.size()) {
            engine::log::warning("LettersPuzzleManager: no board place for digit " + std::to_string(k + 1) +
                                 " of the code; it is not written");
            continue;
        }
        if (engine::MeshRenderer* place = board->holders[k].get()) place->setMaterial(materials[d]);
    }
}

void LettersPuzzleManager::giveCode(const std::vector<int>& digits) {
    int code = 0;
    // Each step shifts the figures left by one: 4, 0, 7, 1 gives 4, 40, 407, 4071.
    for (int d : digits) code = code * 10 + d;
    if (Keypad* pad = keyPad.get()) pad->AccessCode = code;
    else engine::log::warning("LettersPuzzleManager: no keypad receives the code");
}

// Matches boards to rooms by name. The fixed order means that the first room's board shows the
// first digit, the second room's board the second, and so on.
void LettersPuzzleManager::SetupPuzzle(const std::vector<engine::Ref<AIRoom>>& rooms) {
    if (boards.empty()) findBoards();
    const std::vector<int> digits = GetNumbers();
    rndOrder = {0, 1, 2, 3};
    // Four empty slots make each index below kPlaces valid and drop the boards of an earlier
    // set-up.
    boardsIndexChosen.assign(kPlaces, {});
    for (const engine::Ref<LettersPuzzleBoard>& ref : boards) {
        LettersPuzzleBoard* board = ref.get();
        if (board == nullptr) continue;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            AIRoom* room = rooms[i].get();
            if (room == nullptr || room->roomName != board->roomName) continue;
            // A matching room past the fourth is still marked Normal, but its board gets no digit.
            // If two boards share a room name, the later one takes the slot.
            if (i < kPlaces) boardsIndexChosen[i] = board;
            room->realNumType = RoomRealNumberType::Normal;
            break;
        }
    }
    placeDigits(boardsIndexChosen, digits);
    // Only this set-up records its digits here; the other two leave currentNumbers untouched.
    currentNumbers = digits;
    giveCode(digits);
}

// Unlike the version that takes rooms, this one marks no room, and the first board with a matching
// name wins. A name without a board leaves its slot empty, which placeDigits logs.
void LettersPuzzleManager::SetupPuzzle(const std::vector<std::string>& roomNames) {
    if (boards.empty()) findBoards();
    const std::vector<int> digits = GetNumbers();
    rndOrder = {0, 1, 2, 3};
    Shuffle(rndOrder);
    boardsIndexChosen.assign(kPlaces, {});
    for (std::size_t i = 0; i < roomNames.size() && i < kPlaces; ++i)
        for (const engine::Ref<LettersPuzzleBoard>& ref : boards)
            if (LettersPuzzleBoard* board = ref.get(); board != nullptr && board->roomName == roomNames[i]) {
                boardsIndexChosen[i] = board;
                break;
            }
    placeDigits(boardsIndexChosen, digits);
    giveCode(digits);
}

// Sorts the boards into three sets by room name, marks each matched room with its kind and writes
// a separate code on each set. Only the real set's code reaches the keypad.
void LettersPuzzleManager::SetupDarozurPuzzle(const std::vector<engine::Ref<AIRoom>>& roomsWithActualNumber,
                                              const std::vector<engine::Ref<AIRoom>>& lockedRooms,
                                              const std::vector<engine::Ref<AIRoom>>& normalRooms) {
    if (boards.empty()) findBoards();
    rndOrder = {0, 1, 2, 3};
    // Shuffled once, so the real boards and both decoy sets use the same order.
    Shuffle(rndOrder);
    Boards real(kPlaces), locked(kPlaces), normal(kPlaces);
    for (const engine::Ref<LettersPuzzleBoard>& ref : boards) {
        LettersPuzzleBoard* board = ref.get();
        if (board == nullptr) continue;
        // The three lists are read in step, index by index, as far as the real list goes; roomAt
        // covers a shorter locked or normal list.
        for (std::size_t j = 0; j < roomsWithActualNumber.size(); ++j) {
            struct Set {
                const std::vector<engine::Ref<AIRoom>>& rooms;
                Boards& chosen;
                RoomRealNumberType mark;
            };
            // The order matters when a room name stands in more than one list at the same index:
            // real comes before locked, and locked before normal.
            const Set sets[] = {{roomsWithActualNumber, real, RoomRealNumberType::Trapped},
                                {lockedRooms, locked, RoomRealNumberType::Locked},
                                {normalRooms, normal, RoomRealNumberType::Normal}};
            bool found = false;
            for (const Set& set : sets) {
                AIRoom* room = roomAt(set.rooms, j);
                if (room == nullptr || room->roomName != board->roomName) continue;
                if (j < kPlaces) set.chosen[j] = board;
                room->realNumType = set.mark;
                found = true;
                break;
            }
            // Ends the search for this board at its first match, so one board never lands in two
            // sets.
            if (found) break;
        }
    }
    const std::vector<int> digits = GetNumbers();
    placeDigits(real, digits);
    giveCode(digits);
    // The decoys: codes of their own on the locked and the normal rooms' boards.
    placeDigits(locked, GetNumbers());
    // Each decoy code is a fresh draw from all ten digits, so it may share digits with the real
    // code.
    placeDigits(normal, GetNumbers());
    // Only the real boards are kept; the decoy lists end with this call.
    boardsIndexChosen = real;
}

// Hides the digits by turning their renderers off. The materials stay, so
// ToggleChalkBoardVisibility(true) on a board shows the same digits again.
void LettersPuzzleManager::ClearAllBoardsNumbers() {
    for (const engine::Ref<LettersPuzzleBoard>& ref : boards)
        if (const LettersPuzzleBoard* board = ref.get())
            for (const engine::Ref<engine::MeshRenderer>& holder : board->holders)
                if (engine::MeshRenderer* place = holder.get()) place->setEnabled(false);
}

void LettersPuzzleManager::describe(engine::TypeInfo<LettersPuzzleManager>& t) {
    t.field("materials", &LettersPuzzleManager::materials);
    t.field("boards", &LettersPuzzleManager::boards);
    t.field("keyPad", &LettersPuzzleManager::keyPad);
    t.field("rndOrder", &LettersPuzzleManager::rndOrder);
    t.field("numbers", &LettersPuzzleManager::numbers);
    t.field("boardsIndexChosen", &LettersPuzzleManager::boardsIndexChosen);
    t.field("boardEaster", &LettersPuzzleManager::boardEaster);
    t.field("currentNumbers", &LettersPuzzleManager::currentNumbers);
    t.method("ClearAllBoardsNumbers", &LettersPuzzleManager::ClearAllBoardsNumbers);
}

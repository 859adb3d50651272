// Draws the four-digit code, writes one digit on each chosen chalkboard and hands the code to the keypad.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/room_random.hpp"

namespace engine {
class Material;
}

class AIRoom;
class Keypad;
class LettersPuzzleBoard;

class LettersPuzzleManager : public engine::Behaviour {
public:
    /// Element d shows the digit d.
    std::vector<std::shared_ptr<engine::Material>> materials;
    /// Every board of the scene, found on creation.
    std::vector<engine::Ref<LettersPuzzleBoard>> boards;
    engine::Ref<Keypad> keyPad;
    /// Which chosen board carries which place.
    std::vector<int> rndOrder;
    /// The digits still free while drawing.
    std::vector<int> numbers;
    /// The boards that carry the code.
    std::vector<engine::Ref<LettersPuzzleBoard>> boardsIndexChosen;
    /// Not used.
    engine::Ref<engine::GameObject> boardEaster;
    /// The four digits of the regular set-up.
    std::vector<int> currentNumbers;

    void onCreate() override;

    /// The regular set-up: board i is the board of rooms[i], places in order.
    void SetupPuzzle(const std::vector<engine::Ref<AIRoom>>& rooms);
    /// The set-up by room names, places shuffled.
    void SetupPuzzle(const std::vector<std::string>& roomNames);
    /// The set-up with decoys: the locked and the normal rooms' boards carry codes of their own.
    void SetupDarozurPuzzle(const std::vector<engine::Ref<AIRoom>>& roomsWithActualNumber,
                            const std::vector<engine::Ref<AIRoom>>& lockedRooms,
                            const std::vector<engine::Ref<AIRoom>>& normalRooms);
    /// Four different digits, the first from 1 to 9.
    std::vector<int> GetNumbers();
    /// Fisher-Yates with `rng`, from the end.
    void Shuffle(std::vector<int>& list);
    void ClearAllBoardsNumbers();

    static void describe(engine::TypeInfo<LettersPuzzleManager>& t);

private:
    using Boards = std::vector<engine::Ref<LettersPuzzleBoard>>;
    void findBoards();
    /// Writes digit k on place k of board rndOrder[k]; a missing board or place is logged.
    void placeDigits(const Boards& chosen, const std::vector<int>& digits);
    void giveCode(const std::vector<int>& digits);

    RoomRandom rng;
};

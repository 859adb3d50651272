// The chalkboard code: four digits drawn at the school's start, one on each chosen classroom's board.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/keypad.hpp"
#include "game/world/room_random.hpp"

class AIRoom;

class LettersPuzzleManager : public engine::Behaviour {
public:
    /// The keypad that receives the code.
    engine::Ref<Keypad> keyPad;
    /// Seeded by the school's set-up, so a seed reproduces the code.
    RoomRandom rng;

    /// One digit on the board of each of the four rooms, in the rooms' order.
    void SetupPuzzle(std::vector<engine::Ref<AIRoom>> rooms);
    /// The real code on the first list's boards and decoy codes on the other two.
    void SetupDarozurPuzzle(std::vector<engine::Ref<AIRoom>> roomsWithActualNumber, std::vector<engine::Ref<AIRoom>> lockedRooms,
                            std::vector<engine::Ref<AIRoom>> normalRooms);

    static void describe(engine::TypeInfo<LettersPuzzleManager>& t) {
        t.field("keyPad", &LettersPuzzleManager::keyPad);
    }
};

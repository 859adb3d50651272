// A chalkboard: its room and the lit or dark look of the board and its digits.
#include "game/world/letters_puzzle_board.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/world/ai_room.hpp"

// The name is copied once. LettersPuzzleManager compares it with room names to find a room's
// board, so a later change of the room's name would not reach the board.
void LettersPuzzleBoard::onCreate() {
    if (const AIRoom* room = gameObject().getComponentInParent<AIRoom>()) roomName = room->roomName;
}

void LettersPuzzleBoard::ToggleChalkBoardVisibility(bool toggle) {
    const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    // Entry 0 of the shared board materials is the lit look, entry 1 the dark one.
    const std::size_t look = toggle ? 0 : 1;
    if (engine::MeshRenderer* board = chalkBoardMesh.get();
        board != nullptr && hub != nullptr && look < hub->chalkBoardMats.size()) {
        // Works on a copy of the list and hands the whole list back, so the first material is
        // kept. A shorter list is grown first so that slot 1 exists.
        auto materials = board->sharedMaterials;
        if (materials.size() < 2) materials.resize(2);
        materials[1] = hub->chalkBoardMats[look];
        board->setMaterials(std::move(materials));
    }
    // The digits are switched even when the board mesh or the game manager is missing.
    for (const engine::Ref<engine::MeshRenderer>& holder : holders)
        if (engine::MeshRenderer* place = holder.get()) place->setEnabled(toggle);
}

void LettersPuzzleBoard::describe(engine::TypeInfo<LettersPuzzleBoard>& t) {
    t.field("chalkBoardMesh", &LettersPuzzleBoard::chalkBoardMesh);
    t.field("roomName", &LettersPuzzleBoard::roomName);
    t.field("holders", &LettersPuzzleBoard::holders);
    t.method("ToggleChalkBoardVisibility", &LettersPuzzleBoard::ToggleChalkBoardVisibility);
}

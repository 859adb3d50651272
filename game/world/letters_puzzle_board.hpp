// A classroom chalkboard with four digit places, lit and shown with its room's light.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class MeshRenderer;
}

class LettersPuzzleBoard : public engine::Behaviour {
public:
    /// Its second material shows the board lit or dark.
    engine::Ref<engine::MeshRenderer> chalkBoardMesh;
    /// The room among the board's parents, set on creation.
    std::string roomName;
    /// The digit places, index = the digit's place in the code, left to right.
    std::vector<engine::Ref<engine::MeshRenderer>> holders;

    void onCreate() override;
    void ToggleChalkBoardVisibility(bool toggle);

    static void describe(engine::TypeInfo<LettersPuzzleBoard>& t);
};

// Switches a room's lights, curtains and windows for scripted scenes (reached by animation events).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"

class SceneController : public engine::Behaviour {
public:
    /// At least four: 0 to 2 the room lights, 3 the orange one.
    std::vector<engine::Ref<engine::GameObject>> sceneLight;
    /// At least two emissive materials: 0 the room lights', 1 the orange light's.
    std::vector<std::shared_ptr<engine::Material>> lightMat;
    std::vector<engine::Ref<engine::GameObject>> curtains;
    std::vector<engine::Ref<engine::GameObject>> windows;

    void TurnOffLight();
    void TurnOnLight();
    void TurnOnOrangeLight(int t);
    /// Hides every curtain, then shows curtain `i`; an `i` outside the list hides them all.
    void ChangeCurtain(int i);
    /// The same for the windows.
    void CloseWindows(int i);
    bool ConvertIntToBool(int i) const { return i > 0; }

    static void describe(engine::TypeInfo<SceneController>& t);
};

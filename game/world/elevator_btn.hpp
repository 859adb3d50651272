// The buttons of an elevator stop and the small pieces of elevator scenery: call panel, display board, close trigger.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"

namespace engine {
class Animation;
class AudioSource;
class Collider;
}  // namespace engine
class AIRoomManager;
class ElevatorControl;

/// What a button does; stored as a 32-bit integer.
enum class ElevatorFunction : int {
    Call = 0,
    Floor1 = 1,
    Floor2 = 2,
    Floor3 = 3,
    Floor4 = 4,
    Floor5 = 5,
    Floor6 = 6,
    GFloor = 7,
    BFloor = 8,
    OpenDoor = 9,
    CloseDoor = 10,
    SFloor = 11,
    NotWorking = 12,
};
NAREI_ENUM(ElevatorFunction, {"Call", 0}, {"Floor1", 1}, {"Floor2", 2}, {"Floor3", 3}, {"Floor4", 4}, {"Floor5", 5},
           {"Floor6", 6}, {"GFloor", 7}, {"BFloor", 8}, {"OpenDoor", 9}, {"CloseDoor", 10}, {"SFloor", 11},
           {"NotWorking", 12});

class ElevatorBtn : public engine::Behaviour {
public:
    /// The value of `lightActive` that marks a lit button.
    static constexpr float kLit = 5.0f;
    /// Seconds after a press before its light shows.
    static constexpr float kLightDelay = 0.2f;
    /// Seconds a refused or dead press glows; a call, Open or Close that moves the doors glows longer.
    static constexpr float kShortGlow = 0.3f;
    static constexpr float kLongGlow = 1.6f;

    /// The stop the button belongs to: a landing or the car's panel.
    engine::Ref<ElevatorControl> control;
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::GameObject> light;
    /// 0 idle, kLit lit.
    float lightActive = 0.0f;
    ElevatorFunction function = ElevatorFunction::Call;
    std::string buttonpressanimation = "button_press";
    /// The floor the button stands for; 0 for the others.
    int floorRef = 0;

    /// The press, by the message "UseObject" or called by characters.
    void UseObject();
    void DoElevatorControlFunction();
    void DeactivateBtn();
    void CloseLightButton();
    /// Seconds of scaled time.
    void DelayCloseLightButton(float time);
    bool IsFloorBtn() const;
    void RetryBtn(engine::Ref<engine::GameObject> levelLoaded);

    static void describe(engine::TypeInfo<ElevatorBtn>& t);

private:
    engine::Sequence playing();
    engine::Sequence retryBtn(engine::Ref<AIRoomManager> roomManager);
    /// Runs the function; true when the button stays lit.
    bool runFunction(ElevatorControl& stop, std::vector<int>& probe);
};

/// Marks the call panel of a landing.
class ElevatorCallPanel : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ElevatorCallPanel>& t);
};

/// The display board of a stop; the car's own displays are the car's.
class ElevatorLedPanel : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> arrow;
    std::shared_ptr<engine::Material> number;
    std::vector<engine::Ref<engine::GameObject>> arrow_obj;

    static void describe(engine::TypeInfo<ElevatorLedPanel>& t);
};

/// Closes a hidden elevator landing of the level again when the player walks in.
class ElevatorCloseTrigger : public engine::Behaviour {
public:
    /// Index of the level's hidden elevator landing.
    int point = 0;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<ElevatorCloseTrigger>& t);
};

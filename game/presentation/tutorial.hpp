// The start panel over a level: freezes the player until a start button hands the level to play.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

class PlayerController;
class DarozurController;
class ZEMT_GameManager;

class Tutorial : public engine::Behaviour {
public:
    engine::Ref<PlayerController> playerController;
    /// Instance 0 of the antagonist chooser when empty at the first frame.
    engine::Ref<DarozurController> darozur;
    engine::Ref<ZEMT_GameManager> gamemanager;
    engine::Ref<engine::GameObject> normalStartButton;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::GameObject> startIntroButton;
    engine::Ref<engine::GameObject> noIntroStart;
    engine::Ref<engine::GameObject> normalYangire;
    engine::Ref<engine::GameObject> hardYangire;
    std::vector<engine::Ref<engine::GameObject>> joystickImages;
    std::vector<engine::Ref<engine::GameObject>> keyboardMouseImages;
    /// False until 1.2 s after the panel opened.
    bool canStartGame = false;
    engine::Ref<engine::GameObject> fakeGround;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onApplicationFocus(bool focus) override;

    void StartGame();
    void StartFromIntro();
    void SetUnlimitedStamina();
    void DelayActivateButton();

    engine::Sequence stopController();

    static void describe(engine::TypeInfo<Tutorial>& t);

private:
    /// The start button DelayActivateButton selects for the difficulty in force.
    engine::GameObject* startChoice() const;
    void setControls(bool on);
};

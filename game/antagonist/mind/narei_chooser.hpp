// The level's roster of antagonist bodies: which one is live for the difficulty, and the services wired to it.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"

class SoundManager;
class PlayerController;
class Tutorial;
class RandomSpawner;
class CameraMotionController;
class GameData;

/// Bodies by index: 0 the sweet-difficulty one, 1 the normal one (live in the scene by default), 2 the
/// hostile one of Hard and of the extreme mode, 3 the sister, 4 the nightmare body.
class NareiChooser : public engine::Behaviour {
public:
    inline static engine::Ref<NareiChooser> instance;

    std::vector<engine::Ref<DarozurController>> nareis;
    /// The services that follow the live body.
    engine::Ref<SoundManager> soundScript;
    engine::Ref<PlayerController> playerScript;
    engine::Ref<Tutorial> tutorialScript;
    engine::Ref<RandomSpawner> randomSpawnScript;
    engine::Ref<CameraMotionController> motionController;
    /// The scene's own game data, used when the level was started without the menu.
    engine::Ref<GameData> passiveData;

    void onCreate() override;
    void onFirstFrame() override;

    void SwitchDarozurNarei();
    void SwitchYangireNarei();
    void SwitchToNightmareNarei();
    /// Hides body 0, shows body 1 and makes it the antagonist of the level.
    void SwitchToNormalNarei();
    void InActiveNarei();
    /// Extreme mode: 1 hands the active role to body 2, any other value to body 3.
    void SwitchToYanigireNumber(int num);
    void CompleteSwitchToUlmira();
    void EnbaleExtremeYangireNumber();
    void ActivateUlmiraAfterSeconds();

    static void describe(engine::TypeInfo<NareiChooser>& t);

private:
    /// One bit per body index whose absence this roster has logged.
    unsigned missingBodiesSaid_ = 0;
    /// A scene without some body says so once per body; the operations then leave that body alone.
    void sayMissingBody(int index);
    /// Body `index`, or null when the scene holds none there.
    DarozurController* body(int index) const;
    void setBodyActive(int index, bool on);
    /// Shows body `index` in place of body 1 and wires it; nothing when the scene lacks it.
    void switchFromNormal(int index);
    /// Points the services that follow her at body `index`.
    void wire(int index);
    /// Points the camera rig's two head attachments at the body.
    void attachCamera(const DarozurController& body);
};

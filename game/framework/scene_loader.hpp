// The loader scene's component: shows the level's texts and loads the level named by "LevelToLoad".
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/scene_info.hpp"
#include "game/framework/scene_tool.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/tips_manager.hpp"

/// Either lets the level replace the loader as soon as loading allows, or (SwitchManually) holds it
/// at 90 percent until any key, mouse button or touch button is held and the fade has covered the screen.
class SceneLoader : public engine::Behaviour {
public:
    std::vector<SceneInfo> sceneInfos;
    /// Full-screen fade before a held level is shown; may be absent.
    engine::Ref<FadePanelControl> fadeController;
    /// Loading tips; may be absent.
    engine::Ref<TipsManager> tipsManager;
    /// Carries the Spinner; its parent object is the busy indicator.
    engine::Ref<engine::GameObject> SpinnerGO;
    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Text> sceneDescription;
    engine::Ref<engine::Image> backgroundImg;
    /// The prompt that asks for any key.
    engine::Ref<engine::GameObject> manuallySwitchText;
    bool SwitchManually = false;
    ThreadPriority threadPriority = ThreadPriority::High;
    /// Seconds of game time before loading starts.
    int timeBeforeLoad = 0;

    void onFirstFrame() override;

    /// Shows the level's name, description and background, then starts LoadScene.
    void LoadLevelAsync(std::string scene);
    /// The loading sequence, started by LoadLevelAsync under the name "LoadScene".
    engine::Sequence LoadScene(std::string scene, int timeWait);

    static void describe(engine::TypeInfo<SceneLoader>& t);

private:
    engine::GameObject* busyIndicator() const;
};

/*
 * Reads the level name from the preferences on the first frame, fills the loader's texts and image
 * from the matching scene info, and starts a sequence that waits and then loads. The load itself
 * runs in SceneTool, whose static LoadingDone tells this code that a held level is ready. In the
 * held mode the sequence swaps the busy indicator for the prompt, waits for input and then for the
 * fade, and finally releases the level.
 */
#include "game/framework/scene_loader.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/platform/preferences.hpp"
#include "game/presentation/spinner.hpp"

using Orvanthe::Scene::SceneTool;

namespace {

constexpr std::string_view kLevelToLoad = "LevelToLoad";

/// Any key or mouse button, or a finger on any button of the touch rig.
bool anyInputHeld() {
    if (engine::Input::anyKey()) return true;
    for (std::string_view button : engine::TouchControls::kButtonNames) {
        if (engine::TouchControls::getButton(button)) return true;
    }
    return false;
}

void setObjectActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->setActive(active);
}

engine::GameObject* objectOf(engine::Component* component) {
    return component != nullptr ? &component->gameObject() : nullptr;
}

}  // namespace

// The loader's UI references are looked up null-safe: a missing widget must not keep the level from loading.

engine::GameObject* SceneLoader::busyIndicator() const {
    // A spinner at the top of the hierarchy has no parent, so the spinner object itself is then
    // shown and hidden.
    engine::GameObject* spinner = SpinnerGO.get();
    if (spinner == nullptr) return nullptr;
    engine::Transform* parent = spinner->transform().parent();
    return parent != nullptr ? &parent->gameObject() : spinner;
}

void SceneLoader::onFirstFrame() {
    // The wait in LoadScene counts game time, so a pause carried over from the previous scene
    // would keep it from ending.
    engine::Time::setTimeScale(1.0f);
    setObjectActive(busyIndicator(), true);
    setObjectActive(manuallySwitchText.get(), false);
    if (TipsManager* tips = tipsManager.get()) setObjectActive(objectOf(tips->TipsText.get()), true);
    SceneTool::threadPriority = threadPriority;

    if (engine::Preferences::hasKey(kLevelToLoad)) {
        LoadLevelAsync(engine::Preferences::getString(kLevelToLoad));
        return;
    }
    // Nothing loads without the key: the spinner stops and the loader stays where it is.
    if (engine::GameObject* spinner = SpinnerGO.get()) {
        if (Spinner* widget = spinner->getComponent<Spinner>()) widget->isSpinning = false;
    }
    engine::log::error("Loading Error: There is no scene to load!");
}

void SceneLoader::LoadLevelAsync(std::string scene) {
    if (engine::Text* name = sceneName.get()) name->setText(scene);

    const SceneInfo* info = nullptr;
    int matches = 0;
    for (const SceneInfo& candidate : sceneInfos) {
        if (candidate.SceneName != scene) continue;
        if (info == nullptr) info = &candidate;
        ++matches;
    }
    // Scene names are meant to be unique; a duplicate is reported and the first entry is shown.
    if (matches > 1) {
        engine::log::error("Loading Error: " + std::to_string(matches) + " scene infos are named \"" + scene +
                           "\"; showing the first.");
    }
    if (engine::Text* description = sceneDescription.get()) {
        // A level without a scene info still loads: its description is emptied and the background
        // keeps its sprite.
        description->setText(info != nullptr ? info->SceneDescription : std::string());
    }
    if (info != nullptr) {
        if (engine::Image* background = backgroundImg.get()) background->sprite = info->Background;
    }

    // The name is moved out here, so this has to stay the last use of scene.
    startSequence("LoadScene", LoadScene(std::move(scene), timeBeforeLoad));
}

engine::Sequence SceneLoader::LoadScene(std::string scene, int timeWait) {
    co_await engine::seconds(static_cast<float>(timeWait));

    if (!SwitchManually) {
        // The switching load releases itself at 90 percent, so this sequence has nothing left to
        // do.
        startSequence("LoadSceneAsyncSwitch", SceneTool::LoadSceneAsyncSwitch(std::move(scene)));
        co_return;
    }

    // LoadingDone is static and can still be true from an earlier held load; the load is started
    // before the wait because run clears it.
    startSequence("LoadSceneAsync", SceneTool::LoadSceneAsync(std::move(scene)));
    co_await engine::until([] { return SceneTool::LoadingDone; });

    setObjectActive(busyIndicator(), false);
    setObjectActive(manuallySwitchText.get(), true);
    if (TipsManager* tips = tipsManager.get()) setObjectActive(objectOf(tips->TipsText.get()), false);

    // A key already held when the prompt appears passes at once.
    if (!anyInputHeld()) co_await engine::until(anyInputHeld);

    if (FadePanelControl* fade = fadeController.get()) {
        fade->FadeInPanel();
        // The wait holds a Ref and looks the panel up again at each test, so a panel that
        // disappears ends the wait.
        engine::Ref<FadePanelControl> panel(fade);
        if (fade->isFading()) {
            co_await engine::whileTrue([panel] {
                FadePanelControl* f = panel.get();
                return f != nullptr && f->isFading();
            });
        }
    }

    SceneTool::AllowSceneActivation();
}

void SceneLoader::describe(engine::TypeInfo<SceneLoader>& t) {
    t.field("sceneInfos", &SceneLoader::sceneInfos);
    t.field("fadeController", &SceneLoader::fadeController);
    t.field("tipsManager", &SceneLoader::tipsManager);
    t.field("SpinnerGO", &SceneLoader::SpinnerGO);
    t.field("sceneName", &SceneLoader::sceneName);
    t.field("sceneDescription", &SceneLoader::sceneDescription);
    t.field("backgroundImg", &SceneLoader::backgroundImg);
    t.field("manuallySwitchText", &SceneLoader::manuallySwitchText);
    t.field("SwitchManually", &SceneLoader::SwitchManually);
    t.field("threadPriority", &SceneLoader::threadPriority);
    t.field("timeBeforeLoad", &SceneLoader::timeBeforeLoad);
    t.method("LoadLevelAsync", &SceneLoader::LoadLevelAsync);
}

// The main menu: its panels, the difficulty and challenge choice and the menu music.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "game/presentation/language_menu.hpp"
#include "game/presentation/lowest_quality_settings.hpp"

/// Every play action shows the loading page and loads build index 1, the loader scene; the choice
/// travels in GameData.
class MainMenuManager : public engine::Behaviour {
public:
    inline static engine::Ref<MainMenuManager> instance;

    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> loadingPage;
    engine::Ref<engine::GameObject> diffPage;
    engine::Ref<engine::GameObject> settingsPage;
    engine::Ref<engine::GameObject> endingPage;
    engine::Ref<engine::GameObject> popupPage;
    engine::Ref<engine::Text> popupText;
    /// [0] the title camera, [1] the difficulty-page camera.
    std::vector<engine::Ref<engine::GameObject>> cameras;
    /// The model behind the difficulty page per mode.
    std::vector<engine::Ref<engine::Animator>> characters;
    /// 0 Easy, 1 Normal, 2 Hard, 3 Rovedov, 4 Nightmare.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    /// Knife placements of the Easy and Normal model.
    std::vector<engine::Ref<engine::GameObject>> knifePos;
    /// Ambient light per toggle index.
    std::vector<engine::Color> colors;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::AudioSource> audioS;
    std::shared_ptr<engine::AudioClip> normalAudio;
    std::shared_ptr<engine::AudioClip> nightmareAudio;
    engine::Ref<LanguageMenu> languages;
    engine::Ref<LowestQualitySettings> qualitySettings;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> creditCloseButton;
    engine::Ref<engine::Button> popupBtn;
    engine::Ref<engine::VideoPlayer> endingPlayer;
    engine::Ref<engine::RawImage> videoImage;
    std::shared_ptr<engine::VideoClip> nextClip;
    /// Scene name a new game started from this menu hands to the loader as "LevelToLoad".
    std::string newGameLevel = "TestLevel";

    void onCreate() override;
    void onFirstFrame() override;

    void StartGame();
    void PlayGame();
    /// "EASY", "NORMAL", "HARD" choose the challenge; any other text changes nothing. Then plays.
    void StartChallengeGame(std::string challenge);
    /// "EASY", "NORMAL", "HARD" choose difficulty and challenge together; then plays.
    void ChooseDifficulty(std::string challenge);
    void OpenDiffPage();
    void CloseModesPage();
    /// Presents GameData's difficulty: model, animation, light, label, music and play button.
    void SwitchDifficulty();
    void OnValueChange(bool isToggle);
    /// Shows the main panel of the menu.
    void OpenMainPanel();
    void CloseMainPanel();
    void ReselectPlayButton();
    void SelectCreditCloseButton();
    void OpenSettingsPage();
    void OpenEndingPage();
    void OpenPopupText(std::string popupTxt);
    void OpenURL(std::string url);
    void ExitGame();
    void OpenCredits();
    void PlayNextVideo();
    void StopLoadingScreen();
    /// Stored settings-page level (0 best .. 3 lowest) to the engine's quality level.
    void SetInitialGraphicSettings(int level);

    engine::Sequence PlayVideo();

    static void describe(engine::TypeInfo<MainMenuManager>& t);

private:
    void loadLoader();
    void setToggleDifficulty(int index);
};

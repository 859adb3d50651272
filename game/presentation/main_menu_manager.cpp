/*
 * Drives the main menu: it starts new games, previews difficulties, switches pages on and off and
 * plays the ending video. The difficulty lives in GameData, not here: the toggles write it and
 * SwitchDifficulty reads it back to dress the page, so the write has to come first. Starting a
 * game runs through loadLoader, which leaves its instructions in the preferences before the scene
 * changes. Empty scene references are skipped.
 */
#include "game/presentation/main_menu_manager.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/framework/game_data.hpp"

namespace {

constexpr int kLoaderBuildIndex = 1;

void setMenuObjectActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

// Null stands for both a list that is too short and an empty slot, so callers need one check.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void setActiveAt(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i, bool on) {
    if (engine::GameObject* o = at(list, i)) o->setActive(on);
}

void selectButton(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.get()) b->select();
}

/// One row of the difficulty page's presentation.
struct DifficultyLook {
    // Index into characters; that model is shown and the others are hidden.
    int model;
    const char* trigger;
    int knife;  // -1: knives unchanged
    int color;
    int label;
    bool nightmareMusic;
    float pitch;
    bool playable;
};

}  // namespace

// Set at creation, because LanguageMenu looks the instance up in its own first frame to open the
// main panel.
void MainMenuManager::onCreate() { instance = this; }

void MainMenuManager::onFirstFrame() {
    engine::Time::setTimeScale(1.0f);
    // Vertical sync is off so that the target of 60 frames sets the pace.
    engine::Application::setVSyncCount(0);
    engine::Application::setTargetFrameRate(60);
    engine::AudioListener::setVolume(engine::Preferences::getFloat("MasterVolume", 1.0f));
    if (engine::GameObject* loading = loadingPage.get(); loading != nullptr && loading->activeSelf()) {
        engine::log::info("loading page stop");
        // Called by its name, which describe registers. A page that is already hidden starts no
        // timer.
        callLater("StopLoadingScreen", 2.0f);
    }
    SetInitialGraphicSettings(engine::Preferences::getInt("QualitySettings", 0));
}

void MainMenuManager::StopLoadingScreen() {
    engine::log::info("loading stopped screen");
    setMenuObjectActive(loadingPage, false);
}

// The stored setting and the renderer's levels run in opposite directions: 0 becomes 3, 1 becomes
// 2, and 2 and 3 both become 1. Another value leaves the renderer's level alone. The scene is
// dressed afterwards in either case; if the quality component has not had its first frame yet,
// that frame collects the lights and applies the level again.
void MainMenuManager::SetInitialGraphicSettings(int level) {
    switch (level) {
        case 0: engine::QualitySettings::setQualityLevel(3); break;
        case 1: engine::QualitySettings::setQualityLevel(2); break;
        case 2:
        case 3: engine::QualitySettings::setQualityLevel(1); break;
        default: break;
    }
    if (LowestQualitySettings* quality = qualitySettings.get()) quality->ResetGraphicSettings();
}

// A new game from this menu hands the loader a level and clears any pending restore, so the loader
// never restores an old save nor stops for want of a level.
void MainMenuManager::loadLoader() {
    setMenuObjectActive(loadingPage, true);
    engine::Preferences::setInt("LoadGame", 0);
    engine::Preferences::setString("LevelToLoad", newGameLevel);
    engine::SceneManager::loadScene(kLoaderBuildIndex);
}

void MainMenuManager::StartGame() { loadLoader(); }
void MainMenuManager::PlayGame() { loadLoader(); }

// The match is exact, so "Easy" or an unknown word changes nothing and the game starts with the
// challenge chosen before. It also starts without a GameData.
void MainMenuManager::StartChallengeGame(std::string challenge) {
    if (GameData* data = GameData::instance.get()) {
        if (challenge == "EASY") data->challengeChosen = ChallengeChosen::Easy;
        else if (challenge == "NORMAL") data->challengeChosen = ChallengeChosen::Normal;
        else if (challenge == "HARD") data->challengeChosen = ChallengeChosen::Hard;
    }
    PlayGame();
}

// Sets two scales from one word: "EASY" gives Easy on both, "NORMAL" difficulty Easy with
// challenge Normal, "HARD" difficulty Normal with challenge Hard. An unknown word keeps both and
// still starts the game.
void MainMenuManager::ChooseDifficulty(std::string challenge) {
    if (GameData* data = GameData::instance.get()) {
        if (challenge == "EASY") {
            data->difficultyChosen = DifficultyChosen::Easy;
            data->challengeChosen = ChallengeChosen::Easy;
        } else if (challenge == "NORMAL") {
            data->difficultyChosen = DifficultyChosen::Easy;
            data->challengeChosen = ChallengeChosen::Normal;
        } else if (challenge == "HARD") {
            data->difficultyChosen = DifficultyChosen::Normal;
            data->challengeChosen = ChallengeChosen::Hard;
        }
    }
    PlayGame();
}

void MainMenuManager::OpenDiffPage() {
    setActiveAt(cameras, 0, false);
    setActiveAt(cameras, 1, true);
    // Stored before SwitchDifficulty, which reads it. Toggle 1 below stands for the same
    // difficulty in setToggleDifficulty, so page and toggles agree.
    if (GameData* data = GameData::instance.get()) data->difficultyChosen = DifficultyChosen::Normal;
    SwitchDifficulty();
    setMenuObjectActive(diffPage, true);
    if (engine::Toggle* normal = at(toggles, 1)) {
        normal->setIsOn(true);
        normal->select();
    }
}

void MainMenuManager::CloseModesPage() {
    setActiveAt(cameras, 0, true);
    setActiveAt(cameras, 1, false);
    setMenuObjectActive(diffPage, false);
    // Undoes the preview: Nightmare, for example, leaves its own music, pitch 1.1 and colors[4]
    // behind. colors[1] is the light of the Normal look. The chosen difficulty stays in GameData.
    if (engine::AudioSource* audio = audioS.get()) {
        audio->clip = normalAudio;
        audio->setPitch(1.0f);
        audio->play();
    }
    if (colors.size() > 1) engine::RenderSettings::setAmbientLight(colors[1]);
}

void MainMenuManager::setToggleDifficulty(int index) {
    // The order must match the toggles on the page: toggle 3 means Rovedov. An index beyond the
    // table leaves the difficulty as it was.
    static constexpr DifficultyChosen kByToggle[] = {DifficultyChosen::Easy, DifficultyChosen::Normal,
                                                     DifficultyChosen::Hard, DifficultyChosen::Rovedov,
                                                     DifficultyChosen::Nightmare};
    static_assert(std::size(kByToggle) == 5);
    if (index < 0 || index >= static_cast<int>(std::size(kByToggle))) return;
    if (GameData* data = GameData::instance.get()) data->difficultyChosen = kByToggle[index];
}

// The argument does not say which toggle changed, so all are scanned for those that are on. If 1
// and 3 are on together, Normal is applied first and Rovedov last, so the highest position wins;
// with none on, nothing changes.
void MainMenuManager::OnValueChange(bool) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        engine::Toggle* toggle = toggles[i].get();
        if (toggle == nullptr || !toggle->isOn()) continue;
        setToggleDifficulty(static_cast<int>(i));
        SwitchDifficulty();
    }
}

void MainMenuManager::SwitchDifficulty() {
    GameData* data = GameData::instance.get();
    if (data == nullptr) return;
    DifficultyLook look{};
    // Hard, for instance, shows characters[1], leaves the knives alone, lights with colors[2] and
    // plays the normal track at pitch 1.44.
    switch (data->difficultyChosen) {
        case DifficultyChosen::Easy: look = {0, "Easymode", 0, 0, 0, false, 0.98f, true}; break;
        case DifficultyChosen::Normal: look = {0, "Normalmode", 1, 1, 0, false, 1.0f, true}; break;
        case DifficultyChosen::Hard: look = {1, "Hardmode", -1, 2, 0, false, 1.44f, true}; break;
        case DifficultyChosen::Rovedov: look = {2, "Practicemode", -1, 3, 0, false, 0.9f, true}; break;
        case DifficultyChosen::Nightmare: look = {3, "Nightmaremode", -1, 4, 1, true, 1.1f, false}; break;
        // These two have no row; the page keeps the look it had.
        case DifficultyChosen::Halloween:
        case DifficultyChosen::DebugMode: return;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (engine::Animator* model = characters[i].get()) {
            model->gameObject().setActive(static_cast<int>(i) == look.model);
            model->setTrigger(look.trigger);
        }
    }
    if (look.knife >= 0) {
        // Only the first two entries take part: Easy shows knifePos[0] and hides knifePos[1],
        // Normal the reverse.
        for (std::size_t i = 0; i < knifePos.size() && i < 2; ++i) setMenuObjectActive(knifePos[i], static_cast<int>(i) == look.knife);
    }
    // Nightmare needs a fifth colour; with a shorter list the ambient light stays as it is.
    if (static_cast<std::size_t>(look.color) < colors.size()) {
        engine::RenderSettings::setAmbientLight(colors[static_cast<std::size_t>(look.color)]);
    }
    if (engine::Text* label = playText.get()) {
        if (LanguageMenu* menu = languages.get()) label->setText(menu->GetMessagesAtIndex(look.label));
    }
    if (engine::AudioSource* audio = audioS.get()) {
        const std::shared_ptr<engine::AudioClip>& music = look.nightmareMusic ? nightmareAudio : normalAudio;
        // Going from Easy to Normal keeps the same track, so it plays on and only the pitch moves,
        // from 0.98 to 1.0.
        if (audio->clip != music) {
            audio->clip = music;
            audio->play();
        }
        audio->setPitch(look.pitch);
    }
    if (engine::Button* play = playBtn.get()) play->setInteractable(look.playable);
}

void MainMenuManager::OpenMainPanel() {
    setMenuObjectActive(mainPanel, true);
    // Selected after the panel is shown, so that the button is on an active page.
    selectButton(playButton);
}

void MainMenuManager::CloseMainPanel() { setMenuObjectActive(mainPanel, false); }
void MainMenuManager::ReselectPlayButton() { selectButton(playButton); }
void MainMenuManager::SelectCreditCloseButton() { selectButton(creditCloseButton); }
void MainMenuManager::OpenSettingsPage() { setMenuObjectActive(settingsPage, true); }
void MainMenuManager::OpenEndingPage() { setMenuObjectActive(endingPage, true); }

void MainMenuManager::OpenPopupText(std::string popupTxt) {
    if (engine::Text* text = popupText.get()) text->setText(std::move(popupTxt));
    setMenuObjectActive(popupPage, true);
    selectButton(popupBtn);
}

void MainMenuManager::OpenURL(std::string url) { engine::Application::openURL(url); }
void MainMenuManager::ExitGame() { engine::Application::quit(); }
void MainMenuManager::OpenCredits() {}

void MainMenuManager::PlayNextVideo() {
    engine::VideoPlayer* player = endingPlayer.get();
    // PlayVideo assigns nextClip to the player at its start, so a repeated call for the same clip
    // ends here instead of starting another sequence.
    if (player == nullptr || player->clip == nextClip) return;
    startSequence("PlayVideo");
}

// The player is fetched anew after each wait, since it may be gone by then and a pointer kept
// across co_await could dangle.
engine::Sequence MainMenuManager::PlayVideo() {
    engine::VideoPlayer* player = endingPlayer.get();
    if (player == nullptr) co_return;
    player->clip = nextClip;
    player->isLooping = true;
    player->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    // One track, number 0, is routed to the AudioSource on the player's own object.
    player->setControlledAudioTrackCount(1);
    player->enableAudioTrack(0, true);
    player->setTargetAudioSource(0, player->gameObject().getComponent<engine::AudioSource>());
    player->prepare();
    co_await engine::until([this] {
        // A player that disappears also ends the wait; otherwise the sequence would wait for ever.
        engine::VideoPlayer* p = endingPlayer.get();
        return p == nullptr || p->isPrepared();
    });
    player = endingPlayer.get();
    if (player == nullptr) co_return;
    player->play();
    if (engine::RawImage* image = videoImage.get()) image->texture = engine::Texture2D::placeholder(player->texture());
    while (true) {
        player = endingPlayer.get();
        if (player == nullptr || !player->isPlaying()) co_return;
        // Repeats the part from 3 to 50 seconds. The check runs about once a second, so a position
        // of 49.5 passes and the jump comes near 50.5. A stopped player ends the sequence above.
        if (player->time() >= 50.0) player->setTime(3.0);
        co_await engine::seconds(1.0f);
        player = endingPlayer.get();
        if (player == nullptr) co_return;
        engine::log::info("video time line : " + std::to_string(player->time()));
    }
}

// callLater and startSequence use names registered here, so an entry renamed here must be renamed
// at the call too. PlayVideo is registered as a sequence, not a method, to match startSequence.
void MainMenuManager::describe(engine::TypeInfo<MainMenuManager>& t) {
    t.field("mainPanel", &MainMenuManager::mainPanel);
    t.field("loadingPage", &MainMenuManager::loadingPage);
    t.field("diffPage", &MainMenuManager::diffPage);
    t.field("settingsPage", &MainMenuManager::settingsPage);
    t.field("endingPage", &MainMenuManager::endingPage);
    t.field("popupPage", &MainMenuManager::popupPage);
    t.field("popupText", &MainMenuManager::popupText);
    t.field("cameras", &MainMenuManager::cameras);
    t.field("characters", &MainMenuManager::characters);
    t.field("toggles", &MainMenuManager::toggles);
    t.field("knifePos", &MainMenuManager::knifePos);
    t.field("colors", &MainMenuManager::colors);
    t.field("playBtn", &MainMenuManager::playBtn);
    t.field("playText", &MainMenuManager::playText);
    t.field("audioS", &MainMenuManager::audioS);
    t.field("normalAudio", &MainMenuManager::normalAudio);
    t.field("nightmareAudio", &MainMenuManager::nightmareAudio);
    t.field("languages", &MainMenuManager::languages);
    t.field("qualitySettings", &MainMenuManager::qualitySettings);
    t.field("playButton", &MainMenuManager::playButton);
    t.field("creditCloseButton", &MainMenuManager::creditCloseButton);
    t.field("popupBtn", &MainMenuManager::popupBtn);
    t.field("endingPlayer", &MainMenuManager::endingPlayer);
    t.field("videoImage", &MainMenuManager::videoImage);
    t.field("nextClip", &MainMenuManager::nextClip);
    t.field("newGameLevel", &MainMenuManager::newGameLevel);
    t.method("StartGame", &MainMenuManager::StartGame);
    t.method("PlayGame", &MainMenuManager::PlayGame);
    t.method("StartChallengeGame", &MainMenuManager::StartChallengeGame);
    t.method("ChooseDifficulty", &MainMenuManager::ChooseDifficulty);
    t.method("OpenDiffPage", &MainMenuManager::OpenDiffPage);
    t.method("CloseModesPage", &MainMenuManager::CloseModesPage);
    t.method("SwitchDifficulty", &MainMenuManager::SwitchDifficulty);
    t.method("OnValueChange", &MainMenuManager::OnValueChange);
    t.method("OpenMainPanel", &MainMenuManager::OpenMainPanel);
    t.method("CloseMainPanel", &MainMenuManager::CloseMainPanel);
    t.method("ReselectPlayButton", &MainMenuManager::ReselectPlayButton);
    t.method("SelectCreditCloseButton", &MainMenuManager::SelectCreditCloseButton);
    t.method("OpenSettingsPage", &MainMenuManager::OpenSettingsPage);
    t.method("OpenEndingPage", &MainMenuManager::OpenEndingPage);
    t.method("OpenPopupText", &MainMenuManager::OpenPopupText);
    t.method("OpenURL", &MainMenuManager::OpenURL);
    t.method("ExitGame", &MainMenuManager::ExitGame);
    t.method("OpenCredits", &MainMenuManager::OpenCredits);
    t.method("PlayNextVideo", &MainMenuManager::PlayNextVideo);
    t.method("StopLoadingScreen", &MainMenuManager::StopLoadingScreen);
    t.method("SetInitialGraphicSettings", &MainMenuManager::SetInitialGraphicSettings);
    t.sequence("PlayVideo", &MainMenuManager::PlayVideo);
}

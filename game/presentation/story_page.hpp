// The main menu's ending gallery: a reel per ending video, played full screen with subtitles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/video/data_bundle.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "game/presentation/language_menu.hpp"
#include "game/presentation/reel_button.hpp"
#include "game/presentation/video_subtitles_manager.hpp"

/// A locked reel, a missing bundle or clip, or a clip that never gets ready all end in the menu
/// popup with the reel's text from the gallery table.
class StoryPage : public engine::Behaviour {
public:
    /// Seconds of real time a chosen clip may take to get ready before the popup replaces it.
    static constexpr float kPrepareTimeout = 5.0f;

    /// A reel's index here is its index in the gallery's text table.
    std::vector<engine::Ref<ReelButton>> reelButtons;
    engine::Ref<LanguageMenu> languages;
    engine::Ref<engine::VideoPlayer> endingPlayer;
    engine::Ref<engine::RawImage> videoImage;
    /// The full-screen video screen; the subtitle manager's object lies inside it.
    engine::Ref<engine::GameObject> primaryPlayer;
    engine::Ref<engine::GameObject> storyPageLoader;
    engine::Ref<VideoSubtitlesManager> videoSubtitleManager;
    engine::Ref<engine::Button> skipButton;
    std::shared_ptr<engine::Sprite> noiseSprite;

    void onEnable() override;
    void onFirstFrame() override;

    void PlayVideo(int index);
    /// Leaves the video: screen hidden, player stopped, menu music back.
    void SkipEnding();
    void ReselectReelButton();
    void SetupEndings();

    engine::Sequence setupEndings();
    engine::Sequence playVideoSequence(std::string videoName, int subtitleIndex, std::string fallbackText);
    engine::Sequence playingVideo(std::shared_ptr<engine::VideoClip> clip, std::string fallbackText);

    /// The bundle the last video came from.
    const std::shared_ptr<engine::DataBundle>& currentBundle() const { return assetbundle; }

    static void describe(engine::TypeInfo<StoryPage>& t);

private:
    void showPopup(const std::string& text);
    static void setShown(engine::Ref<engine::GameObject>& object, bool shown);

    std::shared_ptr<engine::DataBundle> assetbundle;
    int currentVideoSubtitleIndexChosen = 0;
    bool skippedEnding = false;
};

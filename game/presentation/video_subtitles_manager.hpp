// Subtitles of the ending and intro videos, timed by the clip's subtitle script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text.hpp"

class LanguageManagerGame;
class LanguageMenu;

/// A script is "wait;line;wait;line..." (waits in seconds from the previous line, line indices into
/// the language's video subtitles); a trailing wait is ignored. The last line stays up until the
/// script is stopped or the manager's object is hidden with the video screen.
class VideoSubtitlesManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> subtitleText;
    /// One timing script per video.
    std::vector<std::string> scripts;
    engine::Ref<LanguageManagerGame> languages;
    engine::Ref<LanguageMenu> languagesMenu;
    std::string currentScript;
    /// Which script runs next; set by the gallery and the hub before the video screen is shown.
    int currentScriptIndex = 0;
    /// Lines from the menu's tables, else from the level's.
    bool isInMenu = true;

    void onEnable() override;
    void onDisable() override;

    void StartSubtitleScripts();
    void StopSubtitleScripts();

    engine::Sequence startSubtitleScripts();

    /// One step of a script: the wait before the line and the line's index.
    struct Cue {
        float wait = 0.0f;
        int line = 0;
    };
    /// The cues of a script; false (cues so far kept) at the first field that is not a number.
    static bool parseScript(std::string_view script, std::vector<Cue>& cues, std::string& error);

    static void describe(engine::TypeInfo<VideoSubtitlesManager>& t);

private:
    std::string lineAt(int index);
    void setText(std::string value);
};

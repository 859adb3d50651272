/*
 * Shows a video's subtitles line by line on a timer. Enabling the object copies the script at
 * currentScriptIndex into currentScript and starts a sequence that parses it into cues, waits out
 * each cue and writes its line to subtitleText. The words come from the menu's or the level's
 * language object, depending on isInMenu. The index is read when the script starts, so it has to
 * be set before the object is enabled.
 */
#include "game/presentation/video_subtitles_manager.hpp"

#include <charconv>
#include <cstddef>
#include <system_error>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/language_menu.hpp"

namespace {

// The fields are views into `text`, which must outlive them. Empty fields are kept: "2;" gives "2"
// and "", and an empty text gives one empty field.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

template <class N>
bool parseNumber(std::string_view field, N& value) {
    const char* first = field.data();
    const char* last = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole field has to be consumed, so "1.5s" fails although from_chars reads 1.5 from it; a
    // leading space or plus sign fails too.
    return ec == std::errc() && ptr == last;
}

}  // namespace

bool VideoSubtitlesManager::parseScript(std::string_view script, std::vector<Cue>& cues, std::string& error) {
    cues.clear();
    if (script.empty()) return true;
    const std::vector<std::string_view> fields = splitFields(script);
    // Lines sit at odd positions; a trailing wait without its line is dropped.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        Cue cue;
        if (!parseNumber(fields[i], cue.wait) || cue.wait < 0.0f) {
            error = "field " + std::to_string(i) + " \"" + std::string(fields[i]) + "\" is not a wait in seconds";
            return false;
        }
        if (!parseNumber(fields[i + 1], cue.line)) {
            error = "field " + std::to_string(i + 1) + " \"" + std::string(fields[i + 1]) + "\" is not a line index";
            return false;
        }
        cues.push_back(cue);
    }
    return true;
}

// Stopping comes first: it ends a sequence still running from an earlier start, and it clears
// currentScript, which would wipe a script loaded before it.
void VideoSubtitlesManager::onEnable() {
    StopSubtitleScripts();
    StartSubtitleScripts();
}

void VideoSubtitlesManager::onDisable() {
    // The screen went away with the video: its last line must not linger.
    setText({});
}

void VideoSubtitlesManager::StartSubtitleScripts() {
    if (currentScriptIndex < 0 || static_cast<std::size_t>(currentScriptIndex) >= scripts.size()) {
        engine::log::warning("VideoSubtitlesManager: no subtitle script " + std::to_string(currentScriptIndex) + " (" +
                             std::to_string(scripts.size()) + " scripts); the video runs without subtitles");
        // The sequence still starts after a bad index; an empty script parses to no cues, so it
        // merely blanks the text.
        currentScript.clear();
    } else {
        currentScript = scripts[static_cast<std::size_t>(currentScriptIndex)];
    }
    // The name has to match the one describe registers the sequence under.
    startSequence("startSubtitleScripts");
}

void VideoSubtitlesManager::StopSubtitleScripts() {
    currentScript.clear();
    stopSequence("startSubtitleScripts");
    setText({});
}

engine::Sequence VideoSubtitlesManager::startSubtitleScripts() {
    std::vector<Cue> cues;
    std::string error;
    if (!parseScript(currentScript, cues, error)) {
        engine::log::error("VideoSubtitlesManager: subtitle script " + std::to_string(currentScriptIndex) + ": " + error +
                           "; the lines after it are not shown");
    }
    setText({});
    for (const Cue& cue : cues) {
        // Waits add up from line to line, so a delay in one cue shifts all the later ones.
        co_await engine::seconds(cue.wait);
        setText(lineAt(cue.line));
    }
    // The last line stays until the video screen closes (onDisable) or the script is stopped.
}

// There is no fallback from one language source to the other. A missing source gives an empty
// string, which blanks the previous line while the timing runs on.
std::string VideoSubtitlesManager::lineAt(int index) {
    if (isInMenu) {
        if (LanguageMenu* menu = languagesMenu.get()) return menu->GetVideoSubtitleAtIndex(index);
        engine::log::warning("VideoSubtitlesManager: no languagesMenu for subtitle line " + std::to_string(index));
        return {};
    }
    if (LanguageManagerGame* game = languages.get()) return game->GetVideoSubtitleAtIndex(index);
    engine::log::warning("VideoSubtitlesManager: no languages for subtitle line " + std::to_string(index));
    return {};
}

void VideoSubtitlesManager::setText(std::string value) {
    if (engine::Text* text = subtitleText.get()) text->text = std::move(value);
}

void VideoSubtitlesManager::describe(engine::TypeInfo<VideoSubtitlesManager>& t) {
    t.field("subtitleText", &VideoSubtitlesManager::subtitleText);
    t.field("scripts", &VideoSubtitlesManager::scripts);
    t.field("languages", &VideoSubtitlesManager::languages);
    t.field("languagesMenu", &VideoSubtitlesManager::languagesMenu);
    t.field("currentScript", &VideoSubtitlesManager::currentScript);
    t.field("currentScriptIndex", &VideoSubtitlesManager::currentScriptIndex);
    t.field("isInMenu", &VideoSubtitlesManager::isInMenu);
    t.method("StartSubtitleScripts", &VideoSubtitlesManager::StartSubtitleScripts);
    t.method("StopSubtitleScripts", &VideoSubtitlesManager::StopSubtitleScripts);
    t.sequence("startSubtitleScripts", &VideoSubtitlesManager::startSubtitleScripts);
}

// One translation's string tables and fonts, shared by the menu and every level (asset kind "LanguageText").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/font.hpp"

/// Language records are content assets rather than data on a component, so the menu and every level
/// point at the same file (`"languages": [{"asset": "languages/deutsch.json"}]`) in the same order.
/// Content file: {"kind": "LanguageText", "name": "...", "languageName": "...", "messages": [...],
///                "font": {"asset": "languages/fonts.json#..."}, ...}: every member below by its name.
class LanguageText : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::string languageName;
    /// Voice-line subtitles, indexed by a voice line's translationMap.
    std::vector<std::string> dialogues;
    /// The menu's text fields and the level's main-menu texts, by position.
    std::vector<std::string> mainMenu;
    /// The level's menu texts by index (GetMainMenuTextAtIndex).
    std::vector<std::string> newmainmenu;
    std::vector<std::string> tutorial;
    std::vector<std::string> tutorialTags;
    /// Points; used when above 0.
    float tutorialTagFontSize = 0.0f;
    std::vector<std::string> videoSubtitles;
    /// Room names: the level's room signs and key labels.
    std::vector<std::string> roomSigns;
    /// Points; used when above 0.
    float roomSignsFontSize = 0.0f;
    /// The game-wide message table.
    std::vector<std::string> messages;
    std::vector<std::string> lockedEndingMessages;
    float handKeyFontSize = 0.0f;
    /// Replaces the interaction prompts when not empty.
    std::vector<std::string> interactTexts;
    /// Hint, prompt and subtitle texts.
    std::shared_ptr<engine::Font> font;
    /// The antagonist's subtitle in hostile mode.
    std::shared_ptr<engine::Font> bloodFont;
    /// The antagonist's subtitle in sweet mode.
    std::shared_ptr<engine::Font> yanFont;
    /// The 3-D text labels: room signs and key labels.
    std::shared_ptr<engine::Font> fontAsset;

    /// Loader of kind "LanguageText"; null with an error for a malformed document (an unknown member,
    /// a value of the wrong kind or a font reference that does not resolve).
    static std::shared_ptr<engine::Asset> load(const engine::Json& document, std::string& error);

    static void describe(engine::TypeInfo<LanguageText>& t);
};

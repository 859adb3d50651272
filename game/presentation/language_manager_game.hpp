// The level's localisation: rewrites fixed texts, fonts and voice-line subtitles once, then answers the message table.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_label.hpp"
#include "game/presentation/language_text.hpp"

class DarozurFacialControl;
class InteractManager;

/// The preference "Language" picks the tables: 0 (or the Halloween difficulty) the built-in ones of
/// this component, n >= 1 the record languages[n - 1]. The choice is applied once, at the first frame.
class LanguageManagerGame : public engine::Behaviour {
public:
    /// Set at the first frame, so lookups from another component's creation find none yet.
    inline static engine::Ref<LanguageManagerGame> instance;

    std::vector<std::shared_ptr<LanguageText>> languages;
    /// The built-in message table (the base language).
    std::vector<std::string> messages;
    std::vector<std::string> videoSubtitles;
    std::vector<std::string> mainMenu;
    std::vector<std::string> roomSignsForKeys;
    /// Built-in prompts; editor data only.
    std::vector<std::string> interactionTexts;
    std::vector<engine::Ref<engine::Text>> TutorialText;
    std::vector<engine::Ref<engine::Text>> tutorialTagText;
    std::vector<engine::Ref<engine::Text>> mainMenuText;
    /// Two entries.
    std::vector<engine::Ref<engine::Text>> interactTextBox;
    std::vector<engine::Ref<engine::TextLabel>> roomSigns;
    /// For each room sign, its index in the language's roomSigns.
    std::vector<int> roomSignMapping;
    engine::Ref<engine::TextLabel> handKeyMesh;
    engine::Ref<engine::Text> hintText;
    engine::Ref<engine::Text> subText;
    engine::Ref<InteractManager> interactManager;
    /// The antagonist's voice-line player, found at the first frame.
    engine::Ref<DarozurFacialControl> darozurDialogues;
    bool hasDifferentLang = false;
    /// Position of the applied record; -1 for the built-in tables.
    int currentLanguageIndex = -1;

    void onFirstFrame() override;

    /// Entry `index` of the message table in force; "" with a warning outside the table.
    std::string GetMessageAtIndex(int index);
    /// Built-in mainMenu, or the record's newmainmenu.
    std::string GetMainMenuTextAtIndex(int index);
    std::string GetVideoSubtitleAtIndex(int index);
    /// Built-in roomSignsForKeys, or the record's roomSigns.
    std::string GetRoomSignsForKey(int id);
    /// The applied record's UI font; null with the built-in tables or a record without one (callers keep theirs).
    std::shared_ptr<engine::Font> GetTextFont();
    /// The applied record's 3-D label font; null as for GetTextFont.
    std::shared_ptr<engine::Font> GetTextAsset();
    /// Gives a voice-line player the fonts and subtitle lines of record `currentLanguageIndex`; a
    /// null player or an index without a record changes nothing.
    void SetLanguageForDarozurFacial(DarozurFacialControl* darozurDialogues, int currentLanguageIndex);

    /// Fills a message format ("Key of {0}") with its one argument: every "{0}" becomes `argument`,
    /// everything else is copied as it stands (message texts are data, never printf formats).
    static std::string formatMessage(std::string_view format, std::string_view argument);

    static void describe(engine::TypeInfo<LanguageManagerGame>& t);

private:
    /// The record in force; null with the built-in tables.
    const LanguageText* applied() const;
    void applyRecord(const LanguageText& record);
};

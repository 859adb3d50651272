/*
 * Applies a language choice to the menu and answers its text lookups. The choice is held twice:
 * the preference "Language" counts records from 1, with 0 for the built-in tables, and
 * currentLanguageSelected counts them from 0, with -1 for built-in. ChangeLanguage writes both,
 * fills the text fields and hands over to the main panel; the first frame can reach it with the
 * stored value. The lookups pick their table through selected() at each call, so they follow the
 * latest choice.
 */
#include "game/presentation/language_menu.hpp"

#include <cstddef>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/preferences.hpp"
#include "game/framework/game_data.hpp"
#include "game/presentation/main_menu_manager.hpp"

namespace {

// A bad index costs a warning and an empty string, nothing worse: with 3 entries, both 3 and -1
// are refused. `lookup` only words the warning.
std::string menuEntryAt(const std::vector<std::string>& table, int index, std::string_view lookup) {
    if (index >= 0 && static_cast<std::size_t>(index) < table.size()) return table[static_cast<std::size_t>(index)];
    engine::log::warning("LanguageMenu: " + std::string(lookup) + " has no entry " + std::to_string(index) + " (" +
                         std::to_string(table.size()) + " entries)");
    return {};
}

}  // namespace

void LanguageMenu::onEnable() {
    // front() on an empty vector is undefined, so the empty list leaves first.
    if (languageToggles.empty()) return;
    if (engine::Button* first = languageToggles.front().get()) first->select();
}

void LanguageMenu::onFirstFrame() {
    engine::Time::setTimeScale(1.0f);
    GameData* data = GameData::instance.get();
    if (!data) {
        engine::log::warning("LanguageMenu: no GameData in the menu; the language picker stays open");
        return;
    }
    if (!data->gameOpenFirstTime) {
        engine::log::info("language auto");
        // Halloween plays in the built-in language, and the menu stores that choice
        const int stored = data->difficultyChosen == DifficultyChosen::Halloween
                               ? 0
                               : engine::Preferences::getInt("Language", 0);
        // Takes the full path of a choice by hand, so the picker also hides and the main panel
        // opens within this first frame.
        ChangeLanguage(stored);
    } else {
        data->gameOpenFirstTime = false;
    }
}

void LanguageMenu::ChangeLanguage(int index) {
    if (engine::Animator* camera = menuCamAnim.get()) camera->setEnabled(true);
    // 0 is valid even with no records. With 2 records, 1 and 2 pass if their slots are filled,
    // while 3 and -1 fail. The order of the tests keeps index - 1 from being used as a position
    // while index is 0 or out of range.
    const bool known = index >= 0 && static_cast<std::size_t>(index) <= languages.size() &&
                       (index == 0 || languages[static_cast<std::size_t>(index - 1)]);
    if (!known) {
        // a stored value this menu has no record for: store the base language so the levels agree
        engine::log::warning("LanguageMenu: there is no language " + std::to_string(index) + " (" +
                             std::to_string(languages.size()) + " languages); the built-in texts are used");
        index = 0;
    }
    engine::Preferences::setInt("Language", index);
    // Preference 2 selects languages[1], and 0 gives -1, for which selected() returns null. This
    // has to be set before selected() is asked below.
    currentLanguageSelected = engine::Preferences::getInt("Language", 0) - 1;
    if (const LanguageText* record = selected()) {
        for (std::size_t i = 0; i < textFields.size(); ++i) {
            engine::Text* field = textFields[i].get();
            if (!field) continue;
            if (i < record->mainMenu.size()) {
                field->text = record->mainMenu[i];
            } else {
                engine::log::warning("LanguageMenu: language " + record->languageName + " has no mainMenu line " +
                                     std::to_string(i) + "; that text stays as it is");
            }
        }
    }
    gameObject().setActive(false);
    if (MainMenuManager* menu = MainMenuManager::instance.get()) {
        menu->OpenMainPanel();
    } else {
        engine::log::warning("LanguageMenu: no MainMenuManager to open the main panel");
    }
}

// Checks the range although ChangeLanguage stores only known values, because
// currentLanguageSelected is also a public, registered field. An empty slot gives null too, so
// callers can read null as the built-in tables.
const LanguageText* LanguageMenu::selected() const {
    if (currentLanguageSelected < 0 || static_cast<std::size_t>(currentLanguageSelected) >= languages.size()) {
        return nullptr;
    }
    return languages[static_cast<std::size_t>(currentLanguageSelected)].get();
}

// A record that lacks the entry gives the empty string; the built-in table is not tried as a
// second source.
std::string LanguageMenu::GetMessagesAtIndex(int index) {
    const LanguageText* record = selected();
    return record ? menuEntryAt(record->messages, index, "the messages of " + record->languageName)
                  : menuEntryAt(messages, index, "the messages");
}

std::string LanguageMenu::GetEndingLockedMessagesAtIndex(int index) {
    const LanguageText* record = selected();
    return record ? menuEntryAt(record->lockedEndingMessages, index, "the ending messages of " + record->languageName)
                  : menuEntryAt(endingLockedMessages, index, "the ending messages");
}

std::string LanguageMenu::GetVideoSubtitleAtIndex(int index) {
    const LanguageText* record = selected();
    return record ? menuEntryAt(record->videoSubtitles, index, "the video subtitles of " + record->languageName)
                  : menuEntryAt(videoSubtitles, index, "the video subtitles");
}

void LanguageMenu::describe(engine::TypeInfo<LanguageMenu>& t) {
    t.field("languages", &LanguageMenu::languages);
    t.field("textFields", &LanguageMenu::textFields);
    t.field("menuCamAnim", &LanguageMenu::menuCamAnim);
    t.field("languageToggles", &LanguageMenu::languageToggles);
    t.field("videoSubtitles", &LanguageMenu::videoSubtitles);
    t.field("endingLockedMessages", &LanguageMenu::endingLockedMessages);
    t.field("messages", &LanguageMenu::messages);
    t.field("currentLanguageSelected", &LanguageMenu::currentLanguageSelected);
    t.method("ChangeLanguage", &LanguageMenu::ChangeLanguage);
    t.method("GetMessagesAtIndex", &LanguageMenu::GetMessagesAtIndex);
    t.method("GetEndingLockedMessagesAtIndex", &LanguageMenu::GetEndingLockedMessagesAtIndex);
    t.method("GetVideoSubtitleAtIndex", &LanguageMenu::GetVideoSubtitleAtIndex);
}

// The main menu's language picker: stores the chosen language and serves the menu's texts in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/language_text.hpp"

/// Sits on the picker's own object: choosing a language hides it. The first menu visit of a run
/// leaves the picker open; later visits apply the stored language at once.
class LanguageMenu : public engine::Behaviour {
public:
    /// The same records, in the same order, as every level's LanguageManagerGame.
    std::vector<std::shared_ptr<LanguageText>> languages;
    /// Filled from the record's mainMenu by position.
    std::vector<engine::Ref<engine::Text>> textFields;
    /// The menu camera's animator, enabled by every ChangeLanguage.
    engine::Ref<engine::Animator> menuCamAnim;
    /// The picker's buttons; the first is selected when the picker appears.
    std::vector<engine::Ref<engine::Button>> languageToggles;
    std::vector<std::string> videoSubtitles;
    std::vector<std::string> endingLockedMessages;
    std::vector<std::string> messages;
    /// Position of the record in force; below 0 the built-in tables.
    int currentLanguageSelected = -1;

    void onEnable() override;
    void onFirstFrame() override;

    /// Stores `index` as the preference "Language" (0 the built-in tables, n the record n - 1),
    /// shows the menu's texts in it, hides the picker and opens the main panel. An index without a
    /// record falls back to 0 with a warning.
    void ChangeLanguage(int index);

    /// Built-in messages, or the record's messages.
    std::string GetMessagesAtIndex(int index);
    /// Built-in endingLockedMessages, or the record's lockedEndingMessages.
    std::string GetEndingLockedMessagesAtIndex(int index);
    std::string GetVideoSubtitleAtIndex(int index);

    static void describe(engine::TypeInfo<LanguageMenu>& t);

private:
    /// The record in force; null with the built-in tables.
    const LanguageText* selected() const;
};

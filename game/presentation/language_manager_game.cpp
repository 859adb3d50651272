/*
 * Puts the chosen language into the level's texts, fonts and voice lines, and answers later
 * lookups by index. At the first frame the stored preference selects a record, which applyRecord
 * writes into the scene objects once. Texts needed later come through the getters, which use the
 * same record through applied() or fall back to the built-in tables when there is none. Voice
 * lines are rewritten inside the voice players themselves, for the one found in the scene and for
 * her sister. Missing entries are logged and do not stop the rest.
 */
#include "game/presentation/language_manager_game.hpp"

#include <cstddef>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/interact_manager.hpp"

namespace {

// Used for log messages only; a record without a language name is reported under its object name.
std::string recordName(const LanguageText& record) {
    return record.languageName.empty() ? record.name() : record.languageName;
}

/// Entry `index` of a table; "" with a warning when the table does not reach it (content fault).
std::string entryAt(const std::vector<std::string>& table, int index, std::string_view lookup) {
    // The sign is tested before the cast, since -1 as an unsigned size would be a huge number. A
    // table of 5 entries accepts 0 to 4.
    if (index >= 0 && static_cast<std::size_t>(index) < table.size()) return table[static_cast<std::size_t>(index)];
    engine::log::warning("LanguageManagerGame: " + std::string(lookup) + " has no entry " + std::to_string(index) +
                         " (" + std::to_string(table.size()) + " entries)");
    return {};
}

/// Writes each text of `fields` from `lines` by position; fields past the record's lines keep their text.
void fillByPosition(std::vector<engine::Ref<engine::Text>>& fields, const std::vector<std::string>& lines,
                    std::string_view table, const LanguageText& record, std::string_view prefix = {},
                    std::string_view suffix = {}) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        engine::Text* field = fields[i].get();
        if (!field) continue;
        // With 6 fields and 4 lines, fields 4 and 5 are reported and left alone; surplus lines are
        // ignored.
        if (i >= lines.size()) {
            engine::log::warning("LanguageManagerGame: language " + recordName(record) + " has no " + std::string(table) +
                                 " line " + std::to_string(i) + "; that text stays as it is");
            continue;
        }
        field->text = std::string(prefix) + lines[i] + std::string(suffix);
    }
}

// One row of the table below. The member pointer names a list without naming a player, so the same
// table serves both sisters.
struct VoiceList {
    const char* name;
    std::vector<LipSyncVoice> DarozurFacialControl::*lines;
    /// A negative translationMap here means the line has no translation.
    bool mayBeUntranslated;
};

// The lists in the order they are rewritten; the others (laughs, screams, counting...) have no words to translate.
const VoiceList kVoiceLists[] = {
    {"voices", &DarozurFacialControl::voices, true},
    {"there", &DarozurFacialControl::there, false},
    {"youAreInRoom", &DarozurFacialControl::youAreInRoom, false},
    {"foundYou", &DarozurFacialControl::foundYou, false},
    {"dontHide", &DarozurFacialControl::dontHide, false},
    {"angryVoice", &DarozurFacialControl::angryVoice, false},
    {"heyyou", &DarozurFacialControl::heyyou, false},
    {"iwillpunish", &DarozurFacialControl::iwillpunish, false},
    {"linkedVoices", &DarozurFacialControl::linkedVoices, true},
    {"rpsgame", &DarozurFacialControl::rpsgame, false},
    {"scaredLines", &DarozurFacialControl::scaredLines, true},
    {"rpslines", &DarozurFacialControl::rpslines, false},
    {"iHurtedYou", &DarozurFacialControl::iHurtedYou, false},
    {"itHurts", &DarozurFacialControl::itHurts, false},
    {"lastChance", &DarozurFacialControl::lastChance, false},
    {"sorry", &DarozurFacialControl::sorry, true},
    {"darozurDoorAsk", &DarozurFacialControl::darozurDoorAsk, true},
    {"darozurTalking", &DarozurFacialControl::darozurTalking, true},
    {"takeHealth", &DarozurFacialControl::takeHealth, true},
    {"iwontallow", &DarozurFacialControl::iwontallow, true},
    {"introVoices", &DarozurFacialControl::introVoices, true},
    {"badEndingVoices", &DarozurFacialControl::badEndingVoices, true},
    {"badEndingYangireVoices", &DarozurFacialControl::badEndingYangireVoices, true},
    {"darozurSaneTalk", &DarozurFacialControl::darozurSaneTalk, true},
};

/// Gives one line its translation. A line whose index has no dialogue keeps its own text: silently
/// where a negative index means "untranslated", with a warning where every line must have one.
void translateLine(LipSyncVoice& line, const LanguageText& record, std::string_view where, bool mayBeUntranslated) {
    // Only voiceline is written. The index stays as it was, so the same line can be translated
    // again from another record.
    const int index = line.translationMap;
    // With 40 dialogue lines, index 39 is the last that is used; 40 always gets the warning, and
    // -1 gets it only where a translation is required.
    if (index >= 0 && static_cast<std::size_t>(index) < record.dialogues.size()) {
        line.voiceline = record.dialogues[static_cast<std::size_t>(index)];
        return;
    }
    if (index < 0 && mayBeUntranslated) return;
    engine::log::warning("LanguageManagerGame: voice line " + std::string(where) + " has translation index " +
                         std::to_string(index) + " outside the " + std::to_string(record.dialogues.size()) +
                         " dialogue lines of " + recordName(record) + "; it keeps its own line");
}

// Changes the player in place. Each font is replaced only if the record has one, so a language
// without special fonts keeps the player's own.
void translateVoicePlayer(DarozurFacialControl& player, const LanguageText& record) {
    if (record.bloodFont) player.yangireFont = record.bloodFont;
    if (record.yanFont) player.darozurFont = record.yanFont;
    // Builds a label such as "there[2]" for each line, so that a warning points to the exact
    // entry.
    auto translateList = [&](const char* name, std::vector<LipSyncVoice>& lines, bool mayBeUntranslated) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            translateLine(lines[i], record, std::string(name) + "[" + std::to_string(i) + "]", mayBeUntranslated);
        }
    };
    // The member access in list.lines binds tighter than .*, so this reads the pointer from the
    // row first and then applies it to the player.
    for (const VoiceList& list : kVoiceLists) translateList(list.name, player.*list.lines, list.mayBeUntranslated);
    // A single line, not a list, so it cannot have a row in the table.
    translateLine(player.notAllow, record, "notAllow", false);
    translateList("notHere", player.notHere, false);
}

}  // namespace

void LanguageManagerGame::onFirstFrame() {
    // Set before the early returns below, so the getters can be reached through instance in the
    // built-in language too.
    instance = this;
    darozurDialogues = engine::GameObject::findObjectOfType<DarozurFacialControl>();

    const int stored = engine::Preferences::getInt("Language", 0);
    GameData* data = GameData::instance.get();
    // 0 means the built-in language, and the Halloween difficulty keeps the built-in texts
    // whatever is stored. Without a GameData object the difficulty is not considered.
    if (stored < 1 || (data && data->difficultyChosen == DifficultyChosen::Halloween)) return;

    // The preference counts from 1 and the list from 0: a stored 2 selects languages[1].
    const std::size_t index = static_cast<std::size_t>(stored - 1);
    if (index >= languages.size() || !languages[index]) {
        // a preference written for another build of the menu; the level stays readable in the base language
        engine::log::warning("LanguageManagerGame: the stored language " + std::to_string(stored) +
                             " has no record here (" + std::to_string(languages.size()) +
                             " languages); the built-in texts stay");
        return;
    }
    // Must be set before applyRecord, which passes this index on for the sister's voice lines.
    currentLanguageIndex = static_cast<int>(index);
    hasDifferentLang = true;
    applyRecord(*languages[index]);
}

// Writes one record into the scene objects. Parts that are unset in the scene are skipped one by
// one, so a level needs only some of them.
void LanguageManagerGame::applyRecord(const LanguageText& record) {
    if (engine::TextLabel* label = handKeyMesh.get()) label->font = record.fontAsset;
    // A record without a font leaves the fonts of these texts as they are.
    if (record.font) {
        if (engine::Text* hint = hintText.get()) hint->font = record.font;
        for (engine::Ref<engine::Text>& box : interactTextBox) {
            if (engine::Text* text = box.get()) text->font = record.font;
        }
    }

    fillByPosition(TutorialText, record.tutorial, "tutorial", record);
    // The record holds the bare tag; the brackets are added here, so "E" is shown as "(E)".
    fillByPosition(tutorialTagText, record.tutorialTags, "tutorialTags", record, "(", ")");
    // Zero means that the record sets no size. The cast drops the fraction, so 17.8 becomes 17.
    if (record.tutorialTagFontSize > 0.0f) {
        for (engine::Ref<engine::Text>& tag : tutorialTagText) {
            if (engine::Text* text = tag.get()) text->fontSize = static_cast<int>(record.tutorialTagFontSize);
        }
    }

    // The whole list is replaced, not merged, so a record that has any of these texts must have
    // them all, in the same order. An empty list keeps the manager's own.
    if (!record.interactTexts.empty()) {
        if (InteractManager* interact = interactManager.get()) interact->intereactText = record.interactTexts;
    }

    fillByPosition(mainMenuText, record.mainMenu, "mainMenu", record);

    for (std::size_t i = 0; i < roomSigns.size(); ++i) {
        engine::TextLabel* sign = roomSigns[i].get();
        if (!sign) continue;
        // Signs reach their text through the mapping, so several signs can share one: if signs 0
        // and 3 both map to 2, both show roomSigns[2]. A sign beyond the mapping gets -1 and so
        // ends in the warning.
        const int mapped = i < roomSignMapping.size() ? roomSignMapping[i] : -1;
        if (mapped >= 0 && static_cast<std::size_t>(mapped) < record.roomSigns.size()) {
            sign->text = record.roomSigns[static_cast<std::size_t>(mapped)];
        } else {
            engine::log::warning("LanguageManagerGame: room sign " + std::to_string(i) + " maps to " +
                                 std::to_string(mapped) + ", which language " + recordName(record) +
                                 " has no room sign for; its text stays as it is");
        }
        // Applies also to a sign whose text was not replaced.
        sign->font = record.fontAsset;
        if (record.roomSignsFontSize > 0.0f) sign->fontSize = record.roomSignsFontSize;
    }

    if (record.font) {
        if (engine::Text* sub = subText.get()) sub->font = record.font;
    }

    if (DarozurFacialControl* player = darozurDialogues.get()) {
        translateVoicePlayer(*player, record);
        DarozurController* body = player->controller.get();
        // The sister is reached through the first player's controller; if either link is null,
        // only the first player is translated.
        if (DarozurController* sister = body ? body->otherSister.get() : nullptr) {
            // She may lack a voice component: the called method returns at once on null.
            SetLanguageForDarozurFacial(sister->getComponent<DarozurFacialControl>(), currentLanguageIndex);
        }
    }
}

// The record in use, or null when the index is out of range or its entry is empty. The getters
// take null as the sign to use the built-in tables or to return no font.
const LanguageText* LanguageManagerGame::applied() const {
    if (currentLanguageIndex < 0 || static_cast<std::size_t>(currentLanguageIndex) >= languages.size()) return nullptr;
    return languages[static_cast<std::size_t>(currentLanguageIndex)].get();
}

// The table is chosen as a whole: an index missing from the record gives "" with a warning, even
// if the built-in table has that entry.
std::string LanguageManagerGame::GetMessageAtIndex(int index) {
    const LanguageText* record = applied();
    return record ? entryAt(record->messages, index, "the message table of " + recordName(*record))
                  : entryAt(messages, index, "the message table");
}

std::string LanguageManagerGame::GetMainMenuTextAtIndex(int index) {
    const LanguageText* record = applied();
    // Reads newmainmenu, a different table from the mainMenu lines that applyRecord writes into
    // the scene by position.
    return record ? entryAt(record->newmainmenu, index, "the menu texts of " + recordName(*record))
                  : entryAt(mainMenu, index, "the menu texts");
}

std::string LanguageManagerGame::GetVideoSubtitleAtIndex(int index) {
    const LanguageText* record = applied();
    return record ? entryAt(record->videoSubtitles, index, "the video subtitles of " + recordName(*record))
                  : entryAt(videoSubtitles, index, "the video subtitles");
}

// The id indexes the record's room signs directly, without roomSignMapping, so it must mean the
// same room there and in roomSignsForKeys.
std::string LanguageManagerGame::GetRoomSignsForKey(int id) {
    const LanguageText* record = applied();
    return record ? entryAt(record->roomSigns, id, "the room signs of " + recordName(*record))
                  : entryAt(roomSignsForKeys, id, "the key labels");
}

// Null means that no record is in use or that it has no font, so callers must check the result
// before they assign it.
std::shared_ptr<engine::Font> LanguageManagerGame::GetTextFont() {
    const LanguageText* record = applied();
    return record ? record->font : nullptr;
}

// The font that applyRecord gives to TextLabel objects, while GetTextFont returns the one for Text
// objects. It can be null as well.
std::shared_ptr<engine::Font> LanguageManagerGame::GetTextAsset() {
    const LanguageText* record = applied();
    return record ? record->fontAsset : nullptr;
}

// Both parameters hide members of the same name, so the body works on the arguments. The index
// counts from 0 like the list, unlike the stored preference.
void LanguageManagerGame::SetLanguageForDarozurFacial(DarozurFacialControl* darozurDialogues, int currentLanguageIndex) {
    if (!darozurDialogues) return;
    if (currentLanguageIndex < 0 || static_cast<std::size_t>(currentLanguageIndex) >= languages.size() ||
        !languages[static_cast<std::size_t>(currentLanguageIndex)]) {
        engine::log::warning("LanguageManagerGame: no language " + std::to_string(currentLanguageIndex) +
                             " for the voice lines of " + darozurDialogues->gameObject().name() +
                             "; they keep their own lines");
        return;
    }
    translateVoicePlayer(*darozurDialogues, *languages[static_cast<std::size_t>(currentLanguageIndex)]);
}

// Replaces each "{0}" in the format with the argument. For "Find {0} now" and "key", the loop
// copies "Find ", adds "key" and moves from to 8; the tail " now" follows after the loop.
std::string LanguageManagerGame::formatMessage(std::string_view format, std::string_view argument) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string out;
    // Enough for one placeholder; with more of them the string may have to grow.
    out.reserve(format.size() + argument.size());
    std::size_t from = 0;
    for (std::size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, from)) {
        out.append(format.substr(from, at - from));
        out.append(argument);
        // The search goes on behind the placeholder in the format, never in the output, so an
        // argument that itself contains "{0}" is copied as it is and cannot cause an endless loop.
        from = at + kPlaceholder.size();
    }
    // Without a placeholder this copies the whole format. If the format ends with one, from equals
    // its length, which substr accepts and answers with an empty view.
    out.append(format.substr(from));
    return out;
}

// The getters are registered by name along with the fields; SetLanguageForDarozurFacial and
// formatMessage are not, so they are called directly from code.
void LanguageManagerGame::describe(engine::TypeInfo<LanguageManagerGame>& t) {
    t.field("languages", &LanguageManagerGame::languages);
    t.field("messages", &LanguageManagerGame::messages);
    t.field("videoSubtitles", &LanguageManagerGame::videoSubtitles);
    t.field("mainMenu", &LanguageManagerGame::mainMenu);
    t.field("roomSignsForKeys", &LanguageManagerGame::roomSignsForKeys);
    t.field("interactionTexts", &LanguageManagerGame::interactionTexts);
    t.field("TutorialText", &LanguageManagerGame::TutorialText);
    t.field("tutorialTagText", &LanguageManagerGame::tutorialTagText);
    t.field("mainMenuText", &LanguageManagerGame::mainMenuText);
    t.field("interactTextBox", &LanguageManagerGame::interactTextBox);
    t.field("roomSigns", &LanguageManagerGame::roomSigns);
    t.field("roomSignMapping", &LanguageManagerGame::roomSignMapping);
    t.field("handKeyMesh", &LanguageManagerGame::handKeyMesh);
    t.field("hintText", &LanguageManagerGame::hintText);
    t.field("subText", &LanguageManagerGame::subText);
    t.field("interactManager", &LanguageManagerGame::interactManager);
    t.field("darozurDialogues", &LanguageManagerGame::darozurDialogues);
    t.field("hasDifferentLang", &LanguageManagerGame::hasDifferentLang);
    t.field("currentLanguageIndex", &LanguageManagerGame::currentLanguageIndex);
    t.method("GetMessageAtIndex", &LanguageManagerGame::GetMessageAtIndex);
    t.method("GetMainMenuTextAtIndex", &LanguageManagerGame::GetMainMenuTextAtIndex);
    t.method("GetVideoSubtitleAtIndex", &LanguageManagerGame::GetVideoSubtitleAtIndex);
    t.method("GetRoomSignsForKey", &LanguageManagerGame::GetRoomSignsForKey);
    t.method("GetTextFont", &LanguageManagerGame::GetTextFont);
    t.method("GetTextAsset", &LanguageManagerGame::GetTextAsset);
}

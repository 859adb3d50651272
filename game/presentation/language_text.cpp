/*
 * Builds a language record from a JSON document by matching its keys against the fields that
 * describe registers. load therefore keeps no member list of its own: a new member becomes
 * loadable once describe names it and is refused as unknown until then. A document either loads
 * whole or yields null with the reason in `error`.
 */
#include "game/presentation/language_text.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/render/asset_lookup.hpp"

std::shared_ptr<engine::Asset> LanguageText::load(const engine::Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a language record must be an object";
        return nullptr;
    }
    // A missing or non-string name is no error; the record is then called "LanguageText".
    const std::string name =
        document.contains("name") && document["name"].is_string() ? document["name"].get<std::string>() : "LanguageText";
    auto record = std::make_shared<LanguageText>(name);
    const engine::TypeDescriptor& type = engine::TypeRegistry::get<LanguageText>();
    // fonts name other assets; they resolve through the running world's content
    engine::AssetLookupReader fonts;
    // Members the document leaves out keep their defaults, such as 0.0 for a font size. The first
    // bad key ends the load and the half-filled record is dropped.
    for (auto it = document.begin(); it != document.end(); ++it) {
        // Neither key is a registered field, so without this skip both would be refused as unknown
        // members.
        if (it.key() == "kind" || it.key() == "name") continue;
        const engine::FieldInfo* field = type.field(it.key());
        if (!field) {
            error = "a language record has no member \"" + it.key() + "\"";
            return nullptr;
        }
        std::string why;
        if (!field->set(record.get(), it.value(), fonts, why)) {
            error = "\"" + it.key() + "\": " + why;
            return nullptr;
        }
    }
    return record;
}

void LanguageText::describe(engine::TypeInfo<LanguageText>& t) {
    t.field("languageName", &LanguageText::languageName);
    t.field("dialogues", &LanguageText::dialogues);
    t.field("mainMenu", &LanguageText::mainMenu);
    t.field("newmainmenu", &LanguageText::newmainmenu);
    t.field("tutorial", &LanguageText::tutorial);
    t.field("tutorialTags", &LanguageText::tutorialTags);
    t.field("tutorialTagFontSize", &LanguageText::tutorialTagFontSize);
    t.field("videoSubtitles", &LanguageText::videoSubtitles);
    t.field("roomSigns", &LanguageText::roomSigns);
    t.field("roomSignsFontSize", &LanguageText::roomSignsFontSize);
    t.field("messages", &LanguageText::messages);
    t.field("lockedEndingMessages", &LanguageText::lockedEndingMessages);
    t.field("handKeyFontSize", &LanguageText::handKeyFontSize);
    t.field("interactTexts", &LanguageText::interactTexts);
    t.field("font", &LanguageText::font);
    t.field("bloodFont", &LanguageText::bloodFont);
    t.field("yanFont", &LanguageText::yanFont);
    t.field("fontAsset", &LanguageText::fontAsset);
}

/*
 * Builds a graphics preset list from a JSON document and checks it on the way: load returns either
 * a complete asset or null with the reason in error.
 */
#include "game/framework/graphic_scriptable.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

std::shared_ptr<engine::Asset> GraphicScriptable::load(const engine::Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a preset list must be an object";
        return nullptr;
    }
    // A missing name, or one that is not a string, is no error.
    const std::string name = document.contains("name") && document["name"].is_string()
                                 ? document["name"].get<std::string>()
                                 : "GraphicScriptable";
    auto asset = std::make_shared<GraphicScriptable>(name);
    // Without this field the asset is still valid and its list stays empty.
    if (document.contains("qualityLevels")) {
        engine::NullReferenceReader noReferences;
        std::string fieldError;
        if (!document["qualityLevels"].is_array() ||
            !engine::fieldFromJson(asset->qualityLevels, document["qualityLevels"], noReferences, fieldError)) {
            // fieldError is empty when the value is no array, because || then skips the parse;
            // only a failed parse can add a detail.
            error = "\"qualityLevels\" must be a list of presets" +
                    (fieldError.empty() ? std::string() : ": " + fieldError);
            return nullptr;
        }
        for (const QualityLevels& preset : asset->qualityLevels) {
            if (preset.QualityName.empty()) {
                error = "a preset of \"qualityLevels\" has no \"QualityName\"";
                return nullptr;
            }
        }
    }
    return asset;
}

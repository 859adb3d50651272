/*
 * Builds an input list asset from a parsed JSON document, giving up at the first malformed part
 * with a reason in error and a null result. "RewriteConfig" and "inputMap" may be absent, which
 * leaves the asset's defaults, but must be well formed when present.
 */
#include "game/framework/input_scriptable.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"

std::shared_ptr<engine::Asset> InputScriptable::load(const engine::Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "an input list must be an object";
        return nullptr;
    }
    // A name that is missing or not a string falls back to the class name instead of failing the
    // load.
    const std::string name =
        document.contains("name") && document["name"].is_string() ? document["name"].get<std::string>() : "InputScriptable";
    auto asset = std::make_shared<InputScriptable>(name);
    if (document.contains("RewriteConfig")) {
        if (!document["RewriteConfig"].is_boolean()) {
            error = "\"RewriteConfig\" must be true or false";
            return nullptr;
        }
        asset->RewriteConfig = document["RewriteConfig"].get<bool>();
    }
    if (document.contains("inputMap")) {
        engine::NullReferenceReader noReferences;
        std::string fieldError;
        if (!document["inputMap"].is_array() ||
            !engine::fieldFromJson(asset->inputMap, document["inputMap"], noReferences, fieldError)) {
            error = "\"inputMap\" must be a list of {\"InputName\", \"DefaultKey\"}" +
                    (fieldError.empty() ? std::string() : ": " + fieldError);
            return nullptr;
        }
        // Decoding alone does not vouch for the values, since an InputMaper starts with an empty
        // name, so names and keys are checked before the asset is handed out.
        for (const InputMaper& entry : asset->inputMap) {
            if (entry.InputName.empty()) {
                error = "an entry of \"inputMap\" has no \"InputName\"";
                return nullptr;
            }
            if (!engine::isKeyCode(entry.DefaultKey)) {
                error = "the default key of \"" + entry.InputName + "\" is no key code";
                return nullptr;
            }
        }
    }
    return asset;
}

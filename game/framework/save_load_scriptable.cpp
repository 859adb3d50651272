/*
 * Builds the save settings asset from a JSON object, checking members as it reads them; the first
 * bad one leaves a message in error and returns null, so no half-filled asset gets out.
 */
#include "game/framework/save_load_scriptable.hpp"

#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

std::shared_ptr<engine::Asset> SaveLoadScriptable::load(const engine::Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "save settings must be an object";
        return nullptr;
    }
    // A missing or non-string name falls back to a default instead of failing the load.
    const std::string name = document.contains("name") && document["name"].is_string()
                                 ? document["name"].get<std::string>()
                                 : "SaveLoadScriptable";
    auto asset = std::make_shared<SaveLoadScriptable>(name);
    if (document.contains("enableEncryption")) {
        if (!document["enableEncryption"].is_boolean()) {
            error = "\"enableEncryption\" must be true or false";
            return nullptr;
        }
        asset->enableEncryption = document["enableEncryption"].get<bool>();
    }
    if (!document.contains("filePath")) {
        error = "\"filePath\" is missing: GameDataPath, GameSavesPath or DocumentsPath";
        return nullptr;
    }
    const engine::Json& path = document["filePath"];
    bool known = false;
    if (path.is_string()) {
        known = engine::enumFromName(path.get<std::string>(), asset->filePath);
    } else if (path.is_number_integer()) {
        const long long value = path.get<long long>();
        // The range is checked before the cast, which by itself would accept a number that matches
        // no enumerator.
        known = value >= 0 && value <= 2;
        if (known) asset->filePath = static_cast<Orvanthe::JsonManager::FilePath>(value);
    }
    if (!known) {
        error = "\"filePath\" must be GameDataPath, GameSavesPath or DocumentsPath (0, 1 or 2)";
        return nullptr;
    }
    if (document.contains("cipherKey")) {
        if (!document["cipherKey"].is_string()) {
            error = "\"cipherKey\" must be a string";
            return nullptr;
        }
        asset->cipherKey = document["cipherKey"].get<std::string>();
    }
    if (asset->enableEncryption) {
        // The size counts bytes, not characters: 15 plain letters and one "é" make 17 and are
        // refused. The length is checked only with encryption on, so otherwise the key may be
        // absent or of another length.
        const std::size_t size = asset->cipherKey.size();
        if (size != 16 && size != 24 && size != 32) {
            error = "with \"enableEncryption\" the \"cipherKey\" must be 16, 24 or 32 bytes of UTF-8, not " +
                    std::to_string(size);
            return nullptr;
        }
    }
    return asset;
}

// The save settings data asset (kind "SaveLoadScriptable"): folder, encryption flag and key text.
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "game/framework/json_manager.hpp"

/// Content file: {"kind": "SaveLoadScriptable", "name": "...", "enableEncryption": true,
///                "filePath": "GameSavesPath", "cipherKey": "<16, 24 or 32 bytes of UTF-8>"}
/// Shared by every level's save handler and the load menu. The key lives only here, in content.
class SaveLoadScriptable : public engine::Asset {
public:
    using engine::Asset::Asset;

    bool enableEncryption = false;
    Orvanthe::JsonManager::FilePath filePath = Orvanthe::JsonManager::FilePath::GameDataPath;
    /// Its UTF-8 bytes are the AES key.
    std::string cipherKey;

    /// Loader of kind "SaveLoadScriptable"; null with an error for a malformed document.
    static std::shared_ptr<engine::Asset> load(const engine::Json& document, std::string& error);
};

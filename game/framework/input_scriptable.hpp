// The data asset listing every input name with its default key (kind "InputScriptable").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "game/framework/input_maper.hpp"

/// Content file: {"kind": "InputScriptable", "name": "...", "RewriteConfig": false,
///                "inputMap": [{"InputName": "Forward", "DefaultKey": "W"}, ...]}
class InputScriptable : public engine::Asset {
public:
    using engine::Asset::Asset;

    /// Every stored binding that differs from its default is replaced by the default at start.
    bool RewriteConfig = false;
    std::vector<InputMaper> inputMap;

    /// Loader of kind "InputScriptable"; null with an error for a malformed document.
    static std::shared_ptr<engine::Asset> load(const engine::Json& document, std::string& error);
};

// The data asset listing the options screen's graphics presets (kind "GraphicScriptable").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"
#include "game/framework/quality_levels.hpp"

/// Content file: {"kind": "GraphicScriptable", "name": "...",
///                "qualityLevels": [{"QualityName": "High", "m_Antialiasing": "m_4x", ...}, ...]}
/// A preset's missing fields keep their defaults.
class GraphicScriptable : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<QualityLevels> qualityLevels;

    /// Loader of kind "GraphicScriptable"; null with an error for a malformed document.
    static std::shared_ptr<engine::Asset> load(const engine::Json& document, std::string& error);
};

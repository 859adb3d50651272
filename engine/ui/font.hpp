// Font assets: a name and a default size, for UI texts and 3-D text labels.
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

class Font : public Asset {
public:
    using Asset::Asset;

    int fontSize = 16;

    /// Loader of kind "Font": {"name", "fontSize"}.
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);
};

}  // namespace engine

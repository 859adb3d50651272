// Shader assets: only a name and a default render queue, shared by every material that uses them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.hpp"
#include "engine/core/json_fwd.hpp"

namespace engine {

class Shader : public Asset {
public:
    using Asset::Asset;

    /// Queue used by materials that set none (2000 for opaque geometry).
    int renderQueue = 2000;

    /// One shared shader per name, made on first request, like the platform's lookup by name.
    static std::shared_ptr<Shader> find(std::string_view name);

    /// Loader of kind "Shader": {"name": "Mobile/Diffuse", "renderQueue": 2000}. A named shader is
    /// the same object that find() returns for that name.
    static std::shared_ptr<Asset> load(const Json& document, std::string& error);
};

}  // namespace engine

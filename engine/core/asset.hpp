// Base of content assets (clips, materials, controllers, prefabs, data): shared, named by their path.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.hpp"

namespace engine {

class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}
    /// Path under the content folder ("audio/step.json"), empty for assets made in code.
    const std::string& assetPath() const { return assetPath_; }
    void setAssetPath(std::string p) { assetPath_ = std::move(p); }

private:
    std::string assetPath_;
};

}  // namespace engine

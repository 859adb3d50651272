// Loading content assets by path from game code, through the current world's asset registry.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/asset.hpp"

namespace engine {

class Resources {
public:
    /// "file.json" or "file.json#name" under the content folder; null with an error line.
    static std::shared_ptr<Asset> load(std::string_view reference);
    template <class T>
    static std::shared_ptr<T> load(std::string_view reference) {
        std::shared_ptr<Asset> a = load(reference);
        auto t = std::dynamic_pointer_cast<T>(a);
        if (a && !t) reportWrongKind(reference);
        return t;
    }

private:
    static void reportWrongKind(std::string_view reference);
};

}  // namespace engine

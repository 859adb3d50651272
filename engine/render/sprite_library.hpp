// Sprites reached by resource name ("Mouse0"), for code that looks a sprite up instead of holding it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

/// Process-wide, like the content's asset cache. Sprite documents add themselves when loaded; the
/// asset registry may also install a loader that fetches a missing name (for example from a
/// "Resources/" folder of the content).
class SpriteLibrary {
public:
    using Loader = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

    /// Replaces any sprite already stored under the name.
    static void add(std::string name, std::shared_ptr<Sprite> sprite);
    /// The stored sprite, or what the loader finds (then stored); null when neither has it.
    static std::shared_ptr<Sprite> find(std::string_view name);
    /// As find, with a warning line naming the missing sprite.
    static std::shared_ptr<Sprite> load(std::string_view name);
    static std::vector<std::string> names();
    static void setLoader(Loader loader);
    /// Drops every sprite and the loader.
    static void clear();
};

}  // namespace engine

/*
 * Forwards loads to the scene manager's asset registry and logs the failures.
 */
#include "engine/scene/resources.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

std::shared_ptr<Asset> Resources::load(std::string_view reference) {
    std::string error;
    std::shared_ptr<Asset> a = SceneManager::assets().load(reference, error);
    if (!a) log::error("Resources: cannot load '" + std::string(reference) + "': " + error);
    return a;
}

// The typed load calls this only for a non-null asset, so one failed load gives one line from this
// class.
void Resources::reportWrongKind(std::string_view reference) {
    log::error("Resources: '" + std::string(reference) + "' is not of the requested kind");
}

}  // namespace engine

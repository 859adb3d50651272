// A prefab asset: the template object of a prefab file, kept in the world's dormant prefab scene.
#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Prefab : public Asset {
public:
    using Asset::Asset;
    explicit Prefab(GameObject& root) : Asset(root.name()), root_(&root) {}

    /// The template; null once the prefab scene was unloaded. Instantiate clones it.
    GameObject* root() const { return root_.get(); }

private:
    Ref<GameObject> root_;
};

}  // namespace engine

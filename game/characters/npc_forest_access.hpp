// The forest the stalker's steps ask: the forest generator and its tile manager (none while the level
// changer has no forest), a random tree of a list, and the distance between two transforms.
#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/forest_tree.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/level_changer.hpp"

namespace npc_forest {

inline HallwayGenerator* generator() {
    const LevelChanger* changer = LevelChanger::instance.get();
    return changer != nullptr ? changer->forestLevelGenerator.get() : nullptr;
}

inline ForestTileManager* manager() {
    const HallwayGenerator* forest = generator();
    return forest != nullptr ? forest->forestTileManager.get() : nullptr;
}

/// One tree of a list that is not empty.
inline const engine::Ref<ForestTree>& anyOf(const std::vector<engine::Ref<ForestTree>>& trees) {
    return trees[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(trees.size())))];
}

inline float distance(const engine::Transform& from, const engine::Transform& to) {
    return engine::Vector3::distance(from.position(), to.position());
}

}  // namespace npc_forest

/*
 * Gathers the forest's tiles and candidate trees from the scene tree, switches the forest music,
 * and supplies the sight-ray test that the tree searches build on. SetupTilesAndTrees has to run
 * once a forest is grown, because the searches walk `tiles` and find nothing while it is empty.
 * DoesTreeCanSeeTarget only picks the two end points and leaves the verdict to RayCastToAndFrom.
 */
#include "game/levels/forest_tile_manager.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/sight_rules.hpp"
#include "game/world/door_and_key_manager.hpp"

void ForestTileManager::describe(engine::TypeInfo<ForestTileManager>& t) {
    t.field("tiles", &ForestTileManager::tiles);
    t.field("parentToSearch", &ForestTileManager::parentToSearch);
    t.field("nstalkables", &ForestTileManager::nstalkables);
    t.field("doorsAndKeyManager", &ForestTileManager::doorsAndKeyManager);
    t.field("forestType", &ForestTileManager::forestType);
    t.field("forestMusic", &ForestTileManager::forestMusic);
    t.field("forestSource", &ForestTileManager::forestSource);
    t.field("debugingTreeTiles", &ForestTileManager::debugingTreeTiles);
    t.field("storedTiles", &ForestTileManager::storedTiles);
    t.field("currentTreesInStoredTiles", &ForestTileManager::currentTreesInStoredTiles);
    t.field("mask", &ForestTileManager::mask);
    t.method("ChangeMusicBasedOnLevel", &ForestTileManager::ChangeMusicBasedOnLevel);
    t.method("SetupTilesAndTrees", &ForestTileManager::SetupTilesAndTrees);
}

void ForestTileManager::ChangeMusicBasedOnLevel(ForestType type) {
    forestType = type;
    // The clip order differs from the enum's numbers: Dry is 1 but takes clip 0, Morning is 2 but
    // takes clip 1, and Normal falls through to clip 2. Casting the type to an index would play
    // the wrong music.
    const std::size_t index = type == ForestType::Dry ? 0 : type == ForestType::Morning ? 1 : 2;
    engine::AudioSource* source = forestSource.get();
    // The new type is already stored here, so it holds even when no music can play. With two
    // clips, Normal gives index 2 and stops at this check.
    if (source == nullptr || index >= forestMusic.size()) {
        engine::log::warning("ForestTileManager: no forest source or no music " + std::to_string(index) + "; no forest music plays");
        return;
    }
    source->clip = forestMusic[index];
    source->play();
}

void ForestTileManager::SetupTilesAndTrees() {
    // Emptied before the parent is checked, so a failed setup does not leave the tiles of an
    // earlier forest behind.
    tiles.clear();
    engine::Transform* parent = parentToSearch.get();
    if (parent == nullptr) {
        engine::log::error("ForestTileManager: no parent to search; the forest has no tiles");
        return;
    }
    for (ForestTile* tile : parent->gameObject().getComponentsInChildren<ForestTile>()) tiles.push_back(tile);
    // A filled list with the flag still unset came from elsewhere, such as the scene, and is kept.
    // A list gathered here is rebuilt on each later call, so it follows the new tiles.
    if (!nstalkables.empty() && !stalkablesFromTiles_) return;
    stalkablesFromTiles_ = true;
    nstalkables.clear();
    for (const engine::Ref<ForestTile>& tile : tiles)
        for (const engine::Ref<ForestTree>& tree : tile->trees)
            if (tree.get() != nullptr) nstalkables.push_back(tree);
}

bool ForestTileManager::RayCastToAndFrom(engine::Vector3 from, engine::Vector3 to, engine::Ref<NPCDetectionTag> tag) {
    const NPCDetectionTag* target = tag.get();
    if (target == nullptr) return false;
    const engine::GameObject* hit = sight::firstHit(from, to, mask);
    // The match is by object name and kind, so another character of the same kind standing in the
    // way also counts as a hit.
    return hit != nullptr && sight::namesCharacter(hit->name(), target->type);
}

bool ForestTileManager::DoesTreeCanSeeTarget(engine::Ref<ForestTree> tree, engine::Ref<NPCDetectionTag> tag) {
    const ForestTree* t = tree.get();
    const NPCDetectionTag* target = tag.get();
    // Both points are dereferenced below, so a tree without a sight point or a character without a
    // head counts as unseen.
    if (t == nullptr || target == nullptr || t->pointOfRayCast.get() == nullptr || target->npcHead.get() == nullptr) return false;
    return RayCastToAndFrom(t->pointOfRayCast->position(), target->npcHead->position(), tag);
}

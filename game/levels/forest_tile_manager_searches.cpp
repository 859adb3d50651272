/*
 * Finds trees that a stalker can use against a character, either within a range of that character
 * or as a chain leading toward it. Both range searches share one walk, which tests a tile's bundle
 * points by sight ray before it tries the single trees. The chain is built in two stages:
 * GetTreeBundlesInBetweenMeAndTarget keeps the fitting tiles and has GetTreesFrom choose their
 * trees, then GetTreesInStoredTiles sorts those tiles and joins their choices. Results of the
 * first stage live in `storedTiles` and in the tiles themselves, so a new query overwrites the
 * previous one.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/levels/forest_tile_manager.hpp"

namespace {

/// Tiles nearer than this to a character offer trees to the near search, and to the ring search.
constexpr float kNearTileRange = 15.0f;
// This caps the ring search whatever its maxDistance is: tiles 40 m or more away are skipped, so a
// larger maxDistance can only add trees that stand far out on nearer tiles.
constexpr float kRingTileRange = 40.0f;
/// A bundle point may lie this much off the straight way from stalker to target.
constexpr float kChainDetour = 2.0f;
/// The target's body view that the ring search keeps out of on request, degrees.
constexpr float kBackSideView = 160.0f;
constexpr std::size_t kTreesPerBundle = 4;

/// The four trees of bundle point k, or none when the tile holds fewer (a scene-data fault).
bool bundleTrees(const ForestTile& tile, std::size_t k, ForestTree* (&out)[kTreesPerBundle]) {
    // Trees lie in blocks of four, in the order of the bundle points. Point 2 owns entries 8 to
    // 11, so the tile must hold at least 12.
    if (tile.trees.size() < (k + 1) * kTreesPerBundle) {
        engine::log::error("ForestTileManager: tile " + tile.gameObject().name() + " has no four trees for bundle point " +
                           std::to_string(k));
        return false;
    }
    for (std::size_t i = 0; i < kTreesPerBundle; ++i) {
        out[i] = tile.trees[k * kTreesPerBundle + i].get();
        // One missing tree rejects the whole group, because the callers dereference all four
        // entries. The array may be partly filled by then and must not be read after false.
        if (out[i] == nullptr) return false;
    }
    return true;
}

/// Every tree of the bundle points that see the target, on tiles nearer to it than range.
void forEachTreeOfSeeingBundles(ForestTileManager& manager, engine::Ref<NPCDetectionTag> npcTag, float range, bool logTiles,
                                const std::function<void(ForestTree&)>& visit) {
    // The tag and its head are used without a check, so a caller must have tested both, as the two
    // range searches do.
    NPCDetectionTag& target = *npcTag;
    const engine::Vector3 at = target.transform().position();
    for (const engine::Ref<ForestTile>& entry : manager.tiles) {
        const ForestTile* tile = entry.get();
        if (tile == nullptr || tile->pointOfRayCastBundle.empty()) continue;
        // The distance runs to the tile's own position, not to its trees, so a visited tree can be
        // farther away than range. A tile exactly at range is left out.
        if (engine::Vector3::distance(tile->transform().position(), at) >= range) continue;
        if (logTiles) engine::log::info("tile found");
        for (std::size_t k = 0; k < tile->pointOfRayCastBundle.size(); ++k) {
            const engine::Transform* point = tile->pointOfRayCastBundle[k].get();
            ForestTree* group[kTreesPerBundle];
            // One ray decides for four trees: when the point does not see the target, its whole
            // group is dropped without further rays.
            if (point == nullptr || !manager.RayCastToAndFrom(point->position(), target.npcHead->position(), npcTag)) continue;
            if (!bundleTrees(*tile, k, group)) continue;
            for (ForestTree* tree : group) visit(*tree);
        }
    }
}

}  // namespace

std::vector<engine::Ref<ForestTree>> ForestTileManager::GetClosestStalkableTrees(engine::Ref<NPCDetectionTag> npcTag) {
    std::vector<engine::Ref<ForestTree>> found;
    NPCDetectionTag* target = npcTag.get();
    if (target == nullptr || target->npcHead.get() == nullptr) return found;
    const engine::Vector3 at = target->transform().position();
    forEachTreeOfSeeingBundles(*this, npcTag, kNearTileRange, false, [&](ForestTree& tree) {
        // The stalk and side points hang on the turned pivot, so they end up facing the character.
        // The tree stays turned even when its own sight test then fails.
        tree.RotateTowardsObject(at);
        if (DoesTreeCanSeeTarget(&tree, npcTag)) found.push_back(&tree);
    });
    if (!found.empty()) engine::log::info("stalkable trees : " + std::to_string(found.size()));
    return found;
}

std::vector<engine::Ref<ForestTree>> ForestTileManager::GetClosestStalkableTrees(engine::Ref<NPCDetectionTag> npcTag,
                                                                                float minDistance, float maxDistance,
                                                                                engine::Ref<ForestTree> chosenPoint,
                                                                                bool cantGoBackSide) {
    std::vector<engine::Ref<ForestTree>> found;
    NPCDetectionTag* target = npcTag.get();
    if (target == nullptr || target->npcHead.get() == nullptr) return found;
    const engine::Vector3 at = target->transform().position();
    forEachTreeOfSeeingBundles(*this, npcTag, kRingTileRange, true, [&](ForestTree& tree) {
        engine::log::info("found point of tile");
        tree.RotateTowardsObject(at);
        if (!DoesTreeCanSeeTarget(&tree, npcTag)) return;
        engine::log::info("found point of tree");
        const float d = engine::Vector3::distance(tree.transform().position(), at);
        // Both bounds are strict: with 10 and 20, a tree at 12 passes while trees at exactly 10 or
        // 20 do not.
        if (!(minDistance < d && d < maxDistance)) return;
        if (cantGoBackSide && target->isInNpcBodyFOVOnObject(&tree.gameObject(), kBackSideView)) return;
        // A null chosenPoint excludes nothing, since it never equals the address of a visited
        // tree.
        if (&tree == chosenPoint.get()) return;
        found.push_back(&tree);
    });
    return found;
}

void ForestTileManager::GetTreeBundlesInBetweenMeAndTarget(engine::Ref<NPCDetectionTag> npcTag,
                                                           engine::Ref<NPCDetectionTag> myTag) {
    // The flag is cleared only at the end of the function. A return added after it is set would
    // have to clear it too, or every later query would stop here.
    if (debugingTreeTiles) return;
    NPCDetectionTag* target = npcTag.get();
    NPCDetectionTag* me = myTag.get();
    if (target == nullptr || me == nullptr || target->npcHead.get() == nullptr) return;
    debugingTreeTiles = true;
    // The checks above return before this point, so a query with a missing tag or head leaves the
    // previous tiles in place.
    storedTiles.clear();
    engine::Ref<ForestTree> lastTree;
    const engine::Vector3 targetAt = target->transform().position();
    const engine::Vector3 meAt = me->transform().position();
    const float direct = engine::Vector3::distance(meAt, targetAt);
    for (const engine::Ref<ForestTile>& entry : tiles) {
        ForestTile* tile = entry.get();
        if (tile == nullptr) continue;
        tile->pointOfRayCastBundleChosenRange.clear();
        for (std::size_t k = 0; k < tile->pointOfRayCastBundle.size(); ++k) {
            const engine::Transform* point = tile->pointOfRayCastBundle[k].get();
            if (point == nullptr || !RayCastToAndFrom(point->position(), target->npcHead->position(), npcTag)) continue;
            engine::Vector3 level = point->position();
            // The point is moved to the stalker's height so that a high or low sight point does
            // not count as a detour.
            level.y = meAt.y;
            // The way over the point may exceed the direct way by 2 m. With 20 m direct, legs of
            // 12 and 9 make 21 and pass, while 13 and 10 make 23 and are dropped.
            if (engine::Vector3::distance(level, targetAt) + engine::Vector3::distance(level, meAt) > direct + kChainDetour)
                continue;
            // The index is kept because sorting separates an entry from its place, and
            // GetTreesFrom needs it to find the four trees. The distance uses the point's real
            // height, not the levelled copy.
            tile->pointOfRayCastBundleChosenRange.push_back(
                {static_cast<int>(k), engine::Vector3::distance(meAt, point->position())});
        }
        if (tile->pointOfRayCastBundleChosenRange.empty()) continue;
        // GetTreesFrom works through the points in this order, so the chain inside a tile starts
        // at the point nearest the stalker.
        std::stable_sort(tile->pointOfRayCastBundleChosenRange.begin(), tile->pointOfRayCastBundleChosenRange.end(),
                         [](const ForestTilePointBundleData& a, const ForestTilePointBundleData& b) { return a.distance < b.distance; });
        storedTiles.push_back(tile);
        // The last tree is handed from one kept tile to the next in the order of `tiles`. Sorting
        // the tiles by distance happens only in GetTreesInStoredTiles.
        lastTree = GetTreesFrom(lastTree, tile, myTag);
    }
    debugingTreeTiles = false;
}

engine::Ref<ForestTree> ForestTileManager::GetTreesFrom(engine::Ref<ForestTree> lastTree, engine::Ref<ForestTile> tile,
                                                        engine::Ref<NPCDetectionTag> myTag) {
    ForestTile* owner = tile.get();
    if (owner == nullptr) return lastTree;
    owner->forestTreeChosen.clear();
    const NPCDetectionTag* me = myTag.get();
    // Both sorts below read the trees' scratch distance, so it must be rewritten for all four
    // trees before each sort.
    auto byDistance = [](const ForestTree* a, const ForestTree* b) { return a->distanceForPointBundle < b->distanceForPointBundle; };
    for (const ForestTilePointBundleData& kept : owner->pointOfRayCastBundleChosenRange) {
        ForestTree* group[kTreesPerBundle];
        if (kept.index < 0 || !bundleTrees(*owner, static_cast<std::size_t>(kept.index), group)) continue;
        const ForestTree* from = lastTree.get();
        if (from == nullptr && me == nullptr) continue;
        // Distances start from the last tree of the chain, or from the stalker while the chain has
        // no tree yet.
        const engine::Vector3 origin = from != nullptr ? from->transform().position() : me->transform().position();
        for (ForestTree* tree : group) tree->distanceForPointBundle = engine::Vector3::distance(tree->transform().position(), origin);
        std::stable_sort(std::begin(group), std::end(group), byDistance);
        // This is the second nearest tree, not the nearest: at distances 3, 5, 6 and 9 the tree at
        // 5 is picked.
        ForestTree* picked = group[1];
        owner->forestTreeChosen.push_back(picked);
        for (ForestTree* tree : group)
            tree->distanceForPointBundle = engine::Vector3::distance(tree->transform().position(), picked->transform().position());
        std::stable_sort(std::begin(group), std::end(group), byDistance);
        // Measured from the picked tree, which itself is at 0, the last entry is the farthest of
        // the group. Distances 0, 4, 7 and 8 give the tree at 8, which also becomes the origin for
        // the next group.
        lastTree = group[3];
        owner->forestTreeChosen.push_back(group[3]);
    }
    return lastTree;
}

std::vector<engine::Ref<ForestTree>> ForestTileManager::GetTreesInStoredTiles(engine::Ref<NPCDetectionTag> sourceTag) {
    std::vector<engine::Ref<ForestTree>> chain;
    const NPCDetectionTag* source = sourceTag.get();
    if (source == nullptr) return chain;
    const engine::Vector3 at = source->transform().position();
    for (const engine::Ref<ForestTile>& entry : storedTiles) {
        ForestTile* tile = entry.get();
        if (tile != nullptr && !tile->pointOfRayCastBundle.empty() && tile->pointOfRayCastBundle[0].get() != nullptr)
            tile->distbetweenSource = engine::Vector3::distance(tile->pointOfRayCastBundle[0]->position(), at);
    }
    // Empty references must go before the sort, because its comparison and the loop after it
    // dereference every entry.
    std::erase_if(storedTiles, [](const engine::Ref<ForestTile>& t) { return t.get() == nullptr; });
    std::stable_sort(storedTiles.begin(), storedTiles.end(), [](const engine::Ref<ForestTile>& a, const engine::Ref<ForestTile>& b) {
        return a->distbetweenSource < b->distbetweenSource;
    });
    for (const engine::Ref<ForestTile>& tile : storedTiles)
        for (const engine::Ref<ForestTree>& tree : tile->forestTreeChosen) chain.push_back(tree);
    return chain;
}

// An empty current chain counts as changed even when the new one is empty too.
bool ForestTileManager::IsChosenForestTreesChanged(const std::vector<engine::Ref<ForestTree>>& trees) const {
    // Only the counts are compared: a new chain of the same length counts as the one being followed.
    return currentTreesInStoredTiles.empty() || currentTreesInStoredTiles.size() != trees.size();
}

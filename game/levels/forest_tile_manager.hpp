// The forest level's tiles and the tree queries of the characters that stalk through it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"
#include "game/levels/forest_tile.hpp"
#include "game/levels/forest_tree.hpp"

class DoorAndKeyManager;
class NPCDetectionTag;

/// The look and music of the forest.
enum class ForestType : int { Normal = 0, Dry = 1, Morning = 2 };

NAREI_ENUM(ForestType, {"Normal", 0}, {"Dry", 1}, {"Morning", 2});

class ForestTileManager : public engine::Behaviour {
public:
    inline static engine::Ref<ForestTileManager> instance;

    /// Every active tile of the generated forest; empty until the forest is complete.
    std::vector<engine::Ref<ForestTile>> tiles;
    /// Where the generator places the tiles.
    engine::Ref<engine::Transform> parentToSearch;
    /// Candidate trees of the characters' tree-stalk search. A scene cannot name the trees of a forest
    /// grown at run time, so when it names none these are the grown forest's trees.
    std::vector<engine::Ref<ForestTree>> nstalkables;
    engine::Ref<DoorAndKeyManager> doorsAndKeyManager;
    ForestType forestType = ForestType::Normal;
    /// [0] dry, [1] morning, [2] normal.
    std::vector<std::shared_ptr<engine::AudioClip>> forestMusic;
    engine::Ref<engine::AudioSource> forestSource;
    /// Re-entry guard of the tree-chain query.
    bool debugingTreeTiles = false;
    /// The tiles kept by the last tree-chain query.
    std::vector<engine::Ref<ForestTile>> storedTiles;
    /// The chain the stalker is following.
    std::vector<engine::Ref<ForestTree>> currentTreesInStoredTiles;
    /// Layers the sight rays hit.
    int mask = engine::Physics::kDefaultRaycastLayers;

    void onCreate() override { instance = this; }

    void ChangeMusicBasedOnLevel(ForestType type);
    /// Collects every active tile under `parentToSearch`, and their trees as the stalk candidates when
    /// the scene named none.
    void SetupTilesAndTrees();
    /// One sight ray (world space, 100 m): its first hit names the tag's kind of character.
    bool RayCastToAndFrom(engine::Vector3 from, engine::Vector3 to, engine::Ref<NPCDetectionTag> tag);
    /// Trees of tiles within 15 m that see the character; empty stands for none.
    std::vector<engine::Ref<ForestTree>> GetClosestStalkableTrees(engine::Ref<NPCDetectionTag> npcTag);
    /// Trees of tiles within 40 m that see the character, strictly between minDistance and
    /// maxDistance from it; with cantGoBackSide none inside its 160-degree body view; never
    /// chosenPoint. Empty stands for none.
    std::vector<engine::Ref<ForestTree>> GetClosestStalkableTrees(engine::Ref<NPCDetectionTag> npcTag, float minDistance,
                                                                   float maxDistance, engine::Ref<ForestTree> chosenPoint,
                                                                   bool cantGoBackSide);
    /// Rebuilds `storedTiles` and their chains from the stalker myTag toward the target npcTag.
    void GetTreeBundlesInBetweenMeAndTarget(engine::Ref<NPCDetectionTag> npcTag, engine::Ref<NPCDetectionTag> myTag);
    /// One tile's share of the chain; the last tree added, or lastTree when the tile adds none.
    engine::Ref<ForestTree> GetTreesFrom(engine::Ref<ForestTree> lastTree, engine::Ref<ForestTile> tile,
                                         engine::Ref<NPCDetectionTag> myTag);
    /// The stored tiles' chains, nearest tile to sourceTag first.
    std::vector<engine::Ref<ForestTree>> GetTreesInStoredTiles(engine::Ref<NPCDetectionTag> sourceTag);
    bool IsChosenForestTreesChanged(const std::vector<engine::Ref<ForestTree>>& trees) const;
    bool DoesTreeCanSeeTarget(engine::Ref<ForestTree> tree, engine::Ref<NPCDetectionTag> tag);

    static void describe(engine::TypeInfo<ForestTileManager>& t);

private:
    /// The candidates are the tiles' trees, gathered again with each grown forest.
    bool stalkablesFromTiles_ = false;
};

// One tile of the forest: its trees in groups of four, props, cave, item and character spawn points.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/framework/shared_types.hpp"

class DynamicObject;
class ElevatorControl;
class ForestTree;

/// A bundle point kept by the tree-chain query.
struct ForestTilePointBundleData {
    /// The bundle point's index in its tile.
    int index = 0;
    /// From the querying character to the point, metres.
    float distance = 0.0f;

    static void describe(engine::TypeInfo<ForestTilePointBundleData>& t);
};

class ForestTile : public engine::Behaviour {
public:
    /// Four trees per bundle point: trees 4k to 4k+3 belong to point k.
    std::vector<engine::Ref<ForestTree>> trees;
    /// The sight points of the tree groups.
    std::vector<engine::Ref<engine::Transform>> pointOfRayCastBundle;
    std::vector<engine::Ref<engine::GameObject>> pointOfRayCastDebug;
    std::vector<engine::Ref<engine::GameObject>> forestObject;
    std::vector<engine::Ref<engine::GameObject>> tileRocks;

    engine::Ref<engine::MeshFilter> caveMesh;
    /// [1] the elevator cave, [2] the Halloween exit cave.
    std::vector<std::shared_ptr<engine::Mesh>> caveMeshes;
    std::vector<engine::Ref<engine::GameObject>> holeFrames;
    engine::Ref<engine::GameObject> blackPortal;
    engine::Ref<ElevatorControl> elevatorControl;
    /// [0] to the apartment (also the Halloween exit), [1] to her apartment, [2] to the school.
    std::vector<engine::Ref<engine::GameObject>> signPosts;
    engine::Ref<DynamicObject> singleDoor;
    std::vector<engine::Ref<engine::GameObject>> paperHints;

    engine::Ref<engine::Transform> deadNareiSpawnPoint;
    engine::Ref<engine::Transform> npcSpawnPoint;
    engine::Ref<engine::GameObject> heartSpawned;
    std::vector<engine::Ref<engine::Transform>> heartSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> meatSpawnPoint;
    std::vector<engine::Ref<engine::Transform>> nareiEyeSpawnPos;
    std::vector<engine::Ref<engine::Transform>> nareiArmSpawnPos;
    std::vector<engine::Ref<engine::Transform>> nareiLegSpawnPos;
    /// Index k belongs to heart point k and to meat point k.
    std::vector<engine::Ref<engine::GameObject>> bloodSpot;

    std::vector<engine::Ref<engine::MeshRenderer>> bushesTiles;
    std::shared_ptr<engine::Mesh> dryBushMesh;
    std::vector<std::shared_ptr<engine::Material>> bushesDryMats;
    std::shared_ptr<engine::Material> dryTileMat;
    std::shared_ptr<engine::Material> treeDryMat;
    engine::Ref<engine::MeshRenderer> tileMeshRenderer;

    /// Scratch of the tree-chain query.
    std::vector<ForestTilePointBundleData> pointOfRayCastBundleChosenRange;
    std::vector<engine::Ref<ForestTree>> forestTreeChosen;
    float distbetweenSource = 0.0f;

    void onFirstFrame() override;

    void SetForestDry();
    /// The Halloween exit: the door key-locked with 62 becomes the forest's exit door.
    void SetCaveForHallween();
    /// An elevator landing on floor -3 leading to location.
    void SetCaveForEntrance(ElevatorLocation location);

    static void describe(engine::TypeInfo<ForestTile>& t);
};

/// Marks an item spawn point of a forest tile.
class PointToSpawnForTile : public engine::Behaviour {
public:
    engine::Ref<ForestTile> tile;

    /// Hides every item spawn point of the tile, so that it receives one item at most.
    void DisablePointsForTile();
    void PutBloodOnHeartSpot();
    void PutBloodOnMeatSpot();

    static void describe(engine::TypeInfo<PointToSpawnForTile>& t);
};

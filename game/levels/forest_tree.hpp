// One tree of a forest tile: the cover that forest characters hide behind, cling to and look from.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/mesh_filter.hpp"

class NPCDetectionTag;

class ForestTree : public engine::Behaviour {
public:
    /// [0] the trunk (its renderer takes the dry material), [1] a part hidden on Halloween and in debug mode.
    std::vector<engine::Ref<engine::MeshFilter>> treeMeshes;
    /// Root objects, shown at random at start.
    std::vector<engine::Ref<engine::GameObject>> roots;
    /// Turned about the vertical axis to face a character; the stalk and side points are its children.
    engine::Ref<engine::Transform> treeRotatePoints;
    /// Where a stalker stands or clings.
    engine::Ref<engine::Transform> npcPointToStalk;
    /// The tree's own sight point.
    engine::Ref<engine::Transform> pointOfRayCast;
    /// Side points beside the stalk point, made on first use and kept for the level's life.
    std::vector<engine::Ref<engine::Transform>> pointsLeftAndRight;
    std::vector<engine::Ref<engine::Transform>> pointsLeftAndRightRotationPoints;
    std::vector<engine::Ref<engine::Transform>> pointsLeftAndRightDown;
    /// Scratch of the characters' tree-stalk search.
    float distance = 0.0f;
    /// Scratch of the tree-chain query.
    float distanceForPointBundle = 0.0f;

    void onFirstFrame() override;

    /// Turns the rotate point about the vertical axis toward position (world space).
    void RotateTowardsObject(engine::Vector3 position);
    /// 0 when side point 0 is strictly nearer to positionClose than side point 1, else 1; height is unused.
    int GetClosestTreePointToGrab(float height, engine::Ref<engine::Transform> positionClose);
    /// 1 names low side point 0, 0 names point 1 (one of those that see the tag, drawn at random); -1
    /// when neither sees it. height is unused.
    int GetTreePointLeftOrRightCanSeeTarget(float height, engine::Ref<NPCDetectionTag> tag);

    static void describe(engine::TypeInfo<ForestTree>& t);

private:
    /// A copy of the stalk point under its parent at local position local.
    engine::Transform* copyStalkPoint(engine::Vector3 local);
};

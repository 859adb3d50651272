/*
 * Sets up a tree's optional parts at start, turns its pivot toward a character, and chooses
 * between two side points for a stalker. The side points are made on first use by copying the
 * stalk point under the same parent, so they turn with the pivot that RotateTowardsObject moves.
 * In each pair, entry 0 lies at -z along the local x axis and entry 1 at +z. The sight choice
 * sends its rays through ForestTileManager::instance and gives -1 without it.
 */
#include "game/levels/forest_tree.hpp"

#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/forest_tile_manager.hpp"

void ForestTree::describe(engine::TypeInfo<ForestTree>& t) {
    t.field("treeMeshes", &ForestTree::treeMeshes);
    t.field("roots", &ForestTree::roots);
    t.field("treeRotatePoints", &ForestTree::treeRotatePoints);
    t.field("npcPointToStalk", &ForestTree::npcPointToStalk);
    t.field("pointOfRayCast", &ForestTree::pointOfRayCast);
    t.field("pointsLeftAndRight", &ForestTree::pointsLeftAndRight);
    t.field("pointsLeftAndRightRotationPoints", &ForestTree::pointsLeftAndRightRotationPoints);
    t.field("pointsLeftAndRightDown", &ForestTree::pointsLeftAndRightDown);
    t.field("distance", &ForestTree::distance);
    t.field("distanceForPointBundle", &ForestTree::distanceForPointBundle);
    t.method("RotateTowardsObject", &ForestTree::RotateTowardsObject);
}

void ForestTree::onFirstFrame() {
    // Without game data the second mesh stays as the scene left it, and Practice keeps it in both
    // difficulties.
    const GameData* data = GameData::instance.get();
    if (data != nullptr && treeMeshes.size() > 1 && treeMeshes[1].get() != nullptr &&
        (data->difficultyChosen == DifficultyChosen::Halloween || data->difficultyChosen == DifficultyChosen::DebugMode) &&
        data->challengeChosen != ChallengeChosen::Practice)
        treeMeshes[1]->gameObject().setActive(false);
    const bool lowQuality = engine::QualitySettings::getQualityLevel() <= 2;
    // The upper bound of the draw is excluded, as the index draw at the end of
    // GetTreePointLeftOrRightCanSeeTarget relies on. Each root thus has a one in five chance at
    // quality levels up to 2, and none above.
    for (const engine::Ref<engine::GameObject>& root : roots)
        if (engine::GameObject* r = root.get()) r->setActive(lowQuality && engine::Random::range(0, 5) == 0);
}

void ForestTree::RotateTowardsObject(engine::Vector3 position) {
    engine::Transform* pivot = treeRotatePoints.get();
    if (pivot == nullptr) return;
    // Only the turn about the vertical axis is kept; building it from the level direction keeps the
    // rotation unit length.
    engine::Vector3 toward = position - pivot->position();
    toward.y = 0.0f;
    // A position straight above or below the pivot gives no level direction, so the tree keeps its
    // present turn.
    if (toward.sqrMagnitude() <= 1e-12f) return;
    pivot->setRotation(engine::Quaternion::lookRotation(toward));
}

engine::Transform* ForestTree::copyStalkPoint(engine::Vector3 local) {
    // The stalk point is dereferenced unchecked and must be set before any side point is
    // requested.
    engine::Transform& stalk = *npcPointToStalk;
    engine::GameObject& copy = gameObject().world().instantiate(stalk.gameObject(), stalk.parent());
    copy.transform().setLocalPosition(local);
    copy.transform().setLocalRotation(stalk.localRotation());
    return &copy.transform();
}

int ForestTree::GetClosestTreePointToGrab(float, engine::Ref<engine::Transform> positionClose) {
    if (pointsLeftAndRight.empty()) {
        // The stalk point's forward offset becomes the sideways one: z = 0.4 puts the points at x
        // = -0.4 and x = 0.4. A negative z swaps the two sides.
        const float z = npcPointToStalk->localPosition().z;
        pointsLeftAndRight = {copyStalkPoint({-z, 0.035f, -0.00311f}), copyStalkPoint({z, 0.035f, -0.00311f})};
        pointsLeftAndRightRotationPoints = {copyStalkPoint({-z, 0.035f, 0.01f}), copyStalkPoint({z, 0.035f, 0.01f})};
    }
    const engine::Vector3 close = positionClose->position();
    const float d0 = engine::Vector3::distance(pointsLeftAndRight[0]->position(), close);
    const float d1 = engine::Vector3::distance(pointsLeftAndRight[1]->position(), close);
    return d0 < d1 ? 0 : 1;
}

int ForestTree::GetTreePointLeftOrRightCanSeeTarget(float, engine::Ref<NPCDetectionTag> tag) {
    // The low pair is made before the checks below, so it exists even after a call that returns
    // -1.
    if (pointsLeftAndRightDown.empty()) {
        const float z = npcPointToStalk->localPosition().z;
        pointsLeftAndRightDown = {copyStalkPoint({-z, 0.0f, -0.00311f}), copyStalkPoint({z, 0.0f, -0.00311f})};
    }
    ForestTileManager* manager = ForestTileManager::instance.get();
    NPCDetectionTag* target = tag.get();
    if (manager == nullptr || target == nullptr || target->npcHead.get() == nullptr) return -1;
    const engine::Vector3 head = target->npcHead->position();
    std::vector<int> seen;
    if (manager->RayCastToAndFrom(pointsLeftAndRightDown[0]->position(), head, tag)) seen.push_back(1);
    if (manager->RayCastToAndFrom(pointsLeftAndRightDown[1]->position(), head, tag)) seen.push_back(0);
    if (seen.empty()) return -1;
    // The empty case has returned already, so the draw has at least one entry. With one entry the
    // answer is fixed, and with two either side can come up.
    return seen[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(seen.size())))];
}

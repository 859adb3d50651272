// A spot from which a stalker peeks at a target: its eye point, its upright head point and its fallbacks.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class AIRoom;
class AIInteractibleObject;

class StalkPoint : public engine::Behaviour {
public:
    /// The eye point from which the stalker peeks; sight tests start here.
    engine::Ref<engine::Transform> midPoint;
    /// World space: the stalker's head standing upright, 2 above the point unless `customStalkMid` is set.
    engine::Vector3 stalkMid;
    /// Points to retreat to when no stalk point is valid.
    std::vector<engine::Ref<StalkPoint>> hideBackStalkPoint;
    bool isStalkingRight = false;
    /// On arrival she turns towards it; while at the point she faces along `pointer`.
    engine::Ref<engine::Transform> rotateTowards;
    engine::Ref<StalkPoint> pair;
    engine::Ref<engine::Transform> customStalkMid;
    /// The point watches through a door.
    bool isDoorStalkPoint = false;
    /// The room this point belongs to; on creation the point becomes that room's stalk point.
    engine::Ref<AIRoom> roomStalkPoint;
    /// A glass door at the point.
    engine::Ref<AIInteractibleObject> glassDoor;
    /// When set, the point moves to this transform's position on creation.
    engine::Ref<engine::Transform> prePosition;
    /// Its forward direction is the direction the point faces.
    engine::Ref<engine::Transform> pointer;
    /// Scratch: the sort key of the NPC's stalk search.
    float distance = 0.0f;
    bool canUseToHide = true;

    void onCreate() override;

    static void describe(engine::TypeInfo<StalkPoint>& t);
};

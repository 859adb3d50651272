// A tile of the generated maze or forest: its exits and its search points.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/antagonist/mind/waypoint.hpp"

class HallWayConnector : public engine::Behaviour {
public:
    /// The tile's search points.
    std::vector<engine::Ref<Waypoint>> wayPoints;

    static void describe(engine::TypeInfo<HallWayConnector>& t);
};

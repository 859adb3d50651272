#include "game/levels/hall_way_connector.hpp"

#include "engine/core/field_codecs.hpp"

void HallWayConnector::describe(engine::TypeInfo<HallWayConnector>& t) {
    t.field("wayPoints", &HallWayConnector::wayPoints);
}

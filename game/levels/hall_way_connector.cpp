#include "game/levels/hall_way_connector.hpp"

void HallWayConnector::describe(engine::TypeInfo<HallWayConnector>& t) {
    t.field("wayPoints", &HallWayConnector::wayPoints);
}

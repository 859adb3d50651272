/*
 * Registers the fields of a tile and of its exits by name with the engine's type information;
 * ConnectionData has its own describe because a tile holds its exits as whole records, not as
 * references.
 */
#include "game/levels/hall_way_connector.hpp"

#include "engine/core/field_codecs.hpp"

void ConnectionData::describe(engine::TypeInfo<ConnectionData>& t) {
    t.field("connectionPointSmall", &ConnectionData::connectionPointSmall);
    t.field("connectionPointBig", &ConnectionData::connectionPointBig);
    t.field("shape", &ConnectionData::shape);
    t.field("connectorPos", &ConnectionData::connectorPos);
    t.field("dir", &ConnectionData::dir);
    t.field("connector", &ConnectionData::connector);
}

void HallWayConnector::describe(engine::TypeInfo<HallWayConnector>& t) {
    t.field("connectionData", &HallWayConnector::connectionData);
    t.field("wayPoints", &HallWayConnector::wayPoints);
    t.field("stalkPoints", &HallWayConnector::stalkPoints);
}

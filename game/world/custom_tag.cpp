/*
 * Registers the tile marker's data under string names and adds no behaviour; the teleporter header
 * supplies the full type that the class header just declares.
 */
#include "game/world/custom_tag.hpp"

#include "game/levels/hallway_teleporter.hpp"

void CustomTag::describe(engine::TypeInfo<CustomTag>& t) {
    t.field("Tag", &CustomTag::Tag);
    t.field("floorCurMat", &CustomTag::floorCurMat);
    t.field("aiFloorType", &CustomTag::aiFloorType);
    t.field("tileFlag", &CustomTag::tileFlag);
    t.field("hallwayTeleporter", &CustomTag::hallwayTeleporter);
    t.field("room", &CustomTag::room);
    t.field("outSideOfRoom", &CustomTag::outSideOfRoom);
    t.field("locker", &CustomTag::locker);
    t.field("lightSetIndex", &CustomTag::lightSetIndex);
}

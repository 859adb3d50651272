/*
 * Enters the fields of `CustomTag` in the engine's type table, pairing a name with a member
 * pointer, so code that knows a tile only through the table can reach its data by name.
 */
#include "game/antagonist/mind/custom_tag.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/levels/hallway_teleporter.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/elevator_control.hpp"

// The compiler checks the member pointer but not the string beside it. After a member is renamed,
// the table still holds the old name until the string is changed too.
void CustomTag::describe(engine::TypeInfo<CustomTag>& t) {
    t.field("Tag", &CustomTag::Tag);
    t.field("floorCurMat", &CustomTag::floorCurMat);
    t.field("aiFloorType", &CustomTag::aiFloorType);
    t.field("tileFlag", &CustomTag::tileFlag);
    t.field("hallwayTeleporter", &CustomTag::hallwayTeleporter);
    t.field("room", &CustomTag::room);
    t.field("outSideOfRoom", &CustomTag::outSideOfRoom);
    t.field("locker", &CustomTag::locker);
    t.field("cameraRecordTag", &CustomTag::cameraRecordTag);
    t.field("lightSetIndex", &CustomTag::lightSetIndex);
    t.field("HallWayAmbush", &CustomTag::HallWayAmbush);
    t.field("positions", &CustomTag::positions);
    t.field("connectedAmbush", &CustomTag::connectedAmbush);
    t.field("eleControl", &CustomTag::eleControl);
    t.field("levelFlag", &CustomTag::levelFlag);
}

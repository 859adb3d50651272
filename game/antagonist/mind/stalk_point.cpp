/*
 * Fixes a stalk point's place and upright head position once, at creation, then claims the room it
 * names. Later moves of the point or of its helper transforms do not update the stored head
 * position. The sight tests of the stalk search rely on that stored value.
 */
#include "game/antagonist/mind/stalk_point.hpp"

#include "engine/core/field_codecs.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"

void StalkPoint::onCreate() {
    // The move has to come before the head position is worked out: a pre-position at (3, 0, 5)
    // then gives a head at (3, 2, 5).
    if (const engine::Transform* pre = prePosition.get()) transform().setPosition(pre->position());
    stalkMid = transform().position() + engine::Vector3(0.0f, 2.0f, 0.0f);
    // A custom point replaces the computed height entirely; the 2 is not added to it.
    if (const engine::Transform* custom = customStalkMid.get()) stalkMid = custom->position();
    // The last point created that names a room is that room's only stalk point.
    if (AIRoom* room = roomStalkPoint.get()) room->stalkPoints = {engine::Ref<StalkPoint>(this)};
}

// `stalkMid` is registered as well, but onCreate assigns it in every case, so a value set before
// creation does not last.
void StalkPoint::describe(engine::TypeInfo<StalkPoint>& t) {
    t.field("midPoint", &StalkPoint::midPoint);
    t.field("stalkMid", &StalkPoint::stalkMid);
    t.field("hideBackStalkPoint", &StalkPoint::hideBackStalkPoint);
    t.field("isStalkingRight", &StalkPoint::isStalkingRight);
    t.field("rotateTowards", &StalkPoint::rotateTowards);
    t.field("pair", &StalkPoint::pair);
    t.field("customStalkMid", &StalkPoint::customStalkMid);
    t.field("isDoorStalkPoint", &StalkPoint::isDoorStalkPoint);
    t.field("roomStalkPoint", &StalkPoint::roomStalkPoint);
    t.field("glassDoor", &StalkPoint::glassDoor);
    t.field("prePosition", &StalkPoint::prePosition);
    t.field("pointer", &StalkPoint::pointer);
    t.field("distance", &StalkPoint::distance);
    t.field("canUseToHide", &StalkPoint::canUseToHide);
}

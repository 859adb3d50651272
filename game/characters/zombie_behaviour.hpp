// The zombie's wandering, chasing and biting, and the record a save keeps of it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/type_info.hpp"

class ZombieBehaviour : public engine::Behaviour {
public:
    /// A new map of "position", "patrolPointPos", "lastSeenPos", "rotation", "isDead", "npcHealth",
    /// "isAttracted", "path", "patrolPending", "patrol", "playerChased" and "turn".
    engine::Json GetNPCData();
    /// Restores from such a record; a dead zombie is destroyed.
    void SetNPCData(const engine::Json& token);

    static void describe(engine::TypeInfo<ZombieBehaviour>& t);
};

// The zombie's save record "NPCData".
#include <limits>
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/npc_health.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "engine/core/world.hpp"
#include "game/framework/json_manager.hpp"

namespace {

// Writes the zombie's state to a JSON record and restores it value by value. The restoreNpcData
// overloads look a key up through npcDataMember, check its kind and write the field only when it
// fits; otherwise they log through keptNpcDataValue and leave the field alone, so one bad entry
// does not stop the rest. SetNPCData restores flags first, leaves early for a dead zombie, then
// places the body and finally resumes an interrupted walk.
void keptNpcDataValue(const engine::GameObject& owner, std::string_view key) {
    engine::log::warning("NPCData of '" + owner.name() + "': \"" + std::string(key) +
                         "\" is missing or of the wrong kind; the current value is kept");
}

// The result points into the token, so it is valid only while the token lives unchanged. Null
// stands both for an absent key and for a token that is not an object.
const engine::Json* npcDataMember(const engine::Json& token, std::string_view key) {
    if (!token.is_object()) return nullptr;
    const auto it = token.find(std::string(key));
    return it != token.end() ? &*it : nullptr;
}

void restoreNpcData(const engine::Json& token, std::string_view key, bool& out, const engine::GameObject& owner) {
    const engine::Json* value = npcDataMember(token, key);
    if (value != nullptr && value->is_boolean()) out = value->get<bool>();
    else keptNpcDataValue(owner, key);
}

void restoreNpcData(const engine::Json& token, std::string_view key, int& out, const engine::GameObject& owner) {
    const engine::Json* value = npcDataMember(token, key);
    // Whole numbers only, and only those an int holds.
    if (value != nullptr && value->is_number_integer()) {
        const auto wide = value->get<long long>();
        // Checked in the wider type before narrowing: 3000000000 would not fit a 32-bit int, so it
        // is refused and the current value stays.
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(wide);
            return;
        }
    }
    keptNpcDataValue(owner, key);
}

void restoreNpcData(const engine::Json& token, std::string_view key, float& out, const engine::GameObject& owner) {
    const engine::Json* value = npcDataMember(token, key);
    // Whole numbers pass as well, so a rotation stored as 90 restores as 90.0.
    if (value != nullptr && value->is_number()) out = value->get<float>();
    else keptNpcDataValue(owner, key);
}

void restoreNpcData(const engine::Json& token, std::string_view key, engine::Vector3& out, const engine::GameObject& owner) {
    const engine::Json* value = npcDataMember(token, key);
    // An absent key and a value that readVector3 cannot read both end as an empty optional and
    // share the warning below.
    std::optional<engine::Vector3> read = value != nullptr ? Orvanthe::JsonManager::JsonManager::readVector3(*value) : std::nullopt;
    if (read) out = *read;
    else keptNpcDataValue(owner, key);
}

}  // namespace

// Running sequences are not part of the record, only flags and positions they use. Position and
// rotation are local to the parent, and of the rotation only the y angle is kept. Without a health
// component 0 is written.
engine::Json ZombieBehaviour::GetNPCData() {
    const NPCHealth* health = npcHealth.get();
    engine::Json data = engine::Json::object();
    data["position"] = Orvanthe::JsonManager::JsonManager::saveValue(transform().localPosition());
    data["patrolPointPos"] = Orvanthe::JsonManager::JsonManager::saveValue(patrolPointPos);
    data["lastSeenPos"] = Orvanthe::JsonManager::JsonManager::saveValue(lastPlayerPos);
    data["rotation"] = transform().localEulerAngles().y;
    data["isDead"] = isDead;
    data["npcHealth"] = health != nullptr ? health->Health : 0;
    data["isAttracted"] = isAttracted;
    data["path"] = waypoint;
    data["patrolPending"] = patrolPending;
    data["patrol"] = patrol;
    data["playerChased"] = playerChased;
    data["turn"] = turn;
    return data;
}

void ZombieBehaviour::SetNPCData(const engine::Json& token) {
    const engine::GameObject& owner = gameObject();
    // Stays true for the whole restore; both ways out set it back to false.
    load = true;
    restoreNpcData(token, "isDead", isDead, owner);
    restoreNpcData(token, "patrolPending", patrolPending, owner);
    restoreNpcData(token, "playerChased", playerChased, owner);
    restoreNpcData(token, "turn", turn, owner);
    // The saved pause flag only decides whether a pending walk resumes; the field itself is not restored.
    bool savedPatrol = patrol;
    restoreNpcData(token, "patrol", savedPatrol, owner);
    // Checked before anything is placed, since a destroyed zombie needs no position, health or
    // route.
    if (isDead) {
        engine::destroy(gameObject());
        load = false;
        return;
    }
    engine::Vector3 position = transform().localPosition();
    restoreNpcData(token, "position", position, owner);
    transform().setLocalPosition(position);
    // The agent would otherwise pull the body back to where it stood.
    if (engine::NavMeshAgent* agent = _agent.get(); agent != nullptr && agent->isActiveAndEnabled())
        agent->warp(transform().position());
    // Starts from the present angles so that x and z survive; only y is replaced, and a missing
    // key writes the old y back.
    engine::Vector3 angles = transform().localEulerAngles();
    restoreNpcData(token, "rotation", angles.y, owner);
    transform().setLocalEulerAngles(angles);
    // Without a health component the saved value is skipped and nothing is logged.
    if (NPCHealth* health = npcHealth.get()) restoreNpcData(token, "npcHealth", health->Health, owner);
    restoreNpcData(token, "patrolPointPos", patrolPointPos, owner);
    restoreNpcData(token, "lastSeenPos", lastPlayerPos, owner);
    restoreNpcData(token, "isAttracted", isAttracted, owner);
    restoreNpcData(token, "path", waypoint, owner);
    // Pending without a pause means the zombie was on its way to a waypoint when saved, so that
    // walk starts again. If it was pausing or attracted, no walk is started here.
    if (patrolPending && !savedPatrol && !isAttracted) {
        const WaypointGroup* group = Waypoints.get();
        const int count = group != nullptr ? static_cast<int>(group->Waypoints.size()) : 0;
        const engine::Transform* point =
            waypoint >= 0 && waypoint < count ? group->Waypoints[static_cast<std::size_t>(waypoint)].get() : nullptr;
        if (point != nullptr) WalkToDestination(point->position());
        else engine::log::warning("NPCData of '" + owner.name() + "': \"path\" " + std::to_string(waypoint) +
                                  " is not on the route; the zombie stays where it stands");
    }
    load = false;
}

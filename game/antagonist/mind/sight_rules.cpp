/*
 * Settles whether one point can see another, in separate steps that callers combine: a cone test
 * by angle, a ray for the first obstacle, and a match of that obstacle's name to a kind of
 * character. The locker test stands apart and reads the player's state instead of geometry. No
 * state is kept between calls.
 */
#include "game/antagonist/mind/sight_rules.hpp"

#include <algorithm>

#include "engine/physics/physics.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_object.hpp"

namespace sight {

float coneMeasure(const engine::Vector3& forward, const engine::Vector3& origin, const engine::Vector3& point) {
    const engine::Vector3 direction = (point - origin).normalized();
    // The scale is not true degrees: at 60 degrees off axis the cosine is 0.5 and the measure 45.
    // `forward` must have length 1 for this to hold.
    return (1.0f - engine::Vector3::dot(forward, direction)) * 90.0f;
}

bool inCone(float angle, const engine::Vector3& forward, const engine::Vector3& origin, const engine::Vector3& point) {
    // A cone of 90 compares 45 with the measure and so holds points up to 60 degrees off axis. The
    // cap keeps a point exactly behind, at 180, outside even the widest cone.
    return std::min(angle, 359.9999f) / 2.0f >= coneMeasure(forward, origin, point);
}

engine::GameObject* firstHit(const engine::Vector3& from, const engine::Vector3& to, int layers, float range) {
    const engine::Vector3 direction = to - from;
    if (direction.sqrMagnitude() <= 0.0f) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, direction.normalized(), hit, range, layers)) return nullptr;
    return hit.gameObject();
}

bool namesCharacter(std::string_view hitName, NPCType type) {
    switch (type) {
    // The player needs an exact name; the other kinds match on a part of it, with case counting.
    case NPCType::Player: return hitName == "head" || hitName == "FPSPLAYER";
    case NPCType::Rovedov: return hitName.find("Narei") != std::string_view::npos;
    case NPCType::NPC: return hitName.find("NPC") != std::string_view::npos;
    }
    return false;
}

bool hiddenInClosedLocker(NPCDetectionTag& npc) {
    // The kind is tested first, so the locker question is put only to the player's handle.
    if (npc.type != NPCType::Player || !npc.IsInLocker()) return false;
    const PlayerController* player = npc.playerController.get();
    const AIInteractibleObject* locker = player != nullptr ? player->currentLocker.get() : nullptr;
    const DynamicObject* door = locker != nullptr ? locker->dynamicObj.get() : nullptr;
    return door != nullptr && !door->isOpened;
}

}  // namespace sight

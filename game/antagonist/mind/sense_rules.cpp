/*
 * Decides what a character can hear, face or peek at from plain values and scene points, keeping
 * no state of its own. Hearing works on distances and speed and calls back for sight only when
 * needed, while the peek test casts its rays through the shared sight rules. Missing references
 * end in null or false, so callers need not check each link first.
 */
#include "game/antagonist/mind/sense_rules.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/antagonist/mind/sight_rules.hpp"
#include "game/antagonist/mind/stalk_point.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/senpai_body.hpp"

namespace sense {

namespace {

/// Below this speed a walking character makes no noise.
constexpr float kQuietSpeed = 2.0f;

}  // namespace

float facingAngle(const engine::Transform& looker, const engine::Vector3& point) {
    return engine::Vector3::angle(looker.forward(), point - looker.position());
}

bool heardMoving(bool running, float speed, float distance, float runReach, float walkReach,
                 const std::function<bool()>& inSight) {
    // With a run reach of 10, a runner at 8 is heard even through walls. At 12 he falls through to
    // the next test, like a walker.
    if (running && distance < runReach) return true;
    // The sight callback stands last so that a slow or distant character never costs a call to it.
    return speed > kQuietSpeed && distance < walkReach && inSight();
}

bool isInYRange() {
    constexpr bool inRange = true;
    engine::log::info(std::string("Is in y range : ") + (inRange ? "True" : "False"));
    return inRange;
}

// Looked up anew at each call, so the result should not be kept: the manager, the body or its
// point may be gone later.
const engine::Transform* senpaiBodyPoint() {
    const DoorAndKeyManager* keys = DoorAndKeyManager::instance.get();
    const SenpaiBody* body = keys != nullptr ? keys->SenpaiBody.get() : nullptr;
    return body != nullptr ? body->pointToCheck.get() : nullptr;
}

bool peeksFrom(const StalkPoint& point, const NPCDetectionTag& who, int layers) {
    const engine::Transform* mid = point.midPoint.get();
    const engine::Transform* head = who.npcHead.get();
    if (mid == nullptr || head == nullptr) return false;
    const auto reaches = [&](const engine::Vector3& from) {
        // Uses the default sight range, so a head beyond 100 counts as not reached.
        const engine::GameObject* first = sight::firstHit(from, head->position(), layers);
        return first != nullptr && sight::namesCharacter(first->name(), who.type);
    };
    // A ray that meets nothing also counts as not reaching, so the upright position passes as
    // hidden then.
    return reaches(mid->position()) && !reaches(point.stalkMid);
}

}  // namespace sense

// An NPC brain's senses: its sight rays, line of sight to characters and objects, which way others face,
// and hearing the characters around it.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/debug_draw.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/sense_rules.hpp"
#include "game/antagonist/mind/sight_rules.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/player/player_controller.hpp"

using engine::Vector3;

namespace {

/// Below these angles from the facing of a character it counts as looking at the NPC, at a point, at a stair point.
constexpr float kLookingAtAngle = 55.0f;
// A point 40 degrees off a character's facing passes this limit but fails the stair limit of 35.
// The tests use a strict less-than, so exactly 45 does not count.
constexpr float kLookingAtPointAngle = 45.0f;
constexpr float kLookingAtStairAngle = 35.0f;

/// The ray a sight ray draws: from `from` towards `to`, `length` long; none for a zero direction.
void drawSightRay(const Vector3& from, const Vector3& to, float length, const engine::Color& colour) {
    // `to` gives the direction alone, while `length` sets how far the ray is drawn, so the drawn
    // ray may stop short of `to` or run past it.
    const Vector3 direction = to - from;
    if (direction.sqrMagnitude() > 0.0f) engine::Debug::drawRay(from, direction.normalized() * length, colour);
}

/// Hearing reaches: a running player with shoes, else walking with shoes; the others run and walk quieter.
constexpr float kShoesRunReach = 60.0f;
constexpr float kShoesWalkReach = 20.0f;
constexpr float kRunReach = 40.0f;
constexpr float kWalkReach = 10.0f;
/// The hearing scan starts from this best distance; every heard character is nearer.
constexpr float kUnheardDistance = 1000.0f;

}  // namespace

// -- the brain's sight rays --------------------------------------------------------------------------

bool NPCAI::RayCastToAndFrom(Vector3 From, Vector3 To, engine::Ref<NPCDetectionTag> tag) {
    const NPCDetectionTag* who = tag.get();
    // An empty tag is never seen; the test comes first because the type and the object of the tag
    // are read further down.
    if (who == nullptr) return false;
    const engine::GameObject* first = sight::firstHit(From, To, mask);
    // A ray that meets nothing counts as not seen: it has to end on the character, not merely pass
    // without being blocked.
    if (first == nullptr) return false;
    // An NPC's movement capsule wraps its head: a ray that meets the capsule first has reached the NPC.
    if (who->type == NPCType::NPC && first == &who->gameObject()) return true;
    // Just the name of the hit object and the character's type go in, so this last answer is about
    // a kind of character and not about this one tag.
    return sight::namesCharacter(first->name(), who->type);
}

// Fills in the brain's own `mask`; the overload with a `masker` does the work.
bool NPCAI::RayCastToAndFrom(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj) {
    return RayCastToAndFrom(From, To, obj, mask);
}

bool NPCAI::RayCastToAndFrom(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj, int masker) {
    const engine::GameObject* first = sight::firstHit(From, To, masker);
    // The object itself is compared, so a hit on a child or a parent of `obj` does not count.
    // Without the null test an empty `obj` would match a ray that hit nothing, since both pointers
    // would be null.
    return first != nullptr && first == obj.get();
}

// Hands back what was hit instead of a yes or no, so the caller must expect an empty reference
// when the ray meets nothing.
engine::Ref<engine::GameObject> NPCAI::RayCastToAndFrom(engine::Vector3 From, Vector3 To, int masker) {
    return sight::firstHit(From, To, masker);
}

bool NPCAI::RayCastToAndFromShort(engine::Vector3 From, Vector3 To, int dMask) {
    // The ray is cut to a range of 2.5, and what it meets does not matter, only that it meets
    // something.
    return sight::firstHit(From, To, dMask, 2.5f) != nullptr;
}

// -- the brain's line of sight -----------------------------------------------------------------------

bool NPCAI::PlayerCanDetectAI(engine::Ref<NPCDetectionTag> npc) {
    const NPCController* own = controller.get();
    NPCDetectionTag* who = npc.get();
    // The eye in this check is this NPC's own, and `npc` is the one being looked for. An NPC
    // without eyes sees nobody, and a character shut in a locker is ruled out before a ray is
    // cast. The null test on `who` must stand before the locker test, which dereferences it.
    if (own == nullptr || own->hasNoEyes || who == nullptr || sight::hiddenInClosedLocker(*who)) return false;
    const engine::Transform* eye = own->headPos.get();
    const engine::Transform* head = who->npcHead.get();
    if (eye == nullptr || head == nullptr) return false;
    return RayCastToAndFrom(eye->position(), head->position(), npc);
}

// A head is what the plain check aims at already, so both names give the same answer for a tag.
bool NPCAI::PlayerCanDetectAIHead(engine::Ref<NPCDetectionTag> npc) { return PlayerCanDetectAI(npc); }

bool NPCAI::PlayerCanDetectAIHead(engine::Ref<engine::GameObject> obj) {
    const NPCController* own = controller.get();
    engine::GameObject* object = obj.get();
    // `own` is tested inside this initialiser as well, because `headPos` is read before the
    // combined check on the next line can return.
    const engine::Transform* eye = own != nullptr ? own->headPos.get() : nullptr;
    if (own == nullptr || own->hasNoEyes || object == nullptr || eye == nullptr) return false;
    // The ray aims at the origin of the object's transform, and that same object has to be the
    // first one hit.
    return RayCastToAndFrom(eye->position(), object->transform().position(), obj);
}

bool NPCAI::PlayerCanDetectObject(engine::Ref<engine::Transform> objectInView) {
    const NPCController* own = controller.get();
    engine::Transform* target = objectInView.get();
    const engine::Transform* eye = own != nullptr ? own->headPos.get() : nullptr;
    if (own == nullptr || own->hasNoEyes || target == nullptr || eye == nullptr) return false;
    // Passing the owner of the transform turns a point into something the ray can be compared
    // with; the collider therefore has to sit on that very object.
    return RayCastToAndFrom(eye->position(), target->position(), &target->gameObject());
}

bool NPCAI::RayCastToAndFromHasParent(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj, int masker) {
    engine::GameObject* first = sight::firstHit(From, To, masker);
    // Meant for bodies made of separate parts: the hit object is a part, so comparing it with
    // `obj` directly would fail. An empty `obj` is refused here because it would otherwise equal
    // the `parentObject` of a part that has none.
    if (first == nullptr || obj.get() == nullptr || !first->compareTag("Flesh")) return false;
    const BodyHitCollider* part = first->getComponent<BodyHitCollider>();
    return part != nullptr && part->parentObject.get() == obj.get();
}

bool NPCAI::RayCastToAndFromRange(Vector3 From, Vector3 To, int dMask, float Range) {
    // Drawn on each call, whether or not the ray then hits.
    drawSightRay(From, To, Range, engine::Color::white());
    return sight::firstHit(From, To, dMask, Range) != nullptr;
}

bool NPCAI::RayCastToAndFromNoMask(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj) {
    // Uses the default raycast layers instead of the brain's `mask`, so the two checks can
    // disagree about the same pair of points. The ray is drawn only on a hit.
    const bool hit = RayCastToAndFrom(From, To, obj, engine::Physics::kDefaultRaycastLayers);
    if (hit) drawSightRay(From, To, sight::kSightRange, engine::Color::red());
    return hit;
}

bool NPCAI::RayCastToAndFromSenpaiBody() {
    const NPCController* own = controller.get();
    const engine::Transform* eye = own != nullptr ? own->headPos.get() : nullptr;
    const engine::Transform* point = sense::senpaiBodyPoint();
    if (eye == nullptr || point == nullptr) return false;
    // The ray has its own mask, `senpaibodymask`. Whatever it meets first on those layers decides
    // the answer, so an object in front of the body makes it false.
    const engine::GameObject* first = sight::firstHit(eye->position(), point->position(), senpaibodymask);
    if (first != nullptr) engine::log::info(first->name());
    // The null test comes before the tag is read, so a ray that meets nothing ends as not seen and
    // is drawn red.
    const bool seen = first != nullptr && first->compareTag("SenpaiBody");
    drawSightRay(eye->position(), point->position(), sight::kSightRange,
                 seen ? engine::Color::yellow() : engine::Color::red());
    return seen;
}

// -- which way others face -------------------------------------------------------------------------

bool NPCAI::playerLookingAt(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    // The facing measured is that of `npc`, towards this NPC's position; where this NPC looks
    // plays no part. An empty tag counts as not looking.
    return who != nullptr && sense::facingAngle(who->transform(), transform().position()) < kLookingAtAngle;
}

bool NPCAI::playerLookingAtPoint(Vector3 pointPos, engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && sense::facingAngle(who->transform(), pointPos) < kLookingAtPointAngle;
}

bool NPCAI::playerLookingAtStairPoint(Vector3 pointPos, engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && sense::facingAngle(who->transform(), pointPos) < kLookingAtStairAngle;
}

float NPCAI::GetAngleBetweenAIandPlayer(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    // An empty tag gives 0, which as an angle reads like a character facing straight at the NPC. A
    // caller that has to tell the two apart must check the tag first.
    return who != nullptr ? sense::facingAngle(who->transform(), transform().position()) : 0.0f;
}

// Nothing calls it; it keeps the game's answer that every pair of heights is in range.
bool NPCAI::isOnDifferentFloor() { return sense::isInYRange(); }

// -- hearing ---------------------------------------------------------------------------------------

bool NPCAI::hears(NPCDetectionTag& npc, float distance) {
    // Passed on as a function and not as a result, so the ray is cast only if `heardMoving` calls
    // it. It refers to `npc` and must not outlive this call.
    const auto inSight = [&] { return PlayerCanDetectAI(&npc); };
    switch (npc.type) {
    case NPCType::Player: {
        const PlayerController* player = npc.playerController.get();
        // The tag's type picks which controller is read; a tag whose matching controller is empty
        // makes no sound.
        if (player == nullptr) return false;
        const bool shoes = player->hasShoes;
        // With shoes the reaches handed over are 60 for running and 20 for walking, without them
        // 40 and 10. A player running 50 away is thus within the first running reach but outside
        // the second.
        return sense::heardMoving(player->run, player->velMagnitude, distance, shoes ? kShoesRunReach : kRunReach,
                                  shoes ? kShoesWalkReach : kWalkReach, inSight);
    }
    case NPCType::Rovedov: {
        const DarozurController* her = npc.darozurController.get();
        return her != nullptr && sense::heardMoving(her->isRunning, her->speed, distance, kRunReach, kWalkReach, inSight);
    }
    case NPCType::NPC: {
        const NPCController* other = npc.npcController.get();
        if (other == nullptr || !sense::heardMoving(other->isRunning, other->speed, distance, kRunReach, kWalkReach, inSight))
            return false;
        engine::log::info("going here for npc running detection");
        return true;
    }
    }
    // Reached by a type that has no case above; such a character is not heard.
    return false;
}

bool NPCAI::PlayerAttactAI(Vector3& lastSoundPos) {
    // Cleared before the first return, so a caller never keeps the position of an earlier sound
    // after a false answer.
    lastSoundPos = Vector3::zero();
    float best = kUnheardDistance;
    const NPCController* own = controller.get();
    if (own == nullptr) return false;
    // Hearing asks for sight, which touches nothing of the list; a copy keeps the walk safe all the same.
    const std::vector<engine::Ref<NPCDetectionTag>> around = own->npcDetected;
    for (const engine::Ref<NPCDetectionTag>& tag : around) {
        NPCDetectionTag* who = tag.get();
        // Three kinds are skipped: empty handles, the character this NPC is guarding, and those
        // marked as stealthy.
        if (who == nullptr || who == own->guardingTarget.get() || who->isStealth) continue;
        const float d = Vector3::distance(transform().position(), who->transform().position());
        // Keeps the nearest noise. Heard at 30, 12 and 20 in turn, `best` goes from 1000 to 30 to
        // 12 and the third is passed over. On equal distances the earlier entry stays, because of
        // the `>=`.
        if (!hears(*who, d) || d >= best) continue;
        // The distance was measured to the tag's own transform, while the position reported is
        // that of the body the tag belongs to.
        lastSoundPos = noiseSource(*who).position();
        best = d;
    }
    return lastSoundPos != Vector3::zero();
}

bool NPCAI::PlayerAttactAI(engine::Ref<NPCDetectionTag> npc) {
    NPCDetectionTag* who = npc.get();
    const NPCController* own = controller.get();
    const NPCDetectionTag* target = own != nullptr ? own->currentTarget.get() : nullptr;
    if (who == nullptr || target == nullptr) return false;
    return hears(*who, Vector3::distance(transform().position(), target->transform().position()));
}

const engine::Transform& NPCAI::noiseSource(NPCDetectionTag& npc) {
    const engine::Behaviour* body = nullptr;
    switch (npc.type) {
    case NPCType::Player: body = npc.playerController.get(); break;
    case NPCType::Rovedov: body = npc.darozurController.get(); break;
    case NPCType::NPC: body = npc.npcController.get(); break;
    }
    // Falls back to the tag's transform when the matching controller is empty, so there is always
    // a transform to return. The reference belongs to that component and is valid only as long as
    // it lives.
    return body != nullptr ? body->transform() : npc.transform();
}

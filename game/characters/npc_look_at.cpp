/*
 * Eases both the direction of the look and its strength on every animator pass, so that changes of
 * target or of the looking flag do not snap. Other code sets lookAtTargetPosition and looking; the
 * pass moves lookAtPosition and lookAtWeight after them and hands the result to the animator.
 */
#include "game/characters/npc_look_at.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"

void NPCLookAt::onCreate() {
    const engine::Transform* h = head.get();
    if (h == nullptr) {
        engine::log::error("No head transform - LookAt disabled");
        setEnabled(false);
        return;
    }
    animator = getComponent<engine::Animator>();
    // Both points start at the same spot ahead of the head, so the first pass has nothing to turn
    // until a target is set.
    lookAtTargetPosition = h->position() + transform().forward();
    lookAtPosition = lookAtTargetPosition;
}

void NPCLookAt::OnAnimatorIK(int) {
    const engine::Transform* h = head.get();
    if (h == nullptr) return;
    const engine::Vector3 from = h->position();
    // The target is brought to head height, so the look turns sideways only and a height set by a
    // caller is overwritten.
    lookAtTargetPosition.y = from.y;
    const float dt = engine::Time::deltaTime();
    // Turns at most 6.28 radians a second, about one full circle; a frame of 0.02 seconds allows
    // some 7 degrees. The infinite length limit lets the distance change at once.
    const engine::Vector3 direction = engine::Vector3::rotateTowards(lookAtPosition - from, lookAtTargetPosition - from,
                                                                    6.28f * dt, engine::mathf::kInfinity);
    lookAtPosition = from + direction;
    const float goal = looking ? 1.0f : 0.0f;
    // With a heat time of 0.2 and frames of 0.02 seconds, the weight rises by 0.1 a pass and is
    // full after ten.
    const float time = goal > lookAtWeight ? lookAtHeatTime : lookAtCoolTime;
    // A zero time means at once.
    lookAtWeight = time > 0.0f ? engine::mathf::moveTowards(lookAtWeight, goal, dt / time) : goal;
    if (engine::Animator* a = animator.get()) {
        a->setLookAtWeight(lookAtWeight, 0.2f, 0.5f, 0.7f, 0.5f);
        a->setLookAtPosition(lookAtPosition);
    }
}

void NPCLookAt::describe(engine::TypeInfo<NPCLookAt>& t) {
    t.field("head", &NPCLookAt::head);
    t.field("lookAtTargetPosition", &NPCLookAt::lookAtTargetPosition);
    t.field("lookAtPosition", &NPCLookAt::lookAtPosition);
    t.field("lookAtCoolTime", &NPCLookAt::lookAtCoolTime);
    t.field("lookAtHeatTime", &NPCLookAt::lookAtHeatTime);
    t.field("looking", &NPCLookAt::looking);
    t.field("animator", &NPCLookAt::animator);
    t.field("lookAtWeight", &NPCLookAt::lookAtWeight);
    t.method("OnAnimatorIK", &NPCLookAt::OnAnimatorIK);
}

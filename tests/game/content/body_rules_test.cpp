// What an NPC's shot meets of the player: a gunner's clear-shot test finds his own body part at his head,
// torso and legs, and a bullet there reaches his wound for that part.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/body_hit_collider.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/content/level_content.hpp"

namespace {

using engine::Vector3;

/// Heights above the player's root, and the part a shot there finds.
struct Aim {
    const char* name;
    float height;
    BodyPart part;
};

TEST(BodyRulesTest, AGunnersShotFindsThePlayersHeadTorsoAndLegsAndWoundsTheLimbItHits) {
    content_rules::LoadedLevel level;
    ASSERT_TRUE(level.load("School"));
    PlayerController* player = nullptr;
    NPCAI* gunner = nullptr;
    for (engine::GameObject* o : level.objects) {
        if (player == nullptr && o->name() == "Player") player = o->getComponent<PlayerController>();
        if (o->name() == "ZaziveGuard") gunner = o->getComponent<NPCAI>();
    }
    ASSERT_NE(player, nullptr);
    ASSERT_NE(gunner, nullptr);
    engine::GameObject& body = player->gameObject();
    const engine::Transform& root = body.transform();
    const engine::Transform* head = player->npcDetect.get() != nullptr ? player->npcDetect->npcHead.get() : nullptr;
    ASSERT_NE(head, nullptr);

    const Aim aims[] = {{"head", head->position().y - root.position().y, BodyPart::Head},
                        {"torso", 0.3f, BodyPart::Torse},
                        {"legs", -0.65f, BodyPart::Limbs}};
    for (const Aim& aim : aims) {
        SCOPED_TRACE(aim.name);
        const Vector3 at = root.position() + Vector3::up() * aim.height;
        const Vector3 from = at + root.forward() * 3.0f;
        EXPECT_TRUE(gunner->RayCastToAndFromHasParent(from, at, &body, gunner->shootingMask));
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::raycast(from, at - from, hit, 5.0f, gunner->shootingMask));
        const BodyHitCollider* part = hit.gameObject() != nullptr ? hit.gameObject()->getComponent<BodyHitCollider>() : nullptr;
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->bodyPart, aim.part);
    }

    // A bullet in his legs: the limb wound, which slows him down.
    const Vector3 legs = root.position() + Vector3::up() * -0.65f;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::raycast(legs + root.forward() * 3.0f, -root.forward(), hit, 5.0f, gunner->shootingMask));
    hit.collider->sendMessageUpwards("GetHit");
    ASSERT_NE(player->hm.get(), nullptr);
    EXPECT_FLOAT_EQ(player->hm->Health, 75.0f);
    EXPECT_FLOAT_EQ(player->timeUntilSlowDown, 12.0f);
}

}  // namespace

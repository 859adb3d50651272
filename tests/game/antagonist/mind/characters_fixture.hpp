// A small world of characters for the mind's tests: the player, her and NPCs, each with its handle and head.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/player_controller.hpp"

namespace mind_test {

/// Head points stand this high above a character's feet.
constexpr float kHeadHeight = 1.6f;

/// The player's rig as sight sees it: the root with its controller and handle, a head point, and (when
/// asked for) the "FPSPLAYER" body and "head" colliders around it.
struct PlayerBody {
    // The references point to objects that the CharacterWorld owns, so a bundle must not outlive
    // its world. Having reference members, it cannot be assigned to once made.
    engine::GameObject& root;
    PlayerController& controller;
    HealthManager& health;
    NPCDetectionTag& tag;
    engine::Transform& head;
};

// The eye is one transform used twice, as the controller's headPos and as the tag's npcHead, so
// moving it moves both.
struct HerBody {
    engine::GameObject& root;
    DarozurController& controller;
    DarozurAI& mind;
    NPCDetectionTag& tag;
    engine::Transform& eye;
};

struct NPCBody {
    engine::GameObject& root;
    NPCController& controller;
    NPCAI& brain;
    NPCDetectionTag& tag;
    engine::Transform& head;
};

struct CharacterWorld {
    // The physics types are registered in the constructor, before a test can create a character or
    // a collider; the world member itself is already built by then.
    CharacterWorld() { engine::registerPhysicsTypes(); }
    engine::testing::TestWorld tw{0.02f};

    engine::Transform& point(const std::string& name, engine::GameObject& parent, const engine::Vector3& local) {
        engine::GameObject& g = tw.create(name);
        // The point is parented first and then given its local offset, so the offset counts from
        // the parent and turns with it: for a player at z = 10, a local (0, 1.6, 0) lies at (0,
        // 1.6, 10).
        g.transform().setParent(&parent.transform(), false);
        g.transform().setLocalPosition(local);
        return g.transform();
    }

    /// The player at `position`, facing `yaw` degrees, reached through the hub as the game does.
    PlayerBody player(const engine::Vector3& position = {}, float yaw = 0.0f) {
        engine::GameObject& root = tw.create("Player");
        place(root, position, yaw);
        HealthManager& hm = root.addComponent<HealthManager>();
        PlayerController& pc = root.addComponent<PlayerController>();
        pc.hm = &hm;
        NPCDetectionTag& tag = root.addComponent<NPCDetectionTag>();
        tag.type = NPCType::Player;
        tag.npcCharacter = NPCCharacter::Player;
        tag.playerController = &pc;
        pc.npcDetect = &tag;
        engine::Transform& head = point("HeadPos", root, {0.0f, kHeadHeight, 0.0f});
        tag.npcHead = &head;
        // Each call makes a new hub and points the static instance at it, so with two players in
        // one world the instance leads to the later one.
        ZEMT_GameManager& hub = tw.create("GAMEMANAGER").addComponent<ZEMT_GameManager>();
        hub.playerController = &pc;
        ZEMT_GameManager::instance = &hub;
        return {root, pc, hm, tag, head};
    }

    // The links are set by hand in both directions: tag to controller, and controller to mind and
    // tag. Mood and current target are not set here, so a test that needs them fills them in, as
    // AiLookWorld does.
    HerBody her(const engine::Vector3& position = {}, float yaw = 0.0f, const std::string& name = "Narei") {
        engine::GameObject& root = tw.create(name);
        place(root, position, yaw);
        DarozurController& c = root.addComponent<DarozurController>();
        DarozurAI& mind = root.addComponent<DarozurAI>();
        NPCDetectionTag& tag = root.addComponent<NPCDetectionTag>();
        tag.type = NPCType::Rovedov;
        tag.npcCharacter = NPCCharacter::Narei;
        tag.darozurController = &c;
        c.aI = &mind;
        c.myDetectionTag = &tag;
        engine::Transform& eye = point(name + "Eye", root, {0.0f, kHeadHeight, 0.0f});
        c.headPos = &eye;
        tag.npcHead = &eye;
        return {root, c, mind, tag, eye};
    }

    NPCBody npc(const std::string& name = "Zazive", NPCCharacter who = NPCCharacter::Zazive,
                const engine::Vector3& position = {}, float yaw = 0.0f) {
        engine::GameObject& root = tw.create(name);
        place(root, position, yaw);
        NPCController& c = root.addComponent<NPCController>();
        NPCAI& brain = root.addComponent<NPCAI>();
        NPCDetectionTag& tag = root.addComponent<NPCDetectionTag>();
        tag.type = NPCType::NPC;
        tag.npcCharacter = who;
        tag.npcController = &c;
        c.npcAI = &brain;
        c.myDetectionTag = &tag;
        // Here the brain also gets a link back to its controller, which her mind is not given
        // above.
        brain.controller = &c;
        engine::Transform& head = point(name + "Head", root, {0.0f, kHeadHeight, 0.0f});
        tag.npcHead = &head;
        return {root, c, brain, tag, head};
    }

    static void place(engine::GameObject& g, const engine::Vector3& position, float yaw) {
        // The characters' roots are given no parent, so this places them in the world. Yaw turns
        // about the vertical axis: 0 faces +z and 180 faces -z.
        g.transform().setPosition(position);
        g.transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
    }
};

}  // namespace mind_test

// A small physics world with the player rig: floor, character controller, controller, rig and look.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/testing/test_world.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/footsteps.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/player/player_controller.hpp"

namespace player_test {

/// Frames of one physics step each (0.02 s). The floor's top is at y = 0; the player's feet start on it.
struct PlayerWorld {
    PlayerWorld() { engine::registerPhysicsTypes(); }

    engine::testing::TestWorld tw{0.02f};

    engine::GameObject& box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        g.addComponent<engine::BoxCollider>().setSize(size);
        return g;
    }
    engine::GameObject& floor = box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});

    engine::GameObject& player = tw.create("Player");
    engine::CharacterController& cc = addController();
    HealthManager& hm = player.addComponent<HealthManager>();
    Footsteps& steps = player.addComponent<Footsteps>();
    PlayerController& pc = player.addComponent<PlayerController>();
    engine::GameObject& look = tw.create("Look");
    MouseLook& mouseLook = look.addComponent<MouseLook>();
    engine::GameObject& cameraHolder = tw.create("CameraGO");
    engine::GameObject& fallEffect = tw.create("FallEffect");
    engine::GameObject& rigObject = tw.create("Rig");
    CameraMotionController& rig = rigObject.addComponent<CameraMotionController>();

    engine::CharacterController& addController() {
        player.transform().setPosition({0.0f, 1.08f, 0.0f});
        return player.addComponent<engine::CharacterController>();
    }

    void wire() {
        look.transform().setParent(&player.transform(), false);
        cameraHolder.transform().setParent(&look.transform(), false);
        cameraHolder.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
        fallEffect.transform().setParent(&look.transform(), false);
        pc.controller = &cc;
        pc.cameraGO = &cameraHolder.transform();
        pc.fallEffect = &fallEffect.transform();
        pc.cameraMotionController = &rig;
        rig.playerController = &pc;
        rig.mouseLook = &mouseLook;
    }

    /// Settles the player on the floor.
    void settle(int frames = 10) { tw.step(frames); }

    int count(std::string_view text) const {
        int n = 0;
        for (const auto& r : tw.log()) n += r.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    int damageCalls() const { return count("not built yet: HealthManager::ApplyDamage"); }
    int landingSounds() const { return count("not built yet: Footsteps::JumpLand"); }
};

}  // namespace player_test

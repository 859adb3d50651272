// A small physics world with the player rig: floor, character controller, controller, rig and look.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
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
        // Landing sounds: one clip for the floor's own material.
        steps.soundsGO = &player.addComponent<engine::AudioSource>();
        steps.m_Footsteps = {footsteps{floor.tag(), {std::make_shared<engine::AudioClip>("land", 0.3f)}}};
    }

    /// Settles the player on the floor.
    void settle(int frames = 10) {
        tw.step(frames);
        // Out of the start chair: its hold keeps control off until an escape frees the player.
        rig.stopSequence("sittingInChair");
        pc.boundedInChair = false;
    }

    int count(std::string_view text) const {
        int n = 0;
        for (const auto& r : tw.log()) n += r.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    /// Each fresh world takes at most one hit in these tests: whether one was taken.
    int damageCalls() const { return hm.gotHurtOnce ? 1 : 0; }
    /// First clips of landings (volume 0.5) heard so far.
    int landingSounds() {
        int n = 0;
        for (const auto& r : tw.world().system<engine::AudioSystem>().records()) n += r.clip == "land" && r.volume == 0.5f ? 1 : 0;
        return n;
    }
};

}  // namespace player_test

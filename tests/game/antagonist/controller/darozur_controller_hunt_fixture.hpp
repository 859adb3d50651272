// Her controller with eyes that can really see the player: his "head" collider, his distance and facing.
#pragma once

#include "darozur_controller_fixture.hpp"
#include <utility>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"

namespace controller_test {

constexpr float kStep = 0.02f;

struct HuntWorld : ControllerWorld {
    explicit HuntWorld(std::vector<engine::NavMeshBuildSource> floors = {floorQuad(-20, -20, 20, 20)})
        : ControllerWorld(std::move(floors)) {
        engine::GameObject& head = tw.create("head");
        head.transform().setParent(&you.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
    }

    /// The player `distance` ahead of her (she stands at the origin facing +z), facing her or turned away.
    void playerAt(float distance, bool facingHer = true) {
        place(you.root, {0.0f, 0.0f, distance}, facingHer ? 180.0f : 0.0f);
    }

    void sweet() { mood.nareiState = NareiState::Rovedov; }

    /// Her face: lip sync on her own audio source and her voice lines, wired to her controller.
    struct Voice {
        engine::AudioSource* source;
        engine::LipSync* lips;
        DarozurFacialControl* face;
    };

    Voice giveHerAVoice() {
        engine::registerAudioTypes();
        engine::AudioSource& source = narei.root.addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        engine::LipSync& lips = narei.root.addComponent<engine::LipSync>();
        DarozurFacialControl& face = narei.root.addComponent<DarozurFacialControl>();
        face.aI = &narei.mind;
        face.controller = &narei.controller;
        face.lipSync = &lips;
        narei.controller.facial = &face;
        return {&source, &lips, &face};
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) physicsStep();
    }

    AIState state() const { return narei.mind.currentState; }

    /// Steps while she stays in `s`, at most `limit` times; the number of steps taken, the leaving one included.
    int stepsWhile(AIState s, int limit) {
        int n = 0;
        while (n < limit && state() == s) {
            physicsStep();
            ++n;
        }
        return n;
    }
};

}  // namespace controller_test

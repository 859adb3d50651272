// The player rig with a hub (dead panel, bad-ending marker), the eye overlay and an optional antagonist.
#pragma once

#include <functional>

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace player_test {

struct SequenceWorld : PlayerWorld {
    engine::GameObject& hubObject = tw.create("GAMEMANAGER");
    ZEMT_GameManager& hub = hubObject.addComponent<ZEMT_GameManager>();
    engine::GameObject& deadPanel = tw.create("PlayerDeadPanel");
    /// The hub hides this object when a bad ending plays.
    engine::GameObject& playerMarker = tw.create("PlayerMarker");
    engine::GameObject& eye = tw.create("EyeOverlay");
    engine::Animator& eyeAnim = eye.addComponent<engine::Animator>();
    engine::GameObject& data = tw.create("GameData");
    GameData& gameData = data.addComponent<GameData>();

    engine::GameObject* herObject = nullptr;
    DarozurController* her = nullptr;
    DarozurMoodController* mood = nullptr;
    engine::CapsuleCollider* herCapsule = nullptr;

    SequenceWorld() {
        wire();
        deadPanel.setActive(false);
        hub.PlayerDeadPanel = &deadPanel;
        hub.Player = &playerMarker;
        hub.playerController = &pc;
        pc.hm = &hm;
        rig.eyeBlinkAnim = &eyeAnim;
        settle(2);
    }

    /// An antagonist with a mood and a capsule, linked to the player.
    void addHer() {
        herObject = &tw.create("Narei");
        herCapsule = &herObject->addComponent<engine::CapsuleCollider>();
        mood = &herObject->addComponent<DarozurMoodController>();
        her = &herObject->addComponent<DarozurController>();
        her->mood = mood;
        pc.darozurController = her;
        tw.step();  // her mood's start pass, so that tests set its fields after it
    }

    bool deadPanelShown() const { return deadPanel.activeSelf(); }
    bool badEndingPlayed() const { return !playerMarker.activeSelf(); }

    /// Game-time seconds until `done` holds, stepping frame by frame; -1 when it never does within `limit`.
    float secondsUntil(const std::function<bool()>& done, float limit = 60.0f) {
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            tw.step(1);
            if (done()) return engine::Time::time() - start;
        }
        return -1.0f;
    }
};

/// Each wait may end up to a frame late.
constexpr float kFrameSlack = 0.03f;

}  // namespace player_test

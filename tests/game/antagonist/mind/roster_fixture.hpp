// The roster's small world: the player, five antagonist bodies and the services the live body is wired to.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/sphere_collider.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/tutorial.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

namespace mind_test {

struct RosterWorld {
    CharacterWorld w;
    PlayerBody player = w.player();
    std::vector<HerBody> bodies;
    SoundManager& sound = w.tw.create("SoundManager").addComponent<SoundManager>();
    RandomSpawner& spawner = w.tw.create("RandomSpawner").addComponent<RandomSpawner>();
    engine::GameObject& startPanel = w.tw.create("StartPanel");
    Tutorial& tutorial = inactive(startPanel).addComponent<Tutorial>();
    GameData* data = nullptr;
    NareiChooser* roster = nullptr;

    /// Bodies "Narei0" to "Narei4", body `live` active; the player's head carries his "head" collider.
    explicit RosterWorld(int live = 1) {
        player.controller.playerHeadPos = &player.head;
        player.controller.controllable = true;
        engine::GameObject& head = w.tw.create("head");
        head.transform().setParent(&player.head, false);
        head.addComponent<engine::SphereCollider>().setRadius(0.15f);
        for (int i = 0; i < 5; ++i) {
            bodies.push_back(w.her({-3.0f + 1.5f * static_cast<float>(i), 0.0f, 20.0f}, 180.0f, "Narei" + std::to_string(i)));
            bodies.back().controller.currentTarget = &player.tag;
            bodies.back().root.setActive(i == live);
        }
        bodies[3].controller.isUlmira = true;
        bodies[4].controller.nightmare = true;
    }

    static engine::GameObject& inactive(engine::GameObject& g) {
        g.setActive(false);
        return g;
    }

    /// Makes the run's game data (or, with `asScenesOwn`, only the scene's copy that the roster falls back to).
    void difficulty(DifficultyChosen d, bool asScenesOwn = false) {
        engine::GameObject& g = w.tw.create("GameData");
        if (asScenesOwn) g.setActive(false);
        data = &g.addComponent<GameData>();
        data->difficultyChosen = d;
    }

    /// The roster, created with its fields set, as a scene would make it.
    NareiChooser& makeRoster() {
        engine::GameObject& g = inactive(w.tw.create("NareiChooser"));
        roster = &g.addComponent<NareiChooser>();
        for (HerBody& b : bodies) roster->nareis.push_back(&b.controller);
        roster->soundScript = &sound;
        roster->playerScript = &player.controller;
        roster->tutorialScript = &tutorial;
        roster->randomSpawnScript = &spawner;
        roster->passiveData = data;
        g.setActive(true);
        return *roster;
    }

    bool active(int i) { return bodies[static_cast<std::size_t>(i)].root.activeSelf(); }
    DarozurController& body(int i) { return bodies[static_cast<std::size_t>(i)].controller; }
    AIState state(int i) { return bodies[static_cast<std::size_t>(i)].mind.currentState; }
};

}  // namespace mind_test

// A small powered level: the hub with its hint line and messages, the player, and her when asked for.
#pragma once

#include <string>

#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace power_test {

struct PowerWorld : items_test::ItemsWorld {
    PlayerController* pc = nullptr;
    GameData* data = nullptr;
    LanguageManagerGame* language = nullptr;
    DarozurController* her = nullptr;
    DarozurAI* ai = nullptr;
    DarozurMoodController* mood = nullptr;

    explicit PowerWorld(DifficultyChosen difficulty = DifficultyChosen::Normal) {
        pc = &player->addComponent<PlayerController>();
        hub.playerController = pc;
        data = &tw.create("GameData").addComponent<GameData>();
        data->difficultyChosen = difficulty;
        language = &hubObject.addComponent<LanguageManagerGame>();
        language->messages = {"message 0", "message 1", "The power is off.", "message 3"};
    }

    /// Her body with a mind and a mood, reached through the player as the game does.
    void addHer() {
        engine::GameObject& g = tw.create("Darozur");
        her = &g.addComponent<DarozurController>();
        ai = &g.addComponent<DarozurAI>();
        mood = &g.addComponent<DarozurMoodController>();
        her->aI = ai;
        her->mood = mood;
        pc->darozurController = her;
    }

    std::string hintLine() const { return hint->text; }
};

}  // namespace power_test

#include "game/framework/game_data.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

void GameData::onCreate() {
    GameData* live = instance.get();
    if (live != nullptr && live != this) {
        // Returning to the main menu brings a second copy; the first one keeps the run's values.
        gameObject().world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().world().markSurvivesLoads(gameObject());
}

void GameData::describe(engine::TypeInfo<GameData>& t) {
    t.field("gameOpenFirstTime", &GameData::gameOpenFirstTime);
    t.field("difficultyChosen", &GameData::difficultyChosen);
    t.field("challengeChosen", &GameData::challengeChosen);
}

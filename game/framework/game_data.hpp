// The one component that outlives scene changes: difficulty, challenge and the first-launch flag.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/shared_types.hpp"

/// Lives from the main menu to the end of the run; a later copy removes its own object. Its values
/// are never stored: every launch starts from the defaults.
class GameData : public engine::Behaviour {
public:
    inline static engine::Ref<GameData> instance;

    bool gameOpenFirstTime = true;
    DifficultyChosen difficultyChosen = DifficultyChosen::Normal;
    ChallengeChosen challengeChosen = ChallengeChosen::Normal;

    void onCreate() override;

    static void describe(engine::TypeInfo<GameData>& t);
};

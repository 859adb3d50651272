// Places an object at one of its spots, drawn at random, once when it is made.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class AISpawner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> AIenemy;
    std::vector<engine::Ref<engine::Transform>> randomPositions;

    void onCreate() override;

    static void describe(engine::TypeInfo<AISpawner>& t);
};

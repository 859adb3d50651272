// One set of candidate places for the shoes, read by the school's set-up.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class ShoesSpawnPoints : public engine::Behaviour {
public:
    /// At least nine places.
    std::vector<engine::Ref<engine::Transform>> points;

    static void describe(engine::TypeInfo<ShoesSpawnPoints>& t);
};

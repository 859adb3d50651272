// The places in a room where a key can be laid.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class KeyPointsInRoom : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> keySpawnPoints;

    static void describe(engine::TypeInfo<KeyPointsInRoom>& t);
};

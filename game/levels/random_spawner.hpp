// The antagonist's spawner, used when she is reset to a new place.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

class RandomSpawner : public engine::Behaviour {
public:
    /// The live antagonist body; written by the roster.
    engine::Ref<engine::Transform> aIEnemy;

    static void describe(engine::TypeInfo<RandomSpawner>& t) { t.field("aIEnemy", &RandomSpawner::aIEnemy); }
};

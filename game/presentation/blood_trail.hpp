// The list of blood decals the bleeding player has left, in the order they were spawned.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/presentation/blood_on_floor.hpp"

/// Entries may outlive their decals (they destroy themselves); those are skipped.
class BloodTrail : public engine::Behaviour {
public:
    std::vector<engine::Ref<BloodOnFloor>> bloodsOnFloor;

    void AddBloodTrailToList(engine::Ref<BloodOnFloor> blood);
    /// Destroys every decal still there and starts an empty list.
    void DestroyAllBloodAndResetTrail();

    static void describe(engine::TypeInfo<BloodTrail>& t);
};

// Senpai's body prop: its pose inside a locker and the spot the antagonist's sight test aims at.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

class SenpaiBody : public engine::Behaviour {
public:
    /// Local pose inside a locker.
    engine::Vector3 pos;
    engine::Vector3 rot;
    engine::Vector3 scale;
    /// Where a sight test aims to see whether the body can be seen.
    engine::Ref<engine::Transform> pointToCheck;

    /// Lays the body in the locker's parent, at its own local pose, and shows it.
    void SetupLocationInsideLocker(engine::Ref<engine::Transform> locker);

    static void describe(engine::TypeInfo<SenpaiBody>& t);
};

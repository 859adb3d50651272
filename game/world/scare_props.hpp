// Small scare props: a headless body that goes limp, a pane that shatters by itself, a spinning prop.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class BreakableGlass;
class Rigidbody;
}  // namespace engine

/// Goes limp half a second after the level starts.
class HeadlessBody : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Rigidbody>> bodyParts;
    /// Its own body, found at the first frame.
    engine::Ref<engine::Rigidbody> body;

    void onFirstFrame() override;
    /// Every body part falls under gravity.
    void ActivateBodyParts();

    static void describe(engine::TypeInfo<HeadlessBody>& t);
};

/// A pane of glass that shatters two seconds after the level starts.
class BreakSelf : public engine::Behaviour {
public:
    /// The pane on the same object, found at the first frame.
    engine::Ref<engine::BreakableGlass> window;

    void onFirstFrame() override;
    void BreakWindow();

    static void describe(engine::TypeInfo<BreakSelf>& t);
};

/// Spins its object about its local axes.
class ObjectRotator : public engine::Behaviour {
public:
    /// Degrees per second about each local axis.
    engine::Vector3 rotationAxis;

    void onFrame() override;

    static void describe(engine::TypeInfo<ObjectRotator>& t);
};

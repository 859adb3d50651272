// A pane of glass that breaks into splinters from a call or a hard enough hit, and then lets things through.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

struct Collision;

/// The pane is its object's colliders. Breaking turns them off (rays and bodies pass) and leaves the
/// splinters as state: points spread over the pane's face (its box collider, else a unit box), in
/// world space. A body that breaks the pane flies on with the velocity it came in with. Breaking an
/// already broken pane does nothing.
class BreakableGlass : public Behaviour {
public:
    /// Speed of a rigid body relative to the pane (m/s) from which its hit breaks the pane.
    float breakSpeed = 4.0f;
    static constexpr int kMaxSplinters = 256;
    /// Pieces the pane breaks into (1 to kMaxSplinters).
    int splinterCount = 12;

    /// Breaks the pane into its splinters.
    void shatter();
    bool isBroken() const { return broken_; }
    /// World positions of the splinters; empty while the pane is whole.
    const std::vector<Vector3>& splinters() const { return splinters_; }

    void onCollisionEnter(const Collision& collision) override;

    static void describe(TypeInfo<BreakableGlass>& t);

private:
    void setBroken(bool broken);
    void spreadSplinters();

    bool broken_ = false;
    std::vector<Vector3> splinters_;
};

}  // namespace engine

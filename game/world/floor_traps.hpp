// Trigger volumes that turn the floor against the player: broken glass, a trip rope and the foot of the stairs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Collider;
class Mesh;
class MeshFilter;
}  // namespace engine

class AIRoom;
class CollideTrigger;
class GasBottleProjectile;

/// Glass on the floor: it cuts bare feet on the way in and out, makes noise, and counts her steps on it.
class GlassTrap : public engine::Behaviour {
public:
    /// Blood-stained variants, one drawn for the first bleeding exit.
    std::vector<std::shared_ptr<engine::Mesh>> mesh;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::GameObject> bloodObj;
    /// The blood has been shown.
    bool bloodSplat = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::TypeInfo<GlassTrap>& t);

private:
    void playerStep(bool leaving);
    void herStep(engine::Collider& probe);
};

/// A rope across a doorway: a standing player walking out of it snaps it and falls on his face.
class StringTrap : public engine::Behaviour {
public:
    /// Shown once the rope has snapped.
    engine::Ref<engine::GameObject> stringTrapBroken;
    /// Bursts when the rope snaps, if it is armed (active).
    engine::Ref<GasBottleProjectile> sleepGasBottle;
    /// Probes on each side: side A, then side B.
    std::vector<engine::Ref<CollideTrigger>> collisions;
    bool triggeredA = false, triggeredB = false;
    /// The room this rope guards, if any.
    engine::Ref<AIRoom> roomTrapped;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Snaps the rope: `triggeredSide` true for a player who came from side A.
    void SnapRope(bool triggeredSide);

    static void describe(engine::TypeInfo<StringTrap>& t);
};

/// The landing at the foot of a staircase: a player pushed down the stairs lands here hurt and slowed.
class StairDrop : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::TypeInfo<StairDrop>& t);
};

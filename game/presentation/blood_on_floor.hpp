// A blood decal on the floor that the bleeding player leaves; NPCs find it and may lick it up.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/presentation/destroy_after.hpp"

class BloodOnFloor : public engine::Behaviour {
public:
    /// Its DestroyAfter companion, found at the first frame.
    engine::Ref<DestroyAfter> destroyAfter;

    void onFirstFrame() override;

    /// Sets the companion's time to 100 s. The companion reads its time once, at its own first
    /// frame, so a decal that has been up for a frame keeps its life as it was.
    void FoundBlood();
    /// Destroys the decal.
    void LickBlood();

    static void describe(engine::TypeInfo<BloodOnFloor>& t);
};

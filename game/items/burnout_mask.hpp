// The mask once taken off: it falls from the face, its light dies out, and it can be taken again.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"

class SupporterItem;

/// On the mask the player wears.
class BurnoutMask : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::BoxCollider> coll;
    /// Its light, which sinks from a range of 5 to 0 over 5 s once the mask falls.
    engine::Ref<engine::Light> lightCharge;
    /// Enabled once the light is out, so that the mask can be taken again.
    engine::Ref<SupporterItem> supporterItem;

    /// Unparents the mask, lets it fall and starts its light discharge.
    void StartBurnOut();
    engine::Sequence lightDischarge();

    static void describe(engine::TypeInfo<BurnoutMask>& t);
};

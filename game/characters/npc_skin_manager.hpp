// An NPC's body meshes: re-attaching a severed head and the layer of a loose one.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class NPCSkinManager : public engine::Behaviour {
public:
    /// The separate head object to the loose-head layer (10).
    void ChangeLayerOfDeattachedHead();
    /// The separate head object back to its normal layer (26).
    void ChangeLayerOfDeattachedHeadBackToNormal();
    /// The nightmare antagonist's hair tied up (hostile) or let down (sweet).
    void NightmareHairUp();
    void NightmareHairUDown();

    static void describe(engine::TypeInfo<NPCSkinManager>& t);
};

// An NPC's body meshes: its skins, the eye materials, re-attaching a severed head and the layer of a loose one.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"

class NPCSkinManager : public engine::Behaviour {
public:
    /// False blocks the switch to the undead skin.
    bool canChangeSkin = true;
    /// The eye materials the head blend shape puts back.
    std::shared_ptr<engine::Material> leftEyeMat;
    std::shared_ptr<engine::Material> rightEyeMat;

    /// The bloody or undead material sets; nothing when canChangeSkin is false.
    void SwitchIntoUndeadSkin();
    /// The normal material sets.
    void SwitchIntoNormalSkin();
    /// The right (true) or left eye material back into the head's material list.
    void SetHeadBlendShape(bool isRightEye);
    /// The separate head object to the loose-head layer (10).
    void ChangeLayerOfDeattachedHead();
    /// The separate head object back to its normal layer (26).
    void ChangeLayerOfDeattachedHeadBackToNormal();
    /// The nightmare antagonist's hair tied up (hostile) or let down (sweet).
    void NightmareHairUp();
    void NightmareHairUDown();

    static void describe(engine::TypeInfo<NPCSkinManager>& t);
};

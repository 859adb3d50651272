// An eye, loose or in a skull, that the player pulls out and holds in his hand in its own colour.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"

class PickableItem;

class HoldEye : public engine::Behaviour {
public:
    engine::Ref<PickableItem> pickable;
    /// The material the eye is drawn with; the eye in hand takes it.
    std::shared_ptr<engine::Material> currentMat;

    /// The pull sound, into the player's hand; this object is hidden.
    void UseObject();

    static void describe(engine::TypeInfo<HoldEye>& t);
};

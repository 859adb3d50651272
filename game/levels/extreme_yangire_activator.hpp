// An object that wakes the second hostile antagonist on its third use while the office is key-locked.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/box_collider.hpp"

class ExtremeYangireActivator : public engine::Behaviour {
public:
    /// Uses counted while the office was key-locked; never reset.
    int numOfTimeClicked = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider> collider;
    /// Not read.
    std::vector<std::string> messageToShow;

    /// The receiver of "UseObject".
    void UseObject();

    static void describe(engine::TypeInfo<ExtremeYangireActivator>& t);
};

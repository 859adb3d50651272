// Fades and gates a UI subtree at once: alpha, interactable and raycast blocking for every child.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups above this one stop counting for its subtree.
    bool ignoreParentGroups = false;

    /// Whether the enabled groups on the object and its parents (up to one that ignores its
    /// parents) allow interaction.
    static bool groupsAllowInteraction(const GameObject& object);
    /// Whether they let the object catch pointer raycasts.
    static bool groupsBlockRaycasts(const GameObject& object);
    /// The product of their alphas.
    static float groupAlpha(const GameObject& object);

    static void describe(TypeInfo<CanvasGroup>& t);
};

}  // namespace engine

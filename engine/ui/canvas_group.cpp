/*
 * Combines the canvas groups that apply to an object. The three queries share one upward walk and
 * differ in how they fold the values: a logical and for the two flags, a product for alpha. With
 * no enabled group they return true, true and 1.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

/// Calls f on each enabled group from the object upwards until one ignores its parents.
template <class F>
void forEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the walk, even if it ignores its
            // parents.
            if (!g->enabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on the same object still count.
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::groupsAllowInteraction(const GameObject& object) {
    bool allow = true;
    forEachGroup(object, [&](const CanvasGroup& g) { allow = allow && g.interactable; });
    return allow;
}

bool CanvasGroup::groupsBlockRaycasts(const GameObject& object) {
    bool block = true;
    forEachGroup(object, [&](const CanvasGroup& g) { block = block && g.blocksRaycasts; });
    return block;
}

float CanvasGroup::groupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    forEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

void CanvasGroup::describe(TypeInfo<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine

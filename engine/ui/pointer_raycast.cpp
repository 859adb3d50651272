/*
 * Finds the widgets under a screen point by testing every graphic of the world and sorting the
 * hits. takesRays() filters the graphics and yields their canvas, sortingOrderOf() ranks that
 * canvas, and the path of sibling indices settles the order within one rank. raycast() does the
 * full search and takes the front.
 */
#include "engine/ui/pointer_raycast.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

struct Hit {
    GameObject* object;
    int sortingOrder;
    /// Sibling indices from the root down: a later path is drawn later.
    std::vector<int> drawPath;
};

/// The sorting order that decides among canvases: the nearest canvas that overrides it, else the root's.
int sortingOrderOf(const Canvas& nearest) {
    // Climbs until a canvas overrides sorting, otherwise ends on the topmost one. A nested canvas
    // of order 5 under a root of order 1 counts as 1, or as 5 if it overrides.
    const Canvas* decides = &nearest;
    for (const Transform* t = &nearest.transform(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().getComponent<Canvas>()) {
            decides = c;
            if (c->overrideSorting) break;
        }
    }
    return decides->sortingOrder;
}

// Writes `canvasOut` only when it returns true. The render mode is read from the root canvas, not
// from the nearest.
bool takesRays(const Graphic& g, const Canvas*& canvasOut) {
    if (!g.raycastTarget || !g.isActiveAndEnabled()) return false;
    const Canvas* canvas = g.canvas();
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    const Canvas& root = const_cast<Canvas*>(canvas)->rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return false;
    if (!CanvasGroup::groupsBlockRaycasts(g.gameObject())) return false;
    canvasOut = canvas;
    return true;
}

}  // namespace

std::vector<GameObject*> raycastAll(World& world, const Vector2& screenPosition) {
    std::vector<Hit> hits;
    for (const auto& owned : world.objects()) {
        GameObject& object = *owned;
        if (!object.activeInHierarchy() || object.scene().isDormant()) continue;
        for (const Graphic* g : object.getComponents<Graphic>()) {
            const Canvas* canvas = nullptr;
            if (!takesRays(*g, canvas)) continue;
            const RectTransform* rect = g->rectTransform();
            // The screen position is used unconverted as a point in canvas space.
            if (!rect || !rect->containsWorldPoint(screenPosition)) continue;
            Hit h{&object, sortingOrderOf(*canvas), {}};
            // Collected from the object upwards, then reversed, so that paths compare from the
            // root down.
            for (const Transform* t = &object.transform(); t; t = t->parent()) h.drawPath.push_back(t->siblingIndex());
            std::reverse(h.drawPath.begin(), h.drawPath.end());
            hits.push_back(std::move(h));
            break;  // one hit per object
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        // Vectors compare element by element and a longer one beats its own prefix: child {0, 2,
        // 1} lies over parent {0, 2}, and {0, 3} over both. Full ties keep the order of the
        // world's objects.
        return a.drawPath > b.drawPath;
    });
    std::vector<GameObject*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.object);
    return out;
}

GameObject* raycast(World& world, const Vector2& screenPosition) {
    std::vector<GameObject*> all = raycastAll(world, screenPosition);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine::ui

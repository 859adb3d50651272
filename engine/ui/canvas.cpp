/*
 * Finds a canvas's place in its tree by walking the parent transforms, and registers its fields.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself. The enabled flag of a canvas
    // above is not looked at.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<Canvas>()) return false;
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        // The walk goes on to the top and each hit replaces the last, so the outermost canvas
        // wins.
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
    }
    return *root;
}

void Canvas::describe(TypeInfo<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode);
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("overrideSorting", &Canvas::overrideSorting);
    t.field("scaleFactor", &Canvas::scaleFactor);
    t.field("worldCamera", &Canvas::worldCamera);
    t.field("planeDistance", &Canvas::planeDistance);
    t.field("pixelPerfect", &Canvas::pixelPerfect);
}

}  // namespace engine

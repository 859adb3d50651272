/*
 * Keeps a HUD icon over the world object it follows and removes the icon when that object is gone.
 * Each frame the icon is first shown or hidden by the position it already has, and then moved if
 * the followed object's renderer is visible and there is a main camera. SetVisible merely stores a
 * flag that a later onFrame acts on.
 */
#include "game/items/floating_item_info.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"

void FloatingItemInfo::onFirstFrame() {
    FloatingIcon = getComponent<engine::Image>();
    screenRect = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

void FloatingItemInfo::onFrame() {
    engine::GameObject* followed = ObjectToFollow.get();
    if (followed == nullptr) {
        engine::destroy(gameObject());
    }
    engine::Image* image = FloatingIcon.get();
    // The null test is needed here as well: destroy does not leave this method, and the followed
    // object is used further down.
    if (!isVisible || followed == nullptr) {
        if (image != nullptr) image->setEnabled(false);
        return;
    }
    const engine::Vector3 at = transform().position();
    // The position is in screen pixels, as an earlier frame set it below; with a 1920 by 1080
    // rectangle an icon at x = 2000 is switched off.
    if (image != nullptr) image->setEnabled(screenRect.contains({at.x, at.y}));
    const engine::Renderer* renderer = followed->getComponentInChildren<engine::Renderer>();
    // seen by the main or the arms camera: the render layer's frustum test
    isObjectOverflowing = renderer == nullptr || !renderer->isVisible();
    if (!isObjectOverflowing) {
        if (engine::Camera* cam = engine::Camera::main()) {
            const engine::Vector3 screen = cam->worldToScreenPoint(followed->transform().position());
            transform().setPosition({screen.x, screen.y, 0.0f});
        }
    }
}

void FloatingItemInfo::describe(engine::TypeInfo<FloatingItemInfo>& t) {
    t.field("ObjectToFollow", &FloatingItemInfo::ObjectToFollow);
    t.field("FloatingIcon", &FloatingItemInfo::FloatingIcon);
    t.property(
        "screenRect", [](const FloatingItemInfo& f) { return engine::Vector4(f.screenRect.x, f.screenRect.y, f.screenRect.width, f.screenRect.height); },
        [](FloatingItemInfo& f, const engine::Vector4& v) { f.screenRect = engine::Rect(v.x, v.y, v.z, v.w); });
    t.field("isObjectOverflowing", &FloatingItemInfo::isObjectOverflowing);
    t.field("isVisible", &FloatingItemInfo::isVisible);
    t.method("SetVisible", &FloatingItemInfo::SetVisible);
}

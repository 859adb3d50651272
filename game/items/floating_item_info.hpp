// One floating HUD icon: it follows its object's screen position while the object is in view.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/rect.hpp"
#include "engine/ui/image.hpp"

class FloatingItemInfo : public engine::Behaviour {
public:
    /// The marked object.
    engine::Ref<engine::GameObject> ObjectToFollow;
    /// The icon's image on the same object, found at the first frame.
    engine::Ref<engine::Image> FloatingIcon;
    /// (0, 0, screen width, screen height), taken at the first frame.
    engine::Rect screenRect;
    /// The followed object's renderer is not visible to any camera.
    bool isObjectOverflowing = false;
    /// The manager wants this icon shown.
    bool isVisible = false;

    void onFirstFrame() override;
    void onFrame() override;

    void SetVisible(bool visible) { isVisible = visible; }

    static void describe(engine::TypeInfo<FloatingItemInfo>& t);
};

// A notice widget that fades an image and a text in, holds them, and fades them out.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class SaveNotification : public engine::Behaviour {
public:
    /// The notice object, shown while it is up.
    engine::Ref<engine::GameObject> saveNotification;
    /// The notice has faded out at least once.
    bool isFaded = false;
    engine::Ref<engine::Image> s_image;
    engine::Ref<engine::Text> s_text;

    /// Seconds of the cross-fades, scaled time.
    static constexpr float kFadeSeconds = 0.5f;
    /// Opacity the fade-out reaches before the notice is hidden.
    static constexpr float kFadedAlpha = 0.1f;

    void onFirstFrame() override;

    /// Shows the notice for `time` seconds (scaled) between its fades; a call while it is up restarts it.
    void ShowSaveNotification(float time);

    static void describe(engine::TypeInfo<SaveNotification>& t);

private:
    engine::Sequence fadeIn(float time);
    engine::Sequence fadeOut();
    engine::Sequence crossFade(float target);
};

// A full-screen image that shows the shared fade colour and starts fades on it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/image.hpp"

class UIFadePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> FadeImage;
    /// Alpha per fixed step per second of fixed time (see UIFader).
    float FadeSpeed = 0.0f;
    /// Fade out at the first frame.
    bool startFadeOut = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void FadeIn();
    void FadeOut();
    /// A fade-in that, once complete, holds `time` real-time seconds before a fade-out is allowed.
    void FadeBlink(float time);
    /// Waits until the hold is over, then fades out.
    engine::Sequence Blink();

    static void describe(engine::TypeInfo<UIFadePanel>& t);
};

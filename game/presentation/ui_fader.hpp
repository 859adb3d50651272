// The one fade colour shared by every text and screen fade, and the sequences that fade it.
#pragma once

#include "engine/core/sequence.hpp"
#include "engine/math/color.hpp"

/// Static only. Callers run the returned sequences on their own components; when two fades run at
/// once each writes its own copy of the colour every frame, so the last writer of a frame wins.
class UIFader {
public:
    UIFader() = delete;

    /// The shared colour; its alpha is the fade level.
    inline static engine::Color fadeColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    /// Real-time seconds a completed fade-in holds before canFadeOut is set; 0 never sets it.
    inline static float blinkTime = 0.0f;
    /// The hold after a fade-in is over.
    inline static bool canFadeOut = false;
    /// The last fade sequence has finished.
    inline static bool isFaded = false;

    /// Raises the alpha from 0 to 1 by fixed-step x fadeSpeed each frame (frame time does not matter);
    /// a speed of 0 or less completes at once.
    static engine::Sequence FadeIn(float fadeSpeed);
    /// Lowers the alpha from where it is to 0, the same way.
    static engine::Sequence FadeOut(float fadeSpeed);

    static void SetColor(engine::Color color) { fadeColor = color; }
    static void SetBlinkTime(float time) { blinkTime = time; }
    static engine::Color GetUIColor() { return fadeColor; }
};

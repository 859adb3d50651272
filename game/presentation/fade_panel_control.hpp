// A fade panel of its own, driven by a legacy clip player on its image (scene loading and restore).
#pragma once

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/image.hpp"

class FadePanelControl : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fadePanel;
    /// Clip names on the panel's clip player.
    std::string FadeIn;
    std::string FadeOut;
    /// Playback speed of either clip.
    float speed = 1.0f;
    /// Found on the panel at creation.
    engine::Ref<engine::Animation> anim;

    void onCreate() override;

    void FadeInPanel();
    void FadeOutPanel();
    /// Polled by the loaders before they switch scenes; false when the panel cannot fade at all.
    bool isFading();

    static void describe(engine::TypeInfo<FadePanelControl>& t);

private:
    void playClip(const std::string& clipName);
};

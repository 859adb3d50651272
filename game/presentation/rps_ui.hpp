// The rock-paper-scissors countdown panel of the heads-up display.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

class PlayerController;

/// Shows the player's chosen sign and a bar that shrinks with the antagonist's countdown.
class RPSUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> staminaImg;
    engine::Color fullstamina = engine::Color::white();
    engine::Color lowstamina = engine::Color::white();
    engine::Color notChosenColor = engine::Color::white();
    engine::Color chosenColor = engine::Color::white();
    engine::Ref<engine::RectTransform> bartransform;
    /// Bar widths at empty and full time.
    float minSize = 0.0f;
    float maxSize = 300.0f;
    engine::Ref<PlayerController> player;
    bool startedCount = false;
    /// Seconds of the countdown in progress.
    float maxTimeLeft = 1.0f;
    /// In the order of the player's sign numbers.
    std::vector<engine::Ref<engine::Image>> chosenSigns;

    /// A countdown of `maxTime` seconds starts: hides the stamina bar and shows the panel.
    void StartCount(float maxTime);
    static float scale(float valueIn, float baseMin, float baseMax, float limitMin, float limitMax);

    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<RPSUI>& t);
};

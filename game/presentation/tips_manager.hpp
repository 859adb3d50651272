// The loading screen's tip line: a random tip every few seconds while its text is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text.hpp"

class TipsManager : public engine::Behaviour {
public:
    std::vector<std::string> Tips;
    /// Shows the tips; the loader shows and hides its object.
    engine::Ref<engine::Text> TipsText;
    /// Put before each tip with ": " when not empty.
    std::string TipPrefix;
    /// Seconds between tips.
    float TipTime = 0.0f;
    /// Indices shown since the record was last cleared.
    std::vector<int> tipsCache;

    void onEnable() override;
    void onFrame() override;

    void ChangeTip();
    /// A tip index not shown since the last clear; 0 on a drawn repeat or once all were shown.
    int GetTipNumber();
    void ResetInvoke();

    static void describe(engine::TypeInfo<TipsManager>& t);
};

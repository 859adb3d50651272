// A menu panel that selects its first button shortly after it appears, for pad and touch focus.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/button.hpp"

class ChallengePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;

    void onEnable() override;
    engine::Sequence delaySelectBtn();

    static void describe(engine::TypeInfo<ChallengePanel>& t);
};

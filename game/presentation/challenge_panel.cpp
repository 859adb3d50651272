/*
 * Each time the panel is enabled, a sequence waits 0.1 seconds and then selects the button.
 */
#include "game/presentation/challenge_panel.hpp"

#include "engine/core/field_codecs.hpp"

void ChallengePanel::onEnable() { startSequence("delaySelectBtn"); }

engine::Sequence ChallengePanel::delaySelectBtn() {
    co_await engine::seconds(0.1f);
    // Resolved after the wait, when the button may be gone.
    if (engine::Button* button = btn.get()) button->select();
}

void ChallengePanel::describe(engine::TypeInfo<ChallengePanel>& t) {
    t.field("btn", &ChallengePanel::btn);
    t.sequence("delaySelectBtn", &ChallengePanel::delaySelectBtn);
}

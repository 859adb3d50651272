/*
 * Each time the panel is enabled, a sequence started by its registered name waits 0.1 seconds and
 * then selects the button in btn.
 */
#include "game/presentation/main_panel.hpp"

#include "engine/core/field_codecs.hpp"

void MainPanel::onEnable() { startSequence("delaySelectBtn"); }

engine::Sequence MainPanel::delaySelectBtn() {
    co_await engine::seconds(0.1f);
    if (engine::Button* button = btn.get()) button->select();
}

void MainPanel::describe(engine::TypeInfo<MainPanel>& t) {
    t.field("btn", &MainPanel::btn);
    t.sequence("delaySelectBtn", &MainPanel::delaySelectBtn);
}

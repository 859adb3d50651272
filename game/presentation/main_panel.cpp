#include "game/presentation/main_panel.hpp"

void MainPanel::onEnable() { startSequence("delaySelectBtn"); }

engine::Sequence MainPanel::delaySelectBtn() {
    co_await engine::seconds(0.1f);
    if (engine::Button* button = btn.get()) button->select();
}

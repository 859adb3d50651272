#include "game/levels/nightmare_switcher.hpp"

void NightmareSwitcher::describe(engine::TypeInfo<NightmareSwitcher>&) {}

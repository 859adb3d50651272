// Registers the level-flow component types by name (scene files, saves, scripts and dumps use them).
#pragma once

void registerLevelsTypes();

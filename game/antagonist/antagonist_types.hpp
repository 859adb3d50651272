// Registers the antagonist's component types, mind and controller, by name (scene files, saves, scripts and dumps use them).
#pragma once

void registerAntagonistTypes();

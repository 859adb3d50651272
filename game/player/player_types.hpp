// Registers the player character's component types by name (scene files, saves, scripts and dumps use them).
#pragma once

void registerPlayerTypes();

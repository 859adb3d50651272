// Registers the NPC characters' component types by name (scene files, saves, scripts and dumps use them).
#pragma once

void registerCharactersTypes();

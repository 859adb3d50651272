// Registers the interaction, item and inventory component types by name (scenes, saves, scripts, dumps).
#pragma once

void registerItemsTypes();

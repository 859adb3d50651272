// Operations of item classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/take_note.hpp"

void TakeNote::SetPagesOnFire() { engine::log::info("not built yet: TakeNote::SetPagesOnFire"); }

void BurnoutMask::StartBurnOut() { engine::log::info("not built yet: BurnoutMask::StartBurnOut"); }

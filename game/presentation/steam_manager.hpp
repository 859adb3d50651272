// Whether the store's service is running: never, as none is connected.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class SteamManager : public engine::Behaviour {
public:
    static bool Initialized() { return false; }

    static void describe(engine::TypeInfo<SteamManager>& t);
};

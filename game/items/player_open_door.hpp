// The mouse ray that opens and closes the simple animated doors with the key E.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class PlayerOpenDoor : public engine::Behaviour {
public:
    /// Metres the ray reaches from the main camera.
    float rayDistance = 5.0f;
    /// Not read: the ray meets every layer but the ignored one.
    int playerLayer = 0;

    void onFrame() override;

    static void describe(engine::TypeInfo<PlayerOpenDoor>& t);
};

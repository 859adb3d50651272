// Keeps the listener volume at the configured "Game"/"Volume".
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/framework/config_handler.hpp"

/// Takes the ConfigHandler of its own object on creation. A stored volume that does not read as a
/// number leaves the listener volume as it is (said once).
class AudioVolumeController : public engine::Behaviour {
public:
    engine::Ref<ConfigHandler> configHandler;

    void onCreate() override;
    void onFrame() override;

    static void describe(engine::TypeInfo<AudioVolumeController>& t);

private:
    /// The stored text last found unreadable, so that it is read and reported once.
    std::string badVolume_;
};

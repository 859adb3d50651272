/*
 * Reads Game/Volume from the config each frame and passes it to the audio listener, so a changed
 * setting is heard without any notification. Text that does not convert is remembered in
 * badVolume_ and skipped until it changes.
 */
#include "game/presentation/audio_volume_controller.hpp"

#include <optional>
#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "game/framework/parser.hpp"

void AudioVolumeController::onCreate() {
    if (ConfigHandler* handler = getComponent<ConfigHandler>()) configHandler = handler;
}

void AudioVolumeController::onFrame() {
    ConfigHandler* handler = configHandler.get();
    if (handler == nullptr || !handler->ContainsSectionKey("Game", "Volume")) return;
    const std::optional<std::string> text = handler->Deserialize("Game", "Volume");
    if (!text || *text == badVolume_) return;
    const std::optional<float> volume = Orvanthe::Helper::Parser::Parser::Convert<float>(*text);
    if (!volume) {
        engine::log::warning("AudioVolumeController: Game/Volume \"" + *text + "\" is not a number; the volume stays as it is");
        badVolume_ = *text;
        return;
    }
    // Forgetting the bad text after a good value lets the same bad text be reported again if it
    // returns.
    badVolume_.clear();
    engine::AudioListener::setVolume(*volume);
}

void AudioVolumeController::describe(engine::TypeInfo<AudioVolumeController>& t) {
    t.field("configHandler", &AudioVolumeController::configHandler);
}

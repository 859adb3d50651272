/*
 * Makes the audio components and asset kinds known by name, so it has to run before anything looks
 * them up. LipSync and the "LipSyncClip" kind are registered here too.
 */
#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

void registerAudioTypes() {
    TypeRegistry::add<AudioSource>("AudioSource");
    TypeRegistry::add<AudioListener>("AudioListener");
    TypeRegistry::add<LipSync>("LipSync");
    // The stated return type turns the clip pointer into an Asset pointer; a null result stays
    // null and the reason stays in error.
    AssetTypes::add("AudioClip", [](const Json& doc, std::string& error) -> std::shared_ptr<Asset> {
        return AudioClip::fromJson(doc, error);
    });
    AssetTypes::add("LipSyncClip", [](const Json& doc, std::string& error) -> std::shared_ptr<Asset> {
        return LipSyncClip::fromJson(doc, error);
    });
}

}  // namespace engine

#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_types.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

void registerAudioTypes() {
    TypeRegistry::add<AudioSource>("AudioSource");
    TypeRegistry::add<AudioListener>("AudioListener");
    AssetTypes::add("AudioClip", [](const Json& doc, std::string& error) -> std::shared_ptr<Asset> {
        return AudioClip::fromJson(doc, error);
    });
}

}  // namespace engine

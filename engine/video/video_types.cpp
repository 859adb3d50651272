/*
 * Enters the video player and its audio-track record in the type registry and ties the "VideoClip"
 * asset kind to a loader that builds clips from JSON.
 */
#include "engine/video/video_types.hpp"

#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"

namespace engine {

void registerVideoTypes() {
    TypeRegistry::add<VideoAudioTrack>("VideoAudioTrack");
    TypeRegistry::add<VideoPlayer>("VideoPlayer");
    AssetTypes::add("VideoClip", [](const Json& doc, std::string& error) -> std::shared_ptr<Asset> {
        return VideoClip::fromJson(doc, error);
    });
}

}  // namespace engine

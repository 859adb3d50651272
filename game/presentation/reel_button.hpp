// One reel of the ending gallery: its picture, lock overlay and the video it plays.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

class ReelButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::GameObject> lockImage;
    /// The button on the same object, taken on creation.
    engine::Ref<engine::Button> button;
    /// Asset name of the clip in the data bundle.
    std::string videoName;
    /// Index of the video's script in VideoSubtitlesManager::scripts.
    int videoSubtitleIndex = 0;
    bool isLocked = false;
    std::string bundleName;
    std::string description;

    void onCreate() override;

    /// Shows the lock overlay with `lockImg` as the picture and locks the reel.
    void SetupLocked(std::shared_ptr<engine::Sprite> lockImg);

    static void describe(engine::TypeInfo<ReelButton>& t);
};

// A security monitor: the camera it shows on its screen material, the camera's name and its power.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
class TextLabel;
}  // namespace engine

class CCTVCameraSystem;

class CTVMonitor : public engine::Behaviour {
public:
    /// Its channel.
    int monitorIndex = 0;
    engine::Ref<CCTVCameraSystem> cameraSystem;
    /// The screen material.
    std::shared_ptr<engine::Material> currentMaterial;
    /// Index into the system's cameras.
    int currentCamera = 0;
    bool hasPower = false;
    /// Shows the camera's name.
    engine::Ref<engine::TextLabel> camNam;
    /// Shown over the screen while the monitor is powered and its camera is not.
    engine::Ref<engine::GameObject> noPower;
    std::shared_ptr<engine::AudioClip> clickSound;
    /// Found at start.
    engine::Ref<engine::AudioSource> source;

    void onFirstFrame() override;

    void GetPower();
    void LoosePower();
    /// The receiver of "UseObject": steps a powered monitor to the next camera.
    void UseObject();

    static void describe(engine::TypeInfo<CTVMonitor>& t);
};

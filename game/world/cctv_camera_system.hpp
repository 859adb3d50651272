// The level's security cameras: which camera feeds which monitor channel, their power, and the follow of her.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture2D;
}  // namespace engine

class CTVMonitor;

class CCTVCameraSystem : public engine::Behaviour {
public:
    /// Channel i is the picture of the monitor whose `monitorIndex` is i.
    std::vector<std::shared_ptr<engine::RenderTexture>> channels;
    /// A camera renders only while it has a target texture.
    std::vector<engine::Ref<engine::Camera>> cctvCams;
    /// Status light of each camera.
    std::vector<engine::Ref<engine::MeshRenderer>> camLights;
    /// Not consulted.
    std::vector<engine::Ref<engine::Transform>> camLookAtPosition;
    /// Status-light materials of a rendering and an idle camera.
    std::shared_ptr<engine::Material> active, disable;
    /// Not consulted: the name shown is the camera object's name.
    std::vector<std::string> cameraNames;
    /// Found at start.
    std::vector<engine::Ref<CTVMonitor>> monitors;
    /// Per camera: has power.
    std::vector<bool> activeCams;
    /// The camera that last lost its channel.
    engine::Ref<engine::Camera> prevCam;
    /// The camera index the monitors last followed.
    int currentChannelsLive = 0;

    void onFirstFrame() override;

    /// Shows the monitor's current camera, first stepping to the next one when `isIncrement`.
    void SwitchCameraForMonitor(engine::Ref<CTVMonitor> monitor, bool isIncrement);
    /// Shows camera `index` when it has power; nothing otherwise.
    void SwitchCameraForMonitor(engine::Ref<CTVMonitor> monitor, int index);
    void ActivateAllCameras();
    /// Every camera loses power but camera 0.
    void DeActivateAllCameras();
    void RemoveRenderTextureFromLastCamera(int channel);
    void DisableAllCamerasWithOutRenderTexture();
    /// The first camera named "HALL " followed by `hall`; 0 when none.
    int GetChannelIndexCameraForHall(std::string hall);
    /// A blank RGB texture of the render texture's size: no pixels are kept here.
    std::shared_ptr<engine::Texture2D> toTexture2D(const std::shared_ptr<engine::RenderTexture>& rTex);

    static void describe(engine::TypeInfo<CCTVCameraSystem>& t);

private:
    engine::Sequence startRecordingCamera();
    void show(CTVMonitor& monitor);
    bool hasPower(int camera) const;
};

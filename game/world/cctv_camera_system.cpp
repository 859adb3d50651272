// The security cameras: channels, power, the monitors' picture and the 1-s follow of her floor marker.
#include "game/world/cctv_camera_system.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/math/color.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text_label.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/ctv_monitor.hpp"

namespace {
// Serves twice in the follow: as the wait before the antagonist is looked up, and as the gap
// between two readings of her floor marker.
constexpr float kFollowSeconds = 1.0f;
}

// Sizes the power list before the first show, because hasPower answers false for an index past its
// end and each powered monitor would then start with a black screen. The follow starts last, once
// the monitor list it walks is filled.
void CCTVCameraSystem::onFirstFrame() {
    activeCams.assign(cctvCams.size(), true);
    monitors.clear();
    for (CTVMonitor* m : engine::GameObject::findObjectsOfType<CTVMonitor>()) monitors.emplace_back(m);
    // False keeps the camera index set in the level. Monitors without power are left alone here;
    // GetPower shows their camera when they are switched on.
    for (const engine::Ref<CTVMonitor>& m : monitors)
        if (CTVMonitor* monitor = m.get(); monitor != nullptr && monitor->hasPower) SwitchCameraForMonitor(m, false);
    startSequence("startRecordingCamera", startRecordingCamera());
}

// The step wraps to the first camera: with 4 cameras, 2 goes to 3 and 3 goes to 0. Power is not
// asked for here, so stepping can land on an unpowered camera, which show then presents as a black
// screen with the no-power panel.
void CCTVCameraSystem::SwitchCameraForMonitor(engine::Ref<CTVMonitor> monitor, bool isIncrement) {
    CTVMonitor* m = monitor.get();
    if (m == nullptr || cctvCams.empty()) return;
    if (isIncrement) m->currentCamera = m->currentCamera + 1 >= static_cast<int>(cctvCams.size()) ? 0 : m->currentCamera + 1;
    show(*m);
}

// hasPower also checks the range, so a negative index or one past the list leaves the monitor on
// the camera it had.
void CCTVCameraSystem::SwitchCameraForMonitor(engine::Ref<CTVMonitor> monitor, int index) {
    CTVMonitor* m = monitor.get();
    if (m == nullptr || !hasPower(index)) return;
    m->currentCamera = index;
    show(*m);
}

// Settles which texture the camera draws into before painting the screen, since the screen takes
// its picture from the camera's own target.
void CCTVCameraSystem::show(CTVMonitor& monitor) {
    const int c = monitor.currentCamera;
    if (c < 0 || static_cast<std::size_t>(c) >= cctvCams.size()) {
        engine::log::warning("CCTVCameraSystem: monitor " + monitor.gameObject().name() + " shows camera " +
                             std::to_string(c) + " of " + std::to_string(cctvCams.size()));
        return;
    }
    engine::Camera* camera = cctvCams[static_cast<std::size_t>(c)].get();
    if (camera == nullptr) return;
    const int channel = monitor.monitorIndex;
    // A camera that already draws into a channel keeps it, and a second monitor on that camera
    // borrows the same picture. If monitor 1 turns to a camera feeding channel 0, its screen shows
    // channel 0.
    if (!camera->targetTexture && channel >= 0 && static_cast<std::size_t>(channel) < channels.size()) {
        // The channel is freed first so that the camera which fed it until now stops drawing into
        // the same texture.
        RemoveRenderTextureFromLastCamera(channel);
        camera->targetTexture = channels[static_cast<std::size_t>(channel)];
    }
    // Power decides what the monitor displays, not who gets the channel: an unpowered camera still
    // holds its texture, while the screen, name colour and panel show it as off.
    const bool powered = hasPower(c);
    if (engine::TextLabel* name = monitor.camNam.get()) {
        name->setText(camera->gameObject().name());
        name->color = powered ? engine::Color::green() : engine::Color::red();
    }
    if (engine::Material* screen = monitor.currentMaterial.get()) {
        screen->setColor(powered ? engine::Color::white() : engine::Color::black());
        screen->setMainTexture(powered ? camera->targetTexture : nullptr);
    }
    if (engine::GameObject* panel = monitor.noPower.get()) panel->setActive(!powered);
    // Comes last because it reads the targets just handed out; this switches off the camera that
    // lost the channel and switches on the one that gained it.
    DisableAllCamerasWithOutRenderTexture();
}

void CCTVCameraSystem::ActivateAllCameras() { activeCams.assign(cctvCams.size(), true); }

// Changes the power list alone. A monitor already showing a camera keeps its picture until the
// next show.
void CCTVCameraSystem::DeActivateAllCameras() {
    activeCams.assign(cctvCams.size(), false);
    if (!activeCams.empty()) activeCams[0] = true;
}

// Takes the texture from the first camera that holds it and remembers that camera in prevCam. When
// no camera feeds the channel, prevCam keeps its earlier value.
void CCTVCameraSystem::RemoveRenderTextureFromLastCamera(int channel) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels.size()) return;
    const auto& texture = channels[static_cast<std::size_t>(channel)];
    for (const engine::Ref<engine::Camera>& ref : cctvCams) {
        engine::Camera* camera = ref.get();
        if (camera == nullptr || camera->targetTexture != texture) continue;
        camera->targetTexture = nullptr;
        prevCam = camera;
        return;
    }
}

// Switches whole camera objects on or off by whether they have a target, then matches the status
// lights by index; a light list shorter than the camera list is allowed.
void CCTVCameraSystem::DisableAllCamerasWithOutRenderTexture() {
    for (std::size_t i = 0; i < cctvCams.size(); ++i) {
        engine::Camera* camera = cctvCams[i].get();
        if (camera == nullptr) continue;
        const bool feeds = camera->targetTexture != nullptr;
        camera->gameObject().setActive(feeds);
        if (i < camLights.size())
            if (engine::MeshRenderer* light = camLights[i].get()) light->setMaterial(feeds ? active : disable);
    }
}

// The whole name must match, so "3" finds "HALL 3" but not "HALL 30". A result of 0 can mean the
// first camera or no match.
int CCTVCameraSystem::GetChannelIndexCameraForHall(std::string hall) {
    const std::string name = "HALL " + hall;
    for (std::size_t i = 0; i < cctvCams.size(); ++i)
        if (const engine::Camera* camera = cctvCams[i].get(); camera != nullptr && camera->gameObject().name() == name)
            return static_cast<int>(i);
    return 0;
}

std::shared_ptr<engine::Texture2D> CCTVCameraSystem::toTexture2D(const std::shared_ptr<engine::RenderTexture>& rTex) {
    if (!rTex) return nullptr;
    return std::make_shared<engine::Texture2D>("CameraSnapshot", rTex->width, rTex->height);
}

// An index outside the power list counts as unpowered, which lets callers pass an unchecked index.
bool CCTVCameraSystem::hasPower(int camera) const {
    return camera >= 0 && static_cast<std::size_t>(camera) < activeCams.size() && activeCams[static_cast<std::size_t>(camera)];
}

engine::Sequence CCTVCameraSystem::startRecordingCamera() {
    co_await engine::seconds(kFollowSeconds);
    // Kept as the game has it: the follow ends when the scene has no antagonist after the first second.
    const engine::Ref<DarozurController> her = engine::GameObject::findObjectOfType<DarozurController>();
    if (her.get() == nullptr) co_return;
    // The reference is read again after each wait, so the follow ends once she no longer exists.
    while (const DarozurController* body = her.get()) {
        const CustomTag* tag = body->lastFloorTag.get();
        // Monitors move when her marker changes, not on each tick, so a camera the player stepped
        // to stays until she reaches a floor with another number. The last followed index starts
        // at 0, so a first marker of 0 moves nothing.
        if (tag != nullptr && tag->cameraRecordTag >= 0 && tag->cameraRecordTag != currentChannelsLive) {
            // Stored before the switch and whatever its outcome: if that camera has no power the
            // monitors stay put, and the same marker is not tried again.
            currentChannelsLive = tag->cameraRecordTag;
            for (const engine::Ref<CTVMonitor>& m : monitors)
                if (const CTVMonitor* monitor = m.get(); monitor != nullptr && monitor->hasPower)
                    SwitchCameraForMonitor(m, currentChannelsLive);
        }
        co_await engine::seconds(kFollowSeconds);
    }
}

void CCTVCameraSystem::describe(engine::TypeInfo<CCTVCameraSystem>& t) {
    t.field("channels", &CCTVCameraSystem::channels);
    t.field("cctvCams", &CCTVCameraSystem::cctvCams);
    t.field("camLights", &CCTVCameraSystem::camLights);
    t.field("camLookAtPosition", &CCTVCameraSystem::camLookAtPosition);
    t.field("active", &CCTVCameraSystem::active);
    t.field("disable", &CCTVCameraSystem::disable);
    t.field("cameraNames", &CCTVCameraSystem::cameraNames);
    t.field("monitors", &CCTVCameraSystem::monitors);
    // Shown as 1 and 0: the field codec has no packed bool lists.
    t.property(
        "activeCams", [](const CCTVCameraSystem& c) { return std::vector<int>(c.activeCams.begin(), c.activeCams.end()); },
        [](CCTVCameraSystem& c, const std::vector<int>& on) { c.activeCams.assign(on.begin(), on.end()); });
    t.field("prevCam", &CCTVCameraSystem::prevCam);
    t.field("currentChannelsLive", &CCTVCameraSystem::currentChannelsLive);
    t.method("ActivateAllCameras", &CCTVCameraSystem::ActivateAllCameras);
    t.method("DeActivateAllCameras", &CCTVCameraSystem::DeActivateAllCameras);
    t.method("RemoveRenderTextureFromLastCamera", &CCTVCameraSystem::RemoveRenderTextureFromLastCamera);
    t.method("DisableAllCamerasWithOutRenderTexture", &CCTVCameraSystem::DisableAllCamerasWithOutRenderTexture);
    t.method("GetChannelIndexCameraForHall", &CCTVCameraSystem::GetChannelIndexCameraForHall);
    t.sequence("startRecordingCamera", &CCTVCameraSystem::startRecordingCamera);
}

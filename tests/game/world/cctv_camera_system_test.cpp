// The security cameras: stepping monitors, shared pictures, the power and the follow of her floor marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text_label.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "game/world/cctv_camera_system.hpp"
#include "game/world/ctv_monitor.hpp"
#include "game/world/electricity.hpp"
#include "tests/game/world/power_fixture.hpp"

namespace {

// Adds a camera system, cameras and monitors to the power fixture, all wired by hand in the
// constructor. A test adds what else it needs, such as status lights or a floor marker, and then
// calls start(). The raw pointers only look at components that the world owns.
struct CameraWorld : power_test::PowerWorld {
    CCTVCameraSystem* cams = nullptr;
    std::vector<engine::Camera*> cameras;
    std::vector<CTVMonitor*> monitors;

    explicit CameraWorld(int cameraCount = 3, int monitorCount = 2) {
        cams = &tw.create("CameraSystem").addComponent<CCTVCameraSystem>();
        for (int i = 0; i < cameraCount; ++i) {
            // Cameras are named "HALL A", "HALL B" and so on. The full name appears as a monitor's
            // label, while the hall lookup finds camera 2 from the letter "C" alone.
            engine::GameObject& g = tw.create(std::string("HALL ") + static_cast<char>('A' + i));
            cameras.push_back(&g.addComponent<engine::Camera>());
            cams->cctvCams.emplace_back(cameras.back());
        }
        for (int m = 0; m < monitorCount; ++m) {
            // There is one channel per monitor, not per camera, so with the default three cameras
            // and two monitors one camera is left without a channel.
            cams->channels.push_back(std::make_shared<engine::RenderTexture>(64, 48, 24));
            engine::GameObject& g = tw.create("Monitor" + std::to_string(m));
            CTVMonitor& monitor = g.addComponent<CTVMonitor>();
            g.addComponent<engine::AudioSource>();
            monitor.monitorIndex = m;
            monitor.cameraSystem = cams;
            monitor.currentMaterial = std::make_shared<engine::Material>("Screen" + std::to_string(m));
            // Monitor m begins on camera m, which is a valid index only while there are no more
            // monitors than cameras.
            monitor.currentCamera = m;
            monitor.hasPower = true;
            monitor.clickSound = std::make_shared<engine::AudioClip>("Click", 0.1f);
            monitor.camNam = &child(g, "Name").addComponent<engine::TextLabel>();
            monitor.noPower = &child(g, "NoPower");
            monitors.push_back(&monitor);
        }
    }

    engine::Ref<CTVMonitor> ref(int m) { return monitors[static_cast<std::size_t>(m)]; }

    // All four signs must agree: a white material, a texture on it, the no-power object hidden and
    // a green label. A false result does not say which of them failed.
    bool showsPicture(int m) const {
        const CTVMonitor& monitor = *monitors[static_cast<std::size_t>(m)];
        return monitor.currentMaterial->color() == engine::Color::white() && monitor.currentMaterial->mainTexture() &&
               !monitor.noPower->activeSelf() && monitor.camNam->color == engine::Color::green();
    }
};

TEST(CCTVCameraSystemTest, SteppingPastTheLastCameraWrapsToZero) {
    CameraWorld w;
    w.start();
    // Monitor 1 begins on camera 1, so the first use leads to 2, the last of three, and the second
    // wraps from 2 to 0.
    w.monitors[1]->UseObject();
    EXPECT_EQ(w.monitors[1]->currentCamera, 2);
    EXPECT_EQ(w.monitors[1]->camNam->text, "HALL C");
    w.monitors[1]->UseObject();
    EXPECT_EQ(w.monitors[1]->currentCamera, 0);
    EXPECT_TRUE(w.showsPicture(1));
}

TEST(CCTVCameraSystemTest, AMonitorWithoutPowerIgnoresItsUseSilently) {
    CameraWorld w;
    w.start();
    w.monitors[0]->LoosePower();
    w.monitors[0]->UseObject();
    EXPECT_EQ(w.monitors[0]->currentCamera, 0);
    for (const auto& r : w.tw.world().system<engine::AudioSystem>().records()) EXPECT_NE(r.clip, "Click");
    EXPECT_EQ(w.monitors[0]->currentMaterial->color(), engine::Color::black());
}

TEST(CCTVCameraSystemTest, TwoMonitorsShareACameraAndACameraFeedingNoneIsIdle) {
    CameraWorld w;
    w.cams->active = std::make_shared<engine::Material>("Rec");
    w.cams->disable = std::make_shared<engine::Material>("Idle");
    // camLights runs parallel to cameras: light i belongs to camera i, which is why both are
    // indexed alike below.
    for (engine::Camera* c : w.cameras) w.cams->camLights.emplace_back(&w.child(c->gameObject(), "Status").addComponent<engine::MeshRenderer>());
    w.start();
    w.cams->SwitchCameraForMonitor(w.ref(0), 1);
    // Two null textures would be equal too, so the next check makes sure that there is a picture
    // at all.
    EXPECT_EQ(w.monitors[0]->currentMaterial->mainTexture(), w.monitors[1]->currentMaterial->mainTexture());
    EXPECT_TRUE(w.showsPicture(0));
    EXPECT_FALSE(w.cameras[2]->gameObject().activeSelf()) << "camera 2 feeds no channel";
    EXPECT_EQ(w.cams->camLights[2]->sharedMaterial(), w.cams->disable);
    EXPECT_EQ(w.cams->camLights[1]->sharedMaterial(), w.cams->active);
}

class PowerDownMonitorTest : public ::testing::TestWithParam<int> {};

TEST_P(PowerDownMonitorTest, MonitorZeroKeepsPowerAndOnlyCameraZeroKeepsItsPicture) {
    const int camera = GetParam();
    CameraWorld w;
    Electricity& power = w.tw.create("Power").addComponent<Electricity>();
    w.start();
    w.cams->SwitchCameraForMonitor(w.ref(0), camera);
    power.SwitcherUp();
    power.SwitcherDown();
    EXPECT_TRUE(w.monitors[0]->hasPower);
    EXPECT_FALSE(w.monitors[1]->hasPower);
    // Monitor 1 has no power, yet its no-power object stays hidden, so that object cannot be used
    // to tell whether a monitor has power.
    EXPECT_FALSE(w.monitors[1]->noPower->activeSelf());
    EXPECT_EQ(w.showsPicture(0), camera == 0);
    EXPECT_EQ(w.monitors[0]->noPower->activeSelf(), camera != 0);
    if (camera != 0) {
        EXPECT_EQ(w.monitors[0]->camNam->color, engine::Color::red());
    }
    // Stepping a powered monitor onto camera 0 brings its picture back.
    while (w.monitors[0]->currentCamera != 0) w.monitors[0]->UseObject();
    // From camera 1 the loop takes two uses, to 2 and then to 0; from camera 0 it takes none. It
    // ends only because monitor 0 still has power, as a use without power does not step.
    EXPECT_TRUE(w.showsPicture(0));
}

INSTANTIATE_TEST_SUITE_P(Cameras, PowerDownMonitorTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("OnCameraZero") : std::string("OnCameraOne");
                         });

struct FollowCase {
    const char* name;
    // Index of the camera recorded on the floor marker; -1 means that it has none.
    int recordTag;
    int expected0, expected1;
};

class FollowTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowTest, PoweredMonitorsFollowHerFloorMarkerEverySecond) {
    const FollowCase& c = GetParam();
    CameraWorld w;
    w.addHer();
    CustomTag& tag = w.tw.create("Floor").addComponent<CustomTag>();
    tag.cameraRecordTag = c.recordTag;
    w.start();
    // Both monitors now show camera 1. Without this step monitor 0 would still be on camera 0, and
    // the case with marker 0 could not show that an unchanged marker leaves the player's choice
    // alone.
    w.monitors[0]->UseObject();  // the player steps monitor 0 to camera 1
    w.her->lastFloorTag = &tag;
    w.tw.stepSeconds(1.1f);
    EXPECT_EQ(w.monitors[0]->currentCamera, c.expected0);
    EXPECT_EQ(w.monitors[1]->currentCamera, c.expected1);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, FollowTest,
    ::testing::Values(FollowCase{"NoCameraKeepsTheirs", -1, 1, 1}, FollowCase{"SameAsFollowedChangesNothing", 0, 1, 1},
                      FollowCase{"NewCameraTakesBoth", 2, 2, 2}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST(CCTVCameraSystemTest, TheHallCameraIsFoundByNameAndZeroOtherwise) {
    CameraWorld w;
    w.start();
    EXPECT_EQ(w.cams->GetChannelIndexCameraForHall("C"), 2);
    // Zero is also the index of a real camera, so a caller cannot tell an unknown hall from camera
    // 0.
    EXPECT_EQ(w.cams->GetChannelIndexCameraForHall("Z"), 0);
    const auto snapshot = w.cams->toTexture2D(w.cams->channels[0]);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->width, 64);
    EXPECT_EQ(snapshot->height, 48);
}

}  // namespace

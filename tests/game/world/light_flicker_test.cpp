// Lamps: her flicker and break, the free-standing lamp's kinds and a wall lamp's glow.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/lamp.hpp"
#include "game/world/light_flicker.hpp"
#include "game/world/wall_lamp.hpp"
#include "tests/game/world/power_fixture.hpp"

namespace {

// Builds a lamp at rest: bulb and sparks inactive, animator disabled. Whatever is seen running
// later was therefore started by the call under test.
struct FlickerWorld : power_test::PowerWorld {
    LightFlicker* flicker = nullptr;
    engine::GameObject* sparks = nullptr;

    FlickerWorld() {
        engine::GameObject& g = tw.create("FlickerLamp");
        flicker = &g.addComponent<LightFlicker>();
        g.addComponent<engine::Animator>().setEnabled(false);  // on only while it flickers
        g.addComponent<engine::AudioSource>();
        g.addComponent<engine::MeshRenderer>().setMaterials(
            {std::make_shared<engine::Material>("Body"), std::make_shared<engine::Material>("Glow")});
        engine::GameObject& bulb = child(g, "Bulb");
        bulb.setActive(false);
        flicker->light = &bulb.addComponent<engine::Light>();
        flicker->colors = {engine::Color::black(), engine::Color::white()};
        // With a single clip in the list, whichever choice is made must be this one, so the test
        // can count it by name.
        flicker->lightXplosion = {std::make_shared<engine::AudioClip>("Burst", 0.5f)};
        sparks = &tw.create("Sparks");
        sparks->setActive(false);
        flicker->sparkParticlePrefab = sparks;
    }

    // Reads whether the bulb object is active, which is separate from whether its Light component
    // is enabled; a broken lamp is checked for both.
    bool bulbShown() const { return flicker->light->gameObject().activeSelf(); }
};

TEST(LightFlickerTest, AFlickerEndsAfterTwoSecondsWithTheBulbHidden) {
    FlickerWorld w;
    w.start();
    w.flicker->ToggleFlicker(true);
    EXPECT_TRUE(w.flicker->isFlickering);
    EXPECT_TRUE(w.bulbShown());
    // The two steps straddle the two-second limit: still flickering at 1.9 s, finished at 2.1 s.
    w.tw.stepSeconds(1.9f);
    EXPECT_TRUE(w.flicker->isFlickering);
    w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(w.flicker->isFlickering);
    EXPECT_FALSE(w.bulbShown());
}

TEST(LightFlickerTest, ABrokenLampStaysDarkAndIgnoresEveryLaterRequest) {
    FlickerWorld w;
    w.start();
    w.flicker->Break();
    // Breaking runs in two stages. isLightBroken is set at once, while isBroke is checked only
    // after 1.1 s, by which time isLightBroken has been cleared again.
    EXPECT_TRUE(w.flicker->isLightBroken);
    int bursts = 0;
    for (const auto& r : w.tw.world().system<engine::AudioSystem>().records()) bursts += r.clip == "Burst" ? 1 : 0;
    EXPECT_EQ(bursts, 1) << "with one burst clip, that one plays";
    w.tw.stepSeconds(1.1f);
    EXPECT_TRUE(w.flicker->isBroke);
    w.flicker->ToggleFlicker(true);
    w.flicker->Break();
    EXPECT_FALSE(w.flicker->isFlickering);
    // Still false after the second Break(), which shows that the break was not started over; the
    // first call set this flag immediately.
    EXPECT_FALSE(w.flicker->isLightBroken);
    EXPECT_FALSE(w.bulbShown());
    EXPECT_FALSE(w.flicker->light->enabled());
}

struct LampCase {
    const char* name;
    LampType type;
    bool glowDriven;
};

class LampKindTest : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampKindTest, UseTogglesTheLightAndOnlyNonStaticLampsDriveTheirGlow) {
    const LampCase& c = GetParam();
    // Only the world and the child() helper are used here; the fixture's own flicker lamp takes no
    // part.
    FlickerWorld w;
    engine::GameObject& g = w.tw.create("DeskLamp");
    Lamp& lamp = g.addComponent<Lamp>();
    lamp.m_lampType = c.type;
    lamp.switchLight = &w.child(g, "Bulb").addComponent<engine::Light>();
    engine::MeshRenderer& mesh = g.addComponent<engine::MeshRenderer>();
    mesh.setSharedMaterial(std::make_shared<engine::Material>("Shade"));
    // Starts the glow at mid grey, so white afterwards can only mean that the lamp wrote it. A
    // static lamp has to leave the grey alone.
    mesh.material()->setColor("_EmissionColor", engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    w.start();
    EXPECT_FALSE(lamp.switchLight->enabled()) << "the light follows isOn at start";
    lamp.UseObject();
    // The glow is read only after a step, so that a lamp which drives it per frame has had a frame
    // to do so.
    w.tw.step();
    EXPECT_TRUE(lamp.isOn);
    EXPECT_TRUE(lamp.switchLight->enabled());
    const engine::Color glow = mesh.material()->getColor("_EmissionColor");
    // Comparing two booleans covers both outcomes: driven lamps must reach white, and the static
    // one must not.
    EXPECT_EQ(glow == engine::Color::white(), c.glowDriven);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LampKindTest,
                         ::testing::Values(LampCase{"Static", LampType::Static, false},
                                           LampCase{"Normal", LampType::Normal, true},
                                           LampCase{"Flickering", LampType::Flickering, true}),
                         [](const ::testing::TestParamInfo<LampCase>& info) { return std::string(info.param.name); });

TEST(WallLampTest, TheLampMeshGlowsExactlyWhileItsLightIsOn) {
    FlickerWorld w;
    engine::GameObject& mesh = w.tw.create("WallLampMesh");
    engine::MeshRenderer& r = mesh.addComponent<engine::MeshRenderer>();
    r.setSharedMaterial(std::make_shared<engine::Material>("Lamp"));
    // The light and WallLamp sit on a child of the mesh object, so the glow being checked belongs
    // to the parent's renderer and not to the lamp's own object.
    engine::GameObject& bulb = w.child(mesh, "Bulb");
    bulb.addComponent<engine::Light>();
    WallLamp& wall = bulb.addComponent<WallLamp>();
    w.start();
    // Off is set explicitly and checked first, so the white seen after LightState(true) is a real
    // change and not a value left from the start.
    wall.LightState(false);
    w.tw.step();
    EXPECT_EQ(r.material()->getColor("_EmissionColor"), engine::Color::black());
    wall.LightState(true);
    w.tw.step();
    EXPECT_EQ(r.material()->getColor("_EmissionColor"), engine::Color::white());
}

}  // namespace

/*
 * Covers the stamina bar, leaning and zooming, and the time scale reset. StaminaWorld keeps the
 * player controller disabled and plays its part by hand, so the meter's drain, refill and
 * slow-down can be followed frame by frame. LeanWorld uses the full player world with a camera
 * under the camera holder, feeds it keys and mouse buttons, and reads the lean from the camera's
 * local position and roll and the zoom from its field of view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/ui/image.hpp"
#include "game/player/default_time_scale.hpp"
#include "game/player/player_functions.hpp"
#include "game/player/stamina_meter.hpp"
#include "player_fixture.hpp"
#include "release_from_chair.hpp"

using engine::Vector3;

namespace {

// The controller is disabled: the test plays its part (sprinting, counting the slow-down down).
struct StaminaWorld {
    // The step length of 0.02 s is repeated in sprint(), both for the frame count and for the
    // countdown; the values have to change together.
    engine::testing::TestWorld tw{0.02f};
    engine::GameObject& player = tw.create("Player");
    PlayerController& pc = player.addComponent<PlayerController>();
    engine::GameObject& bar = tw.create("StaminaBar");
    StaminaMeter& meter = bar.addComponent<StaminaMeter>();
    engine::Image& image = bar.addComponent<engine::Image>();
    int exhaustions = 0;

    StaminaWorld() {
        pc.setEnabled(false);
        meter.player = &pc;
        meter.staminaImg = &image;
        meter.fullstamina = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        meter.lowstamina = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        // A moving speed, set once: the disabled controller does not refresh it.
        pc.velMagnitude = 7.0f;
    }

    /// Frames of one physics step each, with the player trying to sprint throughout.
    void sprint(float seconds) {
        // Adding 0.5 rounds to the nearest frame, as the float division can land just under a
        // whole number: 0.3 s has to give 15 frames, not 14.
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Set again before every frame, so a step that clears it does not end the attempt to
            // sprint.
            pc.run = true;
            const float before = pc.timeUntilSlowDown;
            tw.step(1);
            // The timer otherwise only falls here, so a rise during the step means the meter has
            // just started a slow-down. This is why the countdown comes after the comparison.
            if (pc.timeUntilSlowDown > before) ++exhaustions;
            pc.timeUntilSlowDown = std::max(pc.timeUntilSlowDown - 0.02f, 0.0f);
        }
    }
};

TEST(StaminaMeterTest, TenSecondsOfSprintExhaustOnceThenFiveSecondsRefill) {
    StaminaWorld w;
    // Ten seconds empty the bar, so 9.9 s leave about 0.01 of it. The next 0.3 s cross zero and
    // use the remaining 0.2 s or so for refilling.
    w.sprint(9.9f);
    EXPECT_EQ(w.exhaustions, 0);
    EXPECT_GT(w.meter.staminaLerp, 0.0f);
    w.sprint(0.3f);
    EXPECT_EQ(w.exhaustions, 1);
    // Slowed down for 5 s: no sprint, so the bar refills in that time, and never exhausts again there.
    w.sprint(4.9f);
    EXPECT_EQ(w.exhaustions, 1);
    // The slow-down ends about 0.1 s before this check, and sprinting then drains roughly 0.01
    // again; the tolerance leaves room for that.
    EXPECT_NEAR(w.meter.staminaLerp, 1.0f, 0.03f);
    // Green runs from 0 in the low colour to 1 in the full one, so a linear blend makes it equal
    // to staminaLerp.
    EXPECT_NEAR(w.image.color.g, w.meter.staminaLerp, 1e-4f);
}

TEST(StaminaMeterTest, UnlimitedStaminaNeverDrainsButADeductionStillExhausts) {
    StaminaWorld w;
    w.pc.unlimitedStamina = true;
    w.sprint(12.0f);
    EXPECT_EQ(w.meter.staminaLerp, 1.0f);
    EXPECT_EQ(w.exhaustions, 0);
    // Four deductions of 0.2 leave about 0.2, which is no exhaustion. The 0.3 that follows asks
    // for more than is left, so the bar stops at 0 and the 5 s slow-down starts.
    for (int i = 0; i < 4; ++i) w.meter.DeductStaminaMeter(0.2f);
    EXPECT_EQ(w.pc.timeUntilSlowDown, 0.0f);
    w.meter.DeductStaminaMeter(0.3f);
    EXPECT_EQ(w.meter.staminaLerp, 0.0f);
    EXPECT_EQ(w.pc.timeUntilSlowDown, 5.0f);
}

// -- lean and zoom --

struct LeanWorld : player_test::PlayerWorld {
    engine::GameObject& camera = tw.create("MainCamera");
    engine::Camera& cam = camera.addComponent<engine::Camera>();
    engine::GameObject& functionsObject = tw.create("PlayerRig");
    PlayerFunctions& functions = functionsObject.addComponent<PlayerFunctions>();

    LeanWorld() {
        wire();
        camera.setTag("MainCamera");
        // Passing false keeps the local pose, so the camera sits at the holder's origin and its
        // local x is the lean shift itself.
        camera.transform().setParent(&cameraHolder.transform(), false);
        functions.LeanRay = 2.0f;
        functions.LeanAngle = 20.0f;
        functions.LeanPos = 0.5f;
        functions.LeanSpeed = 5.0f;
        functions.LeanBackSpeed = 5.0f;
        // Lies between the two wall cases: a wall at 0.5 cancels the lean, one at 1.5 does not,
        // although LeanRay reaches 2.0.
        functions.LeanBackDistance = 0.8f;
        functions.LeanRight = engine::KeyCode::E;
        functions.LeanLeft = engine::KeyCode::Q;
        functions.NormalFOV = 60.0f;
        functions.ZoomFOV = 30.0f;
        cam.fieldOfView = 60.0f;
        settle();
        player_test::releaseFromChair(*this);
    }
};

struct LeanCase {
    const char* name;
    float wallDistance;  // 0: no wall
    bool leans;
};

void PrintTo(const LeanCase& c, std::ostream* os) { *os << c.name; }

struct LeanTest : ::testing::TestWithParam<LeanCase> {
    LeanWorld w;
};

TEST_P(LeanTest, HoldingTheKeyLeansUnlessAWallIsTooClose) {
    const LeanCase& c = GetParam();
    if (c.wallDistance > 0.0f) {
        const Vector3 eye = w.cameraHolder.transform().position();
        // The box is 0.1 thick, so half of that is added to put its near face at wallDistance. For
        // 1.5 the centre lies at 1.55 and the face at 1.50.
        w.box("Wall", eye + Vector3(c.wallDistance + 0.05f, 0.0f, 0.0f), {0.1f, 3.0f, 3.0f});
    }
    w.tw.step(1);
    engine::InputFeed::keyDown(engine::KeyCode::E);
    w.tw.step(100);
    const float shift = w.camera.transform().localPosition().x;
    if (c.leans) {
        // The second, upright call of each frame pulls the shift back to about half of LeanPos.
        EXPECT_NEAR(shift, 0.25f, 0.03f);
        // Leaning right rolls the camera by a negative angle, which Euler angles report just below
        // 360. The range from 340 to 359 therefore means a tilt of 1 to 20 degrees, LeanAngle
        // being the limit.
        EXPECT_LT(w.camera.transform().localEulerAngles().z, 359.0f);
        EXPECT_GT(w.camera.transform().localEulerAngles().z, 340.0f);
    } else {
        EXPECT_NEAR(shift, 0.0f, 1e-3f);
    }
    engine::InputFeed::keyUp(engine::KeyCode::E);
    w.tw.step(100);
    EXPECT_NEAR(w.camera.transform().localPosition().x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Walls, LeanTest,
                         ::testing::Values(LeanCase{"OpenSide", 0.0f, true}, LeanCase{"FarWall", 1.5f, true},
                                           LeanCase{"NearWallCancels", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerFunctionsTest, ZoomChangesTheViewOnlyWhileEnabled) {
    LeanWorld w;
    engine::InputFeed::mouseButtonDown(1);
    w.tw.step(50);
    EXPECT_EQ(w.cam.fieldOfView, 60.0f);
    // The button is still held from before, so zooming follows the held state and needs no new
    // press.
    w.functions.zoomEnabled = true;
    w.tw.step(100);
    EXPECT_NEAR(w.cam.fieldOfView, 30.0f, 0.5f);
    engine::InputFeed::mouseButtonUp(1);
    w.tw.step(100);
    EXPECT_NEAR(w.cam.fieldOfView, 60.0f, 0.5f);
}

TEST(DefaultTimeScaleTest, CreationResetsTheTimeScale) {
    engine::testing::TestWorld tw;
    // Zero differs from the expected 1, so the check cannot pass unless creating the component
    // changes the scale.
    engine::Time::setTimeScale(0.0f);
    tw.create("TimeScale").addComponent<DefaultTimeScale>();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace

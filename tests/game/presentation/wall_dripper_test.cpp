/*
 * Follows a WallDripper from running drip to removal: it moves the drip, sets makeBloodDry, dries
 * the blood, fades it and then destroys the decal. Progress is read from the dripper's fields and
 * from float properties of its renderer's material. The Drip fixture builds one dripper in its own
 * world, with or without a parent decal, and framesUntilDry steps that world up to the drying
 * stage.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/wall_dripper.hpp"

using namespace engine;

namespace {

/// A dripper under its wall decal; `frameTime` in seconds.
struct Drip {
    engine::testing::TestWorld tw;
    // Turns null once the object is destroyed, which is how the tests see the removal. Without a
    // parent it refers to the dripper's own object, so the same check serves both cases.
    Ref<GameObject> decal;
    WallDripper* dripper = nullptr;
    MeshRenderer* renderer = nullptr;

    explicit Drip(float frameTime, bool withParent = true) {
        registerPresentationTypes();
        tw.setFrameTime(frameTime);
        GameObject& object = tw.create("Dripper");
        if (withParent) {
            GameObject& parent = tw.create("Decal");
            object.transform().setParent(&parent.transform());
            decal = &parent;
        } else {
            decal = &object;
        }
        renderer = &object.addComponent<MeshRenderer>();
        renderer->setSharedMaterial(std::make_shared<Material>("Drip"));
        dripper = &object.addComponent<WallDripper>();
    }

    float property(const char* name) { return renderer->material()->getFloat(name); }

    // Steps the world until the drying flag is set and returns the number of frames, counted from
    // 1, or -1 if 1000 frames were not enough.
    int framesUntilDry() {
        for (int frame = 1; frame <= 1000; ++frame) {
            tw.step();
            if (dripper->makeBloodDry) return frame;
        }
        return -1;
    }
};

TEST(WallDripperTest, DripTakesTheSameFramesAtAnyFrameRate) {
    int atThirty = -1;
    {
        Drip slow(1.0f / 30.0f);
        // Seeded after the fixture is built and again with the same number for the second run, so
        // both drips draw the same random values.
        Random::initState(7);
        atThirty = slow.framesUntilDry();
    }
    Drip fast(1.0f / 60.0f);
    Random::initState(7);
    const int atSixty = fast.framesUntilDry();
    EXPECT_EQ(atThirty, atSixty);
    // Also guards the comparison above, which would hold if both runs had timed out at -1.
    EXPECT_NEAR(atThirty, 90, 2);
    EXPECT_NEAR(fast.dripper->dripSpeed, 1.0f, 0.01f);
    EXPECT_NEAR(fast.property("_YOffset"), -0.05f, 1e-3f) << "the drip ends at its end offset";
}

TEST(WallDripperTest, DriesThenFadesAndRemovesItsParent) {
    Drip drip(0.1f);
    drip.dripper->autoDrySpeed = 1.0f;
    drip.dripper->fadeSpeed = 1.0f;
    ASSERT_GT(drip.framesUntilDry(), 0);
    drip.tw.stepSeconds(0.15f);
    EXPECT_GT(drip.property("_BloodDrying"), 0.0f);
    EXPECT_EQ(drip.property("_Fade"), 0.0f) << "no fade before the blood is a fifth dry";
    // The dripper goes with its decal: read it only while the decal is there.
    float lastDry = 0.0f;
    for (int frame = 0; frame < 300 && drip.decal.get() != nullptr; ++frame) {
        // Read before the step, since that step may destroy the dripper. The value kept at the end
        // is from the last frame it existed, so 1 means the blood was fully dry before removal.
        lastDry = drip.dripper->bloodDryAmount;
        drip.tw.step();
    }
    EXPECT_EQ(lastDry, 1.0f);
    EXPECT_EQ(drip.decal.get(), nullptr) << "the whole decal goes once faded";
}

TEST(WallDripperTest, DripperWithoutParentRemovesItself) {
    Drip drip(0.1f, false);
    drip.dripper->autoDrySpeed = 1.0f;
    drip.dripper->fadeSpeed = 1.0f;
    ASSERT_GT(drip.framesUntilDry(), 0);
    drip.tw.stepSeconds(4.0f);
    EXPECT_EQ(drip.decal.get(), nullptr);
    EXPECT_EQ(drip.tw.logCount(LogLevel::Error), 0) << drip.tw.logText();
}

}  // namespace

/*
 * Plays a scare from two entry points, the volume's trigger callback and a direct call to Scare()
 * on the effects component, and reads back flags, animations, audio records and post-process
 * intensities. The rig's member initialisers lay out the object tree; build() then adds tags,
 * camera, profile and clips and ends by running one frame. Each test calls build() first, because
 * that frame is when the components look up the parts they need. After that, time moves on only
 * when a test steps the world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_process_profile.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/testing/test_world.hpp"
#include "game/player/jumpscare.hpp"
#include "game/player/jumpscare_effects.hpp"

namespace {

/// The player rig as the scare expects it: the shake on the root's first child, the breath on the
/// second child of its second child, the effects on the camera's grandparent; and a scare volume.
struct ScareRig {
    ScareRig() { engine::registerPhysicsTypes(); }

    // Members are initialised in declaration order and most of them use an earlier one: tw must
    // stay first, each parent must precede its children, and the order of siblings decides which
    // child index an object gets.
    engine::testing::TestWorld tw{0.1f};
    engine::GameObject& root = tw.create("Player");
    engine::GameObject& shake = child(root, "CameraShake");
    engine::GameObject& body = child(root, "Body");
    // Takes up the first child slot of Body, so that Breath lands in the second one, where the
    // effects look for it.
    engine::GameObject& bodyFirst = child(body, "Spine");
    engine::GameObject& breathHolder = child(body, "Breath");
    engine::GameObject& rigObject = child(root, "Rig");
    // The extra level that makes Rig the camera's grandparent instead of its parent.
    engine::GameObject& mount = child(rigObject, "Mount");
    engine::GameObject& cameraObject = child(mount, "Camera");
    JumpscareEffects& effects = rigObject.addComponent<JumpscareEffects>();
    engine::GameObject& volumeObject = tw.create("ScareVolume");
    Jumpscare& scare = volumeObject.addComponent<Jumpscare>();
    engine::Animation& scareAnim = tw.create("Doll").addComponent<engine::Animation>();
    engine::BoxCollider& playerCollider = root.addComponent<engine::BoxCollider>();
    engine::BoxCollider& otherCollider = tw.create("Crate").addComponent<engine::BoxCollider>();
    // This pointer and the two members after it stay empty until build() fills them.
    engine::AudioSource* breath = nullptr;
    engine::Animation* shakeAnim = nullptr;
    std::shared_ptr<engine::PostProcessProfile> profile;

    static engine::GameObject& child(engine::GameObject& parent, const char* name) {
        engine::GameObject& g = parent.world().createObject(name);
        g.transform().setParent(&parent.transform(), false);
        return g;
    }

    // Everything is set before the closing step, since that frame is when values are picked up:
    // the breath's volume of 0.8, for one, becomes the effects' defaultVolume.
    void build() {
        root.setTag("Player");
        cameraObject.setTag("MainCamera");
        cameraObject.addComponent<engine::Camera>();
        auto& volume = cameraObject.addComponent<engine::PostProcessVolume>();
        volume.isGlobal = true;
        auto shared = std::make_shared<engine::PostProcessProfile>("Scare");
        shared->addSettings<engine::ChromaticAberration>();
        shared->addSettings<engine::Vignette>();
        volume.sharedProfile = shared;
        // Fetched after sharedProfile is assigned; the tests read intensities through this
        // pointer, so it has to be the same profile the effects write to.
        profile = volume.profile();

        shakeAnim = &shake.addComponent<engine::Animation>();
        shakeAnim->addClip(std::make_shared<engine::AnimationClip>("Shake", 1.0f), "Shake");
        breath = &breathHolder.addComponent<engine::AudioSource>();
        breath->clip = std::make_shared<engine::AudioClip>("scaredBreath", 60.0f);
        breath->setVolume(0.8f);
        // Must match the name the clip was added under above, or the shake has nothing to play.
        effects.scareAnimation = "Shake";
        effects.scareChromaticAberration = 1.0f;
        effects.scareVignette = 0.5f;
        effects.scareLerp = 2.0f;
        effects.chromaticLerp = 1.0f;
        effects.vignetteLerp = 1.0f;

        scareAnim.clip = std::make_shared<engine::AnimationClip>("Jump", 2.0f);
        scareAnim.addClip(scareAnim.clip, "Jump");
        scare.AnimationSound = std::make_shared<engine::AudioClip>("scareSting", 2.0f);
        scare.AnimationObject = &scareAnim;
        scare.ScareLevelSec = 8.0f;
        tw.step(1);
    }

    // Totals the plays since the world began: the records are not cleared in these tests, so a
    // count still at 1 after a second entry means that no new sting was played.
    int stings() {
        int n = 0;
        for (const auto& r : tw.world().system<engine::AudioSystem>().records()) n += r.clip == "scareSting" ? 1 : 0;
        return n;
    }
};

TEST(JumpscareTest, FindsItsRigAtTheFirstFrame) {
    ScareRig rig;
    rig.build();
    EXPECT_EQ(rig.scare.effects.get(), &rig.effects);
    EXPECT_EQ(rig.effects.CameraShake.get(), &rig.shake);
    EXPECT_EQ(rig.effects.PlayerBreath.get(), rig.breath);
    EXPECT_FLOAT_EQ(rig.effects.defaultVolume, 0.8f);
    EXPECT_EQ(rig.effects.processingProfile, rig.profile);
}

TEST(JumpscareTest, FiresOnceForThePlayerOnly) {
    ScareRig rig;
    rig.build();
    // The callback is called directly, so no overlap has to be simulated. The crate's object never
    // gets the Player tag, which is what sets it apart from the root's collider.
    rig.scare.onTriggerEnter(rig.otherCollider);
    EXPECT_FALSE(rig.scare.isPlayed);
    EXPECT_FALSE(rig.effects.Effects);
    EXPECT_EQ(rig.stings(), 0);

    rig.scare.onTriggerEnter(rig.playerCollider);
    EXPECT_TRUE(rig.scare.isPlayed);
    EXPECT_TRUE(rig.effects.Effects);
    EXPECT_TRUE(rig.scareAnim.isPlaying("Jump"));
    EXPECT_TRUE(rig.shakeAnim->isPlaying("Shake"));
    EXPECT_EQ(rig.stings(), 1);

    // 6 s is past the 5 s of effects, so Effects is false before the second entry. Without that
    // wait, a flag still raised by the first scare would look like a second one.
    rig.tw.stepSeconds(6.0f);
    ASSERT_FALSE(rig.effects.Effects);
    rig.scare.onTriggerEnter(rig.playerCollider);
    EXPECT_FALSE(rig.effects.Effects) << "a second entry must not scare again";
    EXPECT_EQ(rig.stings(), 1);
}

// The checkpoints fall at 2.0, 5.5, 7.5, 8.5 and 23.5 s after the call: rising, effects ended,
// easing back while the breath still plays, breath fading, and all at rest.
TEST(JumpscareTest, ScareRisesEasesBackAndTheBreathFadesOut) {
    ScareRig rig;
    rig.build();
    rig.effects.Scare(8.0f);
    EXPECT_TRUE(rig.breath->isPlaying());
    rig.tw.stepSeconds(2.0f);
    // Kept as a plain float, because the intensity itself goes on changing and is compared with
    // this value later.
    const float raised = rig.effects.chromatic.intensity;
    EXPECT_GT(raised, 0.5f);
    EXPECT_GT(rig.effects.vignette.intensity, 0.2f);
    EXPECT_FLOAT_EQ(rig.profile->getSetting<engine::ChromaticAberration>()->intensity, raised)
        << "the working copy is written back into the camera's profile";

    rig.tw.stepSeconds(3.5f);  // past the 5 s of effects
    EXPECT_FALSE(rig.effects.Effects);
    rig.tw.stepSeconds(2.0f);
    EXPECT_LT(rig.effects.chromatic.intensity, raised);
    EXPECT_TRUE(rig.breath->isPlaying()) << "the breathing lasts the scare's 8 s";

    rig.tw.stepSeconds(1.0f);  // the 8 s are over: the breath fades
    EXPECT_TRUE(rig.effects.isFeelingBetter);
    // Long enough for both fades to finish. The intensities can be compared with exactly 0 because
    // small values snap to zero instead of only creeping towards it.
    rig.tw.stepSeconds(15.0f);
    EXPECT_FALSE(rig.effects.isFeelingBetter);
    EXPECT_FALSE(rig.breath->isPlaying());
    EXPECT_FLOAT_EQ(rig.effects.chromatic.intensity, 0.0f);
    EXPECT_FLOAT_EQ(rig.profile->getSetting<engine::Vignette>()->intensity, 0.0f);
}

// Two start values bracket the threshold: after one frame 0.0149 must be exactly 0, while 0.02 may
// shrink but must not vanish. They are written straight into the working copy, so no scare is
// running to raise them again.
TEST(JumpscareTest, IntensityJustUnderTheRestThresholdSnapsToZero) {
    ScareRig rig;
    rig.build();
    rig.effects.chromatic.intensity.value = 0.0149f;
    rig.effects.vignette.intensity.value = 0.02f;
    rig.tw.step(1);
    EXPECT_FLOAT_EQ(rig.effects.chromatic.intensity, 0.0f);
    EXPECT_GT(rig.effects.vignette.intensity, 0.0f);
}

}  // namespace

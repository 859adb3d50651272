/*
 * Drops spheres on a floor under simulated physics and checks what their impacts sound like and
 * whether they raise a noise flag. An impact counts only once the component is armed, so the tests
 * either let a bottle land too early or hold it in the air until the first second is over. The
 * frame time of 0.02 s turns step counts into seconds, and sounds are told apart by the audio
 * source that made them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/impact_effect.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

/// Bottles dropped on a floor, one physics step per frame.
struct ImpactEffectTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};

    void SetUp() override {
        registerAudioTypes();
        registerPhysicsTypes();
        registerPresentationTypes();
        GameObject& floor = tw.create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and a drop is the start
        // height less the 0.2 radius.
        floor.transform().setPosition(Vector3(0, -0.5f, 0));
        floor.addComponent<BoxCollider>().setSize(Vector3(40, 1, 40));
    }

    // A held bottle is kinematic and hangs in place until a test makes it dynamic. Without sounds
    // the clip list stays empty.
    ImpactEffect& bottle(float x, float height, float detectAt, bool withSounds = true, bool held = false) {
        GameObject& g = tw.create("Bottle");
        g.transform().setPosition(Vector3(x, height, 0));
        g.addComponent<SphereCollider>().setRadius(0.2f);
        g.addComponent<Rigidbody>().setIsKinematic(held);
        g.addComponent<AudioSource>().playOnAwake = false;
        auto& impact = g.addComponent<ImpactEffect>();
        if (withSounds) impact.impactSounds = {std::make_shared<AudioClip>("clink", 0.3f), std::make_shared<AudioClip>("clank", 0.3f)};
        impact.impactDetectAt = detectAt;
        return impact;
    }

    std::vector<SoundRecord> heardFrom(const ImpactEffect& impact) {
        std::vector<SoundRecord> out;
        for (const SoundRecord& r : tw.world().system<AudioSystem>().records()) {
            if (r.source.get() == impact.getComponent<AudioSource>()) out.push_back(r);
        }
        return out;
    }

    // Reads the armed state through the type's field table, by name; renaming the field would
    // break this lookup.
    bool canHit(const ImpactEffect& impact) {
        PathReferenceWriter writer;
        return impact.type().field("canHit")->get(impact.type().self(&impact), writer).get<bool>();
    }
};

}  // namespace

TEST_F(ImpactEffectTest, CollisionsInTheFirstSecondAreSilent) {
    ImpactEffect& impact = bottle(0, 1.0f, 0.0f);  // lands after about 0.4 s
    // 40 frames are 0.8 s, so the landing falls inside the silent second. The 15 further frames
    // reach 1.1 s.
    tw.step(40);
    EXPECT_TRUE(heardFrom(impact).empty());
    EXPECT_FALSE(impact.Impact);
    EXPECT_FALSE(canHit(impact));
    tw.step(15);
    EXPECT_TRUE(canHit(impact)) << "armed once the first second is over";
}

TEST_F(ImpactEffectTest, ImpactPlaysByItsSpeedAndOnlyALoudOneIsANoise) {
    // held up for the first second, then dropped from 2.5 m: about 7 m/s, a volume scale near 0.7
    ImpactEffect& quiet = bottle(-4, 2.7f, 0.9f, true, true);
    ImpactEffect& loud = bottle(0, 2.7f, 0.5f, true, true);
    ImpactEffect& mute = bottle(4, 2.7f, 0.5f, false, true);
    tw.step(55);
    for (ImpactEffect* b : {&quiet, &loud, &mute}) b->getComponent<Rigidbody>()->setIsKinematic(false);
    // A 2.5 m fall takes about 0.71 s, so 0.9 s covers the landing and stops well within the
    // second in which a sounded impact stays disarmed.
    tw.step(45);

    const auto quietHeard = heardFrom(quiet);
    ASSERT_EQ(quietHeard.size(), 1u);
    EXPECT_TRUE(quietHeard[0].oneShot);
    // The impact speed is sqrt(2 x 9.81 x 2.5), about 7.0 m/s, and a tenth of it gives 0.70. That
    // lies under the quiet bottle's threshold of 0.9 and over the 0.5 of the other two.
    EXPECT_NEAR(quietHeard[0].volume, 0.1f * std::sqrt(2.0f * 9.81f * 2.5f), 0.05f);
    EXPECT_TRUE(quietHeard[0].clip == "clink" || quietHeard[0].clip == "clank");
    EXPECT_FALSE(quiet.Impact) << "below impactDetectAt it plays without a noise";
    EXPECT_FALSE(canHit(quiet)) << "a sounded impact disarms for a second";

    EXPECT_EQ(heardFrom(loud).size(), 1u);
    EXPECT_TRUE(loud.Impact);
    EXPECT_TRUE(heardFrom(mute).empty()) << "no clips: nothing plays";
    EXPECT_TRUE(mute.Impact) << "but the noise is still raised";

    // 160 frames add 3.2 s, enough to outlast both the noise and the disarmed second.
    tw.step(160);
    EXPECT_FALSE(loud.Impact) << "the noise lasts 3 s";
    EXPECT_FALSE(mute.Impact);
    EXPECT_TRUE(canHit(loud));
}

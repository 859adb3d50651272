/*
 * Runs DarozurSounds inside a stepped game world and judges it by the sound records the audio
 * system keeps. Each test builds its own SoundsWorld, sets speed, AI state or controller flags,
 * then calls a method directly or steps frames so that the component reacts by itself. Results are
 * read back by clip-name prefix, so the names given to clips and voice lines in the setup are part
 * of what the tests check.
 */
#include "game/antagonist/mind/darozur_sounds.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"

using mind_test::FaceWorld;
using mind_test::lines;

namespace {

/// Her face with her body sounds and her agent; one frame has run, so steps may sound.
struct SoundsWorld {
    SoundsWorld() {
        agent = &f.her->root.addComponent<engine::NavMeshAgent>();
        f.her->controller.playerAgent = agent;
        sounds = &f.her->root.addComponent<DarozurSounds>();
        // Six clips, "step0" to "step5", one more than may be used, so a pick beyond the first
        // five shows up by name.
        for (int i = 0; i < 6; ++i) sounds->stepSounds.push_back(std::make_shared<engine::AudioClip>("step" + std::to_string(i), 0.2f));
        sounds->angryDoor = std::make_shared<engine::AudioClip>("angryDoor", 1.0f);
        // 31 lines make indexes 29 and 30 exist, the two the stalking test accepts.
        f.face->voices = lines("voice", 31);
        f.face->surprise = lines("gasp", 3);
        // Step first, clear second: whatever the first frame plays is dropped and counts start
        // from zero.
        f.w.tw.step();
        audio().clearRecords();
    }
    engine::AudioSystem& audio() { return f.w.tw.world().system<engine::AudioSystem>(); }
    /// Sound starts whose clip name begins with `prefix`.
    std::vector<engine::SoundRecord> started(const std::string& prefix) {
        std::vector<engine::SoundRecord> out;
        // Searching from position 0 with rfind can match only at the start of the name, so this is
        // a starts-with test.
        for (const engine::SoundRecord& r : audio().records())
            if (r.clip.rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }

    // Declared first, so the world exists before the constructor body adds components to it; the
    // two pointers below do not own theirs.
    FaceWorld f;
    engine::NavMeshAgent* agent = nullptr;
    DarozurSounds* sounds = nullptr;
};

// -- footsteps --

struct StepCase {
    std::string name;
    float agentSpeed;
    // Runs after the agent speed is set and before the footstep event.
    std::function<void(SoundsWorld&)> arrange;
    /// Negative: no footstep.
    float volume;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

struct FootstepTest : ::testing::TestWithParam<StepCase> {};

TEST_P(FootstepTest, AFootstepEventSoundsByHerPaceAndBody) {
    const StepCase& c = GetParam();
    SoundsWorld s;
    s.agent->setSpeed(c.agentSpeed);
    c.arrange(s);
    s.sounds->MakeFootStepSound();
    const std::vector<engine::SoundRecord> steps = s.started("step");
    if (c.volume < 0.0f) {
        EXPECT_TRUE(steps.empty());
        return;
    }
    // ASSERT leaves the test here on a wrong count, so steps[0] below is never read from an empty
    // vector.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FLOAT_EQ(steps[0].volume, c.volume);
    EXPECT_NE(steps[0].clip, "step5") << "only the first five clips are steps";
}

const StepCase kStepCases[] = {
    {"WalkingIsQuiet", 3.0f, [](SoundsWorld&) {}, 0.25f},
    {"AtSixIsLouder", 6.0f, [](SoundsWorld&) {}, 0.5f},
    {"BarelyMovingIsSilent", 0.5f, [](SoundsWorld&) {}, -1.0f},
    {"ScaringThePlayerIsSilent", 3.0f, [](SoundsWorld& s) { s.f.her->mind.currentState = AIState::ScarePlayer; }, -1.0f},
    {"NightmareWithoutBloodyFeetIsSilent", 3.0f,
     [](SoundsWorld& s) {
         s.f.her->controller.nightmare = true;
         // The next case leaves this flag at its starting value and expects a sound, so the pair
         // shows the flag deciding within a nightmare.
         s.f.her->controller.canPaintFeetBlood = false;
     },
     -1.0f},
    {"NightmareWithBloodyFeetSteps", 3.0f, [](SoundsWorld& s) { s.f.her->controller.nightmare = true; }, 0.25f},
};

INSTANTIATE_TEST_SUITE_P(DarozurSoundsTest, FootstepTest, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return info.param.name; });

TEST(DarozurSoundsTest, TwoFootstepEventsWithinAQuarterSecondMakeOneSound) {
    SoundsWorld s;
    s.agent->setSpeed(3.0f);
    s.sounds->MakeFootStepSound();
    s.f.w.tw.step(10);  // 0.2 s
    s.sounds->MakeFootStepSound();
    EXPECT_EQ(s.started("step").size(), 1u);
    // 13 frames of 0.02 s make 0.26 s since the first sound, just past the quarter second. The
    // silent call at 0.2 s must not restart the wait, or only 0.06 s would have passed.
    s.f.w.tw.step(3);
    s.sounds->MakeFootStepSound();
    EXPECT_EQ(s.started("step").size(), 2u);
}

// -- the stalking reaction --

TEST(DarozurSoundsTest, StalkingReactionOncePerEntryHummingOnlyAboveChaseSpeedFive) {
    SoundsWorld s;
    s.f.her->controller.playerKnows = true;
    s.f.her->controller.chaseSpeed = 6.0f;
    s.f.her->mind.currentState = AIState::Stalking;
    s.f.w.tw.step(5);
    ASSERT_EQ(s.started("voice").size(), 1u) << "staying in the state does not repeat it";
    EXPECT_TRUE(s.started("voice")[0].clip == "voice 29" || s.started("voice")[0].clip == "voice 30");

    // The line lasts 1 s and only 0.1 s has run, so it is cut off before the second entry.
    s.f.lips->stop();
    s.f.her->mind.currentState = AIState::Searching;
    // One frame in another state lets the component see her leave Stalking; without it the next
    // assignment would not be a new entry.
    s.f.w.tw.step();
    s.f.her->controller.chaseSpeed = 5.0f;
    s.f.her->mind.currentState = AIState::Stalking;
    s.f.w.tw.step();
    // Records are not cleared between entries, so 1 is the total for both: the second added no
    // voice line.
    EXPECT_EQ(s.started("voice").size(), 1u);
    EXPECT_EQ(s.started("gasp").size(), 1u) << "at chase speed 5 she is surprised instead";
}

TEST(DarozurSoundsTest, NoReactionWhileThePlayerDoesNotKnowHer) {
    SoundsWorld s;
    s.f.her->mind.currentState = AIState::Stalking;
    s.f.w.tw.step(2);
    EXPECT_TRUE(s.started("voice").empty());
    EXPECT_TRUE(s.started("gasp").empty());
    // The flag is expected to be true even though neither sound was played.
    EXPECT_TRUE(s.sounds->lastSurprise);
}

TEST(DarozurSoundsTest, AngryDoorSoundComesAfterOneSecond) {
    SoundsWorld s;
    s.sounds->PlayAngryDoorSound();
    s.f.w.tw.stepSeconds(0.9f);
    EXPECT_TRUE(s.started("angryDoor").empty());
    // 0.9 s and 0.2 s make 1.1 s, so the two checks bracket the one-second delay.
    s.f.w.tw.stepSeconds(0.2f);
    EXPECT_EQ(s.started("angryDoor").size(), 1u);
}

}  // namespace

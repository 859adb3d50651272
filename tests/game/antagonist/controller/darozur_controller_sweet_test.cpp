// Her dialogue pause: she waits out her line, cuts one that runs too long, and resumes after a short silence.
#include <gtest/gtest.h>

#include <memory>

#include "darozur_controller_hunt_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"

namespace {

using controller_test::HuntWorld;

struct TalkWorld : HuntWorld {
    TalkWorld() {
        const Voice voice = giveHerAVoice();
        source = voice.source;
        lips = voice.lips;
        face = voice.face;
        activate(AIState::Dialogue);
        narei.mind.stateBeforeDialogue = AIState::FoundYou;
        // She has revealed herself: back in FoundYou she chases.
        narei.controller.playerKnows = true;
        playerAt(6.0f);
    }
    engine::AudioSource* source = nullptr;
    engine::LipSync* lips = nullptr;
    DarozurFacialControl* face = nullptr;
};

TEST(DarozurControllerSweetTest, SilenceOfAQuarterSecondResumesHerStateAtTheTarget) {
    TalkWorld w;
    w.steps(12);
    EXPECT_EQ(w.state(), AIState::Dialogue);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_EQ(w.narei.controller.attackTarget.get(), &w.you.root);
    EXPECT_FLOAT_EQ(w.agent->speed(), w.narei.controller.patrolSpeed);
}

TEST(DarozurControllerSweetTest, LineStillPlayingAfterFiveSecondsIsCutThenSheResumes) {
    TalkWorld w;
    // Her clock does not run between these steps, so the long line would play for ever.
    w.lips->play(std::make_shared<engine::LipSyncClip>("long line", 60.0f));
    ASSERT_TRUE(w.face->IsPlaying());
    w.steps(249);
    EXPECT_TRUE(w.face->IsPlaying());
    EXPECT_EQ(w.state(), AIState::Dialogue);
    w.steps(2);
    EXPECT_FALSE(w.face->IsPlaying()) << "cut past 5 s";
    w.steps(14);
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

}  // namespace
